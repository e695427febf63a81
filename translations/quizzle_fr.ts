<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdvancedLinesAndAngles</name>
    <message>
        <source>acute</source>
        <translation>aigu</translation>
    </message>
    <message>
        <source>It is an acute angle.</source>
        <translation>C&apos;est un angle aigu.</translation>
    </message>
    <message>
        <source>An acute angle measures between 0 and 90 degrees.</source>
        <translation>Un angle aigu mesure entre 0 et 90 degrés.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>It is a right angle.</source>
        <translation>C&apos;est un angle droit.</translation>
    </message>
    <message>
        <source>A right angle measures exactly 90 degrees.</source>
        <translation>Un angle droit mesure exactement 90 degrés.</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>It is a straight angle.</source>
        <translation>C&apos;est un angle plat.</translation>
    </message>
    <message>
        <source>A straight angle measures exactly 180 degrees.</source>
        <translation>Un angle plat mesure exactement 180 degrés.</translation>
    </message>
    <message>
        <source>obtuse</source>
        <translation>obtus</translation>
    </message>
    <message>
        <source>It is an obtuse angle.</source>
        <translation>C&apos;est un angle obtus.</translation>
    </message>
    <message>
        <source>An obtuse angle measures between 90 and 180 degrees.</source>
        <translation>Un angle obtus mesure entre 90 et 180 degrés.</translation>
    </message>
    <message>
        <source>reflex</source>
        <translation>rentrant</translation>
    </message>
    <message>
        <source>It is a reflex angle.</source>
        <translation>C&apos;est un angle rentrant.</translation>
    </message>
    <message>
        <source>A reflex angle measures between 180 and 360 degrees.</source>
        <translation>Un angle rentrant mesure entre 180 et 360 degrés.</translation>
    </message>
    <message>
        <source>perpendicular</source>
        <translation>perpendiculaires</translation>
    </message>
    <message>
        <source>Perpendicular Lines.</source>
        <translation>Des droites perpendiculaires.</translation>
    </message>
    <message>
        <source>Perpendicular Lines are two lines that</source>
        <translation>Deux droites perpendiculaires sont deux droites</translation>
    </message>
    <message>
        <source>intersect to form a right angle.</source>
        <translation>qui se coupent en formant un angle droit.</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>parallèles</translation>
    </message>
    <message>
        <source>Parallel Lines.</source>
        <translation>Des droites parallèles.</translation>
    </message>
    <message>
        <source>Parallel Lines are two lines that never intersect.</source>
        <translation>Deux droites parallèles ne se coupent jamais.</translation>
    </message>
    <message>
        <source>two rays from one point, the opening between them narrower than a square corner</source>
        <translation>deux demi-droites partant d&apos;un point, leur écart plus petit qu&apos;un coin d&apos;équerre</translation>
    </message>
    <message>
        <source>two rays from one point that make a square corner, marked with a small square</source>
        <translation>deux demi-droites partant d&apos;un point qui font un coin d&apos;équerre, marqué d&apos;un petit carré</translation>
    </message>
    <message>
        <source>two rays from one point that go in exactly opposite directions</source>
        <translation>deux demi-droites partant d&apos;un point dans des sens exactement opposés</translation>
    </message>
    <message>
        <source>two rays from one point, the opening between them wider than a square corner but less than a half turn</source>
        <translation>deux demi-droites partant d&apos;un point, leur écart plus grand qu&apos;un coin d&apos;équerre mais plus petit qu&apos;un demi-tour</translation>
    </message>
    <message>
        <source>two rays from one point, the marked opening between them more than a half turn</source>
        <translation>deux demi-droites partant d&apos;un point, l&apos;écart marqué entre elles plus grand qu&apos;un demi-tour</translation>
    </message>
    <message>
        <source>two lines with arrowheads that cross, making four square corners, one of them marked</source>
        <translation>deux droites fléchées qui se croisent en faisant quatre coins d&apos;équerre, l&apos;un d&apos;eux marqué</translation>
    </message>
    <message>
        <source>two lines with arrowheads side by side, the same distance apart all along, so that they never meet</source>
        <translation>deux droites fléchées côte à côte, toujours à la même distance l&apos;une de l&apos;autre, qui ne se rencontrent jamais</translation>
    </message>
    <message>
        <source>These two lines are?</source>
        <translation>Comment sont ces deux droites&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of angle is this?</source>
        <translation>Quelle sorte d&apos;angle est-ce&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Answer box</name>
    <message>
        <source>Press Next Question for a question.</source>
        <translation>Appuie sur Question suivante.</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Tape ta réponse et appuie sur Entrée.</translation>
    </message>
    <message>
        <source>Choose your answer.</source>
        <translation>Choisis ta réponse.</translation>
    </message>
    <message>
        <source>The answer is shown.</source>
        <translation>La réponse est affichée.</translation>
    </message>
    <message>
        <source>Not quite. The answer is %s.</source>
        <translation>Pas tout à fait. La réponse est %s.</translation>
    </message>
    <message>
        <source>~Check</source>
        <translation>~Vérifier</translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation>Zone de réponse</translation>
    </message>
    <message>
        <source>First try %ld  Retry %ld  Shown %ld  Skipped %ld  In a row %ld</source>
        <extracomment>The score line, short where the window is narrow. Shown: the answers shown after two wrong tries.</extracomment>
        <translation>1er coup %ld  2e coup %ld  Montrées %ld  Passées %ld  D&apos;affilée %ld</translation>
    </message>
    <message>
        <source>Right at the first try: %ld   After a retry: %ld   Shown: %ld   Skipped: %ld   In a row: %ld</source>
        <translation>Juste du premier coup&#xa0;: %ld   Après un nouvel essai&#xa0;: %ld   Montrées&#xa0;: %ld   Passées&#xa0;: %ld   D&apos;affilée&#xa0;: %ld</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Right!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Not yet. Try again.</source>
        <translation>Pas encore. Essaie à nouveau.</translation>
    </message>
    <message>
        <source>That is not a number I can read.</source>
        <translation>Je n&apos;arrive pas à lire ce nombre.</translation>
    </message>
    <message>
        <source>That is not one of the choices.</source>
        <translation>Ce n&apos;est pas une des réponses proposées.</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Tape d&apos;abord ta réponse.</translation>
    </message>
    <message>
        <source>There is no question to answer yet.</source>
        <translation>Il n&apos;y a pas encore de question.</translation>
    </message>
    <message>
        <source>This question has no answer: it divides by zero.</source>
        <translation>Cette question n&apos;a pas de réponse&#xa0;: elle divise par zéro.</translation>
    </message>
    <message>
        <source>Right value: now write it as a fraction.</source>
        <translation>C&apos;est la bonne valeur&#xa0;: écris-la maintenant sous forme de fraction.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>Une fraction ne peut pas avoir 0 sous la barre.</translation>
    </message>
    <message>
        <source>Right value: now write it in lowest terms.</source>
        <translation>C&apos;est la bonne valeur&#xa0;: simplifie maintenant la fraction au maximum.</translation>
    </message>
    <message>
        <source>Right value: now write it as a mixed number.</source>
        <translation>C&apos;est la bonne valeur&#xa0;: écris-la maintenant sous forme de nombre mixte.</translation>
    </message>
    <message>
        <source>Right! As a whole number that is %s.</source>
        <translation>Juste&#xa0;! En nombre entier, cela fait %s.</translation>
    </message>
    <message>
        <source>Right! As a mixed number that is %s.</source>
        <translation>Juste&#xa0;! En nombre mixte, cela fait %s.</translation>
    </message>
    <message>
        <source>That is not a list of numbers I can read.</source>
        <translation>Je n&apos;arrive pas à lire cette liste de nombres.</translation>
    </message>
    <message>
        <source>Right number: this answer has no unit.</source>
        <translation>C&apos;est le bon nombre&#xa0;: cette réponse n&apos;a pas d&apos;unité.</translation>
    </message>
    <message>
        <source>Right number: now check the unit (%s).</source>
        <extracomment>%s is the unit as the answer shows it: &quot;km²&quot;, &quot;months&quot;.</extracomment>
        <translation>C&apos;est le bon nombre&#xa0;: vérifie maintenant l&apos;unité (%s).</translation>
    </message>
    <message>
        <source>Right quotient: now give the remainder too.</source>
        <translation>C&apos;est le bon quotient&#xa0;: donne aussi le reste.</translation>
    </message>
    <message>
        <source>Right value: the remainder must be less than %lld.</source>
        <translation>C&apos;est la bonne valeur&#xa0;: le reste doit être plus petit que %lld.</translation>
    </message>
    <message>
        <source>%lld R%lld</source>
        <extracomment>A quotient and its remainder as the answer box shows and reads them: &quot;12 R5&quot;.</extracomment>
        <translation>%lld R%lld</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>The words a child may type between the numbers of a list, or between a whole number and its fraction (&quot;2 and 3/4&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>et</translation>
    </message>
    <message>
        <source>remainder|rem|r</source>
        <extracomment>The words a child may type between a quotient and its remainder (&quot;12 R 5&quot;, &quot;12 remainder 5&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>reste|r</translation>
    </message>
    <message>
        <source>sq|sq.|square</source>
        <extracomment>The words that may stand before a unit to make it square (&quot;square km&quot;), parted by &quot;|&quot;; lower case. A language that joins them (&quot;Quadratmeter&quot;) gives the joining part here.</extracomment>
        <translation>carré</translation>
    </message>
    <message>
        <source>squared</source>
        <extracomment>The words that may stand after a unit to make it square (&quot;km squared&quot;, &quot;kilomètres carrés&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>carré|carrés|carre|carres</translation>
    </message>
</context>
<context>
    <name>Area</name>
    <message>
        <source>What is the area of the object?</source>
        <translation>Quelle est l&apos;aire de cette figure&#xa0;?</translation>
    </message>
    <message>
        <source>%s%s² or %s</source>
        <translation>%s&#xa0;%s² ou %s</translation>
    </message>
    <message>
        <source>The area of a RECTANGLE is calculated by L x W,</source>
        <translation>L&apos;aire d&apos;un RECTANGLE est égale à L × l,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>où L est la longueur et l la largeur.</translation>
    </message>
    <message>
        <source>The area of a SQUARE is calculated by L x L,</source>
        <translation>L&apos;aire d&apos;un CARRÉ est égale à c × c,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>où c est la longueur d&apos;un côté.</translation>
    </message>
    <message>
        <source>The diameter is %d%s, use π = %s</source>
        <translation>Le diamètre mesure %d&#xa0;%s, prends π = %s</translation>
    </message>
    <message>
        <source>The Radius is %d%s, use π = %s</source>
        <translation>Le rayon mesure %d&#xa0;%s, prends π = %s</translation>
    </message>
    <message>
        <source>The radius is equal to 1/2 of the diameter.</source>
        <translation>Le rayon est égal à la moitié du diamètre.</translation>
    </message>
    <message>
        <source>The area of a CIRCLE is calculated by r x r x π or πr²,</source>
        <translation>L&apos;aire d&apos;un DISQUE est égale à r × r × π ou πr²,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>où r est le rayon du disque.</translation>
    </message>
    <message>
        <source>The area of a Triangle is calculated by (b * h) / 2</source>
        <translation>L&apos;aire d&apos;un triangle est égale à (b × h) ÷ 2,</translation>
    </message>
    <message>
        <source>where b is the length of the base and h is the height.</source>
        <translation>où b est la longueur de la base et h la hauteur.</translation>
    </message>
    <message>
        <source>The area of a Parallelogram is calculated by b * h</source>
        <translation>L&apos;aire d&apos;un parallélogramme est égale à b × h,</translation>
    </message>
</context>
<context>
    <name>BasicLinesAndAngles</name>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>It is a Point or the Point A.</source>
        <translation>C&apos;est un point, le point A.</translation>
    </message>
    <message>
        <source>A POINT is an exact location in space.</source>
        <translation>Un POINT est un endroit précis de l&apos;espace.</translation>
    </message>
    <message>
        <source>All other geometric objects are made from points.</source>
        <translation>Toutes les autres figures sont faites de points.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>It is a Line or the Line AB.</source>
        <translation>C&apos;est une droite, la droite (AB).</translation>
    </message>
    <message>
        <source>A Line is an infinite number of points</source>
        <translation>Une droite est faite d&apos;une infinité de points</translation>
    </message>
    <message>
        <source>that are aligned with each other.</source>
        <translation>alignés les uns avec les autres.</translation>
    </message>
    <message>
        <source>line segment</source>
        <translation>segment</translation>
    </message>
    <message>
        <source>It is a Line Segment or the Line Segment AB.</source>
        <translation>C&apos;est un segment, le segment [AB].</translation>
    </message>
    <message>
        <source>A Line Segment is a part of a straight line</source>
        <translation>Un segment est une partie de droite</translation>
    </message>
    <message>
        <source>that starts and stops at specific points.</source>
        <translation>qui commence et s&apos;arrête en deux points précis.</translation>
    </message>
    <message>
        <source>ray</source>
        <translation>demi-droite</translation>
    </message>
    <message>
        <source>It is a Ray or the Ray AB.</source>
        <translation>C&apos;est une demi-droite, la demi-droite [AB).</translation>
    </message>
    <message>
        <source>A Ray is a part of a line that has one end</source>
        <translation>Une demi-droite est une partie de droite qui a</translation>
    </message>
    <message>
        <source>point and goes on forever in one direction.</source>
        <translation>une origine et qui continue sans fin dans un sens.</translation>
    </message>
    <message>
        <source>Intersecting lines</source>
        <translation>droites sécantes</translation>
    </message>
    <message>
        <source>Intersecting Lines.</source>
        <translation>Des droites sécantes.</translation>
    </message>
    <message>
        <source>Intersecting lines are lines that meet (intersect) at only one point.</source>
        <translation>Des droites sécantes se rencontrent (se coupent) en un seul point.</translation>
    </message>
    <message>
        <source>Line AB intersects (meets) with Line CD at point E.</source>
        <translation>La droite (AB) coupe la droite (CD) au point E.</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>It is an Angle or the Angle BAC.</source>
        <translation>C&apos;est un angle, l&apos;angle BAC.</translation>
    </message>
    <message>
        <source>An Angle is a figure formed by 2 rays that have a common end point.</source>
        <translation>Un angle est une figure formée par 2 demi-droites de même origine.</translation>
    </message>
    <message>
        <source>The common end point is the vertex of the Angle.</source>
        <translation>Cette origine commune est le sommet de l&apos;angle.</translation>
    </message>
    <message>
        <source>a single dot, labelled A</source>
        <translation>un seul point, nommé A</translation>
    </message>
    <message>
        <source>a straight path with an arrowhead at each end, through two dots labelled A and B</source>
        <translation>un trait droit avec une flèche à chaque bout, qui passe par deux points nommés A et B</translation>
    </message>
    <message>
        <source>a straight path that stops at two end dots, labelled A and B</source>
        <translation>un trait droit qui s&apos;arrête à deux points, nommés A et B</translation>
    </message>
    <message>
        <source>a straight path that starts at a dot labelled A and ends in an arrowhead, through a dot labelled B</source>
        <translation>un trait droit qui part d&apos;un point nommé A et finit par une flèche, en passant par un point nommé B</translation>
    </message>
    <message>
        <source>two straight paths with arrowheads at both ends, one through A and B, the other through C and D, that meet at the dot labelled E, making four angles</source>
        <translation>deux traits droits avec une flèche à chaque bout, l&apos;un par A et B, l&apos;autre par C et D, qui se rencontrent au point nommé E en faisant quatre angles</translation>
    </message>
    <message>
        <source>two straight paths with arrowheads that start together at the dot labelled A, one through B and one through C, 45 degrees apart</source>
        <translation>deux traits droits fléchés qui partent ensemble du point nommé A, l&apos;un par B et l&apos;autre par C, écartés de 45 degrés</translation>
    </message>
    <message>
        <source>These two lines are?</source>
        <translation>Comment appelle-t-on ces deux droites&#xa0;?</translation>
    </message>
    <message>
        <source>What is the name of this shape?</source>
        <translation>Comment s&apos;appelle cette figure&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Fraction Calc</source>
        <translation>Calculatrice de fractions</translation>
    </message>
    <message>
        <source>A whole</source>
        <translation>A partie entière</translation>
    </message>
    <message>
        <source>A numerator</source>
        <translation>A numérateur</translation>
    </message>
    <message>
        <source>A denominator</source>
        <translation>A dénominateur</translation>
    </message>
    <message>
        <source>B whole</source>
        <translation>B partie entière</translation>
    </message>
    <message>
        <source>B numerator</source>
        <translation>B numérateur</translation>
    </message>
    <message>
        <source>B denominator</source>
        <translation>B dénominateur</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Trop grand pour être affiché</translation>
    </message>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>A not changed</source>
        <extracomment>Shown over fraction A when the result does not fit in it.</extracomment>
        <translation>A inchangé</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>quizzle: cannot write to standard output: %s
</source>
        <translation>quizzle : impossible d&apos;écrire sur la sortie standard : %s
</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>quizzle: unknown option %s ignored (see quizzle --help)
</source>
        <translation>quizzle : option inconnue %s ignorée (voir quizzle --help)
</translation>
    </message>
    <message>
        <source>quizzle: one profile at a time; %s ignored
</source>
        <translation>quizzle : un seul profil à la fois ; %s ignoré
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
        <translation>Utilisation : quizzle [OPTION]... [FICHIER.prf]
Des maths pour les écoliers : une question à la fois, sa réponse sur
demande, une fenêtre pour l&apos;enseignant, des profils d&apos;élèves et une
calculatrice de fractions.

Avec FICHIER, le programme démarre comme d&apos;habitude puis ouvre ce profil
d&apos;élève, comme Fichier &gt; Ouvrir.

  --lang LL    affiche les textes dans la langue LL (de, fr, es, en) pour
               ce lancement seulement ; Options &gt; Langue la choisit pour de bon
  --help       affiche cette aide et quitte
  --version    affiche la version et la licence et quitte

Les options de la bibliothèque graphique fonctionnent aussi, entre autres
-platform NOM, -style NOM et -reverse.
</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPL-3.0-or-later : GNU GPL version 3 ou ultérieure &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Trick Question</source>
        <translation>Question piège</translation>
    </message>
    <message>
        <source>How many days are in a year?</source>
        <translation>Combien de jours dans une année&#xa0;?</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 jours</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>How many days are in a leap year?</source>
        <translation>Combien de jours dans une année bissextile&#xa0;?</translation>
    </message>
    <message>
        <source>366 days</source>
        <translation>366 jours</translation>
    </message>
    <message>
        <source>How many seconds are in a minute?</source>
        <translation>Combien de secondes dans une minute&#xa0;?</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>How many minutes are in an hour?</source>
        <translation>Combien de minutes dans une heure&#xa0;?</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>What month gains an extra day in a leap year?</source>
        <translation>Quel mois a un jour de plus dans une année bissextile&#xa0;?</translation>
    </message>
    <message>
        <source>February normally has 28 days.</source>
        <translation>D&apos;habitude, février a 28 jours.</translation>
    </message>
    <message>
        <source>In a leap year it has 29 days.</source>
        <translation>Dans une année bissextile, il a 29 jours.</translation>
    </message>
    <message>
        <source>How many days are in a week?</source>
        <translation>Combien de jours dans une semaine&#xa0;?</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>How many months are in a year?</source>
        <translation>Combien de mois dans une année&#xa0;?</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mois</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>How many years are in a decade?</source>
        <translation>Combien d&apos;années dans une décennie&#xa0;?</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 ans</translation>
    </message>
    <message>
        <source>year</source>
        <translation>an</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>How many years are in a century?</source>
        <translation>Combien d&apos;années dans un siècle&#xa0;?</translation>
    </message>
    <message>
        <source>100 years</source>
        <translation>100 ans</translation>
    </message>
    <message>
        <source>How many weeks are in a year?</source>
        <translation>Combien de semaines dans une année&#xa0;?</translation>
    </message>
    <message>
        <source>52 weeks</source>
        <translation>52 semaines</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>How many days are in a month?</source>
        <translation>Combien de jours dans un mois&#xa0;?</translation>
    </message>
    <message>
        <source>Trick Question!</source>
        <translation>Question piège&#xa0;!</translation>
    </message>
    <message>
        <source>Different months have different numbers of days.</source>
        <translation>Les mois n&apos;ont pas tous le même nombre de jours.</translation>
    </message>
    <message>
        <source>You would need to know a particular month.</source>
        <translation>Il faudrait savoir de quel mois on parle.</translation>
    </message>
    <message>
        <source>How many seconds are in an hour?</source>
        <translation>Combien de secondes dans une heure&#xa0;?</translation>
    </message>
    <message>
        <source>3600 seconds</source>
        <translation>3600 secondes</translation>
    </message>
    <message>
        <source>There are 60 seconds in a minute and 60 minutes in an hour.</source>
        <translation>Il y a 60 secondes dans une minute et 60 minutes dans une heure.</translation>
    </message>
    <message>
        <source>Therefore 60 x 60 gives the answer.</source>
        <translation>Donc 60 × 60 donne la réponse.</translation>
    </message>
    <message>
        <source>About how many weeks are in a decade?</source>
        <translation>Combien de semaines, à peu près, dans une décennie&#xa0;?</translation>
    </message>
    <message>
        <source>520 weeks</source>
        <translation>520 semaines</translation>
    </message>
    <message>
        <source>There are 52 weeks in a year and 10 years in a decade.</source>
        <translation>Il y a 52 semaines dans une année et 10 ans dans une décennie.</translation>
    </message>
    <message>
        <source>Therefore 52 x 10 gives the answer.</source>
        <translation>Donc 52 × 10 donne la réponse.</translation>
    </message>
    <message>
        <source>How many minutes are in a day?</source>
        <translation>Combien de minutes dans une journée&#xa0;?</translation>
    </message>
    <message>
        <source>1440 minutes</source>
        <translation>1440 minutes</translation>
    </message>
    <message>
        <source>There are 60 minutes in an hour and 24 hours in a day.</source>
        <translation>Il y a 60 minutes dans une heure et 24 heures dans une journée.</translation>
    </message>
    <message>
        <source>Therefore 60 x 24 gives the answer.</source>
        <translation>Donc 60 × 24 donne la réponse.</translation>
    </message>
    <message>
        <source>How many months are in a century?</source>
        <translation>Combien de mois dans un siècle&#xa0;?</translation>
    </message>
    <message>
        <source>1200 months</source>
        <translation>1200 mois</translation>
    </message>
    <message>
        <source>There are 12 months in a year and 100 years in a century.</source>
        <translation>Il y a 12 mois dans une année et 100 ans dans un siècle.</translation>
    </message>
    <message>
        <source>Therefore 12 x 100 gives the answer.</source>
        <translation>Donc 12 × 100 donne la réponse.</translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>List all the factors of %d</source>
        <translation>Écris tous les diviseurs de %d</translation>
    </message>
    <message>
        <source>The GCF is %lld</source>
        <extracomment>GCF: the greatest common factor; use your schools&apos; name or letters for it.</extracomment>
        <translation>Le PGCD est %lld</translation>
    </message>
    <message>
        <source>What is the GCF of %d and %d</source>
        <translation>Quel est le PGCD de %d et %d&#xa0;?</translation>
    </message>
    <message>
        <source>The LCM is %lld</source>
        <extracomment>LCM: the least common multiple; use your schools&apos; name or letters for it.</extracomment>
        <translation>Le PPCM est %lld</translation>
    </message>
    <message>
        <source>What is the LCM of %d and %d</source>
        <translation>Quel est le PPCM de %d et %d&#xa0;?</translation>
    </message>
    <message>
        <source>List the prime factors of %d</source>
        <translation>Décompose %d en facteurs premiers</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list of factors, as in &quot;1, 5, 25&quot;. Where the decimal sign is a comma, a semicolon keeps the list from reading as decimals; keep the space after it.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>a rectangle %d%s long and %d%s wide</source>
        <translation>un rectangle de %d%s de long et %d%s de large</translation>
    </message>
    <message>
        <source>a circle with a line across it through its centre</source>
        <translation>un cercle traversé par un trait qui passe par son centre</translation>
    </message>
    <message>
        <source>a circle with a line from its centre to its edge</source>
        <translation>un cercle avec un trait de son centre jusqu&apos;à son bord</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triangle</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>un parallélogramme</translation>
    </message>
    <message>
        <source>the base %d%s</source>
        <translation>la base %d%s</translation>
    </message>
    <message>
        <source>the height %d%s</source>
        <translation>la hauteur %d%s</translation>
    </message>
    <message>
        <source>a side %d%s</source>
        <translation>un côté %d%s</translation>
    </message>
    <message>
        <source>a square with sides of %d%s</source>
        <translation>un carré de côté %d%s</translation>
    </message>
</context>
<context>
    <name>FileDialogWidget</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The full name of this file is too long: at most %1 bytes fit, folders included. Choose a shorter name or another folder.</source>
        <translation>Le nom complet de ce fichier est trop long&#xa0;: %1 octets au plus, dossiers compris. Choisissez un nom plus court ou un autre dossier.</translation>
    </message>
</context>
<context>
    <name>Formulas</name>
    <message>
        <source>What is the formula for calculating the area of a Rectangle?</source>
        <translation>Quelle est la formule de l&apos;aire d&apos;un rectangle&#xa0;?</translation>
    </message>
    <message>
        <source>l x w</source>
        <translation>L × l</translation>
    </message>
    <message>
        <source>The area of a Rectangle is calculated by L x W,</source>
        <translation>L&apos;aire d&apos;un rectangle est égale à L × l,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>où L est la longueur et l la largeur.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Square?</source>
        <translation>Quelle est la formule de l&apos;aire d&apos;un carré&#xa0;?</translation>
    </message>
    <message>
        <source>L x L</source>
        <translation>c × c</translation>
    </message>
    <message>
        <source>The area of a Square is calculated by L x L,</source>
        <translation>L&apos;aire d&apos;un carré est égale à c × c,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>où c est la longueur d&apos;un côté.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Circle</source>
        <translation>Quelle est la formule de l&apos;aire d&apos;un disque</translation>
    </message>
    <message>
        <source>when you are given the length of the radius?</source>
        <translation>quand on connaît la longueur du rayon&#xa0;?</translation>
    </message>
    <message>
        <source>πr²</source>
        <translation>πr²</translation>
    </message>
    <message>
        <source>The area of a Circle is calculated by πr²,</source>
        <translation>L&apos;aire d&apos;un disque est égale à πr²,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>où r est le rayon.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Triangle?</source>
        <translation>Quelle est la formule de l&apos;aire d&apos;un triangle&#xa0;?</translation>
    </message>
    <message>
        <source>(b x h) / 2</source>
        <translation>(b × h) ÷ 2</translation>
    </message>
    <message>
        <source>The area of a Triangle is calculated by (b * h) / 2</source>
        <translation>L&apos;aire d&apos;un triangle est égale à (b × h) ÷ 2,</translation>
    </message>
    <message>
        <source>where b is the length of the base and h is the height.</source>
        <translation>où b est la longueur de la base et h la hauteur.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Parallelogram?</source>
        <translation>Quelle est la formule de l&apos;aire d&apos;un parallélogramme&#xa0;?</translation>
    </message>
    <message>
        <source>b x h</source>
        <translation>b × h</translation>
    </message>
    <message>
        <source>The area of a Parallelogram is calculated by b * h</source>
        <translation>L&apos;aire d&apos;un parallélogramme est égale à b × h,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Rectangle?</source>
        <translation>Quelle est la formule du périmètre d&apos;un rectangle&#xa0;?</translation>
    </message>
    <message>
        <source>(l + w) x 2</source>
        <translation>(L + l) × 2</translation>
    </message>
    <message>
        <source>The perimeter of a Rectangle is calculated by (L + W) x 2,</source>
        <translation>Le périmètre d&apos;un rectangle est égal à (L + l) × 2,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Square?</source>
        <translation>Quelle est la formule du périmètre d&apos;un carré&#xa0;?</translation>
    </message>
    <message>
        <source>l * 4</source>
        <translation>c × 4</translation>
    </message>
    <message>
        <source>The perimeter of a Square is calculated by L x 4,</source>
        <translation>Le périmètre d&apos;un carré est égal à c × 4,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Circle</source>
        <translation>Quelle est la formule du périmètre d&apos;un cercle</translation>
    </message>
    <message>
        <source>2πr</source>
        <translation>2πr</translation>
    </message>
    <message>
        <source>The perimeter(circumference) of a Circle is calculated by 2 x π x r or 2πr,</source>
        <translation>Le périmètre (la circonférence) d&apos;un cercle est égal à 2 × π × r ou 2πr,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Triangle?</source>
        <translation>Quelle est la formule du périmètre d&apos;un triangle&#xa0;?</translation>
    </message>
    <message>
        <source>sum of sides</source>
        <translation>somme des côtés</translation>
    </message>
    <message>
        <source>The perimeter of a Triangle is calculated by,</source>
        <translation>Le périmètre d&apos;un triangle est égal à</translation>
    </message>
    <message>
        <source>the sum of the lengths of the sides.</source>
        <translation>la somme des longueurs de ses côtés.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Parallelogram?</source>
        <translation>Quelle est la formule du périmètre d&apos;un parallélogramme&#xa0;?</translation>
    </message>
    <message>
        <source>The perimeter of a Parallelogram is calculated by,</source>
        <translation>Le périmètre d&apos;un parallélogramme est égal à</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Sphere?</source>
        <translation>Quelle est la formule du volume d&apos;une boule&#xa0;?</translation>
    </message>
    <message>
        <source>(4/3)πr^3</source>
        <translation>(4/3)πr³</translation>
    </message>
    <message>
        <source>The Volume of a Sphere is calculated by,</source>
        <translation>Le volume d&apos;une boule est égal à</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Cylinder?</source>
        <translation>Quelle est la formule du volume d&apos;un cylindre&#xa0;?</translation>
    </message>
    <message>
        <source>πr²h</source>
        <translation>πr²h</translation>
    </message>
    <message>
        <source>The Volume of a Cylinder is calculated by πr²h,</source>
        <translation>Le volume d&apos;un cylindre est égal à πr²h,</translation>
    </message>
    <message>
        <source>where r is the radius of the base and h is the height.</source>
        <translation>où r est le rayon de la base et h la hauteur.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Triangular Prism?</source>
        <translation>Quelle est la formule du volume d&apos;un prisme à base triangulaire&#xa0;?</translation>
    </message>
    <message>
        <source>(½bh)H</source>
        <translation>(½bh)H</translation>
    </message>
    <message>
        <source>The Volume of a Triangular Prism is calculated by (½bh)H,</source>
        <translation>Le volume d&apos;un prisme à base triangulaire est égal à (½bh)H,</translation>
    </message>
    <message>
        <source>where b is the length of the base, h is the height of the triangle</source>
        <translation>où b est la longueur de la base, h la hauteur du triangle</translation>
    </message>
    <message>
        <source>and H is the height of the Prism.</source>
        <translation>et H la hauteur du prisme.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Rectangular Prism?</source>
        <translation>Quelle est la formule du volume d&apos;un pavé droit&#xa0;?</translation>
    </message>
    <message>
        <source>lwh</source>
        <translation>L × l × h</translation>
    </message>
    <message>
        <source>The Volume of a Rectangular Prism is calculated by lwh,</source>
        <translation>Le volume d&apos;un pavé droit est égal à L × l × h,</translation>
    </message>
    <message>
        <source>where l is the length, w is the width and h is the height.</source>
        <translation>où L est la longueur, l la largeur et h la hauteur.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Triangular Pyramid?</source>
        <translation>Quelle est la formule du volume d&apos;une pyramide à base triangulaire&#xa0;?</translation>
    </message>
    <message>
        <source>(1/3)(1/2)bhH</source>
        <translation>(1/3)(1/2)bhH</translation>
    </message>
    <message>
        <source>The Volume of a Triangular Pyramid is calculated by,</source>
        <translation>Le volume d&apos;une pyramide à base triangulaire est égal à</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)(1/2)bhH</source>
        <translation>(1/3) × aire de la base × hauteur ou (1/3)(1/2)bhH,</translation>
    </message>
    <message>
        <source>where b is the base of the base triangle and</source>
        <translation>où b est la base du triangle de base,</translation>
    </message>
    <message>
        <source>h is the height of the base triangle and</source>
        <translation>h la hauteur du triangle de base</translation>
    </message>
    <message>
        <source>H is the height of the Pyramid.</source>
        <translation>et H la hauteur de la pyramide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Rectangular Pyramid?</source>
        <translation>Quelle est la formule du volume d&apos;une pyramide à base rectangulaire&#xa0;?</translation>
    </message>
    <message>
        <source>(1/3)lwh</source>
        <translation>(1/3) × L × l × h</translation>
    </message>
    <message>
        <source>The Volume of a Rectangular Pyramid is calculated by,</source>
        <translation>Le volume d&apos;une pyramide à base rectangulaire est égal à</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)lwh</source>
        <translation>(1/3) × aire de la base × hauteur ou (1/3) × L × l × h,</translation>
    </message>
    <message>
        <source>where l is the length of the base rectangle and</source>
        <translation>où L est la longueur du rectangle de base,</translation>
    </message>
    <message>
        <source>w is the width of the base rectangle and</source>
        <translation>l la largeur du rectangle de base</translation>
    </message>
    <message>
        <source>h is the height of the Pyramid.</source>
        <translation>et h la hauteur de la pyramide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Square Pyramid?</source>
        <translation>Quelle est la formule du volume d&apos;une pyramide à base carrée&#xa0;?</translation>
    </message>
    <message>
        <source>(1/3)l²h</source>
        <translation>(1/3)c²h</translation>
    </message>
    <message>
        <source>The Volume of a Square Pyramid is calculated by,</source>
        <translation>Le volume d&apos;une pyramide à base carrée est égal à</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)l²h</source>
        <translation>(1/3) × aire de la base × hauteur ou (1/3)c²h,</translation>
    </message>
    <message>
        <source>where l is the length of a side of the base square</source>
        <translation>où c est la longueur d&apos;un côté du carré de base</translation>
    </message>
    <message>
        <source>and h is the height of the Pyramid.</source>
        <translation>et h la hauteur de la pyramide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Cone?</source>
        <translation>Quelle est la formule du volume d&apos;un cône&#xa0;?</translation>
    </message>
    <message>
        <source>(1/3)πr²h</source>
        <translation>(1/3)πr²h</translation>
    </message>
    <message>
        <source>The Volume of a Cone is calculated by,</source>
        <translation>Le volume d&apos;un cône est égal à</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)πr²h</source>
        <translation>(1/3) × aire de la base × hauteur ou (1/3)πr²h,</translation>
    </message>
    <message>
        <source>where r is the radius of the base circle</source>
        <translation>où r est le rayon du disque de base</translation>
    </message>
    <message>
        <source>and h is the height of the Cone.</source>
        <translation>et h la hauteur du cône.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cube?</source>
        <translation>Quelle est la formule de l&apos;aire totale d&apos;un cube&#xa0;?</translation>
    </message>
    <message>
        <source>l² * 6</source>
        <translation>c² × 6</translation>
    </message>
    <message>
        <source>The Surface Area of a Cube is calculated by,</source>
        <translation>L&apos;aire totale d&apos;un cube est égale à</translation>
    </message>
    <message>
        <source>area of one face * the six faces or l² * 6</source>
        <translation>6 fois l&apos;aire d&apos;une face, soit c² × 6,</translation>
    </message>
    <message>
        <source>where l is the length of one side of the Cube.</source>
        <translation>où c est la longueur d&apos;une arête du cube.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Rectangular Prism?</source>
        <translation>Quelle est la formule de l&apos;aire totale d&apos;un pavé droit&#xa0;?</translation>
    </message>
    <message>
        <source>sum of the areas of the 6 faces</source>
        <translation>somme des aires des 6 faces</translation>
    </message>
    <message>
        <source>The Surface Area of a Rectangular Prism is calculated by,</source>
        <translation>L&apos;aire totale d&apos;un pavé droit est égale à</translation>
    </message>
    <message>
        <source>sum of the areas of the 6 faces.</source>
        <translation>la somme des aires des 6 faces.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Triangular Prism?</source>
        <translation>Quelle est la formule de l&apos;aire totale d&apos;un prisme à base triangulaire&#xa0;?</translation>
    </message>
    <message>
        <source>sum of the areas of the 5 faces</source>
        <translation>somme des aires des 5 faces</translation>
    </message>
    <message>
        <source>The Surface Area of a Triangular Prism is calculated by,</source>
        <translation>L&apos;aire totale d&apos;un prisme à base triangulaire est égale à</translation>
    </message>
    <message>
        <source>sum of the areas of the 5 faces.</source>
        <translation>la somme des aires des 5 faces.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Sphere?</source>
        <translation>Quelle est la formule de l&apos;aire d&apos;une sphère&#xa0;?</translation>
    </message>
    <message>
        <source>4πr²</source>
        <translation>4πr²</translation>
    </message>
    <message>
        <source>The Surface Area of a Sphere is calculated by,</source>
        <translation>L&apos;aire d&apos;une sphère est égale à</translation>
    </message>
    <message>
        <source>4πr² where r is the radius of the Sphere.</source>
        <translation>4πr², où r est le rayon de la sphère.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cone?</source>
        <translation>Quelle est la formule de l&apos;aire totale d&apos;un cône&#xa0;?</translation>
    </message>
    <message>
        <source>πr² + πrs</source>
        <translation>πr² + πrg</translation>
    </message>
    <message>
        <source>The Surface Area of a Cone is calculated by,</source>
        <translation>L&apos;aire totale d&apos;un cône est égale à</translation>
    </message>
    <message>
        <source>(area of base + area of side) or πr² + πrs</source>
        <translation>(aire de la base + aire latérale) ou πr² + πrg,</translation>
    </message>
    <message>
        <source>where r is the radius of the Cone and</source>
        <translation>où r est le rayon de la base</translation>
    </message>
    <message>
        <source>s is the length of the side of the Cone.</source>
        <translation>et g la longueur de la génératrice du cône.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cylinder?</source>
        <translation>Quelle est la formule de l&apos;aire totale d&apos;un cylindre&#xa0;?</translation>
    </message>
    <message>
        <source>(2 x πr²) + (πd x h)</source>
        <translation>(2 × πr²) + (πd × h)</translation>
    </message>
    <message>
        <source>The Surface Area of a Cylinder is calculated by,</source>
        <translation>L&apos;aire totale d&apos;un cylindre est égale à</translation>
    </message>
    <message>
        <source>(2 x area of base + area of side) or (2 x πr²) + (πd x h)</source>
        <translation>(2 × aire de la base + aire latérale) ou (2 × πr²) + (πd × h),</translation>
    </message>
    <message>
        <source>where r is the radius, d is the diameter</source>
        <translation>où r est le rayon, d le diamètre</translation>
    </message>
    <message>
        <source>h is the height of the side of the Cylinder.</source>
        <translation>et h la hauteur du cylindre.</translation>
    </message>
    <message>
        <source>πr</source>
        <extracomment>Pi and the radius&apos;s letter of &quot;4/3 πr³&quot;.</extracomment>
        <translation>πr</translation>
    </message>
    <message>
        <source>where r is the radius of the Sphere.</source>
        <translation>Ici, r est le rayon de la boule.</translation>
    </message>
    <message>
        <source>The Volume of a Sphere is calculated by four thirds pi r cubed, where r is the radius of the Sphere.</source>
        <translation>Le volume d&apos;une boule est égal à quatre tiers de pi fois r au cube, où r est le rayon de la boule.</translation>
    </message>
</context>
<context>
    <name>Fractions</name>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Which sign goes between %d over %d and %d over %d?</source>
        <translation>Quel signe va entre %d sur %d et %d sur %d&#xa0;?</translation>
    </message>
    <message>
        <source>%d over %d is greater than %d over %d</source>
        <translation>%d sur %d est plus grand que %d sur %d</translation>
    </message>
    <message>
        <source>%d over %d is less than %d over %d</source>
        <translation>%d sur %d est plus petit que %d sur %d</translation>
    </message>
    <message>
        <source>%d over %d equals %d over %d</source>
        <translation>%d sur %d est égal à %d sur %d</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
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
        <translation>%lld fois %lld font %lld</translation>
    </message>
    <message>
        <source>total %s</source>
        <translation>total %s</translation>
    </message>
    <message>
        <source>%lld goes into %lld 0 times</source>
        <translation>dans %2$lld, combien de fois %1$lld&#xa0;? 0 fois</translation>
    </message>
    <message>
        <source>%lld goes into %lld once</source>
        <translation>dans %2$lld, combien de fois %1$lld&#xa0;? 1 fois</translation>
    </message>
    <message>
        <source>%lld goes into %lld twice</source>
        <translation>dans %2$lld, combien de fois %1$lld&#xa0;? 2 fois</translation>
    </message>
    <message>
        <source>%d times %lld is %lld, %lld minus %lld is %lld</source>
        <translation>%d fois %lld font %lld, %lld moins %lld font %lld</translation>
    </message>
    <message>
        <source>bring down %c: %lld</source>
        <translation>on abaisse le %c&#xa0;: %lld</translation>
    </message>
    <message>
        <source>R%d</source>
        <translation>R%d</translation>
    </message>
    <message numerus="yes">
        <source>%lld goes into %lld %n times</source>
        <translation>
            <numerusform>dans %2$lld, combien de fois %1$lld&#xa0;? %n fois</numerusform>
            <numerusform>dans %2$lld, combien de fois %1$lld&#xa0;? %n fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this catalogue, in that language, as Options &gt; Language lists it (&quot;Deutsch&quot;).</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>Logic</name>
    <message>
        <source>Bill</source>
        <extracomment>A first name; use one common in your language if you like.</extracomment>
        <translation>Paul</translation>
    </message>
    <message>
        <source>Sam</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Rob</source>
        <translation>Hugo</translation>
    </message>
    <message>
        <source>Sue</source>
        <translation>Léa</translation>
    </message>
    <message>
        <source>Carmen</source>
        <translation>Carmen</translation>
    </message>
    <message>
        <source>Lucas</source>
        <translation>Lucas</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Chloé</translation>
    </message>
    <message>
        <source>Joann</source>
        <translation>Jeanne</translation>
    </message>
    <message>
        <source>Ryan</source>
        <translation>Nathan</translation>
    </message>
    <message>
        <source>Tom</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Greg</source>
        <translation>Louis</translation>
    </message>
    <message>
        <source>Cassandra</source>
        <translation>Camille</translation>
    </message>
    <message>
        <source>go</source>
        <extracomment>What someone can do: fills &quot;If %s can %s ...&quot;, &quot;Can %s %s?&quot;.</extracomment>
        <translation>sortir</translation>
    </message>
    <message>
        <source>run</source>
        <translation>courir</translation>
    </message>
    <message>
        <source>go sailing</source>
        <translation>faire du bateau</translation>
    </message>
    <message>
        <source>play the computer</source>
        <translation>jouer à l&apos;ordinateur</translation>
    </message>
    <message>
        <source>eat</source>
        <translation>manger</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jouer</translation>
    </message>
    <message>
        <source>ride</source>
        <translation>faire du vélo</translation>
    </message>
    <message>
        <source>go skiing</source>
        <translation>faire du ski</translation>
    </message>
    <message>
        <source>fight</source>
        <translation>faire du judo</translation>
    </message>
    <message>
        <source>climb the hill</source>
        <translation>grimper sur la colline</translation>
    </message>
    <message>
        <source>stay home</source>
        <translation>rester à la maison</translation>
    </message>
    <message>
        <source>stay out late</source>
        <translation>rentrer tard</translation>
    </message>
    <message>
        <source>%s can&apos;t %s.</source>
        <translation>%s ne peut pas %s.</translation>
    </message>
    <message>
        <source>%s can %s.</source>
        <translation>%s peut %s.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>If %s can %s or %s can %s</source>
        <translation>Si %s peut %s ou si %s peut %s,</translation>
    </message>
    <message>
        <source>If %s can %s and %s can %s</source>
        <translation>Si %s peut %s et si %s peut %s,</translation>
    </message>
    <message>
        <source>then %s can %s, otherwise %s can&apos;t.</source>
        <translation>alors %s peut %s, sinon %s ne peut pas.</translation>
    </message>
    <message>
        <source>Can %s %s?</source>
        <translation>Est-ce que %s peut %s&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Main window</name>
    <message>
        <source>~Answer</source>
        <translation>~Réponse</translation>
    </message>
    <message>
        <source>~Next Question</source>
        <translation>Question ~suivante</translation>
    </message>
    <message>
        <source>Teacher answer</source>
        <translation>Réponse pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Enseignant</translation>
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
        <translation>~Restaurer</translation>
    </message>
    <message>
        <source>~Move</source>
        <translation>~Déplacer</translation>
    </message>
    <message>
        <source>~Size</source>
        <translation>~Taille</translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation>Réd~uire</translation>
    </message>
    <message>
        <source>Ma~ximize</source>
        <translation>~Agrandir</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Fermer</translation>
    </message>
    <message>
        <source>Year ~1</source>
        <translation>~1re année</translation>
    </message>
    <message>
        <source>Year ~2</source>
        <translation>~2e année</translation>
    </message>
    <message>
        <source>Year ~3</source>
        <translation>~3e année</translation>
    </message>
    <message>
        <source>Year ~4</source>
        <translation>~4e année</translation>
    </message>
    <message>
        <source>Year ~5</source>
        <translation>~5e année</translation>
    </message>
    <message>
        <source>Year ~6</source>
        <translation>~6e année</translation>
    </message>
    <message>
        <source>Year ~7</source>
        <translation>~7e année</translation>
    </message>
    <message>
        <source>Year ~8</source>
        <translation>~8e année</translation>
    </message>
    <message>
        <source>~New</source>
        <translation>~Nouveau</translation>
    </message>
    <message>
        <source>New from ~preset</source>
        <translation>Nouveau d&apos;après un ~modèle</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>~Ouvrir...</translation>
    </message>
    <message>
        <source>~Recent</source>
        <translation>~Récents</translation>
    </message>
    <message>
        <source>~Save</source>
        <translation>~Enregistrer</translation>
    </message>
    <message>
        <source>Save ~as...</source>
        <translation>Enregistrer ~sous...</translation>
    </message>
    <message>
        <source>E~xit	Ctrl+Q</source>
        <extracomment>The key after the tab shows in the menu&apos;s second column.</extracomment>
        <translation>~Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <source>~Teacher Answer</source>
        <translation>~Réponse pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>Answer ~Box</source>
        <translation>~Zone de réponse</translation>
    </message>
    <message>
        <source>~Large Questions</source>
        <translation>Questions en ~grand</translation>
    </message>
    <message>
        <source>~Fraction Calc</source>
        <translation>~Calculatrice de fractions</translation>
    </message>
    <message>
        <source>~Worksheet...</source>
        <translation>~Fiche d&apos;exercices...</translation>
    </message>
    <message>
        <source>Help ~index</source>
        <translation>~Index de l&apos;aide</translation>
    </message>
    <message>
        <source>~General help</source>
        <translation>Aide ~générale</translation>
    </message>
    <message>
        <source>~Using help</source>
        <translation>~Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation>Informations sur le ~produit</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Fichier</translation>
    </message>
    <message>
        <source>~Profile</source>
        <translation>~Profil</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Options</translation>
    </message>
    <message>
        <source>~Utilities</source>
        <translation>Ou~tils</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Aide</translation>
    </message>
    <message>
        <source>~High Contrast</source>
        <translation>~Contraste élevé</translation>
    </message>
    <message>
        <source>La~nguage</source>
        <translation>~Langue</translation>
    </message>
    <message>
        <source>~Progress...</source>
        <translation>Suivi des ~progrès...</translation>
    </message>
</context>
<context>
    <name>Message box</name>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Initialization failed.</source>
        <translation>L&apos;initialisation a échoué.</translation>
    </message>
    <message>
        <source>Failed to create main window.</source>
        <translation>Impossible de créer la fenêtre principale.</translation>
    </message>
    <message>
        <source>Cannot open input file.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Cannot open output file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de sortie.</translation>
    </message>
    <message>
        <source>Failed to load help manager.</source>
        <translation>Impossible de charger le gestionnaire d&apos;aide.</translation>
    </message>
    <message>
        <source>Failed to load string.</source>
        <translation>Impossible de charger un texte.</translation>
    </message>
    <message>
        <source>Failed to display help panel.</source>
        <translation>Impossible d&apos;afficher la page d&apos;aide.</translation>
    </message>
    <message>
        <source>Cannot load Exit List processor.</source>
        <translation>Impossible de charger le traitement de fin.</translation>
    </message>
    <message>
        <source>%s was looked for in these folders:</source>
        <translation>%s a été cherché dans ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>The file exists.  Do you want to overwrite it?</source>
        <translation>Le fichier existe.  Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Error reading file.</source>
        <translation>Erreur de lecture du fichier.</translation>
    </message>
    <message>
        <source>Error writing file.</source>
        <translation>Erreur d&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>Your tutorial can replace this message.</source>
        <translation>Votre tutoriel peut remplacer ce message.</translation>
    </message>
    <message>
        <source>The profile has no question that can be drawn.</source>
        <translation>Ce profil n&apos;a aucune question qui puisse être posée.</translation>
    </message>
    <message>
        <source>Cannot open %s: %s.</source>
        <translation>Impossible d&apos;ouvrir %s&#xa0;: %s.</translation>
    </message>
    <message>
        <source>Cannot save %s: %s.</source>
        <translation>Impossible d&apos;enregistrer %s&#xa0;: %s.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s.</source>
        <translation>Impossible de lire %s&#xa0;: %s.</translation>
    </message>
    <message>
        <source>%s is not a Quizzle profile.</source>
        <translation>%s n&apos;est pas un profil Quizzle.</translation>
    </message>
    <message>
        <source>%s already exists in %s. Do you want to replace it?</source>
        <translation>%s existe déjà dans %s. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Enregistrer les modifications de %s&#xa0;?</translation>
    </message>
    <message>
        <source>%s is no longer in %s. It is taken off File &gt; Recent.</source>
        <translation>%s n&apos;est plus dans %s. Il est retiré de Fichier &gt; Récents.</translation>
    </message>
    <message>
        <source>Cannot save %s: its name now leads to another file than the one opened.</source>
        <translation>Impossible d&apos;enregistrer %s&#xa0;: son nom mène maintenant à un autre fichier que celui qui a été ouvert.</translation>
    </message>
    <message>
        <source>there is no such file in %s</source>
        <translation>ce fichier n&apos;existe pas dans %s</translation>
    </message>
    <message>
        <source>the folder %s does not exist</source>
        <translation>le dossier %s n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>vous n&apos;avez pas le droit de lire ce fichier</translation>
    </message>
    <message>
        <source>you have no permission to write it</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans ce fichier</translation>
    </message>
    <message>
        <source>you have no permission to write in %s</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans %s</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>son nom est trop long</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>the system reported error %lu</source>
        <translation>le système a signalé l&apos;erreur %lu</translation>
    </message>
    <message>
        <source>Type a number of questions from 1 to 60.</source>
        <translation>Tapez un nombre de questions de 1 à 60.</translation>
    </message>
    <message>
        <source>No kinds of question are switched on. Choose some under Profile.</source>
        <translation>Aucun type de question n&apos;est coché. Choisissez-en dans Profil.</translation>
    </message>
    <message>
        <source>Sorry all profiles created before Version 2.20 must be redone.</source>
        <translation>Désolé, tous les profils créés avant la version 2.20 doivent être refaits.</translation>
    </message>
    <message>
        <source>Quizzle Warning</source>
        <translation>Avertissement de Quizzle</translation>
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
        <translation>below 2</translation>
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
        <translation>Le carnet n&apos;a pas pu être créé&#xa0;! RC(%X)</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source>~Area</source>
        <translation>~Aire</translation>
    </message>
    <message>
        <source>~Date/Time</source>
        <translation>~Date/Heure</translation>
    </message>
    <message>
        <source>Page 1 of 8</source>
        <translation>Page 1 sur 8</translation>
    </message>
    <message>
        <source>~Fraction</source>
        <translation>~Fractions</translation>
    </message>
    <message>
        <source>Page 2 of 8</source>
        <translation>Page 2 sur 8</translation>
    </message>
    <message>
        <source>Page 3 of 8</source>
        <translation>Page 3 sur 8</translation>
    </message>
    <message>
        <source>Page 4 of 8</source>
        <translation>Page 4 sur 8</translation>
    </message>
    <message>
        <source>Page 5 of 8</source>
        <translation>Page 5 sur 8</translation>
    </message>
    <message>
        <source>Page 6 of 8</source>
        <translation>Page 6 sur 8</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Page 7 of 8</source>
        <translation>Page 7 sur 8</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Page 8 of 8</source>
        <translation>Page 8 sur 8</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>~Factors</source>
        <translation>Di~viseurs</translation>
    </message>
    <message>
        <source>~Formulas</source>
        <translation>For~mules</translation>
    </message>
    <message>
        <source>Page 1 of 4</source>
        <translation>Page 1 sur 4</translation>
    </message>
    <message>
        <source>A 2D</source>
        <translation>A 2D</translation>
    </message>
    <message>
        <source>Page 2 of 4</source>
        <translation>Page 2 sur 4</translation>
    </message>
    <message>
        <source>A 3D</source>
        <translation>A 3D</translation>
    </message>
    <message>
        <source>Page 3 of 4</source>
        <translation>Page 3 sur 4</translation>
    </message>
    <message>
        <source>Peri</source>
        <translation>Péri</translation>
    </message>
    <message>
        <source>Page 4 of 4</source>
        <translation>Page 4 sur 4</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>~Geometry</source>
        <translation>~Géométrie</translation>
    </message>
    <message>
        <source>Page 1 of 7</source>
        <translation>Page 1 sur 7</translation>
    </message>
    <message>
        <source>~Integer</source>
        <translation>~Entiers</translation>
    </message>
    <message>
        <source>Page 2 of 7</source>
        <translation>Page 2 sur 7</translation>
    </message>
    <message>
        <source>Page 3 of 7</source>
        <translation>Page 3 sur 7</translation>
    </message>
    <message>
        <source>Page 4 of 7</source>
        <translation>Page 4 sur 7</translation>
    </message>
    <message>
        <source>Page 5 of 7</source>
        <translation>Page 5 sur 7</translation>
    </message>
    <message>
        <source>Page 6 of 7</source>
        <translation>Page 6 sur 7</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Page 7 of 7</source>
        <translation>Page 7 sur 7</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>~Logic</source>
        <translation>~Logique</translation>
    </message>
    <message>
        <source>~Metric</source>
        <translation>~Conversions</translation>
    </message>
    <message>
        <source>~Percent</source>
        <translation>~Pourcentages</translation>
    </message>
    <message>
        <source>P~erimeter</source>
        <translation>Pé~rimètre</translation>
    </message>
    <message>
        <source>~Zingers</source>
        <translation>É~nigmes</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Equivalent fractions</source>
        <translation>Simplification</translation>
    </message>
    <message>
        <source>Fractions of a number</source>
        <translation>Fraction d&apos;un nombre</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Area 2D</source>
        <translation>Aire 2D</translation>
    </message>
    <message>
        <source>Area 3D</source>
        <translation>Aire 3D</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>Notebook Control Sample Program</source>
        <translation>Profil de l&apos;élève</translation>
    </message>
</context>
<context>
    <name>Notebook Formulas</name>
    <message>
        <source>Area Rectangles</source>
        <translation>Aire du rectangle</translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation>Aire du carré</translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation>Aire du disque</translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation>Aire du triangle</translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation>Aire du parallélogramme</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Aide sur cette page</translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation>Périmètre du rectangle</translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation>Périmètre du carré</translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation>Périmètre du cercle</translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation>Périmètre du triangle</translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation>Périmètre du parallélogramme</translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation>Volume du pavé droit</translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation>Volume du prisme triangulaire</translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation>Volume du cylindre</translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation>Volume de la boule</translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation>Volume de la pyramide triangulaire</translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation>Volume de la pyramide rectangulaire</translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation>Volume de la pyramide carrée</translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation>Volume du cône</translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation>Aire totale du cube</translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation>Aire totale du pavé droit</translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation>Aire totale du prisme triangulaire</translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation>Aire de la sphère</translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation>Aire totale du cône</translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation>Aire totale du cylindre</translation>
    </message>
    <message>
        <source>Area Formulas 2D</source>
        <translation>Formules d&apos;aire 2D</translation>
    </message>
    <message>
        <source>Perimeter Formulas</source>
        <translation>Formules de périmètre</translation>
    </message>
    <message>
        <source>Volume Formulas</source>
        <translation>Formules de volume</translation>
    </message>
    <message>
        <source>Area Formulas 3D</source>
        <translation>Formules d&apos;aire 3D</translation>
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
        <translation>Aide sur cette page</translation>
    </message>
    <message>
        <source>-  of c =</source>
        <translation>-  de c =</translation>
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
        <translation>Simplification</translation>
    </message>
    <message>
        <source>Of Fractions</source>
        <translation>Fraction d&apos;un nombre</translation>
    </message>
    <message>
        <source>Fraction Addition</source>
        <translation>Addition de fractions</translation>
    </message>
    <message>
        <source>Fraction Multiplication</source>
        <translation>Multiplication de fractions</translation>
    </message>
    <message>
        <source>Fraction Subtraction</source>
        <translation>Soustraction de fractions</translation>
    </message>
    <message>
        <source>Fraction Division</source>
        <translation>Division de fractions</translation>
    </message>
    <message>
        <source>Fraction COMPARE</source>
        <translation>Comparer des fractions</translation>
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
        <translation>Aide sur cette page</translation>
    </message>
    <message>
        <source>a - b =</source>
        <translation>a - b =</translation>
    </message>
    <message>
        <source>a x b =</source>
        <translation>a × b =</translation>
    </message>
    <message>
        <source>a ÷ b =</source>
        <translation>a ÷ b =</translation>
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
        <translation>Addition d&apos;entiers</translation>
    </message>
    <message>
        <source>Integer Subtract</source>
        <translation>Soustraction d&apos;entiers</translation>
    </message>
    <message>
        <source>Integer Multiply</source>
        <translation>Multiplication d&apos;entiers</translation>
    </message>
    <message>
        <source>Integer Divide</source>
        <translation>Division d&apos;entiers</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
</context>
<context>
    <name>Notebook Topics</name>
    <message>
        <source>Rectangles</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation>Parallélogrammes</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Aide sur cette page</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Plus grand diviseur commun</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Décomposition en facteurs premiers</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Plus petit multiple commun</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Diviseurs</translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation>Figures planes</translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation>Droites et angles&#xa0;: débutant</translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation>Droites et angles&#xa0;: avancé</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation>Contenances</translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation>Fractions en pourcentages</translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation>Pourcentages en fractions</translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation>Décimaux en pourcentages</translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation>Pourcentages en décimaux</translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation>Pourcentage d&apos;un nombre</translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation>Énigmes</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Simplification</translation>
    </message>
    <message>
        <source>Improper</source>
        <translation>Supérieures à 1</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Nombres mixtes</translation>
    </message>
    <message>
        <source>&quot;OF&quot;</source>
        <translation>«&#xa0;DE&#xa0;»</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Area Setup</source>
        <translation>Réglages de l&apos;aire</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Geometry Setup</source>
        <translation>Réglages de la géométrie</translation>
    </message>
    <message>
        <source>Integer Setup</source>
        <translation>Réglages des entiers</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>Metric Setup</source>
        <translation>Réglages des conversions</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>Perimeter Setup</source>
        <translation>Réglages du périmètre</translation>
    </message>
    <message>
        <source>Fraction Setup</source>
        <translation>Réglages des fractions</translation>
    </message>
</context>
<context>
    <name>Ordinals</name>
    <message>
        <source>%dth</source>
        <translation>%de</translation>
    </message>
    <message>
        <source>%dst</source>
        <translation>%de</translation>
    </message>
    <message>
        <source>%dnd</source>
        <translation>%de</translation>
    </message>
    <message>
        <source>%drd</source>
        <translation>%de</translation>
    </message>
</context>
<context>
    <name>PanelBrowser</name>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PartsOfCircle</name>
    <message>
        <source>center point</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>It is the center point.</source>
        <translation>C&apos;est le centre du cercle.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
    <message>
        <source>It is a Diameter of the Circle.</source>
        <translation>C&apos;est un diamètre du cercle.</translation>
    </message>
    <message>
        <source>A diameter of a circle is a line segment drawn through its</source>
        <translation>Un diamètre d&apos;un cercle est un segment qui passe par</translation>
    </message>
    <message>
        <source>center point with its endpoints on the circle.</source>
        <translation>son centre et dont les extrémités sont sur le cercle.</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>rayon</translation>
    </message>
    <message>
        <source>It is a Radius of the Circle.</source>
        <translation>C&apos;est un rayon du cercle.</translation>
    </message>
    <message>
        <source>A radius of a circle is a line segment drawn from the center</source>
        <translation>Un rayon d&apos;un cercle est un segment qui va du centre</translation>
    </message>
    <message>
        <source>to one point on the circle.</source>
        <translation>à un point du cercle.</translation>
    </message>
    <message>
        <source>circumference</source>
        <translation>circonférence</translation>
    </message>
    <message>
        <source>It is the Circumference of the Circle.</source>
        <translation>C&apos;est la circonférence du cercle.</translation>
    </message>
    <message>
        <source>Circumference is the distance around a circle.</source>
        <translation>La circonférence est la longueur du tour du cercle.</translation>
    </message>
    <message>
        <source>area</source>
        <translation>aire</translation>
    </message>
    <message>
        <source>It is the Area of the Circle.</source>
        <translation>C&apos;est l&apos;aire du disque.</translation>
    </message>
    <message>
        <source>arc</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>It is an Arc of the Circle.</source>
        <translation>C&apos;est un arc de cercle.</translation>
    </message>
    <message>
        <source>chord</source>
        <translation>corde</translation>
    </message>
    <message>
        <source>It is a Chord of the Circle.</source>
        <translation>C&apos;est une corde du cercle.</translation>
    </message>
    <message>
        <source>A Chord is a line segment whose endpoints touch the circle sides.</source>
        <translation>Une corde est un segment dont les extrémités sont sur le cercle.</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>It is a Tangent of the Circle.</source>
        <translation>C&apos;est une tangente au cercle.</translation>
    </message>
    <message>
        <source>A Tangent is a line which touches a circle at only one point.</source>
        <translation>Une tangente est une droite qui touche le cercle en un seul point.</translation>
    </message>
    <message>
        <source>a circle with a highlighted dot at its very middle</source>
        <translation>un cercle avec un point mis en valeur en son milieu</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line from one edge through the centre to the opposite edge</source>
        <translation>un cercle avec un trait droit mis en valeur qui va d&apos;un bord au bord opposé en passant par le centre</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line from the centre to the edge</source>
        <translation>un cercle avec un trait droit mis en valeur qui va du centre au bord</translation>
    </message>
    <message>
        <source>a circle whose edge is highlighted all the way round</source>
        <translation>un cercle dont tout le bord est mis en valeur</translation>
    </message>
    <message>
        <source>a circle whose whole inside is highlighted</source>
        <translation>un cercle dont tout l&apos;intérieur est mis en valeur</translation>
    </message>
    <message>
        <source>a circle with a curved piece of its edge highlighted</source>
        <translation>un cercle dont un morceau courbe du bord est mis en valeur</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line joining two points of its edge, not through the centre</source>
        <translation>un cercle avec un trait droit mis en valeur qui relie deux points du bord sans passer par le centre</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line outside it that touches its edge at one point only</source>
        <translation>un cercle avec, à l&apos;extérieur, un trait droit mis en valeur qui touche son bord en un seul point</translation>
    </message>
    <message>
        <source>What is the name of the part of the circle in green?</source>
        <translation>Comment s&apos;appelle la partie du cercle en vert&#xa0;?</translation>
    </message>
    <message>
        <source>What is the name of the highlighted part of the circle?</source>
        <translation>Comment s&apos;appelle la partie du cercle mise en valeur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source> = what whole %?</source>
        <translation> = quel pourcentage entier&#xa0;?</translation>
    </message>
    <message>
        <source>%d%% of %d = </source>
        <translation>%d&#xa0;%% de %d = </translation>
    </message>
    <message>
        <source>%d%% of %d = ?</source>
        <translation>%d&#xa0;%% de %d = ?</translation>
    </message>
    <message>
        <source>%d%% = what decimal?</source>
        <translation>%d&#xa0;%% = quel nombre décimal&#xa0;?</translation>
    </message>
    <message>
        <source> %d%% = what fraction?</source>
        <translation> %d&#xa0;%% = quelle fraction&#xa0;?</translation>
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
        <translation>Quel est le périmètre de cette figure&#xa0;?</translation>
    </message>
    <message>
        <source>The perimeter of a RECTANGLE is calculated by (L+W)x2,</source>
        <translation>Le périmètre d&apos;un RECTANGLE est égal à (L + l) × 2,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>où L est la longueur et l la largeur.</translation>
    </message>
    <message>
        <source>The perimeter of a SQUARE is calculated by L x 4,</source>
        <translation>Le périmètre d&apos;un CARRÉ est égal à c × 4,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>où c est la longueur d&apos;un côté.</translation>
    </message>
    <message>
        <source>What is the perimeter (circumference) of the object?</source>
        <translation>Quel est le périmètre (la circonférence) de cette figure&#xa0;?</translation>
    </message>
    <message>
        <source>The Diameter is %d%s, use π = %s</source>
        <translation>Le diamètre mesure %d&#xa0;%s, prends π = %s</translation>
    </message>
    <message>
        <source>The Radius is %d%s, use π = %s</source>
        <translation>Le rayon mesure %d&#xa0;%s, prends π = %s</translation>
    </message>
    <message>
        <source>The circumference of a CIRCLE is calculated by d x π  or dπ,</source>
        <translation>La circonférence d&apos;un CERCLE est égale à d × π ou dπ,</translation>
    </message>
    <message>
        <source>where d is the diameter of the circle.</source>
        <translation>où d est le diamètre du cercle.</translation>
    </message>
    <message>
        <source>The circumference of a CIRCLE is calculated by 2 x π x r or 2πr,</source>
        <translation>La circonférence d&apos;un CERCLE est égale à 2 × π × r ou 2πr,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>où r est le rayon du cercle.</translation>
    </message>
    <message>
        <source>The perimeter of a Triangle is calculated by,</source>
        <translation>Le périmètre d&apos;un triangle est égal à</translation>
    </message>
    <message>
        <source>the sum of the lengths of the sides.</source>
        <translation>la somme des longueurs de ses côtés.</translation>
    </message>
    <message>
        <source>The perimeter of a Parallelogram is calculated by,</source>
        <translation>Le périmètre d&apos;un parallélogramme est égal à</translation>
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
        <translation>Des maths pour tous les jours</translation>
    </message>
    <message>
        <source>~OK</source>
        <translation>~OK</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>~Topics and kinds</source>
        <translation>~Thèmes et types</translation>
    </message>
    <message>
        <source>Topic	Kind	Questions	First try	After retry	Shown	Skipped	Average seconds</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation>Thème	Type	Questions	Du 1er coup	Au 2e coup	Montrées	Passées	Temps moyen (s)</translation>
    </message>
    <message>
        <source>~Most missed</source>
        <translation>Les ~plus manqués</translation>
    </message>
    <message>
        <source>Kind	Missed	Questions</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation>Type	Manqués	Questions</translation>
    </message>
    <message>
        <source>Right at the first try, per week</source>
        <translation>Justes du premier coup, par semaine</translation>
    </message>
    <message>
        <source>~Practise these</source>
        <translation>~S&apos;y entraîner</translation>
    </message>
    <message>
        <source>~Worksheet of these</source>
        <translation>~Fiche sur ces types</translation>
    </message>
    <message>
        <source>~Export CSV...</source>
        <translation>~Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Suivi des progrès</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fractions</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Diviseurs</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entiers</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation>Énigmes</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation>Parallélogrammes</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Simplification</translation>
    </message>
    <message>
        <source>Fraction of a number</source>
        <translation>Fraction d&apos;un nombre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Plus grand diviseur commun</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Décomposition en facteurs premiers</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Plus petit multiple commun</translation>
    </message>
    <message>
        <source>Area Rectangles</source>
        <translation>Aire du rectangle</translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation>Aire du carré</translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation>Aire du disque</translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation>Aire du triangle</translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation>Aire du parallélogramme</translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation>Aire totale du cube</translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation>Aire totale du pavé droit</translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation>Aire totale du prisme triangulaire</translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation>Aire de la sphère</translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation>Aire totale du cône</translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation>Aire totale du cylindre</translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation>Périmètre du rectangle</translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation>Périmètre du carré</translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation>Périmètre du cercle</translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation>Périmètre du triangle</translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation>Périmètre du parallélogramme</translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation>Volume de la boule</translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation>Volume du cylindre</translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation>Volume du prisme triangulaire</translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation>Volume du pavé droit</translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation>Volume de la pyramide triangulaire</translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation>Volume de la pyramide rectangulaire</translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation>Volume de la pyramide carrée</translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation>Volume du cône</translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation>Figures planes</translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation>Droites et angles&#xa0;: débutant</translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation>Droites et angles&#xa0;: avancé</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation>Contenances</translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation>Décimaux en pourcentages</translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation>Fractions en pourcentages</translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation>Pourcentage d&apos;un nombre</translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation>Pourcentages en décimaux</translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation>Pourcentages en fractions</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Tous les thèmes</translation>
    </message>
    <message>
        <source>%1$s %2$s</source>
        <extracomment>A kind of question with its topic, as &quot;Fraction Addition&quot;: first the topic (%1$s), then the kind (%2$s).</extracomment>
        <translation>%1$s&#xa0;: %2$s</translation>
    </message>
    <message>
        <source>No checked questions yet for this student.</source>
        <translation>Pas encore de réponse vérifiée pour cet élève.</translation>
    </message>
    <message>
        <source> The history file could not be read.</source>
        <translation> Le fichier d&apos;historique n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exporter le suivi des progrès</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>No questions yet</source>
        <translation>Pas encore de questions</translation>
    </message>
    <message>
        <source>The chart has no weeks yet.</source>
        <translation>Le graphique ne montre encore aucune semaine.</translation>
    </message>
    <message>
        <source>Right at the first try, per week:</source>
        <translation>Justes du premier coup, par semaine&#xa0;:</translation>
    </message>
    <message>
        <source>W%ld</source>
        <extracomment>Under a bar of the chart: the week of the year, short.</extracomment>
        <translation>S%ld</translation>
    </message>
    <message>
        <source> week %ld of %ld, %ld percent of %ld%s</source>
        <extracomment>What a screen reader says of one bar: the week, its year, the share and the number of questions. One of these follows another after &quot;;&quot;, the last ends with &quot;.&quot;.</extracomment>
        <translation> semaine %ld de %ld, %ld pour cent de %ld%s</translation>
    </message>
    <message numerus="yes">
        <source>%n questions, %ld right at the first try (%ld%%).</source>
        <translation>
            <numerusform>Questions&#xa0;: %n&#xa0;; justes du premier coup&#xa0;: %ld (%ld&#xa0;%%).</numerusform>
            <numerusform>Questions&#xa0;: %n&#xa0;; justes du premier coup&#xa0;: %ld (%ld&#xa0;%%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n damaged lines of the history were skipped.</source>
        <translation>
            <numerusform> %n ligne abîmée de l&apos;historique a été ignorée.</numerusform>
            <numerusform> %n lignes abîmées de l&apos;historique ont été ignorées.</numerusform>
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
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Du 1er coup</translation>
    </message>
    <message>
        <source>After retry</source>
        <translation>Au 2e coup</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Montrées</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Passées</translation>
    </message>
    <message>
        <source>Average seconds</source>
        <translation>Temps moyen (s)</translation>
    </message>
    <message numerus="yes">
        <source>%s: %n damaged lines skipped</source>
        <translation>
            <numerusform>%s : %n ligne abîmée ignorée</numerusform>
            <numerusform>%s : %n lignes abîmées ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>%s: a history file could not be read</source>
        <translation>%s : un fichier d&apos;historique n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>usage: quizzle-report FOLDER [--csv FILE] [--lang LL]
  prints one line per student and topic of the histories in FOLDER;
  --csv writes them to FILE, with English names, for a spreadsheet
</source>
        <translation>utilisation : quizzle-report DOSSIER [--csv FICHIER] [--lang LANGUE]
  affiche une ligne par élève et par thème pour les historiques de DOSSIER ;
  --csv les écrit dans FICHIER, avec les noms en anglais, pour un tableur
</translation>
    </message>
    <message>
        <source>%s is not a folder</source>
        <translation>%s n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <translation>impossible d&apos;écrire %s</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>the square root of</source>
        <translation>la racine carrée de</translation>
    </message>
    <message>
        <source>the cube root of</source>
        <translation>la racine cubique de</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>puissance %1</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>kilomètre</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilomètre carré</translation>
    </message>
    <message>
        <source>square kilometres</source>
        <translation>kilomètres carrés</translation>
    </message>
    <message>
        <source>hectometre</source>
        <translation>hectomètre</translation>
    </message>
    <message>
        <source>hectometres</source>
        <translation>hectomètres</translation>
    </message>
    <message>
        <source>square hectometre</source>
        <translation>hectomètre carré</translation>
    </message>
    <message>
        <source>square hectometres</source>
        <translation>hectomètres carrés</translation>
    </message>
    <message>
        <source>decametre</source>
        <translation>décamètre</translation>
    </message>
    <message>
        <source>decametres</source>
        <translation>décamètres</translation>
    </message>
    <message>
        <source>square decametre</source>
        <translation>décamètre carré</translation>
    </message>
    <message>
        <source>square decametres</source>
        <translation>décamètres carrés</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>mètre carré</translation>
    </message>
    <message>
        <source>square metres</source>
        <translation>mètres carrés</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>décimètre</translation>
    </message>
    <message>
        <source>decimetres</source>
        <translation>décimètres</translation>
    </message>
    <message>
        <source>square decimetre</source>
        <translation>décimètre carré</translation>
    </message>
    <message>
        <source>square decimetres</source>
        <translation>décimètres carrés</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimètre</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>square centimetre</source>
        <translation>centimètre carré</translation>
    </message>
    <message>
        <source>square centimetres</source>
        <translation>centimètres carrés</translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>millimètre</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>millimètre carré</translation>
    </message>
    <message>
        <source>square millimetres</source>
        <translation>millimètres carrés</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramme</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hectogramme</translation>
    </message>
    <message>
        <source>hectograms</source>
        <translation>hectogrammes</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>décagramme</translation>
    </message>
    <message>
        <source>decagrams</source>
        <translation>décagrammes</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramme</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>décigramme</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>décigrammes</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigramme</translation>
    </message>
    <message>
        <source>centigrams</source>
        <translation>centigrammes</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>milligramme</translation>
    </message>
    <message>
        <source>milligrams</source>
        <translation>milligrammes</translation>
    </message>
    <message>
        <source>kilolitre</source>
        <translation>kilolitre</translation>
    </message>
    <message>
        <source>kilolitres</source>
        <translation>kilolitres</translation>
    </message>
    <message>
        <source>hectolitre</source>
        <translation>hectolitre</translation>
    </message>
    <message>
        <source>hectolitres</source>
        <translation>hectolitres</translation>
    </message>
    <message>
        <source>decalitre</source>
        <translation>décalitre</translation>
    </message>
    <message>
        <source>decalitres</source>
        <translation>décalitres</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>decilitre</source>
        <translation>décilitre</translation>
    </message>
    <message>
        <source>decilitres</source>
        <translation>décilitres</translation>
    </message>
    <message>
        <source>centilitre</source>
        <translation>centilitre</translation>
    </message>
    <message>
        <source>centilitres</source>
        <translation>centilitres</translation>
    </message>
    <message>
        <source>millilitre</source>
        <translation>millilitre</translation>
    </message>
    <message>
        <source>millilitres</source>
        <translation>millilitres</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>what</source>
        <translation>combien</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>est plus petit que</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>est plus grand que</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>to the power</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>over</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un demi</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>remainder %1</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Explanation: </source>
        <translation>Explication&#xa0;: </translation>
    </message>
    <message>
        <source>the %1 root of</source>
        <extracomment>A root whose index is an ordinal number (%1), as in &quot;the 4th root of&quot;.</extracomment>
        <translation>la racine %1 de</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quizzle Help</source>
        <translation>Aide de Quizzle</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the Save as dialog.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New Student</source>
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <source>~Save</source>
        <translation>~Enregistrer</translation>
    </message>
    <message>
        <source>~Discard</source>
        <translation>~Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>~Replace</source>
        <translation>~Remplacer</translation>
    </message>
    <message>
        <source>Quizzle profiles</source>
        <translation>Profils Quizzle</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Aide générale</translation>
    </message>
    <message>
        <source>Student Profile</source>
        <translation>Profil de l&apos;élève</translation>
    </message>
</context>
<context>
    <name>TwoDimensionalShapes</name>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>It is a Circle.</source>
        <translation>C&apos;est un cercle.</translation>
    </message>
    <message>
        <source>A CIRCLE is a plane geometric figure with all</source>
        <translation>Un CERCLE est une figure plane dont tous</translation>
    </message>
    <message>
        <source>its points the same distance from its center.</source>
        <translation>les points sont à la même distance du centre.</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>It is a Square.</source>
        <translation>C&apos;est un carré.</translation>
    </message>
    <message>
        <source>A SQUARE is a quadrilateral with four right</source>
        <translation>Un CARRÉ est un quadrilatère qui a quatre angles</translation>
    </message>
    <message>
        <source>angles and four sides the same length.</source>
        <translation>droits et quatre côtés de même longueur.</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>It is a Rectangle.</source>
        <translation>C&apos;est un rectangle.</translation>
    </message>
    <message>
        <source>A RECTANGLE is a quadrilateral with</source>
        <translation>Un RECTANGLE est un quadrilatère qui a</translation>
    </message>
    <message>
        <source>four right angles.</source>
        <translation>quatre angles droits.</translation>
    </message>
    <message>
        <source>parallelogram</source>
        <translation>parallélogramme</translation>
    </message>
    <message>
        <source>It is a Parallelogram.</source>
        <translation>C&apos;est un parallélogramme.</translation>
    </message>
    <message>
        <source>A PARALLELOGRAM is a quadrilateral with</source>
        <translation>Un PARALLÉLOGRAMME est un quadrilatère qui a</translation>
    </message>
    <message>
        <source>two pairs of parallel sides.</source>
        <translation>deux paires de côtés parallèles.</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>It is a Triangle.</source>
        <translation>C&apos;est un triangle.</translation>
    </message>
    <message>
        <source>A TRIANGLE is a three sided polygon.</source>
        <translation>Un TRIANGLE est un polygone à trois côtés.</translation>
    </message>
    <message>
        <source>trapezoid</source>
        <translation>trapèze</translation>
    </message>
    <message>
        <source>It is a Trapezoid.</source>
        <translation>C&apos;est un trapèze.</translation>
    </message>
    <message>
        <source>A TRAPEZOID is a quadrilateral with</source>
        <translation>Un TRAPÈZE est un quadrilatère qui a</translation>
    </message>
    <message>
        <source>only one pair of parallel sides.</source>
        <translation>une seule paire de côtés parallèles.</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>pentagone</translation>
    </message>
    <message>
        <source>It is a Pentagon.</source>
        <translation>C&apos;est un pentagone.</translation>
    </message>
    <message>
        <source>A PENTAGON is a polygon with 5 sides.</source>
        <translation>Un PENTAGONE est un polygone à 5 côtés.</translation>
    </message>
    <message>
        <source>This is a REGULAR polygon.</source>
        <translation>C&apos;est un polygone RÉGULIER.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexagone</translation>
    </message>
    <message>
        <source>It is a Hexagon.</source>
        <translation>C&apos;est un hexagone.</translation>
    </message>
    <message>
        <source>A HEXAGON is a polygon with 6 sides.</source>
        <translation>Un HEXAGONE est un polygone à 6 côtés.</translation>
    </message>
    <message>
        <source>heptagon</source>
        <translation>heptagone</translation>
    </message>
    <message>
        <source>It is a Heptagon.</source>
        <translation>C&apos;est un heptagone.</translation>
    </message>
    <message>
        <source>A HEPTAGON is a polygon with 7 sides.</source>
        <translation>Un HEPTAGONE est un polygone à 7 côtés.</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octogone</translation>
    </message>
    <message>
        <source>It is an Octagon.</source>
        <translation>C&apos;est un octogone.</translation>
    </message>
    <message>
        <source>AN OCTAGON is a polygon with 8 sides.</source>
        <translation>Un OCTOGONE est un polygone à 8 côtés.</translation>
    </message>
    <message>
        <source>nonagon</source>
        <translation>ennéagone</translation>
    </message>
    <message>
        <source>It is a Nonagon.</source>
        <translation>C&apos;est un ennéagone.</translation>
    </message>
    <message>
        <source>A NONAGON is a polygon with 9 sides.</source>
        <translation>Un ENNÉAGONE est un polygone à 9 côtés.</translation>
    </message>
    <message>
        <source>decagon</source>
        <translation>décagone</translation>
    </message>
    <message>
        <source>It is a Decagon.</source>
        <translation>C&apos;est un décagone.</translation>
    </message>
    <message>
        <source>A DECAGON is a polygon with 10 sides.</source>
        <translation>Un DÉCAGONE est un polygone à 10 côtés.</translation>
    </message>
    <message>
        <source>rhombus</source>
        <translation>losange</translation>
    </message>
    <message>
        <source>It is a Rhombus.</source>
        <translation>C&apos;est un losange.</translation>
    </message>
    <message>
        <source>A RHOMBUS is a quadrilateral with</source>
        <translation>Un LOSANGE est un quadrilatère dont</translation>
    </message>
    <message>
        <source>all sides the same length and</source>
        <translation>les côtés ont tous la même longueur</translation>
    </message>
    <message>
        <source>opposite sides are parallel.</source>
        <translation>et les côtés opposés sont parallèles.</translation>
    </message>
    <message>
        <source>a round closed curve, every point of it the same distance from its centre</source>
        <translation>une courbe fermée et ronde, dont chaque point est à la même distance du centre</translation>
    </message>
    <message>
        <source>a closed figure with 4 equal sides and 4 right angles</source>
        <translation>une figure fermée avec 4 côtés égaux et 4 angles droits</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides and 4 right angles, two sides longer than the other two</source>
        <translation>une figure fermée avec 4 côtés et 4 angles droits, deux côtés plus longs que les deux autres</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides, each side parallel to the side opposite it, and no right angles</source>
        <translation>une figure fermée avec 4 côtés, chaque côté parallèle au côté opposé, et aucun angle droit</translation>
    </message>
    <message>
        <source>a closed figure with 3 straight sides</source>
        <translation>une figure fermée avec 3 côtés droits</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides, only two of them parallel</source>
        <translation>une figure fermée avec 4 côtés, dont deux seulement sont parallèles</translation>
    </message>
    <message>
        <source>a closed figure with 5 equal sides and 5 equal angles</source>
        <translation>une figure fermée avec 5 côtés égaux et 5 angles égaux</translation>
    </message>
    <message>
        <source>a closed figure with 6 equal sides and 6 equal angles</source>
        <translation>une figure fermée avec 6 côtés égaux et 6 angles égaux</translation>
    </message>
    <message>
        <source>a closed figure with 7 equal sides and 7 equal angles</source>
        <translation>une figure fermée avec 7 côtés égaux et 7 angles égaux</translation>
    </message>
    <message>
        <source>a closed figure with 8 equal sides and 8 equal angles</source>
        <translation>une figure fermée avec 8 côtés égaux et 8 angles égaux</translation>
    </message>
    <message>
        <source>a closed figure with 9 equal sides and 9 equal angles</source>
        <translation>une figure fermée avec 9 côtés égaux et 9 angles égaux</translation>
    </message>
    <message>
        <source>a closed figure with 10 equal sides and 10 equal angles</source>
        <translation>une figure fermée avec 10 côtés égaux et 10 angles égaux</translation>
    </message>
    <message>
        <source>a closed figure with 4 equal sides, each side parallel to the side opposite it, and no right angles</source>
        <translation>une figure fermée avec 4 côtés égaux, chaque côté parallèle au côté opposé, et aucun angle droit</translation>
    </message>
    <message>
        <source>What is the name of this shape?</source>
        <translation>Comment s&apos;appelle cette figure&#xa0;?</translation>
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
        <translation>kilomètre</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>%s square kilometers</source>
        <translation>%s kilomètres carrés</translation>
    </message>
    <message>
        <source>hm</source>
        <translation>hm</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>hectomètre</translation>
    </message>
    <message>
        <source>hectometers</source>
        <translation>hectomètres</translation>
    </message>
    <message>
        <source>%s square hectometers</source>
        <translation>%s hectomètres carrés</translation>
    </message>
    <message>
        <source>dam</source>
        <translation>dam</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>décamètre</translation>
    </message>
    <message>
        <source>decameters</source>
        <translation>décamètres</translation>
    </message>
    <message>
        <source>%s square decameters</source>
        <translation>%s décamètres carrés</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>%s square meters</source>
        <translation>%s mètres carrés</translation>
    </message>
    <message>
        <source>dm</source>
        <translation>dm</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>décimètre</translation>
    </message>
    <message>
        <source>decimeters</source>
        <translation>décimètres</translation>
    </message>
    <message>
        <source>%s square decimeters</source>
        <translation>%s décimètres carrés</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centimètre</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>%s square centimeters</source>
        <translation>%s centimètres carrés</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The English table spells it with one &quot;l&quot;; write the unit as your schools do.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>millimètre</translation>
    </message>
    <message>
        <source>milimeters</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>%s square milimeters</source>
        <translation>%s millimètres carrés</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramme</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>hg</source>
        <translation>hg</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hectogramme</translation>
    </message>
    <message>
        <source>hectograms</source>
        <translation>hectogrammes</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>décagramme</translation>
    </message>
    <message>
        <source>decagrams</source>
        <translation>décagrammes</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramme</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>dg</source>
        <translation>dg</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>décigramme</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>décigrammes</translation>
    </message>
    <message>
        <source>cg</source>
        <translation>cg</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigramme</translation>
    </message>
    <message>
        <source>centigrams</source>
        <translation>centigrammes</translation>
    </message>
    <message>
        <source>mg</source>
        <translation>mg</translation>
    </message>
    <message>
        <source>miligram</source>
        <translation>milligramme</translation>
    </message>
    <message>
        <source>miligrams</source>
        <translation>milligrammes</translation>
    </message>
    <message>
        <source>kL</source>
        <translation>kL</translation>
    </message>
    <message>
        <source>kiloLiter</source>
        <translation>kilolitre</translation>
    </message>
    <message>
        <source>kiloLiters</source>
        <translation>kilolitres</translation>
    </message>
    <message>
        <source>hL</source>
        <translation>hL</translation>
    </message>
    <message>
        <source>hectoLiter</source>
        <translation>hectolitre</translation>
    </message>
    <message>
        <source>hectoLiters</source>
        <translation>hectolitres</translation>
    </message>
    <message>
        <source>daL</source>
        <translation>daL</translation>
    </message>
    <message>
        <source>decaLiter</source>
        <translation>décalitre</translation>
    </message>
    <message>
        <source>decaLiters</source>
        <translation>décalitres</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>dL</source>
        <translation>dL</translation>
    </message>
    <message>
        <source>deciLiter</source>
        <translation>décilitre</translation>
    </message>
    <message>
        <source>deciLiters</source>
        <translation>décilitres</translation>
    </message>
    <message>
        <source>cL</source>
        <translation>cL</translation>
    </message>
    <message>
        <source>centiLiter</source>
        <translation>centilitre</translation>
    </message>
    <message>
        <source>centiLiters</source>
        <translation>centilitres</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>miliLiter</source>
        <translation>millilitre</translation>
    </message>
    <message>
        <source>miliLiters</source>
        <translation>millilitres</translation>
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
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Back to the panel before (Alt+Left)</source>
        <translation>Revenir à la page précédente (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Help panel</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Find in the index</source>
        <translation>Chercher dans l&apos;index</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Tape un mot à chercher</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation>Mots à chercher</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>~Questions (1-60)</source>
        <translation>~Questions (1 à 60)</translation>
    </message>
    <message>
        <source>~Title</source>
        <translation>~Titre</translation>
    </message>
    <message>
        <source>~Seed (blank: random)</source>
        <translation>Ti~rage (vide&#xa0;: hasard)</translation>
    </message>
    <message>
        <source>~Answer key</source>
        <translation>~Corrigé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>%s - Answer Key</source>
        <translation>%s - Corrigé</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Seed %lu</source>
        <translation>Tirage n°&#xa0;%lu</translation>
    </message>
    <message>
        <source>Key, page %ld of %ld</source>
        <translation>Corrigé, page %ld sur %ld</translation>
    </message>
    <message>
        <source>Page %ld of %ld</source>
        <translation>Page %ld sur %ld</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%d %s %d</source>
        <extracomment>The date on a worksheet: the day, the month&apos;s name, the year.</extracomment>
        <translation>%d %s %d</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Zingers</name>
    <message>
        <source>(%d + %d) x (%d - %d)=</source>
        <translation>(%d + %d) × (%d - %d) =</translation>
    </message>
    <message>
        <source>A) 0     B) 1    C) %d    D) %d</source>
        <translation>A) 0     B) 1    C) %d    D) %d</translation>
    </message>
    <message>
        <source>When (%d + %d + %d + 2) is divided by 5, the remainder is</source>
        <translation>Quand on divise (%d + %d + %d + 2) par 5, le reste est</translation>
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
        <translation>Si on multiplie un nombre pair par 5,</translation>
    </message>
    <message>
        <source>the ones&apos; digit of the product is</source>
        <translation>le chiffre des unités du produit est</translation>
    </message>
    <message>
        <source>A) 0     B) 1    C) 2   D) 5</source>
        <translation>A) 0     B) 1    C) 2   D) 5</translation>
    </message>
    <message>
        <source>What is the product of the number of days in a week</source>
        <translation>Quel est le produit du nombre de jours d&apos;une semaine</translation>
    </message>
    <message>
        <source>and the number of months in a year?</source>
        <translation>par le nombre de mois d&apos;une année&#xa0;?</translation>
    </message>
    <message>
        <source>A) 5     B) 19    C) 60   D)84</source>
        <translation>A) 5     B) 19    C) 60   D) 84</translation>
    </message>
    <message>
        <source>Find the missing number: 400 - 100 = ? - 50</source>
        <translation>Trouve le nombre manquant&#xa0;: 400 - 100 = ? - 50</translation>
    </message>
    <message>
        <source>A) 350     B) 300    C) 200   D) 150</source>
        <translation>A) 350     B) 300    C) 200   D) 150</translation>
    </message>
    <message>
        <source>The sum of 5 nickels and 5 quarters</source>
        <extracomment>Nickels (5 cents), quarters (25 cents) and dimes (10 cents) are coins of the United States; use coins of your country&apos;s money with the same values, or keep these and their values.</extracomment>
        <translation>5 pièces de 5 c et 5 pièces de 25 c</translation>
    </message>
    <message>
        <source>has the same value as?</source>
        <translation>valent autant que combien de pièces de 10 c&#xa0;?</translation>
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
        <translation>Lequel de ces nombres a le PLUS</translation>
    </message>
    <message>
        <source>whole number divisors?</source>
        <translation>de diviseurs entiers&#xa0;?</translation>
    </message>
    <message>
        <source>A) 16     B) 34    C) 85   D) 121</source>
        <translation>A) 16     B) 34    C) 85   D) 121</translation>
    </message>
    <message>
        <source>I multiplied my age by 4, added 20, divided by 2, and then</source>
        <translation>J&apos;ai multiplié mon âge par 4, ajouté 20, divisé par 2, puis</translation>
    </message>
    <message>
        <source>subtracted twice my age. What number did I finally get?</source>
        <translation>retiré le double de mon âge. Quel nombre ai-je obtenu&#xa0;?</translation>
    </message>
    <message>
        <source>A) 0     B) 5    C) 10   D) 20</source>
        <translation>A) 0     B) 5    C) 10   D) 20</translation>
    </message>
    <message>
        <source>Of the following, which CANNOT be the number of points in</source>
        <translation>Lequel de ces nombres NE PEUT PAS être le nombre de points</translation>
    </message>
    <message>
        <source>which a line can intersect(cross or touch) a circle?</source>
        <translation>où une droite coupe (ou touche) un cercle&#xa0;?</translation>
    </message>
    <message>
        <source>A) 3     B) 2    C) 1   D) 0</source>
        <translation>A) 3     B) 2    C) 1   D) 0</translation>
    </message>
    <message>
        <source>The average of eight 8&apos;s is</source>
        <translation>La moyenne de huit 8 est</translation>
    </message>
    <message>
        <source>A) 1     B) 8    C) 64   D) 88</source>
        <translation>A) 1     B) 8    C) 64   D) 88</translation>
    </message>
    <message>
        <source>In a leap year, the %s day of the year will be March the ?</source>
        <extracomment>%s is an ordinal number (&quot;69th&quot;); the choices are the days of March.</extracomment>
        <translation>Dans une année bissextile, quel jour de mars est le %s jour de l&apos;année&#xa0;?</translation>
    </message>
    <message>
        <source>A) 9th     B) 10th    C) 11th   D) 12th</source>
        <translation>A) 9     B) 10    C) 11   D) 12</translation>
    </message>
    <message>
        <source>Ten-million divided by ten-thousand equals</source>
        <translation>Dix millions divisé par dix mille égale</translation>
    </message>
    <message>
        <source>A) 10     B) 100    C) 1000   D) 10000</source>
        <translation>A) 10     B) 100    C) 1000   D) 10&#xa0;000</translation>
    </message>
    <message>
        <source>The time 475 minutes after 1:00pm is </source>
        <extracomment>Write the times as your schools do (19:55 for 7:55pm), keeping the letter of the right one.</extracomment>
        <translation>475 minutes après 13 h 00, il est </translation>
    </message>
    <message>
        <source>A) 7:55pm     B) 8:45pm    C) 8:55pm   D) 9:55pm</source>
        <translation>A) 19 h 55     B) 20 h 45    C) 20 h 55   D) 21 h 55</translation>
    </message>
    <message>
        <source>Ann makes 5 out of every 6 shots she tries when she plays</source>
        <translation>Au basket, Anne marque 5 paniers sur 6 tirs qu&apos;elle tente.</translation>
    </message>
    <message>
        <source>basketball.  Out of 30 shots Ann tries, she will make ? shots.</source>
        <translation>Sur 30 tirs, combien de paniers Anne marquera-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>A) 20   B) 24    C) 25   D) 29</source>
        <translation>A) 20   B) 24    C) 25   D) 29</translation>
    </message>
    <message>
        <source>Mark is twice his sisters&apos;s age, and she is now 6.  If their</source>
        <translation>Marc a deux fois l&apos;âge de sa sœur, qui a 6 ans. Si leur</translation>
    </message>
    <message>
        <source>mother&apos;s age is twice the sum of their ages, how old is their mother?</source>
        <translation>mère a deux fois la somme de leurs âges, quel âge a-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>A) 18   B) 24    C) 32   D) 36</source>
        <translation>A) 18   B) 24    C) 32   D) 36</translation>
    </message>
    <message>
        <source>Which of the following products is equal to 1 million?</source>
        <translation>Lequel de ces produits est égal à 1 million&#xa0;?</translation>
    </message>
    <message>
        <source>A) 10x10   B) 100x100    C) 1000x100   D) 1000x1000</source>
        <translation>A) 10×10   B) 100×100    C) 1000×100   D) 1000×1000</translation>
    </message>
    <message>
        <source>Which of the following is not a factor of %d?</source>
        <translation>Lequel de ces nombres n&apos;est pas un diviseur de %d&#xa0;?</translation>
    </message>
    <message>
        <source>A) %d   B) %d    C) %d   D) %d</source>
        <translation>A) %d   B) %d    C) %d   D) %d</translation>
    </message>
    <message>
        <source>If 10%% of 10%% of a certain number is 2, this certain number is?</source>
        <translation>Si 10&#xa0;%% de 10&#xa0;%% d&apos;un nombre font 2, quel est ce nombre&#xa0;?</translation>
    </message>
    <message>
        <source>A) 20   B) 100    C) 120   D) 200</source>
        <translation>A) 20   B) 100    C) 120   D) 200</translation>
    </message>
    <message>
        <source>If the space shuttle circles the earth once every half-hour,</source>
        <translation>Si la navette spatiale fait le tour de la Terre en une demi-heure,</translation>
    </message>
    <message>
        <source>then in 24 hours the shuttle will circle the earth __ times?</source>
        <translation>combien de fois en fera-t-elle le tour en 24 heures&#xa0;?</translation>
    </message>
    <message>
        <source>A) 48   B) 36    C) 24   D) 12</source>
        <translation>A) 48   B) 36    C) 24   D) 12</translation>
    </message>
    <message>
        <source>When 57999 is divided by 58, the quotient is __ and the</source>
        <translation>Quand on divise 57&#xa0;999 par 58, le reste est 57.</translation>
    </message>
    <message>
        <source>remainder is 57?</source>
        <translation>Quel est le quotient&#xa0;?</translation>
    </message>
    <message>
        <source>A) 1   B) 9    C) 99   D) 999</source>
        <translation>A) 1   B) 9    C) 99   D) 999</translation>
    </message>
    <message>
        <source>The sum of two prime numbers between 20 and 30 is?</source>
        <translation>Quelle est la somme des deux nombres premiers compris entre 20 et 30&#xa0;?</translation>
    </message>
    <message>
        <source>A) 44   B) 50    C) 52   D) 54</source>
        <translation>A) 44   B) 50    C) 52   D) 54</translation>
    </message>
    <message>
        <source>A whole number greater than 20 and less than 2000. What</source>
        <translation>Un nombre entier est plus grand que 20 et plus petit que 2000.</translation>
    </message>
    <message>
        <source>is the smallest possible value of the sum of all its digits?</source>
        <translation>Quelle est la plus petite somme possible de ses chiffres&#xa0;?</translation>
    </message>
    <message>
        <source>A) 0   B) 1    C) 2   D) 3</source>
        <translation>A) 0   B) 1    C) 2   D) 3</translation>
    </message>
    <message>
        <source>If two different whole numbers are both less than 10, their</source>
        <translation>Deux nombres entiers différents sont plus petits que 10.</translation>
    </message>
    <message>
        <source>product could equal?</source>
        <translation>Lequel de ces nombres peut être leur produit&#xa0;?</translation>
    </message>
    <message>
        <source>A) 0   B) 1    C) 100   D) 101</source>
        <translation>A) 0   B) 1    C) 100   D) 101</translation>
    </message>
    <message>
        <source>Which of the following numbers cannot be expressed as the</source>
        <translation>Lequel de ces nombres ne peut pas s&apos;écrire comme le produit</translation>
    </message>
    <message>
        <source>product of two consecutive whole numbers?</source>
        <translation>de deux nombres entiers consécutifs&#xa0;?</translation>
    </message>
    <message>
        <source>A) 0   B) 2    C) 56   D) 63</source>
        <translation>A) 0   B) 2    C) 56   D) 63</translation>
    </message>
    <message>
        <source>What is the fewest number of squares, each with a perimeter</source>
        <translation>Combien faut-il de carrés, au moins, de périmètre 4 chacun,</translation>
    </message>
    <message>
        <source>of 4, that would completely cover a square with sides of 4?</source>
        <translation>pour recouvrir entièrement un carré de côté 4&#xa0;?</translation>
    </message>
    <message>
        <source>A) 1   B) 4    C) 8   D) 16</source>
        <translation>A) 1   B) 4    C) 8   D) 16</translation>
    </message>
    <message>
        <source>The sum of five different positive integers is 500. The largest</source>
        <translation>La somme de cinq nombres entiers positifs différents est 500.</translation>
    </message>
    <message>
        <source>possible value for one of the integers is?</source>
        <translation>Quelle est la plus grande valeur possible de l&apos;un d&apos;eux&#xa0;?</translation>
    </message>
    <message>
        <source>A) 102   B) 490    C) 494   D) 499</source>
        <translation>A) 102   B) 490    C) 494   D) 499</translation>
    </message>
    <message>
        <source>The average of 6 numbers is 12. Subtract 6 from one of these</source>
        <translation>La moyenne de 6 nombres est 12. On retire 6 à l&apos;un de ces</translation>
    </message>
    <message>
        <source>numbers. The six numbers would then have an average of?</source>
        <translation>nombres. Quelle est alors la moyenne des six nombres&#xa0;?</translation>
    </message>
    <message>
        <source>A) 6   B) 10    C) 11   D) 12</source>
        <translation>A) 6   B) 10    C) 11   D) 12</translation>
    </message>
    <message>
        <source>The length of each side of a hexagon is a whole number. The</source>
        <translation>Chaque côté d&apos;un hexagone mesure un nombre entier.</translation>
    </message>
    <message>
        <source>perimeter of the hexagon cannot equal?</source>
        <translation>Lequel de ces nombres ne peut pas être son périmètre&#xa0;?</translation>
    </message>
    <message>
        <source>A) 5   B) 1991    C) 1992   D) 1993</source>
        <translation>A) 5   B) 1991    C) 1992   D) 1993</translation>
    </message>
    <message>
        <source>If an odd number is multiplied by 5,</source>
        <translation>Si on multiplie un nombre impair par 5,</translation>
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
        <translation>La bonne réponse est %c.</translation>
    </message>
    <message>
        <source>%d - %d is zero.</source>
        <translation>%d - %d égale zéro.</translation>
    </message>
    <message>
        <source>Anything times zero is zero.</source>
        <translation>Tout nombre multiplié par zéro donne zéro.</translation>
    </message>
    <message>
        <source>Therefore it is not necessary to calculate %d + %d.</source>
        <translation>Il n&apos;est donc pas nécessaire de calculer %d + %d.</translation>
    </message>
</context>
</TS>
