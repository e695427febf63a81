<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Answer box</name>
    <message>
        <source>Press Next Question for a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not quite. The answer is %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First try %ld  Retry %ld  Shown %ld  Skipped %ld  In a row %ld</source>
        <extracomment>The score line, short where the window is narrow. Shown: the answers shown after two wrong tries.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right at the first try: %ld   After a retry: %ld   Shown: %ld   Skipped: %ld   In a row: %ld</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Calc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogWidget</name>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full name of this file is too long: at most %1 bytes fit, folders included. Choose a shorter name or another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this catalogue, in that language, as Options &gt; Language lists it (&quot;Deutsch&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main window</name>
    <message>
        <source>~Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Next Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>~Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma~ximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ~8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from ~preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ~as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E~xit	Ctrl+Q</source>
        <extracomment>The key after the tab is shown in the menu&apos;s second column. The key after the tab shows in the menu&apos;s second column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Teacher Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer ~Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Large Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Fraction Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Worksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help ~index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~General help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Using help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message box</name>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Initialization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open input file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load help manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to display help panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load Exit List processor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s was looked for in these folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file exists.  Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your tutorial can replace this message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile has no question that can be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %s: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %s: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %s: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is not a Quizzle profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s already exists in %s. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is no longer in %s. It is taken off File &gt; Recent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %s: its name now leads to another file than the one opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file in %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %s does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to write in %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system reported error %lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a number of questions from 1 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No kinds of question are switched on. Choose some under Profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notebook Formulas</name>
    <message>
        <source>Area Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Formulas 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Formulas 3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notebook Fractions</name>
    <message>
        <source>Min a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  of c =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a   c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b   d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction COMPARE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notebook Integers</name>
    <message>
        <source>a + b =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a - b =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a x b =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ÷ b =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notebook Topics</name>
    <message>
        <source>Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;OF&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Product Information</name>
    <message>
        <source>Version 2.50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maths practice for every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>~Topics and kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic	Kind	Questions	First try	After retry	Shown	Skipped	Average seconds</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Most missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind	Missed	Questions</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right at the first try, per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Practise these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Worksheet of these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzle Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the Save as dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzle profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Student Profile</name>
    <message>
        <source>~OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the panel before (Alt+Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in the index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>~Questions (1-60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Seed (blank: random)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help::PanelBrowser</name>
    <message>
        <source>Link: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
