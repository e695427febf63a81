<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Integers</name>
    <message numerus="yes">
        <source>%lld goes into %lld %n times</source>
        <translation>
            <numerusform>%lld goes into %lld %n time</numerusform>
            <numerusform>%lld goes into %lld %n times</numerusform>
        </translation>
    </message>
</context>
</TS>
