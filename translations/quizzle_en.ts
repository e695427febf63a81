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
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>%n questions, %ld right at the first try (%ld%%).</source>
        <translation>
            <numerusform>%n question, %ld right at the first try (%ld%%).</numerusform>
            <numerusform>%n questions, %ld right at the first try (%ld%%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n damaged lines of the history were skipped.</source>
        <translation>
            <numerusform> %n damaged line of the history was skipped.</numerusform>
            <numerusform> %n damaged lines of the history were skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>%s: %n damaged lines skipped</source>
        <translation>
            <numerusform>%s: %n damaged line skipped</numerusform>
            <numerusform>%s: %n damaged lines skipped</numerusform>
        </translation>
    </message>
</context>
</TS>
