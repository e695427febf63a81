<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdvancedLinesAndAngles</name>
    <message>
        <source>acute</source>
        <translation>spitz</translation>
    </message>
    <message>
        <source>It is an acute angle.</source>
        <translation>Das ist ein spitzer Winkel.</translation>
    </message>
    <message>
        <source>An acute angle measures between 0 and 90 degrees.</source>
        <translation>Ein spitzer Winkel ist zwischen 0 und 90 Grad groß.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>recht</translation>
    </message>
    <message>
        <source>It is a right angle.</source>
        <translation>Das ist ein rechter Winkel.</translation>
    </message>
    <message>
        <source>A right angle measures exactly 90 degrees.</source>
        <translation>Ein rechter Winkel ist genau 90 Grad groß.</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>gestreckt</translation>
    </message>
    <message>
        <source>It is a straight angle.</source>
        <translation>Das ist ein gestreckter Winkel.</translation>
    </message>
    <message>
        <source>A straight angle measures exactly 180 degrees.</source>
        <translation>Ein gestreckter Winkel ist genau 180 Grad groß.</translation>
    </message>
    <message>
        <source>obtuse</source>
        <translation>stumpf</translation>
    </message>
    <message>
        <source>It is an obtuse angle.</source>
        <translation>Das ist ein stumpfer Winkel.</translation>
    </message>
    <message>
        <source>An obtuse angle measures between 90 and 180 degrees.</source>
        <translation>Ein stumpfer Winkel ist zwischen 90 und 180 Grad groß.</translation>
    </message>
    <message>
        <source>reflex</source>
        <translation>überstumpf</translation>
    </message>
    <message>
        <source>It is a reflex angle.</source>
        <translation>Das ist ein überstumpfer Winkel.</translation>
    </message>
    <message>
        <source>A reflex angle measures between 180 and 360 degrees.</source>
        <translation>Ein überstumpfer Winkel ist zwischen 180 und 360 Grad groß.</translation>
    </message>
    <message>
        <source>perpendicular</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>Perpendicular Lines.</source>
        <translation>Senkrechte Geraden.</translation>
    </message>
    <message>
        <source>Perpendicular Lines are two lines that</source>
        <translation>Senkrechte Geraden sind zwei Geraden, die sich</translation>
    </message>
    <message>
        <source>intersect to form a right angle.</source>
        <translation>in einem rechten Winkel schneiden.</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>Parallel Lines.</source>
        <translation>Parallele Geraden.</translation>
    </message>
    <message>
        <source>Parallel Lines are two lines that never intersect.</source>
        <translation>Parallele Geraden sind zwei Geraden, die sich nie schneiden.</translation>
    </message>
    <message>
        <source>two rays from one point, the opening between them narrower than a square corner</source>
        <translation>zwei Strahlen von einem Punkt aus, die Öffnung zwischen ihnen schmaler als die Ecke eines Quadrats</translation>
    </message>
    <message>
        <source>two rays from one point that make a square corner, marked with a small square</source>
        <translation>zwei Strahlen von einem Punkt aus, die eine Ecke wie bei einem Quadrat bilden, mit einem kleinen Quadrat markiert</translation>
    </message>
    <message>
        <source>two rays from one point that go in exactly opposite directions</source>
        <translation>zwei Strahlen von einem Punkt aus, die in genau entgegengesetzte Richtungen zeigen</translation>
    </message>
    <message>
        <source>two rays from one point, the opening between them wider than a square corner but less than a half turn</source>
        <translation>zwei Strahlen von einem Punkt aus, die Öffnung zwischen ihnen weiter als die Ecke eines Quadrats, aber kleiner als eine halbe Drehung</translation>
    </message>
    <message>
        <source>two rays from one point, the marked opening between them more than a half turn</source>
        <translation>zwei Strahlen von einem Punkt aus, die markierte Öffnung zwischen ihnen größer als eine halbe Drehung</translation>
    </message>
    <message>
        <source>two lines with arrowheads that cross, making four square corners, one of them marked</source>
        <translation>zwei Linien mit Pfeilspitzen, die sich kreuzen und vier Ecken wie bei einem Quadrat bilden, eine davon markiert</translation>
    </message>
    <message>
        <source>two lines with arrowheads side by side, the same distance apart all along, so that they never meet</source>
        <translation>zwei Linien mit Pfeilspitzen nebeneinander, überall gleich weit voneinander entfernt, sodass sie sich nie treffen</translation>
    </message>
    <message>
        <source>These two lines are?</source>
        <translation>Wie liegen diese zwei Geraden zueinander?</translation>
    </message>
    <message>
        <source>What kind of angle is this?</source>
        <translation>Was für ein Winkel ist das?</translation>
    </message>
</context>
<context>
    <name>Answer box</name>
    <message>
        <source>Press Next Question for a question.</source>
        <translation>Drück auf „Nächste Aufgabe“, dann bekommst du eine Aufgabe.</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Tipp deine Antwort ein und drück die Eingabetaste.</translation>
    </message>
    <message>
        <source>Choose your answer.</source>
        <translation>Wähle deine Antwort.</translation>
    </message>
    <message>
        <source>The answer is shown.</source>
        <translation>Die Lösung wird gezeigt.</translation>
    </message>
    <message>
        <source>Not quite. The answer is %s.</source>
        <translation>Nicht ganz. Die Lösung ist %s.</translation>
    </message>
    <message>
        <source>~Check</source>
        <translation>P~rüfen</translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation>Antwortfeld</translation>
    </message>
    <message>
        <source>First try %ld  Retry %ld  Shown %ld  Skipped %ld  In a row %ld</source>
        <extracomment>The score line, short where the window is narrow. Shown: the answers shown after two wrong tries.</extracomment>
        <translation>1. Versuch %ld  2. Versuch %ld  Gezeigt %ld  Übersprungen %ld  In Folge %ld</translation>
    </message>
    <message>
        <source>Right at the first try: %ld   After a retry: %ld   Shown: %ld   Skipped: %ld   In a row: %ld</source>
        <translation>Beim ersten Versuch richtig: %ld   Beim zweiten Versuch richtig: %ld   Gezeigt: %ld   Übersprungen: %ld   Hintereinander: %ld</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Not yet. Try again.</source>
        <translation>Noch nicht. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>That is not a number I can read.</source>
        <translation>Diese Zahl kann ich nicht lesen.</translation>
    </message>
    <message>
        <source>That is not one of the choices.</source>
        <translation>Das ist keine der Antworten zur Auswahl.</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Tipp zuerst deine Antwort ein.</translation>
    </message>
    <message>
        <source>There is no question to answer yet.</source>
        <translation>Es gibt noch keine Aufgabe.</translation>
    </message>
    <message>
        <source>This question has no answer: it divides by zero.</source>
        <translation>Diese Aufgabe hat keine Lösung: Sie teilt durch null.</translation>
    </message>
    <message>
        <source>Right value: now write it as a fraction.</source>
        <translation>Der Wert stimmt. Schreib ihn jetzt als Bruch.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>Unter dem Bruchstrich darf keine 0 stehen.</translation>
    </message>
    <message>
        <source>Right value: now write it in lowest terms.</source>
        <translation>Der Wert stimmt. Kürze jetzt noch vollständig.</translation>
    </message>
    <message>
        <source>Right value: now write it as a mixed number.</source>
        <translation>Der Wert stimmt. Schreib ihn jetzt als gemischte Zahl.</translation>
    </message>
    <message>
        <source>Right! As a whole number that is %s.</source>
        <translation>Richtig! Als ganze Zahl ist das %s.</translation>
    </message>
    <message>
        <source>Right! As a mixed number that is %s.</source>
        <translation>Richtig! Als gemischte Zahl ist das %s.</translation>
    </message>
    <message>
        <source>That is not a list of numbers I can read.</source>
        <translation>Diese Liste von Zahlen kann ich nicht lesen.</translation>
    </message>
    <message>
        <source>Right number: this answer has no unit.</source>
        <translation>Die Zahl stimmt, aber diese Lösung hat keine Einheit.</translation>
    </message>
    <message>
        <source>Right number: now check the unit (%s).</source>
        <extracomment>%s is the unit as the answer shows it: &quot;km²&quot;, &quot;months&quot;.</extracomment>
        <translation>Die Zahl stimmt. Prüf jetzt noch die Einheit (%s).</translation>
    </message>
    <message>
        <source>Right quotient: now give the remainder too.</source>
        <translation>Der Quotient stimmt. Gib jetzt auch den Rest an.</translation>
    </message>
    <message>
        <source>Right value: the remainder must be less than %lld.</source>
        <translation>Der Wert stimmt, aber der Rest muss kleiner als %lld sein.</translation>
    </message>
    <message>
        <source>%lld R%lld</source>
        <extracomment>A quotient and its remainder as the answer box shows and reads them: &quot;12 R5&quot;.</extracomment>
        <translation>%lld R%lld</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>The words a child may type between the numbers of a list, or between a whole number and its fraction (&quot;2 and 3/4&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>und</translation>
    </message>
    <message>
        <source>remainder|rem|r</source>
        <extracomment>The words a child may type between a quotient and its remainder (&quot;12 R 5&quot;, &quot;12 remainder 5&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>rest|r</translation>
    </message>
    <message>
        <source>sq|sq.|square</source>
        <extracomment>The words that may stand before a unit to make it square (&quot;square km&quot;), parted by &quot;|&quot;; lower case. A language that joins them (&quot;Quadratmeter&quot;) gives the joining part here.</extracomment>
        <translation>quadrat|q</translation>
    </message>
    <message>
        <source>squared</source>
        <extracomment>The words that may stand after a unit to make it square (&quot;km squared&quot;, &quot;kilomètres carrés&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>quadrat</translation>
    </message>
</context>
<context>
    <name>Area</name>
    <message>
        <source>What is the area of the object?</source>
        <translation>Wie groß ist der Flächeninhalt der Figur?</translation>
    </message>
    <message>
        <source>%s%s² or %s</source>
        <translation>%s %s² oder %s</translation>
    </message>
    <message>
        <source>The area of a RECTANGLE is calculated by L x W,</source>
        <translation>Flächeninhalt eines RECHTECKS: l · b,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>dabei ist l die Länge und b die Breite.</translation>
    </message>
    <message>
        <source>The area of a SQUARE is calculated by L x L,</source>
        <translation>Flächeninhalt eines QUADRATS: a · a,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>dabei ist a die Länge einer Seite.</translation>
    </message>
    <message>
        <source>The diameter is %d%s, use π = %s</source>
        <translation>Der Durchmesser ist %d %s, nimm π = %s</translation>
    </message>
    <message>
        <source>The Radius is %d%s, use π = %s</source>
        <translation>Der Radius ist %d %s, nimm π = %s</translation>
    </message>
    <message>
        <source>The radius is equal to 1/2 of the diameter.</source>
        <translation>Der Radius ist halb so lang wie der Durchmesser.</translation>
    </message>
    <message>
        <source>The area of a CIRCLE is calculated by r x r x π or πr²,</source>
        <translation>Flächeninhalt eines KREISES: r · r · π oder πr²,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>dabei ist r der Radius des Kreises.</translation>
    </message>
    <message>
        <source>The area of a Triangle is calculated by (b * h) / 2</source>
        <translation>Flächeninhalt eines Dreiecks: (g · h) : 2,</translation>
    </message>
    <message>
        <source>where b is the length of the base and h is the height.</source>
        <translation>dabei ist g die Grundseite und h die Höhe.</translation>
    </message>
    <message>
        <source>The area of a Parallelogram is calculated by b * h</source>
        <translation>Flächeninhalt eines Parallelogramms: g · h,</translation>
    </message>
</context>
<context>
    <name>BasicLinesAndAngles</name>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>It is a Point or the Point A.</source>
        <translation>Das ist ein Punkt, der Punkt A.</translation>
    </message>
    <message>
        <source>A POINT is an exact location in space.</source>
        <translation>Ein PUNKT ist eine genaue Stelle im Raum.</translation>
    </message>
    <message>
        <source>All other geometric objects are made from points.</source>
        <translation>Alle anderen geometrischen Figuren bestehen aus Punkten.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>It is a Line or the Line AB.</source>
        <translation>Das ist eine Gerade, die Gerade AB.</translation>
    </message>
    <message>
        <source>A Line is an infinite number of points</source>
        <translation>Eine Gerade besteht aus unendlich vielen Punkten,</translation>
    </message>
    <message>
        <source>that are aligned with each other.</source>
        <translation>die genau in einer Reihe liegen.</translation>
    </message>
    <message>
        <source>line segment</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>It is a Line Segment or the Line Segment AB.</source>
        <translation>Das ist eine Strecke, die Strecke AB.</translation>
    </message>
    <message>
        <source>A Line Segment is a part of a straight line</source>
        <translation>Eine Strecke ist ein Teil einer Geraden,</translation>
    </message>
    <message>
        <source>that starts and stops at specific points.</source>
        <translation>der an zwei bestimmten Punkten anfängt und aufhört.</translation>
    </message>
    <message>
        <source>ray</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>It is a Ray or the Ray AB.</source>
        <translation>Das ist ein Strahl, der Strahl AB.</translation>
    </message>
    <message>
        <source>A Ray is a part of a line that has one end</source>
        <translation>Ein Strahl ist ein Teil einer Geraden mit einem</translation>
    </message>
    <message>
        <source>point and goes on forever in one direction.</source>
        <translation>Anfangspunkt. Er geht in eine Richtung unendlich weiter.</translation>
    </message>
    <message>
        <source>Intersecting lines</source>
        <translation>sich schneidende Geraden</translation>
    </message>
    <message>
        <source>Intersecting Lines.</source>
        <translation>Sich schneidende Geraden.</translation>
    </message>
    <message>
        <source>Intersecting lines are lines that meet (intersect) at only one point.</source>
        <translation>Sich schneidende Geraden treffen (schneiden) sich in genau einem Punkt.</translation>
    </message>
    <message>
        <source>Line AB intersects (meets) with Line CD at point E.</source>
        <translation>Die Gerade AB schneidet (trifft) die Gerade CD im Punkt E.</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>It is an Angle or the Angle BAC.</source>
        <translation>Das ist ein Winkel, der Winkel BAC.</translation>
    </message>
    <message>
        <source>An Angle is a figure formed by 2 rays that have a common end point.</source>
        <translation>Ein Winkel ist eine Figur aus 2 Strahlen mit demselben Anfangspunkt.</translation>
    </message>
    <message>
        <source>The common end point is the vertex of the Angle.</source>
        <translation>Der gemeinsame Anfangspunkt ist der Scheitelpunkt des Winkels.</translation>
    </message>
    <message>
        <source>a single dot, labelled A</source>
        <translation>ein einzelner Punkt mit dem Namen A</translation>
    </message>
    <message>
        <source>a straight path with an arrowhead at each end, through two dots labelled A and B</source>
        <translation>eine gerade Linie mit einer Pfeilspitze an jedem Ende, durch zwei Punkte mit den Namen A und B</translation>
    </message>
    <message>
        <source>a straight path that stops at two end dots, labelled A and B</source>
        <translation>eine gerade Linie, die an zwei Endpunkten mit den Namen A und B aufhört</translation>
    </message>
    <message>
        <source>a straight path that starts at a dot labelled A and ends in an arrowhead, through a dot labelled B</source>
        <translation>eine gerade Linie, die an einem Punkt A beginnt und in einer Pfeilspitze endet, durch einen Punkt B</translation>
    </message>
    <message>
        <source>two straight paths with arrowheads at both ends, one through A and B, the other through C and D, that meet at the dot labelled E, making four angles</source>
        <translation>zwei gerade Linien mit Pfeilspitzen an beiden Enden, eine durch A und B, die andere durch C und D, die sich im Punkt E treffen und vier Winkel bilden</translation>
    </message>
    <message>
        <source>two straight paths with arrowheads that start together at the dot labelled A, one through B and one through C, 45 degrees apart</source>
        <translation>zwei gerade Linien mit Pfeilspitzen, die zusammen im Punkt A beginnen, eine durch B und eine durch C, 45 Grad auseinander</translation>
    </message>
    <message>
        <source>These two lines are?</source>
        <translation>Was sind das für zwei Geraden?</translation>
    </message>
    <message>
        <source>What is the name of this shape?</source>
        <translation>Wie heißt diese Figur?</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Fraction Calc</source>
        <translation>Bruchrechner</translation>
    </message>
    <message>
        <source>A whole</source>
        <translation>A Ganze</translation>
    </message>
    <message>
        <source>A numerator</source>
        <translation>A Zähler</translation>
    </message>
    <message>
        <source>A denominator</source>
        <translation>A Nenner</translation>
    </message>
    <message>
        <source>B whole</source>
        <translation>B Ganze</translation>
    </message>
    <message>
        <source>B numerator</source>
        <translation>B Zähler</translation>
    </message>
    <message>
        <source>B denominator</source>
        <translation>B Nenner</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Zu groß zum Anzeigen</translation>
    </message>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Durch null kann man nicht teilen</translation>
    </message>
    <message>
        <source>A not changed</source>
        <extracomment>Shown over fraction A when the result does not fit in it.</extracomment>
        <translation>A bleibt gleich</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>quizzle: cannot write to standard output: %s
</source>
        <translation>quizzle: kann nicht in die Standardausgabe schreiben: %s
</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>quizzle: unknown option %s ignored (see quizzle --help)
</source>
        <translation>quizzle: unbekannte Option %s übergangen (siehe quizzle --help)
</translation>
    </message>
    <message>
        <source>quizzle: one profile at a time; %s ignored
</source>
        <translation>quizzle: nur ein Profil auf einmal; %s übergangen
</translation>
    </message>
    <message>
        <source>Usage: quizzle [OPTION]... [FILE.prf]
Mathematics practice for school children: one question at a time, its answer
on request, a teacher window, student profiles and a fraction calculator.

With FILE, the program starts as usual and then opens that student profile,
as File &gt; Open does.

  --lang LL    show the texts in language LL (de, fr, es, en) for this run;
               Options &gt; Language chooses it for every run
  --help       show this help and exit
  --version    show the version and licence and exit

The toolkit&apos;s own options work as well, among them -platform NAME,
-style NAME and -reverse.
</source>
        <translation>Aufruf: quizzle [OPTION]... [DATEI.prf]
Mathe üben für Schulkinder: eine Aufgabe nach der anderen, die Lösung auf
Wunsch, ein Fenster für die Lehrkraft, Schülerprofile und ein Bruchrechner.

Mit DATEI startet das Programm wie gewohnt und öffnet dann dieses
Schülerprofil, so wie Datei &gt; Öffnen.

  --lang LL    zeigt die Texte in der Sprache LL (de, fr, es, en), nur für
               diesen Start; Optionen &gt; Sprache wählt sie für jeden Start
  --help       zeigt diese Hilfe und beendet das Programm
  --version    zeigt Version und Lizenz und beendet das Programm

Die Optionen des Toolkits funktionieren auch, darunter -platform NAME,
-style NAME und -reverse.
</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Trick Question</source>
        <translation>Fangfrage</translation>
    </message>
    <message>
        <source>How many days are in a year?</source>
        <translation>Wie viele Tage hat ein Jahr?</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 Tage</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>How many days are in a leap year?</source>
        <translation>Wie viele Tage hat ein Schaltjahr?</translation>
    </message>
    <message>
        <source>366 days</source>
        <translation>366 Tage</translation>
    </message>
    <message>
        <source>How many seconds are in a minute?</source>
        <translation>Wie viele Sekunden hat eine Minute?</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>How many minutes are in an hour?</source>
        <translation>Wie viele Minuten hat eine Stunde?</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>What month gains an extra day in a leap year?</source>
        <translation>Welcher Monat bekommt im Schaltjahr einen Tag dazu?</translation>
    </message>
    <message>
        <source>February normally has 28 days.</source>
        <translation>Der Februar hat normalerweise 28 Tage.</translation>
    </message>
    <message>
        <source>In a leap year it has 29 days.</source>
        <translation>In einem Schaltjahr hat er 29 Tage.</translation>
    </message>
    <message>
        <source>How many days are in a week?</source>
        <translation>Wie viele Tage hat eine Woche?</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>How many months are in a year?</source>
        <translation>Wie viele Monate hat ein Jahr?</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>How many years are in a decade?</source>
        <translation>Wie viele Jahre hat ein Jahrzehnt?</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 Jahre</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>How many years are in a century?</source>
        <translation>Wie viele Jahre hat ein Jahrhundert?</translation>
    </message>
    <message>
        <source>100 years</source>
        <translation>100 Jahre</translation>
    </message>
    <message>
        <source>How many weeks are in a year?</source>
        <translation>Wie viele Wochen hat ein Jahr?</translation>
    </message>
    <message>
        <source>52 weeks</source>
        <translation>52 Wochen</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>How many days are in a month?</source>
        <translation>Wie viele Tage hat ein Monat?</translation>
    </message>
    <message>
        <source>Trick Question!</source>
        <translation>Fangfrage!</translation>
    </message>
    <message>
        <source>Different months have different numbers of days.</source>
        <translation>Die Monate haben verschieden viele Tage.</translation>
    </message>
    <message>
        <source>You would need to know a particular month.</source>
        <translation>Man müsste wissen, welcher Monat gemeint ist.</translation>
    </message>
    <message>
        <source>How many seconds are in an hour?</source>
        <translation>Wie viele Sekunden hat eine Stunde?</translation>
    </message>
    <message>
        <source>3600 seconds</source>
        <translation>3600 Sekunden</translation>
    </message>
    <message>
        <source>There are 60 seconds in a minute and 60 minutes in an hour.</source>
        <translation>Eine Minute hat 60 Sekunden und eine Stunde 60 Minuten.</translation>
    </message>
    <message>
        <source>Therefore 60 x 60 gives the answer.</source>
        <translation>Also rechnest du 60 · 60.</translation>
    </message>
    <message>
        <source>About how many weeks are in a decade?</source>
        <translation>Wie viele Wochen hat ein Jahrzehnt ungefähr?</translation>
    </message>
    <message>
        <source>520 weeks</source>
        <translation>520 Wochen</translation>
    </message>
    <message>
        <source>There are 52 weeks in a year and 10 years in a decade.</source>
        <translation>Ein Jahr hat 52 Wochen und ein Jahrzehnt 10 Jahre.</translation>
    </message>
    <message>
        <source>Therefore 52 x 10 gives the answer.</source>
        <translation>Also rechnest du 52 · 10.</translation>
    </message>
    <message>
        <source>How many minutes are in a day?</source>
        <translation>Wie viele Minuten hat ein Tag?</translation>
    </message>
    <message>
        <source>1440 minutes</source>
        <translation>1440 Minuten</translation>
    </message>
    <message>
        <source>There are 60 minutes in an hour and 24 hours in a day.</source>
        <translation>Eine Stunde hat 60 Minuten und ein Tag 24 Stunden.</translation>
    </message>
    <message>
        <source>Therefore 60 x 24 gives the answer.</source>
        <translation>Also rechnest du 60 · 24.</translation>
    </message>
    <message>
        <source>How many months are in a century?</source>
        <translation>Wie viele Monate hat ein Jahrhundert?</translation>
    </message>
    <message>
        <source>1200 months</source>
        <translation>1200 Monate</translation>
    </message>
    <message>
        <source>There are 12 months in a year and 100 years in a century.</source>
        <translation>Ein Jahr hat 12 Monate und ein Jahrhundert 100 Jahre.</translation>
    </message>
    <message>
        <source>Therefore 12 x 100 gives the answer.</source>
        <translation>Also rechnest du 12 · 100.</translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>List all the factors of %d</source>
        <translation>Nenne alle Teiler von %d</translation>
    </message>
    <message>
        <source>The GCF is %lld</source>
        <extracomment>GCF: the greatest common factor; use your schools&apos; name or letters for it.</extracomment>
        <translation>Der ggT ist %lld</translation>
    </message>
    <message>
        <source>What is the GCF of %d and %d</source>
        <translation>Bestimme den ggT von %d und %d.</translation>
    </message>
    <message>
        <source>The LCM is %lld</source>
        <extracomment>LCM: the least common multiple; use your schools&apos; name or letters for it.</extracomment>
        <translation>Das kgV ist %lld</translation>
    </message>
    <message>
        <source>What is the LCM of %d and %d</source>
        <translation>Bestimme das kgV von %d und %d.</translation>
    </message>
    <message>
        <source>List the prime factors of %d</source>
        <translation>Nenne die Primfaktoren von %d</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list of factors, as in &quot;1, 5, 25&quot;. Where the decimal sign is a comma, a semicolon keeps the list from reading as decimals; keep the space after it.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>a rectangle %d%s long and %d%s wide</source>
        <translation>ein Rechteck, %d %s lang und %d %s breit</translation>
    </message>
    <message>
        <source>a circle with a line across it through its centre</source>
        <translation>ein Kreis mit einer Linie quer durch seinen Mittelpunkt</translation>
    </message>
    <message>
        <source>a circle with a line from its centre to its edge</source>
        <translation>ein Kreis mit einer Linie von seinem Mittelpunkt bis zum Rand</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>ein Dreieck</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>ein Parallelogramm</translation>
    </message>
    <message>
        <source>the base %d%s</source>
        <translation>die Grundseite %d %s</translation>
    </message>
    <message>
        <source>the height %d%s</source>
        <translation>die Höhe %d %s</translation>
    </message>
    <message>
        <source>a side %d%s</source>
        <translation>eine Seite %d %s</translation>
    </message>
    <message>
        <source>a square with sides of %d%s</source>
        <translation>ein Quadrat mit der Seitenlänge %d %s</translation>
    </message>
</context>
<context>
    <name>FileDialogWidget</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The full name of this file is too long: at most %1 bytes fit, folders included. Choose a shorter name or another folder.</source>
        <translation>Der vollständige Name dieser Datei ist zu lang: Es passen höchstens %1 Bytes hinein, mit den Ordnern. Wähle einen kürzeren Namen oder einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>Formulas</name>
    <message>
        <source>What is the formula for calculating the area of a Rectangle?</source>
        <translation>Wie lautet die Formel für den Flächeninhalt eines Rechtecks?</translation>
    </message>
    <message>
        <source>l x w</source>
        <translation>l · b</translation>
    </message>
    <message>
        <source>The area of a Rectangle is calculated by L x W,</source>
        <translation>Flächeninhalt eines Rechtecks: l · b,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>dabei ist l die Länge und b die Breite.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Square?</source>
        <translation>Wie lautet die Formel für den Flächeninhalt eines Quadrats?</translation>
    </message>
    <message>
        <source>L x L</source>
        <translation>a · a</translation>
    </message>
    <message>
        <source>The area of a Square is calculated by L x L,</source>
        <translation>Flächeninhalt eines Quadrats: a · a,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>dabei ist a die Länge einer Seite.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Circle</source>
        <translation>Wie lautet die Formel für den Flächeninhalt eines Kreises,</translation>
    </message>
    <message>
        <source>when you are given the length of the radius?</source>
        <translation>wenn du die Länge des Radius kennst?</translation>
    </message>
    <message>
        <source>πr²</source>
        <translation>πr²</translation>
    </message>
    <message>
        <source>The area of a Circle is calculated by πr²,</source>
        <translation>Flächeninhalt eines Kreises: πr²,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>dabei ist r der Radius des Kreises.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Triangle?</source>
        <translation>Wie lautet die Formel für den Flächeninhalt eines Dreiecks?</translation>
    </message>
    <message>
        <source>(b x h) / 2</source>
        <translation>(g · h) : 2</translation>
    </message>
    <message>
        <source>The area of a Triangle is calculated by (b * h) / 2</source>
        <translation>Flächeninhalt eines Dreiecks: (g · h) : 2,</translation>
    </message>
    <message>
        <source>where b is the length of the base and h is the height.</source>
        <translation>dabei ist g die Grundseite und h die Höhe.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Parallelogram?</source>
        <translation>Wie lautet die Formel für den Flächeninhalt eines Parallelogramms?</translation>
    </message>
    <message>
        <source>b x h</source>
        <translation>g · h</translation>
    </message>
    <message>
        <source>The area of a Parallelogram is calculated by b * h</source>
        <translation>Flächeninhalt eines Parallelogramms: g · h,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Rectangle?</source>
        <translation>Wie lautet die Formel für den Umfang eines Rechtecks?</translation>
    </message>
    <message>
        <source>(l + w) x 2</source>
        <translation>(l + b) · 2</translation>
    </message>
    <message>
        <source>The perimeter of a Rectangle is calculated by (L + W) x 2,</source>
        <translation>Umfang eines Rechtecks: (l + b) · 2,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Square?</source>
        <translation>Wie lautet die Formel für den Umfang eines Quadrats?</translation>
    </message>
    <message>
        <source>l * 4</source>
        <translation>a · 4</translation>
    </message>
    <message>
        <source>The perimeter of a Square is calculated by L x 4,</source>
        <translation>Umfang eines Quadrats: a · 4,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Circle</source>
        <translation>Wie lautet die Formel für den Umfang eines Kreises,</translation>
    </message>
    <message>
        <source>2πr</source>
        <translation>2πr</translation>
    </message>
    <message>
        <source>The perimeter(circumference) of a Circle is calculated by 2 x π x r or 2πr,</source>
        <translation>Umfang eines Kreises: 2 · π · r oder 2πr,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Triangle?</source>
        <translation>Wie lautet die Formel für den Umfang eines Dreiecks?</translation>
    </message>
    <message>
        <source>sum of sides</source>
        <translation>Summe der Seiten</translation>
    </message>
    <message>
        <source>The perimeter of a Triangle is calculated by,</source>
        <translation>Der Umfang eines Dreiecks ist</translation>
    </message>
    <message>
        <source>the sum of the lengths of the sides.</source>
        <translation>die Summe der Längen aller Seiten.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Parallelogram?</source>
        <translation>Wie lautet die Formel für den Umfang eines Parallelogramms?</translation>
    </message>
    <message>
        <source>The perimeter of a Parallelogram is calculated by,</source>
        <translation>Der Umfang eines Parallelogramms ist</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Sphere?</source>
        <translation>Wie lautet die Formel für das Volumen einer Kugel?</translation>
    </message>
    <message>
        <source>(4/3)πr^3</source>
        <translation>(4/3)πr³</translation>
    </message>
    <message>
        <source>The Volume of a Sphere is calculated by,</source>
        <translation>Volumen einer Kugel:</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Cylinder?</source>
        <translation>Wie lautet die Formel für das Volumen eines Zylinders?</translation>
    </message>
    <message>
        <source>πr²h</source>
        <translation>πr²h</translation>
    </message>
    <message>
        <source>The Volume of a Cylinder is calculated by πr²h,</source>
        <translation>Volumen eines Zylinders: πr²h,</translation>
    </message>
    <message>
        <source>where r is the radius of the base and h is the height.</source>
        <translation>dabei ist r der Radius der Grundfläche und h die Höhe.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Triangular Prism?</source>
        <translation>Wie lautet die Formel für das Volumen eines Dreiecksprismas?</translation>
    </message>
    <message>
        <source>(½bh)H</source>
        <translation>(½gh)H</translation>
    </message>
    <message>
        <source>The Volume of a Triangular Prism is calculated by (½bh)H,</source>
        <translation>Volumen eines Dreiecksprismas: (½gh)H,</translation>
    </message>
    <message>
        <source>where b is the length of the base, h is the height of the triangle</source>
        <translation>dabei ist g die Grundseite, h die Höhe des Dreiecks</translation>
    </message>
    <message>
        <source>and H is the height of the Prism.</source>
        <translation>und H die Höhe des Prismas.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Rectangular Prism?</source>
        <translation>Wie lautet die Formel für das Volumen eines Quaders?</translation>
    </message>
    <message>
        <source>lwh</source>
        <translation>lbh</translation>
    </message>
    <message>
        <source>The Volume of a Rectangular Prism is calculated by lwh,</source>
        <translation>Volumen eines Quaders: lbh,</translation>
    </message>
    <message>
        <source>where l is the length, w is the width and h is the height.</source>
        <translation>dabei ist l die Länge, b die Breite und h die Höhe.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Triangular Pyramid?</source>
        <translation>Wie lautet die Formel für das Volumen einer dreiseitigen Pyramide?</translation>
    </message>
    <message>
        <source>(1/3)(1/2)bhH</source>
        <translation>(1/3)(1/2)ghH</translation>
    </message>
    <message>
        <source>The Volume of a Triangular Pyramid is calculated by,</source>
        <translation>Volumen einer dreiseitigen Pyramide:</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)(1/2)bhH</source>
        <translation>(1/3) · Grundfläche · Höhe oder (1/3)(1/2)ghH,</translation>
    </message>
    <message>
        <source>where b is the base of the base triangle and</source>
        <translation>dabei ist g die Grundseite des Grunddreiecks,</translation>
    </message>
    <message>
        <source>h is the height of the base triangle and</source>
        <translation>h die Höhe des Grunddreiecks und</translation>
    </message>
    <message>
        <source>H is the height of the Pyramid.</source>
        <translation>H die Höhe der Pyramide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Rectangular Pyramid?</source>
        <translation>Wie lautet die Formel für das Volumen einer rechteckigen Pyramide?</translation>
    </message>
    <message>
        <source>(1/3)lwh</source>
        <translation>(1/3)lbh</translation>
    </message>
    <message>
        <source>The Volume of a Rectangular Pyramid is calculated by,</source>
        <translation>Volumen einer rechteckigen Pyramide:</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)lwh</source>
        <translation>(1/3) · Grundfläche · Höhe oder (1/3)lbh,</translation>
    </message>
    <message>
        <source>where l is the length of the base rectangle and</source>
        <translation>dabei ist l die Länge des Grundrechtecks,</translation>
    </message>
    <message>
        <source>w is the width of the base rectangle and</source>
        <translation>b die Breite des Grundrechtecks und</translation>
    </message>
    <message>
        <source>h is the height of the Pyramid.</source>
        <translation>h die Höhe der Pyramide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Square Pyramid?</source>
        <translation>Wie lautet die Formel für das Volumen einer quadratischen Pyramide?</translation>
    </message>
    <message>
        <source>(1/3)l²h</source>
        <translation>(1/3)a²h</translation>
    </message>
    <message>
        <source>The Volume of a Square Pyramid is calculated by,</source>
        <translation>Volumen einer quadratischen Pyramide:</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)l²h</source>
        <translation>(1/3) · Grundfläche · Höhe oder (1/3)a²h,</translation>
    </message>
    <message>
        <source>where l is the length of a side of the base square</source>
        <translation>dabei ist a die Seitenlänge des Grundquadrats</translation>
    </message>
    <message>
        <source>and h is the height of the Pyramid.</source>
        <translation>und h die Höhe der Pyramide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Cone?</source>
        <translation>Wie lautet die Formel für das Volumen eines Kegels?</translation>
    </message>
    <message>
        <source>(1/3)πr²h</source>
        <translation>(1/3)πr²h</translation>
    </message>
    <message>
        <source>The Volume of a Cone is calculated by,</source>
        <translation>Volumen eines Kegels:</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)πr²h</source>
        <translation>(1/3) · Grundfläche · Höhe oder (1/3)πr²h,</translation>
    </message>
    <message>
        <source>where r is the radius of the base circle</source>
        <translation>dabei ist r der Radius des Grundkreises</translation>
    </message>
    <message>
        <source>and h is the height of the Cone.</source>
        <translation>und h die Höhe des Kegels.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cube?</source>
        <translation>Wie lautet die Formel für die Oberfläche eines Würfels?</translation>
    </message>
    <message>
        <source>l² * 6</source>
        <translation>a² · 6</translation>
    </message>
    <message>
        <source>The Surface Area of a Cube is calculated by,</source>
        <translation>Oberfläche eines Würfels:</translation>
    </message>
    <message>
        <source>area of one face * the six faces or l² * 6</source>
        <translation>Inhalt einer Seitenfläche · 6 oder a² · 6,</translation>
    </message>
    <message>
        <source>where l is the length of one side of the Cube.</source>
        <translation>dabei ist a die Kantenlänge des Würfels.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Rectangular Prism?</source>
        <translation>Wie lautet die Formel für die Oberfläche eines Quaders?</translation>
    </message>
    <message>
        <source>sum of the areas of the 6 faces</source>
        <translation>Summe der 6 Seitenflächen</translation>
    </message>
    <message>
        <source>The Surface Area of a Rectangular Prism is calculated by,</source>
        <translation>Oberfläche eines Quaders:</translation>
    </message>
    <message>
        <source>sum of the areas of the 6 faces.</source>
        <translation>die Summe der 6 Seitenflächen.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Triangular Prism?</source>
        <translation>Wie lautet die Formel für die Oberfläche eines Dreiecksprismas?</translation>
    </message>
    <message>
        <source>sum of the areas of the 5 faces</source>
        <translation>Summe der 5 Seitenflächen</translation>
    </message>
    <message>
        <source>The Surface Area of a Triangular Prism is calculated by,</source>
        <translation>Oberfläche eines Dreiecksprismas:</translation>
    </message>
    <message>
        <source>sum of the areas of the 5 faces.</source>
        <translation>die Summe der 5 Seitenflächen.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Sphere?</source>
        <translation>Wie lautet die Formel für die Oberfläche einer Kugel?</translation>
    </message>
    <message>
        <source>4πr²</source>
        <translation>4πr²</translation>
    </message>
    <message>
        <source>The Surface Area of a Sphere is calculated by,</source>
        <translation>Oberfläche einer Kugel:</translation>
    </message>
    <message>
        <source>4πr² where r is the radius of the Sphere.</source>
        <translation>4πr², dabei ist r der Radius der Kugel.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cone?</source>
        <translation>Wie lautet die Formel für die Oberfläche eines Kegels?</translation>
    </message>
    <message>
        <source>πr² + πrs</source>
        <translation>πr² + πrs</translation>
    </message>
    <message>
        <source>The Surface Area of a Cone is calculated by,</source>
        <translation>Oberfläche eines Kegels:</translation>
    </message>
    <message>
        <source>(area of base + area of side) or πr² + πrs</source>
        <translation>(Grundfläche + Mantelfläche) oder πr² + πrs,</translation>
    </message>
    <message>
        <source>where r is the radius of the Cone and</source>
        <translation>dabei ist r der Radius des Kegels und</translation>
    </message>
    <message>
        <source>s is the length of the side of the Cone.</source>
        <translation>s die Länge seiner Mantellinie.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cylinder?</source>
        <translation>Wie lautet die Formel für die Oberfläche eines Zylinders?</translation>
    </message>
    <message>
        <source>(2 x πr²) + (πd x h)</source>
        <translation>(2 · πr²) + (πd · h)</translation>
    </message>
    <message>
        <source>The Surface Area of a Cylinder is calculated by,</source>
        <translation>Oberfläche eines Zylinders:</translation>
    </message>
    <message>
        <source>(2 x area of base + area of side) or (2 x πr²) + (πd x h)</source>
        <translation>(2 · Grundfläche + Mantelfläche) oder (2 · πr²) + (πd · h),</translation>
    </message>
    <message>
        <source>where r is the radius, d is the diameter</source>
        <translation>dabei ist r der Radius, d der Durchmesser</translation>
    </message>
    <message>
        <source>h is the height of the side of the Cylinder.</source>
        <translation>und h die Höhe des Zylinders.</translation>
    </message>
    <message>
        <source>πr</source>
        <extracomment>Pi and the radius&apos;s letter of &quot;4/3 πr³&quot;.</extracomment>
        <translation>πr</translation>
    </message>
    <message>
        <source>where r is the radius of the Sphere.</source>
        <translation>dabei ist r der Radius der Kugel.</translation>
    </message>
    <message>
        <source>The Volume of a Sphere is calculated by four thirds pi r cubed, where r is the radius of the Sphere.</source>
        <translation>Das Volumen einer Kugel ist vier Drittel mal Pi mal r hoch drei, dabei ist r der Radius der Kugel.</translation>
    </message>
</context>
<context>
    <name>Fractions</name>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Which sign goes between %d over %d and %d over %d?</source>
        <translation>Welches Zeichen gehört zwischen %d durch %d und %d durch %d?</translation>
    </message>
    <message>
        <source>%d over %d is greater than %d over %d</source>
        <translation>%d durch %d ist größer als %d durch %d</translation>
    </message>
    <message>
        <source>%d over %d is less than %d over %d</source>
        <translation>%d durch %d ist kleiner als %d durch %d</translation>
    </message>
    <message>
        <source>%d over %d equals %d over %d</source>
        <translation>%d durch %d ist gleich %d durch %d</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tutorial</source>
        <translation>Lernprogramm</translation>
    </message>
</context>
<context>
    <name>Integers</name>
    <message>
        <source>%lld R%lld</source>
        <extracomment>The quotient and the remainder (R) of a division; the answer box reads &quot;R&quot;.</extracomment>
        <translation>%lld R%lld</translation>
    </message>
    <message>
        <source>%lld times %lld is %lld</source>
        <translation>%lld mal %lld ist %lld</translation>
    </message>
    <message>
        <source>total %s</source>
        <translation>zusammen %s</translation>
    </message>
    <message>
        <source>%lld goes into %lld 0 times</source>
        <translation>%2$lld geteilt durch %1$lld ist 0</translation>
    </message>
    <message>
        <source>%lld goes into %lld once</source>
        <translation>%2$lld geteilt durch %1$lld ist 1</translation>
    </message>
    <message>
        <source>%lld goes into %lld twice</source>
        <translation>%2$lld geteilt durch %1$lld ist 2</translation>
    </message>
    <message>
        <source>%d times %lld is %lld, %lld minus %lld is %lld</source>
        <translation>%d mal %lld ist %lld, %lld minus %lld ist %lld</translation>
    </message>
    <message>
        <source>bring down %c: %lld</source>
        <translation>die %c herunterholen: %lld</translation>
    </message>
    <message>
        <source>R%d</source>
        <translation>R%d</translation>
    </message>
    <message numerus="yes">
        <source>%lld goes into %lld %n times</source>
        <translation>
            <numerusform>%2$lld geteilt durch %1$lld ist %n</numerusform>
            <numerusform>%2$lld geteilt durch %1$lld ist %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this catalogue, in that language, as Options &gt; Language lists it (&quot;Deutsch&quot;).</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>Logic</name>
    <message>
        <source>Bill</source>
        <extracomment>A first name; use one common in your language if you like.</extracomment>
        <translation>Ben</translation>
    </message>
    <message>
        <source>Sam</source>
        <translation>Paul</translation>
    </message>
    <message>
        <source>Rob</source>
        <translation>Jonas</translation>
    </message>
    <message>
        <source>Sue</source>
        <translation>Lena</translation>
    </message>
    <message>
        <source>Carmen</source>
        <translation>Mia</translation>
    </message>
    <message>
        <source>Lucas</source>
        <translation>Lukas</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Emma</translation>
    </message>
    <message>
        <source>Joann</source>
        <translation>Hanna</translation>
    </message>
    <message>
        <source>Ryan</source>
        <translation>Leon</translation>
    </message>
    <message>
        <source>Tom</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Greg</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Cassandra</source>
        <translation>Sophie</translation>
    </message>
    <message>
        <source>go</source>
        <extracomment>What someone can do: fills &quot;If %s can %s ...&quot;, &quot;Can %s %s?&quot;.</extracomment>
        <translation>mitkommen</translation>
    </message>
    <message>
        <source>run</source>
        <translation>rennen</translation>
    </message>
    <message>
        <source>go sailing</source>
        <translation>segeln gehen</translation>
    </message>
    <message>
        <source>play the computer</source>
        <translation>am Computer spielen</translation>
    </message>
    <message>
        <source>eat</source>
        <translation>essen</translation>
    </message>
    <message>
        <source>play</source>
        <translation>spielen</translation>
    </message>
    <message>
        <source>ride</source>
        <translation>Rad fahren</translation>
    </message>
    <message>
        <source>go skiing</source>
        <translation>Ski fahren</translation>
    </message>
    <message>
        <source>fight</source>
        <translation>raufen</translation>
    </message>
    <message>
        <source>climb the hill</source>
        <translation>auf den Hügel klettern</translation>
    </message>
    <message>
        <source>stay home</source>
        <translation>zu Hause bleiben</translation>
    </message>
    <message>
        <source>stay out late</source>
        <translation>lange draußen bleiben</translation>
    </message>
    <message>
        <source>%s can&apos;t %s.</source>
        <translation>%s kann nicht %s.</translation>
    </message>
    <message>
        <source>%s can %s.</source>
        <translation>%s kann %s.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>If %s can %s or %s can %s</source>
        <translation>Wenn %s %s kann oder %s %s kann,</translation>
    </message>
    <message>
        <source>If %s can %s and %s can %s</source>
        <translation>Wenn %s %s kann und %s %s kann,</translation>
    </message>
    <message>
        <source>then %s can %s, otherwise %s can&apos;t.</source>
        <translation>dann kann %s %s, sonst kann %s es nicht.</translation>
    </message>
    <message>
        <source>Can %s %s?</source>
        <translation>Kann %s %s?</translation>
    </message>
</context>
<context>
    <name>Main window</name>
    <message>
        <source>~Answer</source>
        <translation>~Lösung</translation>
    </message>
    <message>
        <source>~Next Question</source>
        <translation>~Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Teacher answer</source>
        <translation>Lehrerlösung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrer</translation>
    </message>
    <message>
        <source>Quizzle - %s</source>
        <extracomment>The main window&apos;s title with the student&apos;s name, while the profile has no changes to save.</extracomment>
        <translation>Quizzle - %s</translation>
    </message>
    <message>
        <source>Quizzle - %s*</source>
        <extracomment>The main window&apos;s title with the student&apos;s name; &quot;*&quot; says the profile has changes not saved yet.</extracomment>
        <translation>Quizzle - %s*</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>~Restore</source>
        <translation>~Wiederherstellen</translation>
    </message>
    <message>
        <source>~Move</source>
        <translation>~Verschieben</translation>
    </message>
    <message>
        <source>~Size</source>
        <translation>~Größe ändern</translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation>Mi~nimieren</translation>
    </message>
    <message>
        <source>Ma~ximize</source>
        <translation>Ma~ximieren</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Schließen</translation>
    </message>
    <message>
        <source>Year ~1</source>
        <translation>Klasse ~1</translation>
    </message>
    <message>
        <source>Year ~2</source>
        <translation>Klasse ~2</translation>
    </message>
    <message>
        <source>Year ~3</source>
        <translation>Klasse ~3</translation>
    </message>
    <message>
        <source>Year ~4</source>
        <translation>Klasse ~4</translation>
    </message>
    <message>
        <source>Year ~5</source>
        <translation>Klasse ~5</translation>
    </message>
    <message>
        <source>Year ~6</source>
        <translation>Klasse ~6</translation>
    </message>
    <message>
        <source>Year ~7</source>
        <translation>Klasse ~7</translation>
    </message>
    <message>
        <source>Year ~8</source>
        <translation>Klasse ~8</translation>
    </message>
    <message>
        <source>~New</source>
        <translation>~Neu</translation>
    </message>
    <message>
        <source>New from ~preset</source>
        <translation>Neu aus ~Vorlage</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>Ö~ffnen...</translation>
    </message>
    <message>
        <source>~Recent</source>
        <translation>~Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>~Save</source>
        <translation>~Speichern</translation>
    </message>
    <message>
        <source>Save ~as...</source>
        <translation>Speichern ~unter...</translation>
    </message>
    <message>
        <source>E~xit	Ctrl+Q</source>
        <extracomment>The key after the tab shows in the menu&apos;s second column.</extracomment>
        <translation>~Beenden	Strg+Q</translation>
    </message>
    <message>
        <source>~Teacher Answer</source>
        <translation>~Lehrerlösung</translation>
    </message>
    <message>
        <source>Answer ~Box</source>
        <translation>~Antwortfeld</translation>
    </message>
    <message>
        <source>~Large Questions</source>
        <translation>~Große Aufgaben</translation>
    </message>
    <message>
        <source>~Fraction Calc</source>
        <translation>~Bruchrechner</translation>
    </message>
    <message>
        <source>~Worksheet...</source>
        <translation>~Arbeitsblatt...</translation>
    </message>
    <message>
        <source>Help ~index</source>
        <translation>Hilfe~index</translation>
    </message>
    <message>
        <source>~General help</source>
        <translation>~Allgemeine Hilfe</translation>
    </message>
    <message>
        <source>~Using help</source>
        <translation>Hilfe ~benutzen</translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation>~Produktinformation</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Datei</translation>
    </message>
    <message>
        <source>~Profile</source>
        <translation>~Profil</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Optionen</translation>
    </message>
    <message>
        <source>~Utilities</source>
        <translation>E~xtras</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Hilfe</translation>
    </message>
    <message>
        <source>~High Contrast</source>
        <translation>~Hoher Kontrast</translation>
    </message>
    <message>
        <source>La~nguage</source>
        <translation>~Sprache</translation>
    </message>
    <message>
        <source>~Progress...</source>
        <translation>~Lernfortschritt...</translation>
    </message>
</context>
<context>
    <name>Message box</name>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Initialization failed.</source>
        <translation>Quizzle konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to create main window.</source>
        <translation>Das Hauptfenster konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot open input file.</source>
        <translation>Die Eingabedatei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Cannot open output file.</source>
        <translation>Die Ausgabedatei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Failed to load help manager.</source>
        <translation>Die Hilfe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to load string.</source>
        <translation>Ein Text konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to display help panel.</source>
        <translation>Die Hilfeseite konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Cannot load Exit List processor.</source>
        <translation>Die Exit-Liste lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>%s was looked for in these folders:</source>
        <translation>%s wurde in diesen Ordnern gesucht:</translation>
    </message>
    <message>
        <source>The file exists.  Do you want to overwrite it?</source>
        <translation>Die Datei gibt es schon.  Möchtest du sie überschreiben?</translation>
    </message>
    <message>
        <source>Error reading file.</source>
        <translation>Fehler beim Lesen der Datei.</translation>
    </message>
    <message>
        <source>Error writing file.</source>
        <translation>Fehler beim Schreiben der Datei.</translation>
    </message>
    <message>
        <source>Your tutorial can replace this message.</source>
        <translation>Dein Lernprogramm kann diese Meldung ersetzen.</translation>
    </message>
    <message>
        <source>The profile has no question that can be drawn.</source>
        <translation>Im Profil gibt es keine Aufgabe, die gezeigt werden kann.</translation>
    </message>
    <message>
        <source>Cannot open %s: %s.</source>
        <translation>%s lässt sich nicht öffnen: %s.</translation>
    </message>
    <message>
        <source>Cannot save %s: %s.</source>
        <translation>%s lässt sich nicht speichern: %s.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s.</source>
        <translation>%s lässt sich nicht lesen: %s.</translation>
    </message>
    <message>
        <source>%s is not a Quizzle profile.</source>
        <translation>%s ist kein Quizzle-Profil.</translation>
    </message>
    <message>
        <source>%s already exists in %s. Do you want to replace it?</source>
        <translation>%s gibt es in %s schon. Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Änderungen an %s speichern?</translation>
    </message>
    <message>
        <source>%s is no longer in %s. It is taken off File &gt; Recent.</source>
        <translation>%s ist nicht mehr in %s. Die Datei wird aus „Datei &gt; Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Cannot save %s: its name now leads to another file than the one opened.</source>
        <translation>%s lässt sich nicht speichern: Der Name führt jetzt zu einer anderen Datei als der geöffneten.</translation>
    </message>
    <message>
        <source>there is no such file in %s</source>
        <translation>In %s gibt es keine solche Datei</translation>
    </message>
    <message>
        <source>the folder %s does not exist</source>
        <translation>Den Ordner %s gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Das ist keine normale Datei</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>Du darfst diese Datei nicht lesen</translation>
    </message>
    <message>
        <source>you have no permission to write it</source>
        <translation>Du darfst diese Datei nicht schreiben</translation>
    </message>
    <message>
        <source>you have no permission to write in %s</source>
        <translation>Du darfst in %s nicht schreiben</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Die Festplatte ist voll</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>Die Festplatte hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the system reported error %lu</source>
        <translation>Das System hat den Fehler %lu gemeldet</translation>
    </message>
    <message>
        <source>Type a number of questions from 1 to 60.</source>
        <translation>Gib als Anzahl der Aufgaben eine Zahl von 1 bis 60 ein.</translation>
    </message>
    <message>
        <source>No kinds of question are switched on. Choose some under Profile.</source>
        <translation>Es ist keine Art von Aufgabe eingeschaltet. Wähle unter „Profil“ einige aus.</translation>
    </message>
    <message>
        <source>Sorry all profiles created before Version 2.20 must be redone.</source>
        <translation>Leider müssen alle Profile, die vor Version 2.20 angelegt wurden, neu angelegt werden.</translation>
    </message>
    <message>
        <source>Quizzle Warning</source>
        <translation>Quizzle-Warnung</translation>
    </message>
</context>
<context>
    <name>MetricConversion</name>
    <message>
        <source>%s%s = %s%s</source>
        <extracomment>One base unit in the other unit, as in &quot;1meter = 100centimeter&quot;: the amounts, then the unit names (the second in the plural where its amount is not 1).</extracomment>
        <translation>%s %s = %s %s</translation>
    </message>
    <message>
        <source>singular</source>
        <extracomment>Not a text that is shown: how a unit is named after an amount on the line &quot;1meter = 100centimeter&quot;. Translate as one of &quot;singular&quot; (the singular after every amount), &quot;one&quot; (the singular after exactly 1, the plural after any other amount: &quot;1 meter&quot;, &quot;0.5 meters&quot;), or &quot;below 2&quot; (the singular below 2, the plural from 2 on: &quot;0,01 hectomètre&quot;, &quot;1,5 mètre&quot;, &quot;100 centimètres&quot;).</extracomment>
        <translation>one</translation>
    </message>
    <message>
        <source>%s%s = ?%s</source>
        <translation>%s&#xa0;%s = ?&#xa0;%s</translation>
    </message>
    <message>
        <source>%s%s = </source>
        <translation>%s&#xa0;%s = </translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Notebook creation failed! RC(%X)</source>
        <translation>Das Notizbuch konnte nicht angelegt werden! RC(%X)</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>~Area</source>
        <translation>~Fläche</translation>
    </message>
    <message>
        <source>~Date/Time</source>
        <translation>~Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Page 1 of 8</source>
        <translation>Seite 1 von 8</translation>
    </message>
    <message>
        <source>~Fraction</source>
        <translation>~Brüche</translation>
    </message>
    <message>
        <source>Page 2 of 8</source>
        <translation>Seite 2 von 8</translation>
    </message>
    <message>
        <source>Page 3 of 8</source>
        <translation>Seite 3 von 8</translation>
    </message>
    <message>
        <source>Page 4 of 8</source>
        <translation>Seite 4 von 8</translation>
    </message>
    <message>
        <source>Page 5 of 8</source>
        <translation>Seite 5 von 8</translation>
    </message>
    <message>
        <source>Page 6 of 8</source>
        <translation>Seite 6 von 8</translation>
    </message>
    <message>
        <source>S</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Page 7 of 8</source>
        <translation>Seite 7 von 8</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Page 8 of 8</source>
        <translation>Seite 8 von 8</translation>
    </message>
    <message>
        <source>C</source>
        <translation>V</translation>
    </message>
    <message>
        <source>~Factors</source>
        <translation>~Teiler</translation>
    </message>
    <message>
        <source>~Formulas</source>
        <translation>Fo~rmeln</translation>
    </message>
    <message>
        <source>Page 1 of 4</source>
        <translation>Seite 1 von 4</translation>
    </message>
    <message>
        <source>A 2D</source>
        <translation>F 2D</translation>
    </message>
    <message>
        <source>Page 2 of 4</source>
        <translation>Seite 2 von 4</translation>
    </message>
    <message>
        <source>A 3D</source>
        <translation>O 3D</translation>
    </message>
    <message>
        <source>Page 3 of 4</source>
        <translation>Seite 3 von 4</translation>
    </message>
    <message>
        <source>Peri</source>
        <translation>Umf</translation>
    </message>
    <message>
        <source>Page 4 of 4</source>
        <translation>Seite 4 von 4</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>~Geometry</source>
        <translation>~Geometrie</translation>
    </message>
    <message>
        <source>Page 1 of 7</source>
        <translation>Seite 1 von 7</translation>
    </message>
    <message>
        <source>~Integer</source>
        <translation>Ganze ~Zahlen</translation>
    </message>
    <message>
        <source>Page 2 of 7</source>
        <translation>Seite 2 von 7</translation>
    </message>
    <message>
        <source>Page 3 of 7</source>
        <translation>Seite 3 von 7</translation>
    </message>
    <message>
        <source>Page 4 of 7</source>
        <translation>Seite 4 von 7</translation>
    </message>
    <message>
        <source>Page 5 of 7</source>
        <translation>Seite 5 von 7</translation>
    </message>
    <message>
        <source>Page 6 of 7</source>
        <translation>Seite 6 von 7</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Page 7 of 7</source>
        <translation>Seite 7 von 7</translation>
    </message>
    <message>
        <source>R</source>
        <translation>W</translation>
    </message>
    <message>
        <source>~Logic</source>
        <translation>~Logik</translation>
    </message>
    <message>
        <source>~Metric</source>
        <translation>~Einheiten</translation>
    </message>
    <message>
        <source>~Percent</source>
        <translation>~Prozent</translation>
    </message>
    <message>
        <source>P~erimeter</source>
        <translation>~Umfang</translation>
    </message>
    <message>
        <source>~Zingers</source>
        <translation>~Knobelaufgaben</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Equivalent fractions</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Fractions of a number</source>
        <translation>Bruchteil einer Zahl</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Area 2D</source>
        <translation>Fläche 2D</translation>
    </message>
    <message>
        <source>Area 3D</source>
        <translation>Oberfläche 3D</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenzen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Wurzeln</translation>
    </message>
    <message>
        <source>Notebook Control Sample Program</source>
        <translation>Notizbuch</translation>
    </message>
</context>
<context>
    <name>Notebook Formulas</name>
    <message>
        <source>Area Rectangles</source>
        <translation>Fläche Rechtecke</translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation>Fläche Quadrate</translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation>Fläche Kreise</translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation>Fläche Dreiecke</translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation>Fläche Parallelogramme</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Hilfe zu dieser Seite</translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation>Umfang Rechtecke</translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation>Umfang Quadrate</translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation>Umfang Kreise</translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation>Umfang Dreiecke</translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation>Umfang Parallelogramme</translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation>Volumen Quader</translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation>Volumen Dreiecksprisma</translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation>Volumen Zylinder</translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation>Volumen Kugeln</translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation>Volumen dreiseitige Pyramide</translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation>Volumen rechteckige Pyramide</translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation>Volumen quadratische Pyramide</translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation>Volumen Kegel</translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation>Oberfläche Würfel</translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation>Oberfläche Quader</translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation>Oberfläche Dreiecksprisma</translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation>Oberfläche Kugel</translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation>Oberfläche Kegel</translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation>Oberfläche Zylinder</translation>
    </message>
    <message>
        <source>Area Formulas 2D</source>
        <translation>Flächenformeln 2D</translation>
    </message>
    <message>
        <source>Perimeter Formulas</source>
        <translation>Umfangsformeln</translation>
    </message>
    <message>
        <source>Volume Formulas</source>
        <translation>Volumenformeln</translation>
    </message>
    <message>
        <source>Area Formulas 3D</source>
        <translation>Oberflächenformeln 3D</translation>
    </message>
</context>
<context>
    <name>Notebook Fractions</name>
    <message>
        <source>Min a</source>
        <translation>Min a</translation>
    </message>
    <message>
        <source>Max a</source>
        <translation>Max a</translation>
    </message>
    <message>
        <source>Min b</source>
        <translation>Min b</translation>
    </message>
    <message>
        <source>Max b</source>
        <translation>Max b</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Hilfe zu dieser Seite</translation>
    </message>
    <message>
        <source>-  of c =</source>
        <translation>-  von c =</translation>
    </message>
    <message>
        <source>Min c</source>
        <translation>Min c</translation>
    </message>
    <message>
        <source>Max c</source>
        <translation>Max c</translation>
    </message>
    <message>
        <source>a   c</source>
        <translation>a   c</translation>
    </message>
    <message>
        <source>b   d</source>
        <translation>b   d</translation>
    </message>
    <message>
        <source>Min d</source>
        <translation>Min d</translation>
    </message>
    <message>
        <source>Max d</source>
        <translation>Max d</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Of Fractions</source>
        <translation>Bruchteil einer Zahl</translation>
    </message>
    <message>
        <source>Fraction Addition</source>
        <translation>Addition von Brüchen</translation>
    </message>
    <message>
        <source>Fraction Multiplication</source>
        <translation>Multiplikation von Brüchen</translation>
    </message>
    <message>
        <source>Fraction Subtraction</source>
        <translation>Subtraktion von Brüchen</translation>
    </message>
    <message>
        <source>Fraction Division</source>
        <translation>Division von Brüchen</translation>
    </message>
    <message>
        <source>Fraction COMPARE</source>
        <translation>Brüche vergleichen</translation>
    </message>
</context>
<context>
    <name>Notebook Integers</name>
    <message>
        <source>a + b =</source>
        <translation>a + b =</translation>
    </message>
    <message>
        <source>Min a</source>
        <translation>Min a</translation>
    </message>
    <message>
        <source>Max a</source>
        <translation>Max a</translation>
    </message>
    <message>
        <source>Min b</source>
        <translation>Min b</translation>
    </message>
    <message>
        <source>Max b</source>
        <translation>Max b</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Hilfe zu dieser Seite</translation>
    </message>
    <message>
        <source>a - b =</source>
        <translation>a - b =</translation>
    </message>
    <message>
        <source>a x b =</source>
        <translation>a · b =</translation>
    </message>
    <message>
        <source>a ÷ b =</source>
        <translation>a : b =</translation>
    </message>
    <message>
        <source>Min x</source>
        <translation>Min x</translation>
    </message>
    <message>
        <source>Max x</source>
        <translation>Max x</translation>
    </message>
    <message>
        <source>Integer Add</source>
        <translation>Addition ganzer Zahlen</translation>
    </message>
    <message>
        <source>Integer Subtract</source>
        <translation>Subtraktion ganzer Zahlen</translation>
    </message>
    <message>
        <source>Integer Multiply</source>
        <translation>Multiplikation ganzer Zahlen</translation>
    </message>
    <message>
        <source>Integer Divide</source>
        <translation>Division ganzer Zahlen</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenzen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Wurzeln</translation>
    </message>
</context>
<context>
    <name>Notebook Topics</name>
    <message>
        <source>Rectangles</source>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation>Parallelogramme</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Hilfe zu dieser Seite</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Größter gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Primfaktorzerlegung</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kleinstes gemeinsames Vielfaches</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation>Ebene Figuren</translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation>Linien und Winkel (Grundlagen)</translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation>Linien und Winkel (Fortgeschritten)</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenzen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Wurzeln</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation>Hohlmaße</translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation>Brüche in Prozent</translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation>Prozent in Brüche</translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation>Dezimalzahlen in Prozent</translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation>Prozent in Dezimalzahlen</translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation>Prozent einer Zahl</translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation>Knobelaufgaben</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Improper</source>
        <translation>Unecht</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>&quot;OF&quot;</source>
        <translation>„VON“</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Area Setup</source>
        <translation>Einstellungen Fläche</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Geometry Setup</source>
        <translation>Einstellungen Geometrie</translation>
    </message>
    <message>
        <source>Integer Setup</source>
        <translation>Einstellungen Ganze Zahlen</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>Metric Setup</source>
        <translation>Einstellungen Einheiten</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Perimeter Setup</source>
        <translation>Einstellungen Umfang</translation>
    </message>
    <message>
        <source>Fraction Setup</source>
        <translation>Einstellungen Brüche</translation>
    </message>
</context>
<context>
    <name>Ordinals</name>
    <message>
        <source>%dth</source>
        <translation>%d.</translation>
    </message>
    <message>
        <source>%dst</source>
        <translation>%d.</translation>
    </message>
    <message>
        <source>%dnd</source>
        <translation>%d.</translation>
    </message>
    <message>
        <source>%drd</source>
        <translation>%d.</translation>
    </message>
</context>
<context>
    <name>PanelBrowser</name>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
</context>
<context>
    <name>PartsOfCircle</name>
    <message>
        <source>center point</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>It is the center point.</source>
        <translation>Das ist der Mittelpunkt.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>It is a Diameter of the Circle.</source>
        <translation>Das ist ein Durchmesser des Kreises.</translation>
    </message>
    <message>
        <source>A diameter of a circle is a line segment drawn through its</source>
        <translation>Ein Durchmesser ist eine Strecke durch den Mittelpunkt</translation>
    </message>
    <message>
        <source>center point with its endpoints on the circle.</source>
        <translation>eines Kreises, mit beiden Endpunkten auf der Kreislinie.</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>It is a Radius of the Circle.</source>
        <translation>Das ist ein Radius des Kreises.</translation>
    </message>
    <message>
        <source>A radius of a circle is a line segment drawn from the center</source>
        <translation>Ein Radius ist eine Strecke vom Mittelpunkt eines Kreises</translation>
    </message>
    <message>
        <source>to one point on the circle.</source>
        <translation>zu einem Punkt auf der Kreislinie.</translation>
    </message>
    <message>
        <source>circumference</source>
        <translation>Kreislinie</translation>
    </message>
    <message>
        <source>It is the Circumference of the Circle.</source>
        <translation>Das ist die Kreislinie.</translation>
    </message>
    <message>
        <source>Circumference is the distance around a circle.</source>
        <translation>Die Kreislinie ist der Rand des Kreises, ihre Länge der Umfang.</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Kreisfläche</translation>
    </message>
    <message>
        <source>It is the Area of the Circle.</source>
        <translation>Das ist die Kreisfläche.</translation>
    </message>
    <message>
        <source>arc</source>
        <translation>Kreisbogen</translation>
    </message>
    <message>
        <source>It is an Arc of the Circle.</source>
        <translation>Das ist ein Kreisbogen.</translation>
    </message>
    <message>
        <source>chord</source>
        <translation>Sehne</translation>
    </message>
    <message>
        <source>It is a Chord of the Circle.</source>
        <translation>Das ist eine Sehne des Kreises.</translation>
    </message>
    <message>
        <source>A Chord is a line segment whose endpoints touch the circle sides.</source>
        <translation>Eine Sehne ist eine Strecke mit beiden Endpunkten auf der Kreislinie.</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>It is a Tangent of the Circle.</source>
        <translation>Das ist eine Tangente an den Kreis.</translation>
    </message>
    <message>
        <source>A Tangent is a line which touches a circle at only one point.</source>
        <translation>Eine Tangente ist eine Gerade, die den Kreis in genau einem Punkt berührt.</translation>
    </message>
    <message>
        <source>a circle with a highlighted dot at its very middle</source>
        <translation>ein Kreis mit einem hervorgehobenen Punkt genau in seiner Mitte</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line from one edge through the centre to the opposite edge</source>
        <translation>ein Kreis mit einer hervorgehobenen geraden Linie von einem Rand durch die Mitte zum gegenüberliegenden Rand</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line from the centre to the edge</source>
        <translation>ein Kreis mit einer hervorgehobenen geraden Linie von der Mitte bis zum Rand</translation>
    </message>
    <message>
        <source>a circle whose edge is highlighted all the way round</source>
        <translation>ein Kreis, dessen Rand ringsherum hervorgehoben ist</translation>
    </message>
    <message>
        <source>a circle whose whole inside is highlighted</source>
        <translation>ein Kreis, dessen ganzes Inneres hervorgehoben ist</translation>
    </message>
    <message>
        <source>a circle with a curved piece of its edge highlighted</source>
        <translation>ein Kreis, bei dem ein gebogenes Stück seines Randes hervorgehoben ist</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line joining two points of its edge, not through the centre</source>
        <translation>ein Kreis mit einer hervorgehobenen geraden Linie, die zwei Punkte seines Randes verbindet, nicht durch die Mitte</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line outside it that touches its edge at one point only</source>
        <translation>ein Kreis mit einer hervorgehobenen geraden Linie außerhalb, die seinen Rand nur in einem Punkt berührt</translation>
    </message>
    <message>
        <source>What is the name of the part of the circle in green?</source>
        <translation>Wie heißt der grüne Teil des Kreises?</translation>
    </message>
    <message>
        <source>What is the name of the highlighted part of the circle?</source>
        <translation>Wie heißt der hervorgehobene Teil des Kreises?</translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source> = what whole %?</source>
        <translation> = wie viel Prozent (gerundet)?</translation>
    </message>
    <message>
        <source>%d%% of %d = </source>
        <translation>%d&#xa0;%% von %d = </translation>
    </message>
    <message>
        <source>%d%% of %d = ?</source>
        <translation>%d&#xa0;%% von %d = ?</translation>
    </message>
    <message>
        <source>%d%% = what decimal?</source>
        <translation>%d&#xa0;%% = welche Dezimalzahl?</translation>
    </message>
    <message>
        <source> %d%% = what fraction?</source>
        <translation> %d&#xa0;%% = welcher Bruch?</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <extracomment>A whole percent, as in &quot;25%&quot;; a language that sets the sign apart writes &quot;%lld %%&quot; with a no-break space.</extracomment>
        <translation>%lld&#xa0;%%</translation>
    </message>
    <message>
        <source>%s = ?%%</source>
        <translation>%s = ?&#xa0;%%</translation>
    </message>
    <message>
        <source>%d%% = </source>
        <translation>%d&#xa0;%% = </translation>
    </message>
    <message>
        <source> %d%% = </source>
        <translation> %d&#xa0;%% = </translation>
    </message>
</context>
<context>
    <name>Perimeter</name>
    <message>
        <source>What is the perimeter of the object?</source>
        <translation>Wie groß ist der Umfang der Figur?</translation>
    </message>
    <message>
        <source>The perimeter of a RECTANGLE is calculated by (L+W)x2,</source>
        <translation>Umfang eines RECHTECKS: (l + b) · 2,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>dabei ist l die Länge und b die Breite.</translation>
    </message>
    <message>
        <source>The perimeter of a SQUARE is calculated by L x 4,</source>
        <translation>Umfang eines QUADRATS: a · 4,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>dabei ist a die Länge einer Seite.</translation>
    </message>
    <message>
        <source>What is the perimeter (circumference) of the object?</source>
        <translation>Wie groß ist der Umfang des Kreises?</translation>
    </message>
    <message>
        <source>The Diameter is %d%s, use π = %s</source>
        <translation>Der Durchmesser ist %d %s, nimm π = %s</translation>
    </message>
    <message>
        <source>The Radius is %d%s, use π = %s</source>
        <translation>Der Radius ist %d %s, nimm π = %s</translation>
    </message>
    <message>
        <source>The circumference of a CIRCLE is calculated by d x π  or dπ,</source>
        <translation>Umfang eines KREISES: d · π oder dπ,</translation>
    </message>
    <message>
        <source>where d is the diameter of the circle.</source>
        <translation>dabei ist d der Durchmesser des Kreises.</translation>
    </message>
    <message>
        <source>The circumference of a CIRCLE is calculated by 2 x π x r or 2πr,</source>
        <translation>Umfang eines KREISES: 2 · π · r oder 2πr,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>dabei ist r der Radius des Kreises.</translation>
    </message>
    <message>
        <source>The perimeter of a Triangle is calculated by,</source>
        <translation>Der Umfang eines Dreiecks ist</translation>
    </message>
    <message>
        <source>the sum of the lengths of the sides.</source>
        <translation>die Summe der Längen aller Seiten.</translation>
    </message>
    <message>
        <source>The perimeter of a Parallelogram is calculated by,</source>
        <translation>Der Umfang eines Parallelogramms ist</translation>
    </message>
</context>
<context>
    <name>Product Information</name>
    <message>
        <source>Version 2.50</source>
        <translation>Version 2.50</translation>
    </message>
    <message>
        <source>Maths practice for every day</source>
        <translation>Mathe üben, jeden Tag</translation>
    </message>
    <message>
        <source>~OK</source>
        <translation>~OK</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformation</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>~Topics and kinds</source>
        <translation>~Themen und Aufgabenarten</translation>
    </message>
    <message>
        <source>Topic	Kind	Questions	First try	After retry	Shown	Skipped	Average seconds</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation>Thema	Art	Aufgaben	Erster Versuch	Zweiter Versuch	Gezeigt	Übersprungen	Sekunden im Schnitt</translation>
    </message>
    <message>
        <source>~Most missed</source>
        <translation>Am ~häufigsten falsch</translation>
    </message>
    <message>
        <source>Kind	Missed	Questions</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation>Art	Falsch	Aufgaben</translation>
    </message>
    <message>
        <source>Right at the first try, per week</source>
        <translation>Beim ersten Versuch richtig, pro Woche</translation>
    </message>
    <message>
        <source>~Practise these</source>
        <translation>~Diese üben</translation>
    </message>
    <message>
        <source>~Worksheet of these</source>
        <translation>~Arbeitsblatt dazu</translation>
    </message>
    <message>
        <source>~Export CSV...</source>
        <translation>CSV-~Export...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Lernfortschritt</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganze Zahlen</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation>Knobelaufgaben</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation>Parallelogramme</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Fraction of a number</source>
        <translation>Bruchteil einer Zahl</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Größter gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Primfaktorzerlegung</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kleinstes gemeinsames Vielfaches</translation>
    </message>
    <message>
        <source>Area Rectangles</source>
        <translation>Fläche Rechtecke</translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation>Fläche Quadrate</translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation>Fläche Kreise</translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation>Fläche Dreiecke</translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation>Fläche Parallelogramme</translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation>Oberfläche Würfel</translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation>Oberfläche Quader</translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation>Oberfläche Dreiecksprisma</translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation>Oberfläche Kugel</translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation>Oberfläche Kegel</translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation>Oberfläche Zylinder</translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation>Umfang Rechtecke</translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation>Umfang Quadrate</translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation>Umfang Kreise</translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation>Umfang Dreiecke</translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation>Umfang Parallelogramme</translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation>Volumen Kugel</translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation>Volumen Zylinder</translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation>Volumen Dreiecksprisma</translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation>Volumen Quader</translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation>Volumen dreiseitige Pyramide</translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation>Volumen rechteckige Pyramide</translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation>Volumen quadratische Pyramide</translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation>Volumen Kegel</translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation>Ebene Figuren</translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation>Linien und Winkel (Grundlagen)</translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation>Linien und Winkel (Fortgeschritten)</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenzen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Wurzeln</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation>Hohlmaße</translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation>Dezimalzahlen in Prozent</translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation>Brüche in Prozent</translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation>Prozent einer Zahl</translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation>Prozent in Dezimalzahlen</translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation>Prozent in Brüche</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Alle Themen</translation>
    </message>
    <message>
        <source>%1$s %2$s</source>
        <extracomment>A kind of question with its topic, as &quot;Fraction Addition&quot;: first the topic (%1$s), then the kind (%2$s).</extracomment>
        <translation>%1$s: %2$s</translation>
    </message>
    <message>
        <source>No checked questions yet for this student.</source>
        <translation>Dieses Kind hat noch keine Aufgabe im Antwortfeld beantwortet.</translation>
    </message>
    <message>
        <source> The history file could not be read.</source>
        <translation> Die Verlaufsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Fortschritt exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>No questions yet</source>
        <translation>Noch keine Aufgaben</translation>
    </message>
    <message>
        <source>The chart has no weeks yet.</source>
        <translation>Im Diagramm ist noch keine Woche.</translation>
    </message>
    <message>
        <source>Right at the first try, per week:</source>
        <translation>Beim ersten Versuch richtig, pro Woche:</translation>
    </message>
    <message>
        <source>W%ld</source>
        <extracomment>Under a bar of the chart: the week of the year, short.</extracomment>
        <translation>KW%ld</translation>
    </message>
    <message>
        <source> week %ld of %ld, %ld percent of %ld%s</source>
        <extracomment>What a screen reader says of one bar: the week, its year, the share and the number of questions. One of these follows another after &quot;;&quot;, the last ends with &quot;.&quot;.</extracomment>
        <translation> Woche %ld im Jahr %ld, %ld Prozent von %ld%s</translation>
    </message>
    <message numerus="yes">
        <source>%n questions, %ld right at the first try (%ld%%).</source>
        <translation>
            <numerusform>%n Aufgabe, %ld beim ersten Versuch richtig (%ld&#xa0;%%).</numerusform>
            <numerusform>%n Aufgaben, %ld beim ersten Versuch richtig (%ld&#xa0;%%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n damaged lines of the history were skipped.</source>
        <translation>
            <numerusform> %n beschädigte Zeile des Verlaufs wurde übersprungen.</numerusform>
            <numerusform> %n beschädigte Zeilen des Verlaufs wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld%%</source>
        <extracomment>A week&apos;s share on the chart, as in &quot;40%&quot;; a language that sets the sign apart writes &quot;%ld %%&quot; with a no-break space.</extracomment>
        <translation>%ld %%</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>After retry</source>
        <translation>Zweiter Versuch</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Average seconds</source>
        <translation>Sekunden im Schnitt</translation>
    </message>
    <message numerus="yes">
        <source>%s: %n damaged lines skipped</source>
        <translation>
            <numerusform>%s: %n beschädigte Zeile übersprungen</numerusform>
            <numerusform>%s: %n beschädigte Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%s: a history file could not be read</source>
        <translation>%s: eine Verlaufsdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>usage: quizzle-report FOLDER [--csv FILE] [--lang LL]
  prints one line per student and topic of the histories in FOLDER;
  --csv writes them to FILE, with English names, for a spreadsheet
</source>
        <translation>Aufruf: quizzle-report ORDNER [--csv DATEI] [--lang SPRACHE]
  zeigt eine Zeile je Schüler und Thema aus den Verläufen im ORDNER;
  --csv schreibt sie in DATEI, mit englischen Namen, für eine Tabellenkalkulation
</translation>
    </message>
    <message>
        <source>%s is not a folder</source>
        <translation>%s ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <translation>%s kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>the square root of</source>
        <translation>die Quadratwurzel aus</translation>
    </message>
    <message>
        <source>the cube root of</source>
        <translation>die dritte Wurzel aus</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 Ganze und %2</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>hoch %1</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>square kilometres</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>hectometre</source>
        <translation>Hektometer</translation>
    </message>
    <message>
        <source>hectometres</source>
        <translation>Hektometer</translation>
    </message>
    <message>
        <source>square hectometre</source>
        <translation>Quadrathektometer</translation>
    </message>
    <message>
        <source>square hectometres</source>
        <translation>Quadrathektometer</translation>
    </message>
    <message>
        <source>decametre</source>
        <translation>Dekameter</translation>
    </message>
    <message>
        <source>decametres</source>
        <translation>Dekameter</translation>
    </message>
    <message>
        <source>square decametre</source>
        <translation>Quadratdekameter</translation>
    </message>
    <message>
        <source>square decametres</source>
        <translation>Quadratdekameter</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>square metres</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>decimetres</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>square decimetre</source>
        <translation>Quadratdezimeter</translation>
    </message>
    <message>
        <source>square decimetres</source>
        <translation>Quadratdezimeter</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>square centimetre</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>square centimetres</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>square millimetres</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>Hektogramm</translation>
    </message>
    <message>
        <source>hectograms</source>
        <translation>Hektogramm</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>Dekagramm</translation>
    </message>
    <message>
        <source>decagrams</source>
        <translation>Dekagramm</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>Dezigramm</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>Dezigramm</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>Zentigramm</translation>
    </message>
    <message>
        <source>centigrams</source>
        <translation>Zentigramm</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>milligrams</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>kilolitre</source>
        <translation>Kiloliter</translation>
    </message>
    <message>
        <source>kilolitres</source>
        <translation>Kiloliter</translation>
    </message>
    <message>
        <source>hectolitre</source>
        <translation>Hektoliter</translation>
    </message>
    <message>
        <source>hectolitres</source>
        <translation>Hektoliter</translation>
    </message>
    <message>
        <source>decalitre</source>
        <translation>Dekaliter</translation>
    </message>
    <message>
        <source>decalitres</source>
        <translation>Dekaliter</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>decilitre</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>decilitres</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>centilitre</source>
        <translation>Zentiliter</translation>
    </message>
    <message>
        <source>centilitres</source>
        <translation>Zentiliter</translation>
    </message>
    <message>
        <source>millilitre</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>millilitres</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>zum Quadrat</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>ist gleich</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>what</source>
        <translation>wie viel</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>ist kleiner als</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>ist größer als</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>to the power</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>over</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>ein halb</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>remainder %1</source>
        <translation>Rest %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Lösung: </translation>
    </message>
    <message>
        <source>Explanation: </source>
        <translation>Erklärung: </translation>
    </message>
    <message>
        <source>the %1 root of</source>
        <extracomment>A root whose index is an ordinal number (%1), as in &quot;the 4th root of&quot;.</extracomment>
        <translation>die %1 Wurzel aus</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quizzle Help</source>
        <translation>Quizzle-Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the Save as dialog.</extracomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>New Student</source>
        <translation>Neuer Schüler</translation>
    </message>
    <message>
        <source>~Save</source>
        <translation>~Speichern</translation>
    </message>
    <message>
        <source>~Discard</source>
        <translation>~Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>~Replace</source>
        <translation>~Ersetzen</translation>
    </message>
    <message>
        <source>Quizzle profiles</source>
        <translation>Quizzle-Profile</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
</context>
<context>
    <name>Student Profile</name>
    <message>
        <source>~OK</source>
        <translation>~OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Allgemeine Hilfe</translation>
    </message>
    <message>
        <source>Student Profile</source>
        <translation>Schülerprofil</translation>
    </message>
</context>
<context>
    <name>TwoDimensionalShapes</name>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>It is a Circle.</source>
        <translation>Das ist ein Kreis.</translation>
    </message>
    <message>
        <source>A CIRCLE is a plane geometric figure with all</source>
        <translation>Ein KREIS ist eine ebene Figur, deren Randpunkte alle</translation>
    </message>
    <message>
        <source>its points the same distance from its center.</source>
        <translation>gleich weit von ihrem Mittelpunkt entfernt sind.</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>It is a Square.</source>
        <translation>Das ist ein Quadrat.</translation>
    </message>
    <message>
        <source>A SQUARE is a quadrilateral with four right</source>
        <translation>Ein QUADRAT ist ein Viereck mit vier rechten</translation>
    </message>
    <message>
        <source>angles and four sides the same length.</source>
        <translation>Winkeln und vier gleich langen Seiten.</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>It is a Rectangle.</source>
        <translation>Das ist ein Rechteck.</translation>
    </message>
    <message>
        <source>A RECTANGLE is a quadrilateral with</source>
        <translation>Ein RECHTECK ist ein Viereck mit</translation>
    </message>
    <message>
        <source>four right angles.</source>
        <translation>vier rechten Winkeln.</translation>
    </message>
    <message>
        <source>parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>It is a Parallelogram.</source>
        <translation>Das ist ein Parallelogramm.</translation>
    </message>
    <message>
        <source>A PARALLELOGRAM is a quadrilateral with</source>
        <translation>Ein PARALLELOGRAMM ist ein Viereck mit</translation>
    </message>
    <message>
        <source>two pairs of parallel sides.</source>
        <translation>zwei Paaren paralleler Seiten.</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>It is a Triangle.</source>
        <translation>Das ist ein Dreieck.</translation>
    </message>
    <message>
        <source>A TRIANGLE is a three sided polygon.</source>
        <translation>Ein DREIECK ist ein Vieleck mit drei Seiten.</translation>
    </message>
    <message>
        <source>trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>It is a Trapezoid.</source>
        <translation>Das ist ein Trapez.</translation>
    </message>
    <message>
        <source>A TRAPEZOID is a quadrilateral with</source>
        <translation>Ein TRAPEZ ist ein Viereck mit</translation>
    </message>
    <message>
        <source>only one pair of parallel sides.</source>
        <translation>nur einem Paar paralleler Seiten.</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>It is a Pentagon.</source>
        <translation>Das ist ein Fünfeck.</translation>
    </message>
    <message>
        <source>A PENTAGON is a polygon with 5 sides.</source>
        <translation>Ein FÜNFECK ist ein Vieleck mit 5 Seiten.</translation>
    </message>
    <message>
        <source>This is a REGULAR polygon.</source>
        <translation>Das ist ein REGELMÄSSIGES Vieleck.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>It is a Hexagon.</source>
        <translation>Das ist ein Sechseck.</translation>
    </message>
    <message>
        <source>A HEXAGON is a polygon with 6 sides.</source>
        <translation>Ein SECHSECK ist ein Vieleck mit 6 Seiten.</translation>
    </message>
    <message>
        <source>heptagon</source>
        <translation>Siebeneck</translation>
    </message>
    <message>
        <source>It is a Heptagon.</source>
        <translation>Das ist ein Siebeneck.</translation>
    </message>
    <message>
        <source>A HEPTAGON is a polygon with 7 sides.</source>
        <translation>Ein SIEBENECK ist ein Vieleck mit 7 Seiten.</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>It is an Octagon.</source>
        <translation>Das ist ein Achteck.</translation>
    </message>
    <message>
        <source>AN OCTAGON is a polygon with 8 sides.</source>
        <translation>Ein ACHTECK ist ein Vieleck mit 8 Seiten.</translation>
    </message>
    <message>
        <source>nonagon</source>
        <translation>Neuneck</translation>
    </message>
    <message>
        <source>It is a Nonagon.</source>
        <translation>Das ist ein Neuneck.</translation>
    </message>
    <message>
        <source>A NONAGON is a polygon with 9 sides.</source>
        <translation>Ein NEUNECK ist ein Vieleck mit 9 Seiten.</translation>
    </message>
    <message>
        <source>decagon</source>
        <translation>Zehneck</translation>
    </message>
    <message>
        <source>It is a Decagon.</source>
        <translation>Das ist ein Zehneck.</translation>
    </message>
    <message>
        <source>A DECAGON is a polygon with 10 sides.</source>
        <translation>Ein ZEHNECK ist ein Vieleck mit 10 Seiten.</translation>
    </message>
    <message>
        <source>rhombus</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>It is a Rhombus.</source>
        <translation>Das ist eine Raute.</translation>
    </message>
    <message>
        <source>A RHOMBUS is a quadrilateral with</source>
        <translation>Eine RAUTE ist ein Viereck,</translation>
    </message>
    <message>
        <source>all sides the same length and</source>
        <translation>bei dem alle Seiten gleich lang und</translation>
    </message>
    <message>
        <source>opposite sides are parallel.</source>
        <translation>gegenüberliegende Seiten parallel sind.</translation>
    </message>
    <message>
        <source>a round closed curve, every point of it the same distance from its centre</source>
        <translation>eine runde geschlossene Linie, jeder Punkt darauf gleich weit von ihrer Mitte entfernt</translation>
    </message>
    <message>
        <source>a closed figure with 4 equal sides and 4 right angles</source>
        <translation>eine geschlossene Figur mit 4 gleich langen Seiten und 4 rechten Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides and 4 right angles, two sides longer than the other two</source>
        <translation>eine geschlossene Figur mit 4 Seiten und 4 rechten Winkeln, zwei Seiten länger als die anderen zwei</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides, each side parallel to the side opposite it, and no right angles</source>
        <translation>eine geschlossene Figur mit 4 Seiten, jede Seite parallel zur gegenüberliegenden, ohne rechte Winkel</translation>
    </message>
    <message>
        <source>a closed figure with 3 straight sides</source>
        <translation>eine geschlossene Figur mit 3 geraden Seiten</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides, only two of them parallel</source>
        <translation>eine geschlossene Figur mit 4 Seiten, nur zwei davon parallel</translation>
    </message>
    <message>
        <source>a closed figure with 5 equal sides and 5 equal angles</source>
        <translation>eine geschlossene Figur mit 5 gleich langen Seiten und 5 gleich großen Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 6 equal sides and 6 equal angles</source>
        <translation>eine geschlossene Figur mit 6 gleich langen Seiten und 6 gleich großen Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 7 equal sides and 7 equal angles</source>
        <translation>eine geschlossene Figur mit 7 gleich langen Seiten und 7 gleich großen Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 8 equal sides and 8 equal angles</source>
        <translation>eine geschlossene Figur mit 8 gleich langen Seiten und 8 gleich großen Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 9 equal sides and 9 equal angles</source>
        <translation>eine geschlossene Figur mit 9 gleich langen Seiten und 9 gleich großen Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 10 equal sides and 10 equal angles</source>
        <translation>eine geschlossene Figur mit 10 gleich langen Seiten und 10 gleich großen Winkeln</translation>
    </message>
    <message>
        <source>a closed figure with 4 equal sides, each side parallel to the side opposite it, and no right angles</source>
        <translation>eine geschlossene Figur mit 4 gleich langen Seiten, jede Seite parallel zur gegenüberliegenden, ohne rechte Winkel</translation>
    </message>
    <message>
        <source>What is the name of this shape?</source>
        <translation>Wie heißt diese Figur?</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>%s square kilometers</source>
        <translation>%s Quadratkilometer</translation>
    </message>
    <message>
        <source>hm</source>
        <translation>hm</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>Hektometer</translation>
    </message>
    <message>
        <source>hectometers</source>
        <translation>Hektometer</translation>
    </message>
    <message>
        <source>%s square hectometers</source>
        <translation>%s Quadrathektometer</translation>
    </message>
    <message>
        <source>dam</source>
        <translation>dam</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>Dekameter</translation>
    </message>
    <message>
        <source>decameters</source>
        <translation>Dekameter</translation>
    </message>
    <message>
        <source>%s square decameters</source>
        <translation>%s Quadratdekameter</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>%s square meters</source>
        <translation>%s Quadratmeter</translation>
    </message>
    <message>
        <source>dm</source>
        <translation>dm</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>decimeters</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>%s square decimeters</source>
        <translation>%s Quadratdezimeter</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>%s square centimeters</source>
        <translation>%s Quadratzentimeter</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The English table spells it with one &quot;l&quot;; write the unit as your schools do.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>milimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>%s square milimeters</source>
        <translation>%s Quadratmillimeter</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>hg</source>
        <translation>hg</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>Hektogramm</translation>
    </message>
    <message>
        <source>hectograms</source>
        <translation>Hektogramm</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>Dekagramm</translation>
    </message>
    <message>
        <source>decagrams</source>
        <translation>Dekagramm</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>dg</source>
        <translation>dg</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>Dezigramm</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>Dezigramm</translation>
    </message>
    <message>
        <source>cg</source>
        <translation>cg</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>Zentigramm</translation>
    </message>
    <message>
        <source>centigrams</source>
        <translation>Zentigramm</translation>
    </message>
    <message>
        <source>mg</source>
        <translation>mg</translation>
    </message>
    <message>
        <source>miligram</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>miligrams</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>kL</source>
        <translation>kL</translation>
    </message>
    <message>
        <source>kiloLiter</source>
        <translation>Kiloliter</translation>
    </message>
    <message>
        <source>kiloLiters</source>
        <translation>Kiloliter</translation>
    </message>
    <message>
        <source>hL</source>
        <translation>hL</translation>
    </message>
    <message>
        <source>hectoLiter</source>
        <translation>Hektoliter</translation>
    </message>
    <message>
        <source>hectoLiters</source>
        <translation>Hektoliter</translation>
    </message>
    <message>
        <source>daL</source>
        <translation>daL</translation>
    </message>
    <message>
        <source>decaLiter</source>
        <translation>Dekaliter</translation>
    </message>
    <message>
        <source>decaLiters</source>
        <translation>Dekaliter</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>dL</source>
        <translation>dL</translation>
    </message>
    <message>
        <source>deciLiter</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>deciLiters</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>cL</source>
        <translation>cL</translation>
    </message>
    <message>
        <source>centiLiter</source>
        <translation>Zentiliter</translation>
    </message>
    <message>
        <source>centiLiters</source>
        <translation>Zentiliter</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>miliLiter</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>miliLiters</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>%s%s</source>
        <extracomment>An amount and its unit&apos;s sign, as in &quot;55hm&quot; or &quot;9498.50hm²&quot;; a language that parts them writes &quot;%s %s&quot; with a no-break space.</extracomment>
        <translation>%s&#xa0;%s</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back to the panel before (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Pfeil links)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Help panel</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Find in the index</source>
        <translation>Im Index suchen</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Tipp ein Wort ein</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation>Wörter, nach denen gesucht wird</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>~Questions (1-60)</source>
        <translation>~Aufgaben (1-60)</translation>
    </message>
    <message>
        <source>~Title</source>
        <translation>~Titel</translation>
    </message>
    <message>
        <source>~Seed (blank: random)</source>
        <translation>~Startwert (leer: Zufall)</translation>
    </message>
    <message>
        <source>~Answer key</source>
        <translation>~Lösungsblatt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>%s - Answer Key</source>
        <translation>%s - Lösungsblatt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Seed %lu</source>
        <translation>Startwert %lu</translation>
    </message>
    <message>
        <source>Key, page %ld of %ld</source>
        <translation>Lösungen, Seite %ld von %ld</translation>
    </message>
    <message>
        <source>Page %ld of %ld</source>
        <translation>Seite %ld von %ld</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%d %s %d</source>
        <extracomment>The date on a worksheet: the day, the month&apos;s name, the year.</extracomment>
        <translation>%d. %s %d</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Zingers</name>
    <message>
        <source>(%d + %d) x (%d - %d)=</source>
        <translation>(%d + %d) · (%d - %d) =</translation>
    </message>
    <message>
        <source>A) 0     B) 1    C) %d    D) %d</source>
        <translation>A) 0     B) 1    C) %d    D) %d</translation>
    </message>
    <message>
        <source>When (%d + %d + %d + 2) is divided by 5, the remainder is</source>
        <translation>Wenn man (%d + %d + %d + 2) durch 5 teilt, ist der Rest</translation>
    </message>
    <message>
        <source>A) 1     B) 2    C) 3   D) 4</source>
        <translation>A) 1     B) 2    C) 3   D) 4</translation>
    </message>
    <message>
        <source>(%d - 1) + (%d - 2) + (%d - 3) + (%d - 4) = %d - ?</source>
        <translation>(%d - 1) + (%d - 2) + (%d - 3) + (%d - 4) = %d - ?</translation>
    </message>
    <message>
        <source>A) 0     B) 3    C) 4   D) 10</source>
        <translation>A) 0     B) 3    C) 4   D) 10</translation>
    </message>
    <message>
        <source>If an even number is multiplied by 5,</source>
        <translation>Wenn man eine gerade Zahl mit 5 malnimmt,</translation>
    </message>
    <message>
        <source>the ones&apos; digit of the product is</source>
        <translation>ist die Ziffer an der Einerstelle des Produkts</translation>
    </message>
    <message>
        <source>A) 0     B) 1    C) 2   D) 5</source>
        <translation>A) 0     B) 1    C) 2   D) 5</translation>
    </message>
    <message>
        <source>What is the product of the number of days in a week</source>
        <translation>Was ist das Produkt aus der Anzahl der Tage einer Woche</translation>
    </message>
    <message>
        <source>and the number of months in a year?</source>
        <translation>und der Anzahl der Monate eines Jahres?</translation>
    </message>
    <message>
        <source>A) 5     B) 19    C) 60   D)84</source>
        <translation>A) 5     B) 19    C) 60   D) 84</translation>
    </message>
    <message>
        <source>Find the missing number: 400 - 100 = ? - 50</source>
        <translation>Finde die fehlende Zahl: 400 - 100 = ? - 50</translation>
    </message>
    <message>
        <source>A) 350     B) 300    C) 200   D) 150</source>
        <translation>A) 350     B) 300    C) 200   D) 150</translation>
    </message>
    <message>
        <source>The sum of 5 nickels and 5 quarters</source>
        <extracomment>Nickels (5 cents), quarters (25 cents) and dimes (10 cents) are coins of the United States; use coins of your country&apos;s money with the same values, or keep these and their values.</extracomment>
        <translation>Wie viele 10-Cent-Münzen sind so viel wert</translation>
    </message>
    <message>
        <source>has the same value as?</source>
        <translation>wie eine 1-Euro-Münze und zehn 5-Cent-Münzen?</translation>
    </message>
    <message>
        <source>A) 3 dimes     B) 8 dimes    C) 10 dimes   D) 15 dimes</source>
        <translation>A) 3     B) 8    C) 10   D) 15</translation>
    </message>
    <message>
        <source>A) 1089     B) 1099    C) 1189   D) 1199</source>
        <translation>A) 1089     B) 1099    C) 1189   D) 1199</translation>
    </message>
    <message>
        <source>Of the following, which has the MOST</source>
        <translation>Welche dieser Zahlen hat</translation>
    </message>
    <message>
        <source>whole number divisors?</source>
        <translation>die MEISTEN Teiler?</translation>
    </message>
    <message>
        <source>A) 16     B) 34    C) 85   D) 121</source>
        <translation>A) 16     B) 34    C) 85   D) 121</translation>
    </message>
    <message>
        <source>I multiplied my age by 4, added 20, divided by 2, and then</source>
        <translation>Ich habe mein Alter mal 4 genommen, 20 addiert, durch 2 geteilt und dann</translation>
    </message>
    <message>
        <source>subtracted twice my age. What number did I finally get?</source>
        <translation>zweimal mein Alter abgezogen. Welche Zahl kam am Ende heraus?</translation>
    </message>
    <message>
        <source>A) 0     B) 5    C) 10   D) 20</source>
        <translation>A) 0     B) 5    C) 10   D) 20</translation>
    </message>
    <message>
        <source>Of the following, which CANNOT be the number of points in</source>
        <translation>Welche Zahl kann NICHT die Anzahl der Punkte sein, in denen</translation>
    </message>
    <message>
        <source>which a line can intersect(cross or touch) a circle?</source>
        <translation>eine Gerade einen Kreis schneidet (kreuzt oder berührt)?</translation>
    </message>
    <message>
        <source>A) 3     B) 2    C) 1   D) 0</source>
        <translation>A) 3     B) 2    C) 1   D) 0</translation>
    </message>
    <message>
        <source>The average of eight 8&apos;s is</source>
        <translation>Der Durchschnitt von acht Achten ist</translation>
    </message>
    <message>
        <source>A) 1     B) 8    C) 64   D) 88</source>
        <translation>A) 1     B) 8    C) 64   D) 88</translation>
    </message>
    <message>
        <source>In a leap year, the %s day of the year will be March the ?</source>
        <extracomment>%s is an ordinal number (&quot;69th&quot;); the choices are the days of March.</extracomment>
        <translation>In einem Schaltjahr ist der %s Tag des Jahres der ? März.</translation>
    </message>
    <message>
        <source>A) 9th     B) 10th    C) 11th   D) 12th</source>
        <translation>A) 9.     B) 10.    C) 11.   D) 12.</translation>
    </message>
    <message>
        <source>Ten-million divided by ten-thousand equals</source>
        <translation>Zehn Millionen geteilt durch zehntausend ist</translation>
    </message>
    <message>
        <source>A) 10     B) 100    C) 1000   D) 10000</source>
        <translation>A) 10     B) 100    C) 1000   D) 10000</translation>
    </message>
    <message>
        <source>The time 475 minutes after 1:00pm is </source>
        <extracomment>Write the times as your schools do (19:55 for 7:55pm), keeping the letter of the right one.</extracomment>
        <translation>475 Minuten nach 13:00 Uhr ist es </translation>
    </message>
    <message>
        <source>A) 7:55pm     B) 8:45pm    C) 8:55pm   D) 9:55pm</source>
        <translation>A) 19:55     B) 20:45    C) 20:55   D) 21:55</translation>
    </message>
    <message>
        <source>Ann makes 5 out of every 6 shots she tries when she plays</source>
        <translation>Beim Basketball trifft Anna bei je 6 Würfen 5-mal den Korb.</translation>
    </message>
    <message>
        <source>basketball.  Out of 30 shots Ann tries, she will make ? shots.</source>
        <translation>Wie oft trifft sie bei 30 Würfen?</translation>
    </message>
    <message>
        <source>A) 20   B) 24    C) 25   D) 29</source>
        <translation>A) 20   B) 24    C) 25   D) 29</translation>
    </message>
    <message>
        <source>Mark is twice his sisters&apos;s age, and she is now 6.  If their</source>
        <translation>Mark ist doppelt so alt wie seine Schwester, und sie ist jetzt 6. Ihre</translation>
    </message>
    <message>
        <source>mother&apos;s age is twice the sum of their ages, how old is their mother?</source>
        <translation>Mutter ist doppelt so alt wie beide zusammen. Wie alt ist die Mutter?</translation>
    </message>
    <message>
        <source>A) 18   B) 24    C) 32   D) 36</source>
        <translation>A) 18   B) 24    C) 32   D) 36</translation>
    </message>
    <message>
        <source>Which of the following products is equal to 1 million?</source>
        <translation>Welches dieser Produkte ist gleich 1 Million?</translation>
    </message>
    <message>
        <source>A) 10x10   B) 100x100    C) 1000x100   D) 1000x1000</source>
        <translation>A) 10·10   B) 100·100    C) 1000·100   D) 1000·1000</translation>
    </message>
    <message>
        <source>Which of the following is not a factor of %d?</source>
        <translation>Welche dieser Zahlen ist kein Teiler von %d?</translation>
    </message>
    <message>
        <source>A) %d   B) %d    C) %d   D) %d</source>
        <translation>A) %d   B) %d    C) %d   D) %d</translation>
    </message>
    <message>
        <source>If 10%% of 10%% of a certain number is 2, this certain number is?</source>
        <translation>Wenn 10&#xa0;%% von 10&#xa0;%% einer Zahl 2 sind, wie heißt dann die Zahl?</translation>
    </message>
    <message>
        <source>A) 20   B) 100    C) 120   D) 200</source>
        <translation>A) 20   B) 100    C) 120   D) 200</translation>
    </message>
    <message>
        <source>If the space shuttle circles the earth once every half-hour,</source>
        <translation>Wenn das Spaceshuttle die Erde jede halbe Stunde einmal umkreist,</translation>
    </message>
    <message>
        <source>then in 24 hours the shuttle will circle the earth __ times?</source>
        <translation>wie oft umkreist es die Erde dann in 24 Stunden?</translation>
    </message>
    <message>
        <source>A) 48   B) 36    C) 24   D) 12</source>
        <translation>A) 48   B) 36    C) 24   D) 12</translation>
    </message>
    <message>
        <source>When 57999 is divided by 58, the quotient is __ and the</source>
        <translation>Wenn man 57999 durch 58 teilt, ist der Quotient __ und der</translation>
    </message>
    <message>
        <source>remainder is 57?</source>
        <translation>Rest 57. Welche Zahl steht für __?</translation>
    </message>
    <message>
        <source>A) 1   B) 9    C) 99   D) 999</source>
        <translation>A) 1   B) 9    C) 99   D) 999</translation>
    </message>
    <message>
        <source>The sum of two prime numbers between 20 and 30 is?</source>
        <translation>Die Summe von zwei Primzahlen zwischen 20 und 30 ist</translation>
    </message>
    <message>
        <source>A) 44   B) 50    C) 52   D) 54</source>
        <translation>A) 44   B) 50    C) 52   D) 54</translation>
    </message>
    <message>
        <source>A whole number greater than 20 and less than 2000. What</source>
        <translation>Eine ganze Zahl ist größer als 20 und kleiner als 2000.</translation>
    </message>
    <message>
        <source>is the smallest possible value of the sum of all its digits?</source>
        <translation>Wie klein kann ihre Quersumme (die Summe ihrer Ziffern) sein?</translation>
    </message>
    <message>
        <source>A) 0   B) 1    C) 2   D) 3</source>
        <translation>A) 0   B) 1    C) 2   D) 3</translation>
    </message>
    <message>
        <source>If two different whole numbers are both less than 10, their</source>
        <translation>Zwei verschiedene Zahlen von 0 bis 9 werden malgenommen.</translation>
    </message>
    <message>
        <source>product could equal?</source>
        <translation>Welche Zahl könnte das Ergebnis sein?</translation>
    </message>
    <message>
        <source>A) 0   B) 1    C) 100   D) 101</source>
        <translation>A) 0   B) 1    C) 100   D) 101</translation>
    </message>
    <message>
        <source>Which of the following numbers cannot be expressed as the</source>
        <translation>Welche dieser Zahlen lässt sich nicht als Produkt von zwei</translation>
    </message>
    <message>
        <source>product of two consecutive whole numbers?</source>
        <translation>aufeinanderfolgenden ganzen Zahlen schreiben?</translation>
    </message>
    <message>
        <source>A) 0   B) 2    C) 56   D) 63</source>
        <translation>A) 0   B) 2    C) 56   D) 63</translation>
    </message>
    <message>
        <source>What is the fewest number of squares, each with a perimeter</source>
        <translation>Wie viele Quadrate mit dem Umfang 4 braucht man mindestens,</translation>
    </message>
    <message>
        <source>of 4, that would completely cover a square with sides of 4?</source>
        <translation>um ein Quadrat mit der Seitenlänge 4 ganz zu bedecken?</translation>
    </message>
    <message>
        <source>A) 1   B) 4    C) 8   D) 16</source>
        <translation>A) 1   B) 4    C) 8   D) 16</translation>
    </message>
    <message>
        <source>The sum of five different positive integers is 500. The largest</source>
        <translation>Fünf verschiedene positive ganze Zahlen ergeben zusammen 500. Wie</translation>
    </message>
    <message>
        <source>possible value for one of the integers is?</source>
        <translation>groß kann eine dieser Zahlen höchstens sein?</translation>
    </message>
    <message>
        <source>A) 102   B) 490    C) 494   D) 499</source>
        <translation>A) 102   B) 490    C) 494   D) 499</translation>
    </message>
    <message>
        <source>The average of 6 numbers is 12. Subtract 6 from one of these</source>
        <translation>Der Durchschnitt von 6 Zahlen ist 12. Zieh von einer dieser Zahlen</translation>
    </message>
    <message>
        <source>numbers. The six numbers would then have an average of?</source>
        <translation>6 ab. Welchen Durchschnitt haben die sechs Zahlen dann?</translation>
    </message>
    <message>
        <source>A) 6   B) 10    C) 11   D) 12</source>
        <translation>A) 6   B) 10    C) 11   D) 12</translation>
    </message>
    <message>
        <source>The length of each side of a hexagon is a whole number. The</source>
        <translation>Jede Seite eines Sechsecks ist eine ganze Zahl lang.</translation>
    </message>
    <message>
        <source>perimeter of the hexagon cannot equal?</source>
        <translation>Welche Zahl kann der Umfang des Sechsecks nicht sein?</translation>
    </message>
    <message>
        <source>A) 5   B) 1991    C) 1992   D) 1993</source>
        <translation>A) 5   B) 1991    C) 1992   D) 1993</translation>
    </message>
    <message>
        <source>If an odd number is multiplied by 5,</source>
        <translation>Wenn man eine ungerade Zahl mit 5 malnimmt,</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>%c is the correct answer.</source>
        <translation>%c ist die richtige Antwort.</translation>
    </message>
    <message>
        <source>%d - %d is zero.</source>
        <translation>%d - %d ist null.</translation>
    </message>
    <message>
        <source>Anything times zero is zero.</source>
        <translation>Alles mal null ist null.</translation>
    </message>
    <message>
        <source>Therefore it is not necessary to calculate %d + %d.</source>
        <translation>Also muss man %d + %d gar nicht ausrechnen.</translation>
    </message>
</context>
</TS>
