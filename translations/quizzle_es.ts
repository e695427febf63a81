<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdvancedLinesAndAngles</name>
    <message>
        <source>acute</source>
        <translation>agudo</translation>
    </message>
    <message>
        <source>It is an acute angle.</source>
        <translation>Es un ángulo agudo.</translation>
    </message>
    <message>
        <source>An acute angle measures between 0 and 90 degrees.</source>
        <translation>Un ángulo agudo mide entre 0 y 90 grados.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>recto</translation>
    </message>
    <message>
        <source>It is a right angle.</source>
        <translation>Es un ángulo recto.</translation>
    </message>
    <message>
        <source>A right angle measures exactly 90 degrees.</source>
        <translation>Un ángulo recto mide exactamente 90 grados.</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>llano</translation>
    </message>
    <message>
        <source>It is a straight angle.</source>
        <translation>Es un ángulo llano.</translation>
    </message>
    <message>
        <source>A straight angle measures exactly 180 degrees.</source>
        <translation>Un ángulo llano mide exactamente 180 grados.</translation>
    </message>
    <message>
        <source>obtuse</source>
        <translation>obtuso</translation>
    </message>
    <message>
        <source>It is an obtuse angle.</source>
        <translation>Es un ángulo obtuso.</translation>
    </message>
    <message>
        <source>An obtuse angle measures between 90 and 180 degrees.</source>
        <translation>Un ángulo obtuso mide entre 90 y 180 grados.</translation>
    </message>
    <message>
        <source>reflex</source>
        <translation>cóncavo</translation>
    </message>
    <message>
        <source>It is a reflex angle.</source>
        <translation>Es un ángulo cóncavo.</translation>
    </message>
    <message>
        <source>A reflex angle measures between 180 and 360 degrees.</source>
        <translation>Un ángulo cóncavo mide entre 180 y 360 grados.</translation>
    </message>
    <message>
        <source>perpendicular</source>
        <translation>perpendiculares</translation>
    </message>
    <message>
        <source>Perpendicular Lines.</source>
        <translation>Rectas perpendiculares.</translation>
    </message>
    <message>
        <source>Perpendicular Lines are two lines that</source>
        <translation>Las rectas perpendiculares son dos rectas que</translation>
    </message>
    <message>
        <source>intersect to form a right angle.</source>
        <translation>se cortan formando un ángulo recto.</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>paralelas</translation>
    </message>
    <message>
        <source>Parallel Lines.</source>
        <translation>Rectas paralelas.</translation>
    </message>
    <message>
        <source>Parallel Lines are two lines that never intersect.</source>
        <translation>Las rectas paralelas son dos rectas que nunca se cortan.</translation>
    </message>
    <message>
        <source>two rays from one point, the opening between them narrower than a square corner</source>
        <translation>dos semirrectas que salen de un punto, con una abertura menor que la esquina de un cuadrado</translation>
    </message>
    <message>
        <source>two rays from one point that make a square corner, marked with a small square</source>
        <translation>dos semirrectas que salen de un punto y forman una esquina como la de un cuadrado, marcada con un cuadradito</translation>
    </message>
    <message>
        <source>two rays from one point that go in exactly opposite directions</source>
        <translation>dos semirrectas que salen de un punto en sentidos justo opuestos</translation>
    </message>
    <message>
        <source>two rays from one point, the opening between them wider than a square corner but less than a half turn</source>
        <translation>dos semirrectas que salen de un punto, con una abertura mayor que la esquina de un cuadrado pero menor que media vuelta</translation>
    </message>
    <message>
        <source>two rays from one point, the marked opening between them more than a half turn</source>
        <translation>dos semirrectas que salen de un punto, con la abertura marcada mayor que media vuelta</translation>
    </message>
    <message>
        <source>two lines with arrowheads that cross, making four square corners, one of them marked</source>
        <translation>dos rectas con puntas de flecha que se cruzan y forman cuatro esquinas como las de un cuadrado, una de ellas marcada</translation>
    </message>
    <message>
        <source>two lines with arrowheads side by side, the same distance apart all along, so that they never meet</source>
        <translation>dos rectas con puntas de flecha una junto a otra, siempre a la misma distancia, así que nunca se juntan</translation>
    </message>
    <message>
        <source>These two lines are?</source>
        <translation>¿Cómo son estas dos rectas?</translation>
    </message>
    <message>
        <source>What kind of angle is this?</source>
        <translation>¿Qué tipo de ángulo es este?</translation>
    </message>
</context>
<context>
    <name>Answer box</name>
    <message>
        <source>Press Next Question for a question.</source>
        <translation>Pulsa Siguiente pregunta para ver una pregunta.</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Escribe tu respuesta y pulsa Intro.</translation>
    </message>
    <message>
        <source>Choose your answer.</source>
        <translation>Elige tu respuesta.</translation>
    </message>
    <message>
        <source>The answer is shown.</source>
        <translation>La respuesta ya se muestra.</translation>
    </message>
    <message>
        <source>Not quite. The answer is %s.</source>
        <translation>Esta vez no. La respuesta es %s.</translation>
    </message>
    <message>
        <source>~Check</source>
        <translation>~Comprobar</translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation>Cuadro de respuesta</translation>
    </message>
    <message>
        <source>First try %ld  Retry %ld  Shown %ld  Skipped %ld  In a row %ld</source>
        <extracomment>The score line, short where the window is narrow. Shown: the answers shown after two wrong tries.</extracomment>
        <translation>A la 1.ª %ld  Otra vez %ld  Mostradas %ld  Saltadas %ld  Seguidas %ld</translation>
    </message>
    <message>
        <source>Right at the first try: %ld   After a retry: %ld   Shown: %ld   Skipped: %ld   In a row: %ld</source>
        <translation>Acertadas a la primera: %ld   En otro intento: %ld   Mostradas: %ld   Saltadas: %ld   Seguidas: %ld</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Not yet. Try again.</source>
        <translation>Todavía no. Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>That is not a number I can read.</source>
        <translation>No sé leer ese número.</translation>
    </message>
    <message>
        <source>That is not one of the choices.</source>
        <translation>Esa no es una de las opciones.</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Primero escribe tu respuesta.</translation>
    </message>
    <message>
        <source>There is no question to answer yet.</source>
        <translation>Todavía no hay ninguna pregunta.</translation>
    </message>
    <message>
        <source>This question has no answer: it divides by zero.</source>
        <translation>Esta pregunta no tiene respuesta: divide entre cero.</translation>
    </message>
    <message>
        <source>Right value: now write it as a fraction.</source>
        <translation>El valor es correcto: ahora escríbelo como fracción.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>Una fracción no puede tener 0 en el denominador.</translation>
    </message>
    <message>
        <source>Right value: now write it in lowest terms.</source>
        <translation>El valor es correcto: ahora simplifica la fracción todo lo que puedas.</translation>
    </message>
    <message>
        <source>Right value: now write it as a mixed number.</source>
        <translation>El valor es correcto: ahora escríbelo como número mixto.</translation>
    </message>
    <message>
        <source>Right! As a whole number that is %s.</source>
        <translation>¡Correcto! Como número entero es %s.</translation>
    </message>
    <message>
        <source>Right! As a mixed number that is %s.</source>
        <translation>¡Correcto! Como número mixto es %s.</translation>
    </message>
    <message>
        <source>That is not a list of numbers I can read.</source>
        <translation>No sé leer esa lista de números.</translation>
    </message>
    <message>
        <source>Right number: this answer has no unit.</source>
        <translation>El número es correcto: esta respuesta no lleva unidad.</translation>
    </message>
    <message>
        <source>Right number: now check the unit (%s).</source>
        <extracomment>%s is the unit as the answer shows it: &quot;km²&quot;, &quot;months&quot;.</extracomment>
        <translation>El número es correcto: ahora revisa la unidad (%s).</translation>
    </message>
    <message>
        <source>Right quotient: now give the remainder too.</source>
        <translation>El cociente es correcto: ahora escribe también el resto.</translation>
    </message>
    <message>
        <source>Right value: the remainder must be less than %lld.</source>
        <translation>El valor es correcto: el resto tiene que ser menor que %lld.</translation>
    </message>
    <message>
        <source>%lld R%lld</source>
        <extracomment>A quotient and its remainder as the answer box shows and reads them: &quot;12 R5&quot;.</extracomment>
        <translation>%lld R%lld</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>The words a child may type between the numbers of a list, or between a whole number and its fraction (&quot;2 and 3/4&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>remainder|rem|r</source>
        <extracomment>The words a child may type between a quotient and its remainder (&quot;12 R 5&quot;, &quot;12 remainder 5&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>resto|r</translation>
    </message>
    <message>
        <source>sq|sq.|square</source>
        <extracomment>The words that may stand before a unit to make it square (&quot;square km&quot;), parted by &quot;|&quot;; lower case. A language that joins them (&quot;Quadratmeter&quot;) gives the joining part here.</extracomment>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>squared</source>
        <extracomment>The words that may stand after a unit to make it square (&quot;km squared&quot;, &quot;kilomètres carrés&quot;), parted by &quot;|&quot;; lower case.</extracomment>
        <translation>cuadrado|cuadrados</translation>
    </message>
</context>
<context>
    <name>Area</name>
    <message>
        <source>What is the area of the object?</source>
        <translation>¿Cuál es el área de la figura?</translation>
    </message>
    <message>
        <source>%s%s² or %s</source>
        <translation>%s%s² o %s</translation>
    </message>
    <message>
        <source>The area of a RECTANGLE is calculated by L x W,</source>
        <translation>El área de un RECTÁNGULO se calcula con L x A,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>donde L es el largo y A es el ancho.</translation>
    </message>
    <message>
        <source>The area of a SQUARE is calculated by L x L,</source>
        <translation>El área de un CUADRADO se calcula con L x L,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>donde L es lo que mide cualquier lado.</translation>
    </message>
    <message>
        <source>The diameter is %d%s, use π = %s</source>
        <translation>El diámetro mide %d%s, usa π = %s</translation>
    </message>
    <message>
        <source>The Radius is %d%s, use π = %s</source>
        <translation>El radio mide %d%s, usa π = %s</translation>
    </message>
    <message>
        <source>The radius is equal to 1/2 of the diameter.</source>
        <translation>El radio es la mitad del diámetro.</translation>
    </message>
    <message>
        <source>The area of a CIRCLE is calculated by r x r x π or πr²,</source>
        <translation>El área de un CÍRCULO se calcula con r x r x π o πr²,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>donde r es el radio del círculo.</translation>
    </message>
    <message>
        <source>The area of a Triangle is calculated by (b * h) / 2</source>
        <translation>El área de un triángulo se calcula con (b * h) / 2</translation>
    </message>
    <message>
        <source>where b is the length of the base and h is the height.</source>
        <translation>donde b es lo que mide la base y h es la altura.</translation>
    </message>
    <message>
        <source>The area of a Parallelogram is calculated by b * h</source>
        <translation>El área de un paralelogramo se calcula con b * h</translation>
    </message>
</context>
<context>
    <name>BasicLinesAndAngles</name>
    <message>
        <source>point</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>It is a Point or the Point A.</source>
        <translation>Es un punto: el punto A.</translation>
    </message>
    <message>
        <source>A POINT is an exact location in space.</source>
        <translation>Un PUNTO es una posición exacta en el espacio.</translation>
    </message>
    <message>
        <source>All other geometric objects are made from points.</source>
        <translation>Todas las demás figuras geométricas están hechas de puntos.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>recta</translation>
    </message>
    <message>
        <source>It is a Line or the Line AB.</source>
        <translation>Es una recta: la recta AB.</translation>
    </message>
    <message>
        <source>A Line is an infinite number of points</source>
        <translation>Una recta está formada por infinitos puntos</translation>
    </message>
    <message>
        <source>that are aligned with each other.</source>
        <translation>alineados unos con otros.</translation>
    </message>
    <message>
        <source>line segment</source>
        <translation>segmento</translation>
    </message>
    <message>
        <source>It is a Line Segment or the Line Segment AB.</source>
        <translation>Es un segmento: el segmento AB.</translation>
    </message>
    <message>
        <source>A Line Segment is a part of a straight line</source>
        <translation>Un segmento es un trozo de una recta</translation>
    </message>
    <message>
        <source>that starts and stops at specific points.</source>
        <translation>que empieza y acaba en dos puntos concretos.</translation>
    </message>
    <message>
        <source>ray</source>
        <translation>semirrecta</translation>
    </message>
    <message>
        <source>It is a Ray or the Ray AB.</source>
        <translation>Es una semirrecta: la semirrecta AB.</translation>
    </message>
    <message>
        <source>A Ray is a part of a line that has one end</source>
        <translation>Una semirrecta es la parte de una recta que tiene un</translation>
    </message>
    <message>
        <source>point and goes on forever in one direction.</source>
        <translation>punto de origen y sigue sin fin en un sentido.</translation>
    </message>
    <message>
        <source>Intersecting lines</source>
        <translation>rectas secantes</translation>
    </message>
    <message>
        <source>Intersecting Lines.</source>
        <translation>Rectas secantes.</translation>
    </message>
    <message>
        <source>Intersecting lines are lines that meet (intersect) at only one point.</source>
        <translation>Las rectas secantes son rectas que se cortan en un solo punto.</translation>
    </message>
    <message>
        <source>Line AB intersects (meets) with Line CD at point E.</source>
        <translation>La recta AB corta a la recta CD en el punto E.</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ángulo</translation>
    </message>
    <message>
        <source>It is an Angle or the Angle BAC.</source>
        <translation>Es un ángulo: el ángulo BAC.</translation>
    </message>
    <message>
        <source>An Angle is a figure formed by 2 rays that have a common end point.</source>
        <translation>Un ángulo es una figura formada por 2 semirrectas con el mismo origen.</translation>
    </message>
    <message>
        <source>The common end point is the vertex of the Angle.</source>
        <translation>Ese origen común es el vértice del ángulo.</translation>
    </message>
    <message>
        <source>a single dot, labelled A</source>
        <translation>un solo punto, llamado A</translation>
    </message>
    <message>
        <source>a straight path with an arrowhead at each end, through two dots labelled A and B</source>
        <translation>un trazo recto con una punta de flecha en cada extremo, que pasa por dos puntos llamados A y B</translation>
    </message>
    <message>
        <source>a straight path that stops at two end dots, labelled A and B</source>
        <translation>un trazo recto que acaba en dos puntos, llamados A y B</translation>
    </message>
    <message>
        <source>a straight path that starts at a dot labelled A and ends in an arrowhead, through a dot labelled B</source>
        <translation>un trazo recto que empieza en un punto llamado A y acaba en una punta de flecha, pasando por un punto llamado B</translation>
    </message>
    <message>
        <source>two straight paths with arrowheads at both ends, one through A and B, the other through C and D, that meet at the dot labelled E, making four angles</source>
        <translation>dos trazos rectos con puntas de flecha en los dos extremos, uno por A y B y el otro por C y D, que se juntan en el punto llamado E y forman cuatro ángulos</translation>
    </message>
    <message>
        <source>two straight paths with arrowheads that start together at the dot labelled A, one through B and one through C, 45 degrees apart</source>
        <translation>dos trazos rectos con puntas de flecha que salen juntos del punto llamado A, uno por B y otro por C, separados 45 grados</translation>
    </message>
    <message>
        <source>These two lines are?</source>
        <translation>¿Cómo son estas dos rectas?</translation>
    </message>
    <message>
        <source>What is the name of this shape?</source>
        <translation>¿Cómo se llama esta figura?</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Fraction Calc</source>
        <translation>Calculadora de fracciones</translation>
    </message>
    <message>
        <source>A whole</source>
        <translation>A enteros</translation>
    </message>
    <message>
        <source>A numerator</source>
        <translation>A numerador</translation>
    </message>
    <message>
        <source>A denominator</source>
        <translation>A denominador</translation>
    </message>
    <message>
        <source>B whole</source>
        <translation>B enteros</translation>
    </message>
    <message>
        <source>B numerator</source>
        <translation>B numerador</translation>
    </message>
    <message>
        <source>B denominator</source>
        <translation>B denominador</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Demasiado grande para mostrarlo</translation>
    </message>
    <message>
        <source>Cannot divide by zero</source>
        <translation>No se puede dividir entre cero</translation>
    </message>
    <message>
        <source>A not changed</source>
        <extracomment>Shown over fraction A when the result does not fit in it.</extracomment>
        <translation>A no cambia</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>quizzle: cannot write to standard output: %s
</source>
        <translation>quizzle: no se puede escribir en la salida estándar: %s
</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>quizzle: unknown option %s ignored (see quizzle --help)
</source>
        <translation>quizzle: se ignora la opción desconocida %s (mira quizzle --help)
</translation>
    </message>
    <message>
        <source>quizzle: one profile at a time; %s ignored
</source>
        <translation>quizzle: un solo perfil cada vez; se ignora %s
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
        <translation>Uso: quizzle [OPCIÓN]... [ARCHIVO.prf]
Práctica de matemáticas para escolares: una pregunta cada vez, su respuesta
si la pides, una ventana del profesor, perfiles de alumnos y una calculadora
de fracciones.

Con ARCHIVO, el programa arranca como siempre y luego abre ese perfil de
alumno, igual que Archivo &gt; Abrir.

  --lang LL    muestra los textos en el idioma LL (de, fr, es, en) solo
               esta vez; Opciones &gt; Idioma lo elige para todas las veces
  --help       muestra esta ayuda y termina
  --version    muestra la versión y la licencia y termina

También sirven las opciones propias del conjunto de herramientas, entre
ellas -platform NOMBRE, -style NOMBRE y -reverse.
</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPL-3.0-or-later: GNU GPL versión 3 o posterior &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puedes modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde lo permite la ley.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Trick Question</source>
        <translation>Pregunta trampa</translation>
    </message>
    <message>
        <source>How many days are in a year?</source>
        <translation>¿Cuántos días tiene un año?</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 días</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>How many days are in a leap year?</source>
        <translation>¿Cuántos días tiene un año bisiesto?</translation>
    </message>
    <message>
        <source>366 days</source>
        <translation>366 días</translation>
    </message>
    <message>
        <source>How many seconds are in a minute?</source>
        <translation>¿Cuántos segundos tiene un minuto?</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>How many minutes are in an hour?</source>
        <translation>¿Cuántos minutos tiene una hora?</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutos</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>What month gains an extra day in a leap year?</source>
        <translation>¿Qué mes tiene un día más en un año bisiesto?</translation>
    </message>
    <message>
        <source>February normally has 28 days.</source>
        <translation>Febrero suele tener 28 días.</translation>
    </message>
    <message>
        <source>In a leap year it has 29 days.</source>
        <translation>En un año bisiesto tiene 29 días.</translation>
    </message>
    <message>
        <source>How many days are in a week?</source>
        <translation>¿Cuántos días tiene una semana?</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>How many months are in a year?</source>
        <translation>¿Cuántos meses tiene un año?</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>How many years are in a decade?</source>
        <translation>¿Cuántos años tiene una década?</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 años</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>How many years are in a century?</source>
        <translation>¿Cuántos años tiene un siglo?</translation>
    </message>
    <message>
        <source>100 years</source>
        <translation>100 años</translation>
    </message>
    <message>
        <source>How many weeks are in a year?</source>
        <translation>¿Cuántas semanas tiene un año?</translation>
    </message>
    <message>
        <source>52 weeks</source>
        <translation>52 semanas</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>How many days are in a month?</source>
        <translation>¿Cuántos días tiene un mes?</translation>
    </message>
    <message>
        <source>Trick Question!</source>
        <translation>¡Pregunta trampa!</translation>
    </message>
    <message>
        <source>Different months have different numbers of days.</source>
        <translation>No todos los meses tienen los mismos días.</translation>
    </message>
    <message>
        <source>You would need to know a particular month.</source>
        <translation>Tendrías que saber de qué mes se trata.</translation>
    </message>
    <message>
        <source>How many seconds are in an hour?</source>
        <translation>¿Cuántos segundos tiene una hora?</translation>
    </message>
    <message>
        <source>3600 seconds</source>
        <translation>3600 segundos</translation>
    </message>
    <message>
        <source>There are 60 seconds in a minute and 60 minutes in an hour.</source>
        <translation>Un minuto tiene 60 segundos y una hora tiene 60 minutos.</translation>
    </message>
    <message>
        <source>Therefore 60 x 60 gives the answer.</source>
        <translation>Por eso 60 x 60 da la respuesta.</translation>
    </message>
    <message>
        <source>About how many weeks are in a decade?</source>
        <translation>¿Cuántas semanas tiene una década, más o menos?</translation>
    </message>
    <message>
        <source>520 weeks</source>
        <translation>520 semanas</translation>
    </message>
    <message>
        <source>There are 52 weeks in a year and 10 years in a decade.</source>
        <translation>Un año tiene 52 semanas y una década tiene 10 años.</translation>
    </message>
    <message>
        <source>Therefore 52 x 10 gives the answer.</source>
        <translation>Por eso 52 x 10 da la respuesta.</translation>
    </message>
    <message>
        <source>How many minutes are in a day?</source>
        <translation>¿Cuántos minutos tiene un día?</translation>
    </message>
    <message>
        <source>1440 minutes</source>
        <translation>1440 minutos</translation>
    </message>
    <message>
        <source>There are 60 minutes in an hour and 24 hours in a day.</source>
        <translation>Una hora tiene 60 minutos y un día tiene 24 horas.</translation>
    </message>
    <message>
        <source>Therefore 60 x 24 gives the answer.</source>
        <translation>Por eso 60 x 24 da la respuesta.</translation>
    </message>
    <message>
        <source>How many months are in a century?</source>
        <translation>¿Cuántos meses tiene un siglo?</translation>
    </message>
    <message>
        <source>1200 months</source>
        <translation>1200 meses</translation>
    </message>
    <message>
        <source>There are 12 months in a year and 100 years in a century.</source>
        <translation>Un año tiene 12 meses y un siglo tiene 100 años.</translation>
    </message>
    <message>
        <source>Therefore 12 x 100 gives the answer.</source>
        <translation>Por eso 12 x 100 da la respuesta.</translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>List all the factors of %d</source>
        <translation>Escribe los divisores de %d</translation>
    </message>
    <message>
        <source>The GCF is %lld</source>
        <extracomment>GCF: the greatest common factor; use your schools&apos; name or letters for it.</extracomment>
        <translation>El m.c.d. es %lld</translation>
    </message>
    <message>
        <source>What is the GCF of %d and %d</source>
        <translation>Halla el m.c.d. de %d y %d</translation>
    </message>
    <message>
        <source>The LCM is %lld</source>
        <extracomment>LCM: the least common multiple; use your schools&apos; name or letters for it.</extracomment>
        <translation>El m.c.m. es %lld</translation>
    </message>
    <message>
        <source>What is the LCM of %d and %d</source>
        <translation>Halla el m.c.m. de %d y %d</translation>
    </message>
    <message>
        <source>List the prime factors of %d</source>
        <translation>Escribe los factores primos de %d</translation>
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
        <translation>un rectángulo de %d%s de largo y %d%s de ancho</translation>
    </message>
    <message>
        <source>a circle with a line across it through its centre</source>
        <translation>un círculo con una línea que lo cruza por el centro</translation>
    </message>
    <message>
        <source>a circle with a line from its centre to its edge</source>
        <translation>un círculo con una línea del centro al borde</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triángulo</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>un paralelogramo</translation>
    </message>
    <message>
        <source>the base %d%s</source>
        <translation>la base de %d%s</translation>
    </message>
    <message>
        <source>the height %d%s</source>
        <translation>la altura de %d%s</translation>
    </message>
    <message>
        <source>a side %d%s</source>
        <translation>un lado de %d%s</translation>
    </message>
    <message>
        <source>a square with sides of %d%s</source>
        <translation>un cuadrado de lado %d%s</translation>
    </message>
</context>
<context>
    <name>FileDialogWidget</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The full name of this file is too long: at most %1 bytes fit, folders included. Choose a shorter name or another folder.</source>
        <translation>El nombre completo de este archivo es demasiado largo: caben como mucho %1 bytes, carpetas incluidas. Elige un nombre más corto u otra carpeta.</translation>
    </message>
</context>
<context>
    <name>Formulas</name>
    <message>
        <source>What is the formula for calculating the area of a Rectangle?</source>
        <translation>¿Cuál es la fórmula del área de un rectángulo?</translation>
    </message>
    <message>
        <source>l x w</source>
        <translation>l x a</translation>
    </message>
    <message>
        <source>The area of a Rectangle is calculated by L x W,</source>
        <translation>El área de un rectángulo se calcula con L x A,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>donde L es el largo y A es el ancho.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Square?</source>
        <translation>¿Cuál es la fórmula del área de un cuadrado?</translation>
    </message>
    <message>
        <source>L x L</source>
        <translation>L x L</translation>
    </message>
    <message>
        <source>The area of a Square is calculated by L x L,</source>
        <translation>El área de un cuadrado se calcula con L x L,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>donde L es lo que mide cualquier lado.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Circle</source>
        <translation>¿Cuál es la fórmula del área de un círculo</translation>
    </message>
    <message>
        <source>when you are given the length of the radius?</source>
        <translation>si conoces el radio?</translation>
    </message>
    <message>
        <source>πr²</source>
        <translation>πr²</translation>
    </message>
    <message>
        <source>The area of a Circle is calculated by πr²,</source>
        <translation>El área de un círculo se calcula con πr²,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>donde r es el radio del círculo.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Triangle?</source>
        <translation>¿Cuál es la fórmula del área de un triángulo?</translation>
    </message>
    <message>
        <source>(b x h) / 2</source>
        <translation>(b x h) / 2</translation>
    </message>
    <message>
        <source>The area of a Triangle is calculated by (b * h) / 2</source>
        <translation>El área de un triángulo se calcula con (b * h) / 2</translation>
    </message>
    <message>
        <source>where b is the length of the base and h is the height.</source>
        <translation>donde b es lo que mide la base y h es la altura.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the area of a Parallelogram?</source>
        <translation>¿Cuál es la fórmula del área de un paralelogramo?</translation>
    </message>
    <message>
        <source>b x h</source>
        <translation>b x h</translation>
    </message>
    <message>
        <source>The area of a Parallelogram is calculated by b * h</source>
        <translation>El área de un paralelogramo se calcula con b * h</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Rectangle?</source>
        <translation>¿Cuál es la fórmula del perímetro de un rectángulo?</translation>
    </message>
    <message>
        <source>(l + w) x 2</source>
        <translation>(l + a) x 2</translation>
    </message>
    <message>
        <source>The perimeter of a Rectangle is calculated by (L + W) x 2,</source>
        <translation>El perímetro de un rectángulo se calcula con (L + A) x 2,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Square?</source>
        <translation>¿Cuál es la fórmula del perímetro de un cuadrado?</translation>
    </message>
    <message>
        <source>l * 4</source>
        <translation>l * 4</translation>
    </message>
    <message>
        <source>The perimeter of a Square is calculated by L x 4,</source>
        <translation>El perímetro de un cuadrado se calcula con L x 4,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Circle</source>
        <translation>¿Cuál es la fórmula del perímetro de un círculo</translation>
    </message>
    <message>
        <source>2πr</source>
        <translation>2πr</translation>
    </message>
    <message>
        <source>The perimeter(circumference) of a Circle is calculated by 2 x π x r or 2πr,</source>
        <translation>La longitud de la circunferencia se calcula con 2 x π x r o 2πr,</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Triangle?</source>
        <translation>¿Cuál es la fórmula del perímetro de un triángulo?</translation>
    </message>
    <message>
        <source>sum of sides</source>
        <translation>suma de los lados</translation>
    </message>
    <message>
        <source>The perimeter of a Triangle is calculated by,</source>
        <translation>El perímetro de un triángulo se calcula con</translation>
    </message>
    <message>
        <source>the sum of the lengths of the sides.</source>
        <translation>la suma de lo que miden sus lados.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the perimeter of a Parallelogram?</source>
        <translation>¿Cuál es la fórmula del perímetro de un paralelogramo?</translation>
    </message>
    <message>
        <source>The perimeter of a Parallelogram is calculated by,</source>
        <translation>El perímetro de un paralelogramo se calcula con</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Sphere?</source>
        <translation>¿Cuál es la fórmula del volumen de una esfera?</translation>
    </message>
    <message>
        <source>(4/3)πr^3</source>
        <translation>(4/3)πr^3</translation>
    </message>
    <message>
        <source>The Volume of a Sphere is calculated by,</source>
        <translation>El volumen de una esfera se calcula con</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Cylinder?</source>
        <translation>¿Cuál es la fórmula del volumen de un cilindro?</translation>
    </message>
    <message>
        <source>πr²h</source>
        <translation>πr²h</translation>
    </message>
    <message>
        <source>The Volume of a Cylinder is calculated by πr²h,</source>
        <translation>El volumen de un cilindro se calcula con πr²h,</translation>
    </message>
    <message>
        <source>where r is the radius of the base and h is the height.</source>
        <translation>donde r es el radio de la base y h es la altura.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Triangular Prism?</source>
        <translation>¿Cuál es la fórmula del volumen de un prisma triangular?</translation>
    </message>
    <message>
        <source>(½bh)H</source>
        <translation>(½bh)H</translation>
    </message>
    <message>
        <source>The Volume of a Triangular Prism is calculated by (½bh)H,</source>
        <translation>El volumen de un prisma triangular se calcula con (½bh)H,</translation>
    </message>
    <message>
        <source>where b is the length of the base, h is the height of the triangle</source>
        <translation>donde b es lo que mide la base, h es la altura del triángulo</translation>
    </message>
    <message>
        <source>and H is the height of the Prism.</source>
        <translation>y H es la altura del prisma.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Rectangular Prism?</source>
        <translation>¿Cuál es la fórmula del volumen de un prisma rectangular?</translation>
    </message>
    <message>
        <source>lwh</source>
        <translation>lah</translation>
    </message>
    <message>
        <source>The Volume of a Rectangular Prism is calculated by lwh,</source>
        <translation>El volumen de un prisma rectangular se calcula con lah,</translation>
    </message>
    <message>
        <source>where l is the length, w is the width and h is the height.</source>
        <translation>donde l es el largo, a es el ancho y h es la altura.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Triangular Pyramid?</source>
        <translation>¿Cuál es la fórmula del volumen de una pirámide triangular?</translation>
    </message>
    <message>
        <source>(1/3)(1/2)bhH</source>
        <translation>(1/3)(1/2)bhH</translation>
    </message>
    <message>
        <source>The Volume of a Triangular Pyramid is calculated by,</source>
        <translation>El volumen de una pirámide triangular se calcula con</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)(1/2)bhH</source>
        <translation>(1/3) x área de la base x altura o (1/3)(1/2)bhH</translation>
    </message>
    <message>
        <source>where b is the base of the base triangle and</source>
        <translation>donde b es la base del triángulo de la base,</translation>
    </message>
    <message>
        <source>h is the height of the base triangle and</source>
        <translation>h es la altura del triángulo de la base</translation>
    </message>
    <message>
        <source>H is the height of the Pyramid.</source>
        <translation>y H es la altura de la pirámide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Rectangular Pyramid?</source>
        <translation>¿Cuál es la fórmula del volumen de una pirámide rectangular?</translation>
    </message>
    <message>
        <source>(1/3)lwh</source>
        <translation>(1/3)lah</translation>
    </message>
    <message>
        <source>The Volume of a Rectangular Pyramid is calculated by,</source>
        <translation>El volumen de una pirámide rectangular se calcula con</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)lwh</source>
        <translation>(1/3) x área de la base x altura o (1/3)lah</translation>
    </message>
    <message>
        <source>where l is the length of the base rectangle and</source>
        <translation>donde l es el largo del rectángulo de la base,</translation>
    </message>
    <message>
        <source>w is the width of the base rectangle and</source>
        <translation>a es el ancho del rectángulo de la base</translation>
    </message>
    <message>
        <source>h is the height of the Pyramid.</source>
        <translation>y h es la altura de la pirámide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Square Pyramid?</source>
        <translation>¿Cuál es la fórmula del volumen de una pirámide cuadrada?</translation>
    </message>
    <message>
        <source>(1/3)l²h</source>
        <translation>(1/3)l²h</translation>
    </message>
    <message>
        <source>The Volume of a Square Pyramid is calculated by,</source>
        <translation>El volumen de una pirámide cuadrada se calcula con</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)l²h</source>
        <translation>(1/3) x área de la base x altura o (1/3)l²h</translation>
    </message>
    <message>
        <source>where l is the length of a side of the base square</source>
        <translation>donde l es lo que mide un lado del cuadrado de la base</translation>
    </message>
    <message>
        <source>and h is the height of the Pyramid.</source>
        <translation>y h es la altura de la pirámide.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Volume of a Cone?</source>
        <translation>¿Cuál es la fórmula del volumen de un cono?</translation>
    </message>
    <message>
        <source>(1/3)πr²h</source>
        <translation>(1/3)πr²h</translation>
    </message>
    <message>
        <source>The Volume of a Cone is calculated by,</source>
        <translation>El volumen de un cono se calcula con</translation>
    </message>
    <message>
        <source>(1/3) x area of base x height or (1/3)πr²h</source>
        <translation>(1/3) x área de la base x altura o (1/3)πr²h</translation>
    </message>
    <message>
        <source>where r is the radius of the base circle</source>
        <translation>donde r es el radio del círculo de la base</translation>
    </message>
    <message>
        <source>and h is the height of the Cone.</source>
        <translation>y h es la altura del cono.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cube?</source>
        <translation>¿Cuál es la fórmula del área total de un cubo?</translation>
    </message>
    <message>
        <source>l² * 6</source>
        <translation>l² * 6</translation>
    </message>
    <message>
        <source>The Surface Area of a Cube is calculated by,</source>
        <translation>El área total de un cubo se calcula con</translation>
    </message>
    <message>
        <source>area of one face * the six faces or l² * 6</source>
        <translation>el área de una cara * las seis caras, o l² * 6</translation>
    </message>
    <message>
        <source>where l is the length of one side of the Cube.</source>
        <translation>donde l es lo que mide una arista del cubo.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Rectangular Prism?</source>
        <translation>¿Cuál es la fórmula del área total de un prisma rectangular?</translation>
    </message>
    <message>
        <source>sum of the areas of the 6 faces</source>
        <translation>suma de las áreas de las 6 caras</translation>
    </message>
    <message>
        <source>The Surface Area of a Rectangular Prism is calculated by,</source>
        <translation>El área total de un prisma rectangular se calcula con</translation>
    </message>
    <message>
        <source>sum of the areas of the 6 faces.</source>
        <translation>la suma de las áreas de las 6 caras.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Triangular Prism?</source>
        <translation>¿Cuál es la fórmula del área total de un prisma triangular?</translation>
    </message>
    <message>
        <source>sum of the areas of the 5 faces</source>
        <translation>suma de las áreas de las 5 caras</translation>
    </message>
    <message>
        <source>The Surface Area of a Triangular Prism is calculated by,</source>
        <translation>El área total de un prisma triangular se calcula con</translation>
    </message>
    <message>
        <source>sum of the areas of the 5 faces.</source>
        <translation>la suma de las áreas de las 5 caras.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Sphere?</source>
        <translation>¿Cuál es la fórmula del área de una esfera?</translation>
    </message>
    <message>
        <source>4πr²</source>
        <translation>4πr²</translation>
    </message>
    <message>
        <source>The Surface Area of a Sphere is calculated by,</source>
        <translation>El área de una esfera se calcula con</translation>
    </message>
    <message>
        <source>4πr² where r is the radius of the Sphere.</source>
        <translation>4πr², donde r es el radio de la esfera.</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cone?</source>
        <translation>¿Cuál es la fórmula del área total de un cono?</translation>
    </message>
    <message>
        <source>πr² + πrs</source>
        <translation>πr² + πrs</translation>
    </message>
    <message>
        <source>The Surface Area of a Cone is calculated by,</source>
        <translation>El área total de un cono se calcula con</translation>
    </message>
    <message>
        <source>(area of base + area of side) or πr² + πrs</source>
        <translation>(área de la base + área lateral) o πr² + πrs</translation>
    </message>
    <message>
        <source>where r is the radius of the Cone and</source>
        <translation>donde r es el radio del cono</translation>
    </message>
    <message>
        <source>s is the length of the side of the Cone.</source>
        <translation>y s es la generatriz del cono (lo que mide su lado inclinado).</translation>
    </message>
    <message>
        <source>What is the formula for calculating the Surface Area of a Cylinder?</source>
        <translation>¿Cuál es la fórmula del área total de un cilindro?</translation>
    </message>
    <message>
        <source>(2 x πr²) + (πd x h)</source>
        <translation>(2 x πr²) + (πd x h)</translation>
    </message>
    <message>
        <source>The Surface Area of a Cylinder is calculated by,</source>
        <translation>El área total de un cilindro se calcula con</translation>
    </message>
    <message>
        <source>(2 x area of base + area of side) or (2 x πr²) + (πd x h)</source>
        <translation>(2 x área de la base + área lateral) o (2 x πr²) + (πd x h)</translation>
    </message>
    <message>
        <source>where r is the radius, d is the diameter</source>
        <translation>donde r es el radio, d es el diámetro</translation>
    </message>
    <message>
        <source>h is the height of the side of the Cylinder.</source>
        <translation>y h es la altura del cilindro.</translation>
    </message>
    <message>
        <source>πr</source>
        <extracomment>Pi and the radius&apos;s letter of &quot;4/3 πr³&quot;.</extracomment>
        <translation>πr</translation>
    </message>
    <message>
        <source>where r is the radius of the Sphere.</source>
        <translation>donde r es el radio de la esfera.</translation>
    </message>
    <message>
        <source>The Volume of a Sphere is calculated by four thirds pi r cubed, where r is the radius of the Sphere.</source>
        <translation>El volumen de una esfera se calcula con cuatro tercios de pi por r al cubo, donde r es el radio de la esfera.</translation>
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
        <translation>¿Qué signo va entre %d sobre %d y %d sobre %d?</translation>
    </message>
    <message>
        <source>%d over %d is greater than %d over %d</source>
        <translation>%d sobre %d es mayor que %d sobre %d</translation>
    </message>
    <message>
        <source>%d over %d is less than %d over %d</source>
        <translation>%d sobre %d es menor que %d sobre %d</translation>
    </message>
    <message>
        <source>%d over %d equals %d over %d</source>
        <translation>%d sobre %d es igual a %d sobre %d</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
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
        <translation>%lld por %lld es %lld</translation>
    </message>
    <message>
        <source>total %s</source>
        <translation>total %s</translation>
    </message>
    <message>
        <source>%lld goes into %lld 0 times</source>
        <translation>%2$lld entre %1$lld cabe a 0</translation>
    </message>
    <message>
        <source>%lld goes into %lld once</source>
        <translation>%2$lld entre %1$lld cabe a 1</translation>
    </message>
    <message>
        <source>%lld goes into %lld twice</source>
        <translation>%2$lld entre %1$lld cabe a 2</translation>
    </message>
    <message>
        <source>%d times %lld is %lld, %lld minus %lld is %lld</source>
        <translation>%d por %lld es %lld, %lld menos %lld es %lld</translation>
    </message>
    <message>
        <source>bring down %c: %lld</source>
        <translation>bajo el %c: %lld</translation>
    </message>
    <message>
        <source>R%d</source>
        <translation>R%d</translation>
    </message>
    <message numerus="yes">
        <source>%lld goes into %lld %n times</source>
        <translation>
            <numerusform>%2$lld entre %1$lld cabe a %n</numerusform>
            <numerusform>%2$lld entre %1$lld cabe a %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this catalogue, in that language, as Options &gt; Language lists it (&quot;Deutsch&quot;).</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>Logic</name>
    <message>
        <source>Bill</source>
        <extracomment>A first name; use one common in your language if you like.</extracomment>
        <translation>Pablo</translation>
    </message>
    <message>
        <source>Sam</source>
        <translation>Sergio</translation>
    </message>
    <message>
        <source>Rob</source>
        <translation>Raúl</translation>
    </message>
    <message>
        <source>Sue</source>
        <translation>Sofía</translation>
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
        <translation>Cristina</translation>
    </message>
    <message>
        <source>Joann</source>
        <translation>Juana</translation>
    </message>
    <message>
        <source>Ryan</source>
        <translation>Rubén</translation>
    </message>
    <message>
        <source>Tom</source>
        <translation>Tomás</translation>
    </message>
    <message>
        <source>Greg</source>
        <translation>Gonzalo</translation>
    </message>
    <message>
        <source>Cassandra</source>
        <translation>Casandra</translation>
    </message>
    <message>
        <source>go</source>
        <extracomment>What someone can do: fills &quot;If %s can %s ...&quot;, &quot;Can %s %s?&quot;.</extracomment>
        <translation>salir</translation>
    </message>
    <message>
        <source>run</source>
        <translation>correr</translation>
    </message>
    <message>
        <source>go sailing</source>
        <translation>ir a navegar</translation>
    </message>
    <message>
        <source>play the computer</source>
        <translation>jugar con el ordenador</translation>
    </message>
    <message>
        <source>eat</source>
        <translation>comer</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jugar</translation>
    </message>
    <message>
        <source>ride</source>
        <translation>montar en bici</translation>
    </message>
    <message>
        <source>go skiing</source>
        <translation>ir a esquiar</translation>
    </message>
    <message>
        <source>fight</source>
        <translation>pelear</translation>
    </message>
    <message>
        <source>climb the hill</source>
        <translation>subir la colina</translation>
    </message>
    <message>
        <source>stay home</source>
        <translation>quedarse en casa</translation>
    </message>
    <message>
        <source>stay out late</source>
        <translation>volver tarde</translation>
    </message>
    <message>
        <source>%s can&apos;t %s.</source>
        <translation>%s no puede %s.</translation>
    </message>
    <message>
        <source>%s can %s.</source>
        <translation>%s puede %s.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>If %s can %s or %s can %s</source>
        <translation>Si %s puede %s o %s puede %s,</translation>
    </message>
    <message>
        <source>If %s can %s and %s can %s</source>
        <translation>Si %s puede %s y %s puede %s,</translation>
    </message>
    <message>
        <source>then %s can %s, otherwise %s can&apos;t.</source>
        <translation>entonces %s puede %s; si no, %s no puede.</translation>
    </message>
    <message>
        <source>Can %s %s?</source>
        <translation>¿Puede %s %s?</translation>
    </message>
</context>
<context>
    <name>Main window</name>
    <message>
        <source>~Answer</source>
        <translation>~Respuesta</translation>
    </message>
    <message>
        <source>~Next Question</source>
        <translation>~Siguiente pregunta</translation>
    </message>
    <message>
        <source>Teacher answer</source>
        <translation>Respuesta para el profesor</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Profesor</translation>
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
        <translation>~Restaurar</translation>
    </message>
    <message>
        <source>~Move</source>
        <translation>~Mover</translation>
    </message>
    <message>
        <source>~Size</source>
        <translation>~Tamaño</translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation>Mi~nimizar</translation>
    </message>
    <message>
        <source>Ma~ximize</source>
        <translation>Ma~ximizar</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Cerrar</translation>
    </message>
    <message>
        <source>Year ~1</source>
        <translation>Curso ~1</translation>
    </message>
    <message>
        <source>Year ~2</source>
        <translation>Curso ~2</translation>
    </message>
    <message>
        <source>Year ~3</source>
        <translation>Curso ~3</translation>
    </message>
    <message>
        <source>Year ~4</source>
        <translation>Curso ~4</translation>
    </message>
    <message>
        <source>Year ~5</source>
        <translation>Curso ~5</translation>
    </message>
    <message>
        <source>Year ~6</source>
        <translation>Curso ~6</translation>
    </message>
    <message>
        <source>Year ~7</source>
        <translation>Curso ~7</translation>
    </message>
    <message>
        <source>Year ~8</source>
        <translation>Curso ~8</translation>
    </message>
    <message>
        <source>~New</source>
        <translation>~Nuevo</translation>
    </message>
    <message>
        <source>New from ~preset</source>
        <translation>Nuevo desde ~plantilla</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>~Abrir...</translation>
    </message>
    <message>
        <source>~Recent</source>
        <translation>~Recientes</translation>
    </message>
    <message>
        <source>~Save</source>
        <translation>~Guardar</translation>
    </message>
    <message>
        <source>Save ~as...</source>
        <translation>Guardar ~como...</translation>
    </message>
    <message>
        <source>E~xit	Ctrl+Q</source>
        <extracomment>The key after the tab shows in the menu&apos;s second column.</extracomment>
        <translation>~Salir	Ctrl+Q</translation>
    </message>
    <message>
        <source>~Teacher Answer</source>
        <translation>Respuesta para el ~profesor</translation>
    </message>
    <message>
        <source>Answer ~Box</source>
        <translation>Cuadro de ~respuesta</translation>
    </message>
    <message>
        <source>~Large Questions</source>
        <translation>Preguntas ~grandes</translation>
    </message>
    <message>
        <source>~Fraction Calc</source>
        <translation>~Calculadora de fracciones</translation>
    </message>
    <message>
        <source>~Worksheet...</source>
        <translation>~Ficha de ejercicios...</translation>
    </message>
    <message>
        <source>Help ~index</source>
        <translation>Í~ndice de la ayuda</translation>
    </message>
    <message>
        <source>~General help</source>
        <translation>Ayuda ~general</translation>
    </message>
    <message>
        <source>~Using help</source>
        <translation>~Cómo usar la ayuda</translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation>~Información del producto</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Archivo</translation>
    </message>
    <message>
        <source>~Profile</source>
        <translation>~Perfil</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Opciones</translation>
    </message>
    <message>
        <source>~Utilities</source>
        <translation>~Utilidades</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>A~yuda</translation>
    </message>
    <message>
        <source>~High Contrast</source>
        <translation>Alto ~contraste</translation>
    </message>
    <message>
        <source>La~nguage</source>
        <translation>~Idioma</translation>
    </message>
    <message>
        <source>~Progress...</source>
        <translation>~Progreso...</translation>
    </message>
</context>
<context>
    <name>Message box</name>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Initialization failed.</source>
        <translation>No se pudo iniciar el programa.</translation>
    </message>
    <message>
        <source>Failed to create main window.</source>
        <translation>No se pudo crear la ventana principal.</translation>
    </message>
    <message>
        <source>Cannot open input file.</source>
        <translation>No se puede abrir el archivo de entrada.</translation>
    </message>
    <message>
        <source>Cannot open output file.</source>
        <translation>No se puede abrir el archivo de salida.</translation>
    </message>
    <message>
        <source>Failed to load help manager.</source>
        <translation>No se pudo cargar el gestor de ayuda.</translation>
    </message>
    <message>
        <source>Failed to load string.</source>
        <translation>No se pudo cargar un texto.</translation>
    </message>
    <message>
        <source>Failed to display help panel.</source>
        <translation>No se pudo mostrar la página de ayuda.</translation>
    </message>
    <message>
        <source>Cannot load Exit List processor.</source>
        <translation>No se puede cargar el procesador de la lista de salida.</translation>
    </message>
    <message>
        <source>%s was looked for in these folders:</source>
        <translation>Se ha buscado %s en estas carpetas:</translation>
    </message>
    <message>
        <source>The file exists.  Do you want to overwrite it?</source>
        <translation>El archivo ya existe.  ¿Quieres sobrescribirlo?</translation>
    </message>
    <message>
        <source>Error reading file.</source>
        <translation>Error al leer el archivo.</translation>
    </message>
    <message>
        <source>Error writing file.</source>
        <translation>Error al escribir el archivo.</translation>
    </message>
    <message>
        <source>Your tutorial can replace this message.</source>
        <translation>Tu tutorial puede sustituir a este mensaje.</translation>
    </message>
    <message>
        <source>The profile has no question that can be drawn.</source>
        <translation>El perfil no tiene ninguna pregunta que se pueda mostrar.</translation>
    </message>
    <message>
        <source>Cannot open %s: %s.</source>
        <translation>No se puede abrir %s: %s.</translation>
    </message>
    <message>
        <source>Cannot save %s: %s.</source>
        <translation>No se puede guardar %s: %s.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s.</source>
        <translation>No se puede leer %s: %s.</translation>
    </message>
    <message>
        <source>%s is not a Quizzle profile.</source>
        <translation>%s no es un perfil de Quizzle.</translation>
    </message>
    <message>
        <source>%s already exists in %s. Do you want to replace it?</source>
        <translation>%s ya existe en %s. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>¿Quieres guardar los cambios de %s?</translation>
    </message>
    <message>
        <source>%s is no longer in %s. It is taken off File &gt; Recent.</source>
        <translation>%s ya no está en %s. Se quita de Archivo &gt; Recientes.</translation>
    </message>
    <message>
        <source>Cannot save %s: its name now leads to another file than the one opened.</source>
        <translation>No se puede guardar %s: su nombre lleva ahora a otro archivo, no al que se abrió.</translation>
    </message>
    <message>
        <source>there is no such file in %s</source>
        <translation>no hay ningún archivo con ese nombre en %s</translation>
    </message>
    <message>
        <source>the folder %s does not exist</source>
        <translation>la carpeta %s no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>no tienes permiso para leerlo</translation>
    </message>
    <message>
        <source>you have no permission to write it</source>
        <translation>no tienes permiso para escribirlo</translation>
    </message>
    <message>
        <source>you have no permission to write in %s</source>
        <translation>no tienes permiso para escribir en %s</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>su nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha dado un error</translation>
    </message>
    <message>
        <source>the system reported error %lu</source>
        <translation>el sistema ha dado el error %lu</translation>
    </message>
    <message>
        <source>Type a number of questions from 1 to 60.</source>
        <translation>Escribe un número de preguntas del 1 al 60.</translation>
    </message>
    <message>
        <source>No kinds of question are switched on. Choose some under Profile.</source>
        <translation>No hay ningún tipo de pregunta activado. Elige algunos en Perfil.</translation>
    </message>
    <message>
        <source>Sorry all profiles created before Version 2.20 must be redone.</source>
        <translation>Lo sentimos: todos los perfiles creados antes de la versión 2.20 se deben hacer de nuevo.</translation>
    </message>
    <message>
        <source>Quizzle Warning</source>
        <translation>Aviso de Quizzle</translation>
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
        <translation>¡No se pudo crear el cuaderno! RC(%X)</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Página 1 de 1</translation>
    </message>
    <message>
        <source>~Area</source>
        <translation>Á~rea</translation>
    </message>
    <message>
        <source>~Date/Time</source>
        <translation>Fecha/~Hora</translation>
    </message>
    <message>
        <source>Page 1 of 8</source>
        <translation>Página 1 de 8</translation>
    </message>
    <message>
        <source>~Fraction</source>
        <translation>~Fracciones</translation>
    </message>
    <message>
        <source>Page 2 of 8</source>
        <translation>Página 2 de 8</translation>
    </message>
    <message>
        <source>Page 3 of 8</source>
        <translation>Página 3 de 8</translation>
    </message>
    <message>
        <source>Page 4 of 8</source>
        <translation>Página 4 de 8</translation>
    </message>
    <message>
        <source>Page 5 of 8</source>
        <translation>Página 5 de 8</translation>
    </message>
    <message>
        <source>Page 6 of 8</source>
        <translation>Página 6 de 8</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Page 7 of 8</source>
        <translation>Página 7 de 8</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Page 8 of 8</source>
        <translation>Página 8 de 8</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>~Factors</source>
        <translation>~Divisores</translation>
    </message>
    <message>
        <source>~Formulas</source>
        <translation>Fórm~ulas</translation>
    </message>
    <message>
        <source>Page 1 of 4</source>
        <translation>Página 1 de 4</translation>
    </message>
    <message>
        <source>A 2D</source>
        <translation>A 2D</translation>
    </message>
    <message>
        <source>Page 2 of 4</source>
        <translation>Página 2 de 4</translation>
    </message>
    <message>
        <source>A 3D</source>
        <translation>A 3D</translation>
    </message>
    <message>
        <source>Page 3 of 4</source>
        <translation>Página 3 de 4</translation>
    </message>
    <message>
        <source>Peri</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Page 4 of 4</source>
        <translation>Página 4 de 4</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>~Geometry</source>
        <translation>~Geometría</translation>
    </message>
    <message>
        <source>Page 1 of 7</source>
        <translation>Página 1 de 7</translation>
    </message>
    <message>
        <source>~Integer</source>
        <translation>~Enteros</translation>
    </message>
    <message>
        <source>Page 2 of 7</source>
        <translation>Página 2 de 7</translation>
    </message>
    <message>
        <source>Page 3 of 7</source>
        <translation>Página 3 de 7</translation>
    </message>
    <message>
        <source>Page 4 of 7</source>
        <translation>Página 4 de 7</translation>
    </message>
    <message>
        <source>Page 5 of 7</source>
        <translation>Página 5 de 7</translation>
    </message>
    <message>
        <source>Page 6 of 7</source>
        <translation>Página 6 de 7</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Page 7 of 7</source>
        <translation>Página 7 de 7</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>~Logic</source>
        <translation>~Lógica</translation>
    </message>
    <message>
        <source>~Metric</source>
        <translation>~Medidas</translation>
    </message>
    <message>
        <source>~Percent</source>
        <translation>~Porcentajes</translation>
    </message>
    <message>
        <source>P~erimeter</source>
        <translation>Perímetr~o</translation>
    </message>
    <message>
        <source>~Zingers</source>
        <translation>A~certijos</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Equivalent fractions</source>
        <translation>Fracciones equivalentes</translation>
    </message>
    <message>
        <source>Fractions of a number</source>
        <translation>Fracción de un número</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Area 2D</source>
        <translation>Área 2D</translation>
    </message>
    <message>
        <source>Area 3D</source>
        <translation>Área 3D</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>Notebook Control Sample Program</source>
        <translation>Cuaderno</translation>
    </message>
</context>
<context>
    <name>Notebook Formulas</name>
    <message>
        <source>Area Rectangles</source>
        <translation>Área de rectángulos</translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation>Área de cuadrados</translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation>Área de círculos</translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation>Área de triángulos</translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation>Área de paralelogramos</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Ayuda de esta página</translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation>Perímetro de rectángulos</translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation>Perímetro de cuadrados</translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation>Perímetro de círculos</translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation>Perímetro de triángulos</translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation>Perímetro de paralelogramos</translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation>Volumen de prismas rectangulares</translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation>Volumen de prisma triangular</translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation>Volumen de cilindros</translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation>Volumen de esferas</translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation>Volumen de pirámide triangular</translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation>Volumen de pirámide rectangular</translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation>Volumen de pirámide cuadrada</translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation>Volumen de cono</translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation>Área total del cubo</translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation>Área total de prisma rectangular</translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation>Área total de prisma triangular</translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation>Área de la esfera</translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation>Área total del cono</translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation>Área total del cilindro</translation>
    </message>
    <message>
        <source>Area Formulas 2D</source>
        <translation>Fórmulas de área 2D</translation>
    </message>
    <message>
        <source>Perimeter Formulas</source>
        <translation>Fórmulas de perímetro</translation>
    </message>
    <message>
        <source>Volume Formulas</source>
        <translation>Fórmulas de volumen</translation>
    </message>
    <message>
        <source>Area Formulas 3D</source>
        <translation>Fórmulas de área 3D</translation>
    </message>
</context>
<context>
    <name>Notebook Fractions</name>
    <message>
        <source>Min a</source>
        <translation>Mín a</translation>
    </message>
    <message>
        <source>Max a</source>
        <translation>Máx a</translation>
    </message>
    <message>
        <source>Min b</source>
        <translation>Mín b</translation>
    </message>
    <message>
        <source>Max b</source>
        <translation>Máx b</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Ayuda de esta página</translation>
    </message>
    <message>
        <source>-  of c =</source>
        <translation>-  de c =</translation>
    </message>
    <message>
        <source>Min c</source>
        <translation>Mín c</translation>
    </message>
    <message>
        <source>Max c</source>
        <translation>Máx c</translation>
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
        <translation>Mín d</translation>
    </message>
    <message>
        <source>Max d</source>
        <translation>Máx d</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Equivalentes</translation>
    </message>
    <message>
        <source>Of Fractions</source>
        <translation>Fracción de un número</translation>
    </message>
    <message>
        <source>Fraction Addition</source>
        <translation>Suma de fracciones</translation>
    </message>
    <message>
        <source>Fraction Multiplication</source>
        <translation>Multiplicación de fracciones</translation>
    </message>
    <message>
        <source>Fraction Subtraction</source>
        <translation>Resta de fracciones</translation>
    </message>
    <message>
        <source>Fraction Division</source>
        <translation>División de fracciones</translation>
    </message>
    <message>
        <source>Fraction COMPARE</source>
        <translation>COMPARAR fracciones</translation>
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
        <translation>Mín a</translation>
    </message>
    <message>
        <source>Max a</source>
        <translation>Máx a</translation>
    </message>
    <message>
        <source>Min b</source>
        <translation>Mín b</translation>
    </message>
    <message>
        <source>Max b</source>
        <translation>Máx b</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Ayuda de esta página</translation>
    </message>
    <message>
        <source>a - b =</source>
        <translation>a - b =</translation>
    </message>
    <message>
        <source>a x b =</source>
        <translation>a x b =</translation>
    </message>
    <message>
        <source>a ÷ b =</source>
        <translation>a ÷ b =</translation>
    </message>
    <message>
        <source>Min x</source>
        <translation>Mín x</translation>
    </message>
    <message>
        <source>Max x</source>
        <translation>Máx x</translation>
    </message>
    <message>
        <source>Integer Add</source>
        <translation>Suma de enteros</translation>
    </message>
    <message>
        <source>Integer Subtract</source>
        <translation>Resta de enteros</translation>
    </message>
    <message>
        <source>Integer Multiply</source>
        <translation>Multiplicación de enteros</translation>
    </message>
    <message>
        <source>Integer Divide</source>
        <translation>División de enteros</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
</context>
<context>
    <name>Notebook Topics</name>
    <message>
        <source>Rectangles</source>
        <translation>Rectángulos</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cuadrados</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation>Paralelogramos</translation>
    </message>
    <message>
        <source>Help for this Page</source>
        <translation>Ayuda de esta página</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Máximo común divisor</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Descomposición en factores primos</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mínimo común múltiplo</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Divisores</translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation>Figuras planas</translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation>Rectas y ángulos básicos</translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation>Rectas y ángulos avanzados</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation>Fracción a porcentaje</translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation>Porcentaje a fracción</translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation>Decimal a porcentaje</translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation>Porcentaje a decimal</translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation>Porcentaje de un número</translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation>Acertijos</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Equivalentes</translation>
    </message>
    <message>
        <source>Improper</source>
        <translation>Impropias</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixtas</translation>
    </message>
    <message>
        <source>&quot;OF&quot;</source>
        <translation>&quot;DE&quot;</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Area Setup</source>
        <translation>Ajustes de área</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Geometry Setup</source>
        <translation>Ajustes de geometría</translation>
    </message>
    <message>
        <source>Integer Setup</source>
        <translation>Ajustes de enteros</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Metric Setup</source>
        <translation>Ajustes de medidas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Perimeter Setup</source>
        <translation>Ajustes de perímetro</translation>
    </message>
    <message>
        <source>Fraction Setup</source>
        <translation>Ajustes de fracciones</translation>
    </message>
</context>
<context>
    <name>Ordinals</name>
    <message>
        <source>%dth</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>%dst</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>%dnd</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>%drd</source>
        <translation>%d</translation>
    </message>
</context>
<context>
    <name>PanelBrowser</name>
    <message>
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
    </message>
</context>
<context>
    <name>PartsOfCircle</name>
    <message>
        <source>center point</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>It is the center point.</source>
        <translation>Es el centro.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
    <message>
        <source>It is a Diameter of the Circle.</source>
        <translation>Es un diámetro de la circunferencia.</translation>
    </message>
    <message>
        <source>A diameter of a circle is a line segment drawn through its</source>
        <translation>Un diámetro es un segmento que pasa por el</translation>
    </message>
    <message>
        <source>center point with its endpoints on the circle.</source>
        <translation>centro y tiene sus extremos en la circunferencia.</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>It is a Radius of the Circle.</source>
        <translation>Es un radio de la circunferencia.</translation>
    </message>
    <message>
        <source>A radius of a circle is a line segment drawn from the center</source>
        <translation>Un radio es un segmento que va desde el centro</translation>
    </message>
    <message>
        <source>to one point on the circle.</source>
        <translation>hasta un punto de la circunferencia.</translation>
    </message>
    <message>
        <source>circumference</source>
        <translation>circunferencia</translation>
    </message>
    <message>
        <source>It is the Circumference of the Circle.</source>
        <translation>Es la circunferencia.</translation>
    </message>
    <message>
        <source>Circumference is the distance around a circle.</source>
        <translation>La circunferencia es la línea que rodea el círculo.</translation>
    </message>
    <message>
        <source>area</source>
        <translation>área</translation>
    </message>
    <message>
        <source>It is the Area of the Circle.</source>
        <translation>Es el área del círculo.</translation>
    </message>
    <message>
        <source>arc</source>
        <translation>arco</translation>
    </message>
    <message>
        <source>It is an Arc of the Circle.</source>
        <translation>Es un arco de la circunferencia.</translation>
    </message>
    <message>
        <source>chord</source>
        <translation>cuerda</translation>
    </message>
    <message>
        <source>It is a Chord of the Circle.</source>
        <translation>Es una cuerda de la circunferencia.</translation>
    </message>
    <message>
        <source>A Chord is a line segment whose endpoints touch the circle sides.</source>
        <translation>Una cuerda es un segmento con sus dos extremos en la circunferencia.</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>It is a Tangent of the Circle.</source>
        <translation>Es una tangente a la circunferencia.</translation>
    </message>
    <message>
        <source>A Tangent is a line which touches a circle at only one point.</source>
        <translation>Una tangente es una recta que toca la circunferencia en un solo punto.</translation>
    </message>
    <message>
        <source>a circle with a highlighted dot at its very middle</source>
        <translation>un círculo con un punto resaltado justo en medio</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line from one edge through the centre to the opposite edge</source>
        <translation>un círculo con una línea recta resaltada de un borde al otro, pasando por el centro</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line from the centre to the edge</source>
        <translation>un círculo con una línea recta resaltada del centro al borde</translation>
    </message>
    <message>
        <source>a circle whose edge is highlighted all the way round</source>
        <translation>un círculo con todo el borde resaltado</translation>
    </message>
    <message>
        <source>a circle whose whole inside is highlighted</source>
        <translation>un círculo con todo el interior resaltado</translation>
    </message>
    <message>
        <source>a circle with a curved piece of its edge highlighted</source>
        <translation>un círculo con un trozo curvo del borde resaltado</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line joining two points of its edge, not through the centre</source>
        <translation>un círculo con una línea recta resaltada que une dos puntos del borde sin pasar por el centro</translation>
    </message>
    <message>
        <source>a circle with a highlighted straight line outside it that touches its edge at one point only</source>
        <translation>un círculo con una línea recta resaltada por fuera que toca el borde en un solo punto</translation>
    </message>
    <message>
        <source>What is the name of the part of the circle in green?</source>
        <translation>¿Cómo se llama la parte del círculo en verde?</translation>
    </message>
    <message>
        <source>What is the name of the highlighted part of the circle?</source>
        <translation>¿Cómo se llama la parte resaltada del círculo?</translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source> = what whole %?</source>
        <translation> = ¿qué %, sin decimales?</translation>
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
        <translation>%d&#xa0;%% = ¿qué decimal?</translation>
    </message>
    <message>
        <source> %d%% = what fraction?</source>
        <translation> %d&#xa0;%% = ¿qué fracción?</translation>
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
        <translation>¿Cuál es el perímetro de la figura?</translation>
    </message>
    <message>
        <source>The perimeter of a RECTANGLE is calculated by (L+W)x2,</source>
        <translation>El perímetro de un RECTÁNGULO se calcula con (L+A)x2,</translation>
    </message>
    <message>
        <source>where L is the length and W is the width.</source>
        <translation>donde L es el largo y A es el ancho.</translation>
    </message>
    <message>
        <source>The perimeter of a SQUARE is calculated by L x 4,</source>
        <translation>El perímetro de un CUADRADO se calcula con L x 4,</translation>
    </message>
    <message>
        <source>where L is the length of any side.</source>
        <translation>donde L es lo que mide cualquier lado.</translation>
    </message>
    <message>
        <source>What is the perimeter (circumference) of the object?</source>
        <translation>¿Cuál es el perímetro (la longitud) de la circunferencia?</translation>
    </message>
    <message>
        <source>The Diameter is %d%s, use π = %s</source>
        <translation>El diámetro mide %d%s, usa π = %s</translation>
    </message>
    <message>
        <source>The Radius is %d%s, use π = %s</source>
        <translation>El radio mide %d%s, usa π = %s</translation>
    </message>
    <message>
        <source>The circumference of a CIRCLE is calculated by d x π  or dπ,</source>
        <translation>La longitud de la CIRCUNFERENCIA se calcula con d x π  o dπ,</translation>
    </message>
    <message>
        <source>where d is the diameter of the circle.</source>
        <translation>donde d es el diámetro de la circunferencia.</translation>
    </message>
    <message>
        <source>The circumference of a CIRCLE is calculated by 2 x π x r or 2πr,</source>
        <translation>La longitud de la CIRCUNFERENCIA se calcula con 2 x π x r o 2πr,</translation>
    </message>
    <message>
        <source>where r is the radius of the circle.</source>
        <translation>donde r es el radio de la circunferencia.</translation>
    </message>
    <message>
        <source>The perimeter of a Triangle is calculated by,</source>
        <translation>El perímetro de un triángulo se calcula con</translation>
    </message>
    <message>
        <source>the sum of the lengths of the sides.</source>
        <translation>la suma de lo que miden sus lados.</translation>
    </message>
    <message>
        <source>The perimeter of a Parallelogram is calculated by,</source>
        <translation>El perímetro de un paralelogramo se calcula con</translation>
    </message>
</context>
<context>
    <name>Product Information</name>
    <message>
        <source>Version 2.50</source>
        <translation>Versión 2.50</translation>
    </message>
    <message>
        <source>Maths practice for every day</source>
        <translation>Matemáticas para practicar cada día</translation>
    </message>
    <message>
        <source>~OK</source>
        <translation>~Aceptar</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Información del producto</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>~Topics and kinds</source>
        <translation>~Temas y tipos</translation>
    </message>
    <message>
        <source>Topic	Kind	Questions	First try	After retry	Shown	Skipped	Average seconds</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation>Tema	Tipo	Preguntas	A la primera	En otro intento	Mostradas	Saltadas	Segundos de media</translation>
    </message>
    <message>
        <source>~Most missed</source>
        <translation>~Las más falladas</translation>
    </message>
    <message>
        <source>Kind	Missed	Questions</source>
        <extracomment>The table&apos;s column headings, separated by tabs: keep the tabs.</extracomment>
        <translation>Tipo	Falladas	Preguntas</translation>
    </message>
    <message>
        <source>Right at the first try, per week</source>
        <translation>Acertadas a la primera, por semana</translation>
    </message>
    <message>
        <source>~Practise these</source>
        <translation>~Practicar estas</translation>
    </message>
    <message>
        <source>~Worksheet of these</source>
        <translation>~Ficha con estas</translation>
    </message>
    <message>
        <source>~Export CSV...</source>
        <translation>~Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fracciones</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Divisores</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Enteros</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Zingers</source>
        <translation>Acertijos</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rectángulos</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cuadrados</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Parallelograms</source>
        <translation>Paralelogramos</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Equivalentes</translation>
    </message>
    <message>
        <source>Fraction of a number</source>
        <translation>Fracción de un número</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Máximo común divisor</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Descomposición en factores primos</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mínimo común múltiplo</translation>
    </message>
    <message>
        <source>Area Rectangles</source>
        <translation>Área de rectángulos</translation>
    </message>
    <message>
        <source>Area Squares</source>
        <translation>Área de cuadrados</translation>
    </message>
    <message>
        <source>Area Circles</source>
        <translation>Área de círculos</translation>
    </message>
    <message>
        <source>Area Triangles</source>
        <translation>Área de triángulos</translation>
    </message>
    <message>
        <source>Area Parallelograms</source>
        <translation>Área de paralelogramos</translation>
    </message>
    <message>
        <source>Surface Area of Cube</source>
        <translation>Área total del cubo</translation>
    </message>
    <message>
        <source>Surface Area Rectangular Prism</source>
        <translation>Área total de prisma rectangular</translation>
    </message>
    <message>
        <source>Surface Area Triangular Prism</source>
        <translation>Área total de prisma triangular</translation>
    </message>
    <message>
        <source>Surface Area of Sphere</source>
        <translation>Área de la esfera</translation>
    </message>
    <message>
        <source>Surface Area of Cone</source>
        <translation>Área total del cono</translation>
    </message>
    <message>
        <source>Surface Area of Cylinder</source>
        <translation>Área total del cilindro</translation>
    </message>
    <message>
        <source>Perimeter Rectangles</source>
        <translation>Perímetro de rectángulos</translation>
    </message>
    <message>
        <source>Perimeter Squares</source>
        <translation>Perímetro de cuadrados</translation>
    </message>
    <message>
        <source>Perimeter Circles</source>
        <translation>Perímetro de círculos</translation>
    </message>
    <message>
        <source>Perimeter Triangles</source>
        <translation>Perímetro de triángulos</translation>
    </message>
    <message>
        <source>Perimeter Parallelograms</source>
        <translation>Perímetro de paralelogramos</translation>
    </message>
    <message>
        <source>Volume Spheres</source>
        <translation>Volumen de esferas</translation>
    </message>
    <message>
        <source>Volume Cylinders</source>
        <translation>Volumen de cilindros</translation>
    </message>
    <message>
        <source>Volume Triangular Prism</source>
        <translation>Volumen de prisma triangular</translation>
    </message>
    <message>
        <source>Volume Rectangular Prisms</source>
        <translation>Volumen de prismas rectangulares</translation>
    </message>
    <message>
        <source>Volume Triangular Pyramid</source>
        <translation>Volumen de pirámide triangular</translation>
    </message>
    <message>
        <source>Volume Rectangular Pyramid</source>
        <translation>Volumen de pirámide rectangular</translation>
    </message>
    <message>
        <source>Volume Square Pyramid</source>
        <translation>Volumen de pirámide cuadrada</translation>
    </message>
    <message>
        <source>Volume Cone</source>
        <translation>Volumen del cono</translation>
    </message>
    <message>
        <source>2D Shapes</source>
        <translation>Figuras planas</translation>
    </message>
    <message>
        <source>Basic Lines and Angles</source>
        <translation>Rectas y ángulos básicos</translation>
    </message>
    <message>
        <source>Advanced Lines and Angles</source>
        <translation>Rectas y ángulos avanzados</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Metric Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Metric Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Metric Volume</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Decimals to percent</source>
        <translation>Decimal a porcentaje</translation>
    </message>
    <message>
        <source>Fractions to percent</source>
        <translation>Fracción a porcentaje</translation>
    </message>
    <message>
        <source>Percent of a number</source>
        <translation>Porcentaje de un número</translation>
    </message>
    <message>
        <source>Percent to decimal</source>
        <translation>Porcentaje a decimal</translation>
    </message>
    <message>
        <source>Percent to fractions</source>
        <translation>Porcentaje a fracción</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Todos los temas</translation>
    </message>
    <message>
        <source>%1$s %2$s</source>
        <extracomment>A kind of question with its topic, as &quot;Fraction Addition&quot;: first the topic (%1$s), then the kind (%2$s).</extracomment>
        <translation>%1$s: %2$s</translation>
    </message>
    <message>
        <source>No checked questions yet for this student.</source>
        <translation>Este alumno todavía no ha comprobado ninguna pregunta.</translation>
    </message>
    <message>
        <source> The history file could not be read.</source>
        <translation> No se pudo leer el archivo del historial.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exportar el progreso</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>No questions yet</source>
        <translation>Todavía no hay preguntas</translation>
    </message>
    <message>
        <source>The chart has no weeks yet.</source>
        <translation>El gráfico todavía no tiene semanas.</translation>
    </message>
    <message>
        <source>Right at the first try, per week:</source>
        <translation>Acertadas a la primera, por semana:</translation>
    </message>
    <message>
        <source>W%ld</source>
        <extracomment>Under a bar of the chart: the week of the year, short.</extracomment>
        <translation>S%ld</translation>
    </message>
    <message>
        <source> week %ld of %ld, %ld percent of %ld%s</source>
        <extracomment>What a screen reader says of one bar: the week, its year, the share and the number of questions. One of these follows another after &quot;;&quot;, the last ends with &quot;.&quot;.</extracomment>
        <translation> semana %ld de %ld, %ld por ciento de %ld%s</translation>
    </message>
    <message numerus="yes">
        <source>%n questions, %ld right at the first try (%ld%%).</source>
        <translation>
            <numerusform>%n pregunta, %ld bien a la primera (%ld&#xa0;%%).</numerusform>
            <numerusform>%n preguntas, %ld bien a la primera (%ld&#xa0;%%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n damaged lines of the history were skipped.</source>
        <translation>
            <numerusform> Se saltó %n línea dañada del historial.</numerusform>
            <numerusform> Se saltaron %n líneas dañadas del historial.</numerusform>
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
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>A la primera</translation>
    </message>
    <message>
        <source>After retry</source>
        <translation>En otro intento</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostradas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltadas</translation>
    </message>
    <message>
        <source>Average seconds</source>
        <translation>Segundos de media</translation>
    </message>
    <message numerus="yes">
        <source>%s: %n damaged lines skipped</source>
        <translation>
            <numerusform>%s: %n línea dañada omitida</numerusform>
            <numerusform>%s: %n líneas dañadas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>%s: a history file could not be read</source>
        <translation>%s: no se pudo leer un archivo de historial</translation>
    </message>
    <message>
        <source>usage: quizzle-report FOLDER [--csv FILE] [--lang LL]
  prints one line per student and topic of the histories in FOLDER;
  --csv writes them to FILE, with English names, for a spreadsheet
</source>
        <translation>uso: quizzle-report CARPETA [--csv ARCHIVO] [--lang IDIOMA]
  muestra una línea por alumno y tema de los historiales de la CARPETA;
  --csv las guarda en ARCHIVO, con nombres en inglés, para una hoja de cálculo
</translation>
    </message>
    <message>
        <source>%s is not a folder</source>
        <translation>%s no es una carpeta</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <translation>no se puede escribir %s</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>the square root of</source>
        <translation>la raíz cuadrada de</translation>
    </message>
    <message>
        <source>the cube root of</source>
        <translation>la raíz cúbica de</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>elevado a %1</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>kilómetro</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilómetros</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilómetro cuadrado</translation>
    </message>
    <message>
        <source>square kilometres</source>
        <translation>kilómetros cuadrados</translation>
    </message>
    <message>
        <source>hectometre</source>
        <translation>hectómetro</translation>
    </message>
    <message>
        <source>hectometres</source>
        <translation>hectómetros</translation>
    </message>
    <message>
        <source>square hectometre</source>
        <translation>hectómetro cuadrado</translation>
    </message>
    <message>
        <source>square hectometres</source>
        <translation>hectómetros cuadrados</translation>
    </message>
    <message>
        <source>decametre</source>
        <translation>decámetro</translation>
    </message>
    <message>
        <source>decametres</source>
        <translation>decámetros</translation>
    </message>
    <message>
        <source>square decametre</source>
        <translation>decámetro cuadrado</translation>
    </message>
    <message>
        <source>square decametres</source>
        <translation>decámetros cuadrados</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metro cuadrado</translation>
    </message>
    <message>
        <source>square metres</source>
        <translation>metros cuadrados</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>decímetro</translation>
    </message>
    <message>
        <source>decimetres</source>
        <translation>decímetros</translation>
    </message>
    <message>
        <source>square decimetre</source>
        <translation>decímetro cuadrado</translation>
    </message>
    <message>
        <source>square decimetres</source>
        <translation>decímetros cuadrados</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>square centimetre</source>
        <translation>centímetro cuadrado</translation>
    </message>
    <message>
        <source>square centimetres</source>
        <translation>centímetros cuadrados</translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>milímetro</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milímetro cuadrado</translation>
    </message>
    <message>
        <source>square millimetres</source>
        <translation>milímetros cuadrados</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramo</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hectogramo</translation>
    </message>
    <message>
        <source>hectograms</source>
        <translation>hectogramos</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>decagramo</translation>
    </message>
    <message>
        <source>decagrams</source>
        <translation>decagramos</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramo</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>decigramo</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>decigramos</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigramo</translation>
    </message>
    <message>
        <source>centigrams</source>
        <translation>centigramos</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>miligramo</translation>
    </message>
    <message>
        <source>milligrams</source>
        <translation>miligramos</translation>
    </message>
    <message>
        <source>kilolitre</source>
        <translation>kilolitro</translation>
    </message>
    <message>
        <source>kilolitres</source>
        <translation>kilolitros</translation>
    </message>
    <message>
        <source>hectolitre</source>
        <translation>hectolitro</translation>
    </message>
    <message>
        <source>hectolitres</source>
        <translation>hectolitros</translation>
    </message>
    <message>
        <source>decalitre</source>
        <translation>decalitro</translation>
    </message>
    <message>
        <source>decalitres</source>
        <translation>decalitros</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litro</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>decilitre</source>
        <translation>decilitro</translation>
    </message>
    <message>
        <source>decilitres</source>
        <translation>decilitros</translation>
    </message>
    <message>
        <source>centilitre</source>
        <translation>centilitro</translation>
    </message>
    <message>
        <source>centilitres</source>
        <translation>centilitros</translation>
    </message>
    <message>
        <source>millilitre</source>
        <translation>mililitro</translation>
    </message>
    <message>
        <source>millilitres</source>
        <translation>mililitros</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>what</source>
        <translation>cuánto</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>es menor que</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>es mayor que</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>to the power</source>
        <translation>elevado a</translation>
    </message>
    <message>
        <source>over</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un medio</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>remainder %1</source>
        <translation>resto %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido entre %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Respuesta: </translation>
    </message>
    <message>
        <source>Explanation: </source>
        <translation>Explicación: </translation>
    </message>
    <message>
        <source>the %1 root of</source>
        <extracomment>A root whose index is an ordinal number (%1), as in &quot;the 4th root of&quot;.</extracomment>
        <translation>la raíz de índice %1 de</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quizzle Help</source>
        <translation>Ayuda de Quizzle</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the Save as dialog.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>New Student</source>
        <translation>Alumno nuevo</translation>
    </message>
    <message>
        <source>~Save</source>
        <translation>~Guardar</translation>
    </message>
    <message>
        <source>~Discard</source>
        <translation>~Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>~Replace</source>
        <translation>~Reemplazar</translation>
    </message>
    <message>
        <source>Quizzle profiles</source>
        <translation>Perfiles de Quizzle</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
    </message>
</context>
<context>
    <name>Student Profile</name>
    <message>
        <source>~OK</source>
        <translation>~Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Ayuda general</translation>
    </message>
    <message>
        <source>Student Profile</source>
        <translation>Perfil del alumno</translation>
    </message>
</context>
<context>
    <name>TwoDimensionalShapes</name>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>It is a Circle.</source>
        <translation>Es un círculo.</translation>
    </message>
    <message>
        <source>A CIRCLE is a plane geometric figure with all</source>
        <translation>Un CÍRCULO es una figura plana cuyo borde tiene todos</translation>
    </message>
    <message>
        <source>its points the same distance from its center.</source>
        <translation>sus puntos a la misma distancia del centro.</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>It is a Square.</source>
        <translation>Es un cuadrado.</translation>
    </message>
    <message>
        <source>A SQUARE is a quadrilateral with four right</source>
        <translation>Un CUADRADO es un cuadrilátero con cuatro ángulos</translation>
    </message>
    <message>
        <source>angles and four sides the same length.</source>
        <translation>rectos y cuatro lados iguales.</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>It is a Rectangle.</source>
        <translation>Es un rectángulo.</translation>
    </message>
    <message>
        <source>A RECTANGLE is a quadrilateral with</source>
        <translation>Un RECTÁNGULO es un cuadrilátero con</translation>
    </message>
    <message>
        <source>four right angles.</source>
        <translation>cuatro ángulos rectos.</translation>
    </message>
    <message>
        <source>parallelogram</source>
        <translation>paralelogramo</translation>
    </message>
    <message>
        <source>It is a Parallelogram.</source>
        <translation>Es un paralelogramo.</translation>
    </message>
    <message>
        <source>A PARALLELOGRAM is a quadrilateral with</source>
        <translation>Un PARALELOGRAMO es un cuadrilátero con</translation>
    </message>
    <message>
        <source>two pairs of parallel sides.</source>
        <translation>dos pares de lados paralelos.</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>It is a Triangle.</source>
        <translation>Es un triángulo.</translation>
    </message>
    <message>
        <source>A TRIANGLE is a three sided polygon.</source>
        <translation>Un TRIÁNGULO es un polígono de tres lados.</translation>
    </message>
    <message>
        <source>trapezoid</source>
        <translation>trapecio</translation>
    </message>
    <message>
        <source>It is a Trapezoid.</source>
        <translation>Es un trapecio.</translation>
    </message>
    <message>
        <source>A TRAPEZOID is a quadrilateral with</source>
        <translation>Un TRAPECIO es un cuadrilátero con</translation>
    </message>
    <message>
        <source>only one pair of parallel sides.</source>
        <translation>un solo par de lados paralelos.</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>pentágono</translation>
    </message>
    <message>
        <source>It is a Pentagon.</source>
        <translation>Es un pentágono.</translation>
    </message>
    <message>
        <source>A PENTAGON is a polygon with 5 sides.</source>
        <translation>Un PENTÁGONO es un polígono de 5 lados.</translation>
    </message>
    <message>
        <source>This is a REGULAR polygon.</source>
        <translation>Este es un polígono REGULAR.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <source>It is a Hexagon.</source>
        <translation>Es un hexágono.</translation>
    </message>
    <message>
        <source>A HEXAGON is a polygon with 6 sides.</source>
        <translation>Un HEXÁGONO es un polígono de 6 lados.</translation>
    </message>
    <message>
        <source>heptagon</source>
        <translation>heptágono</translation>
    </message>
    <message>
        <source>It is a Heptagon.</source>
        <translation>Es un heptágono.</translation>
    </message>
    <message>
        <source>A HEPTAGON is a polygon with 7 sides.</source>
        <translation>Un HEPTÁGONO es un polígono de 7 lados.</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octógono</translation>
    </message>
    <message>
        <source>It is an Octagon.</source>
        <translation>Es un octógono.</translation>
    </message>
    <message>
        <source>AN OCTAGON is a polygon with 8 sides.</source>
        <translation>Un OCTÓGONO es un polígono de 8 lados.</translation>
    </message>
    <message>
        <source>nonagon</source>
        <translation>eneágono</translation>
    </message>
    <message>
        <source>It is a Nonagon.</source>
        <translation>Es un eneágono.</translation>
    </message>
    <message>
        <source>A NONAGON is a polygon with 9 sides.</source>
        <translation>Un ENEÁGONO es un polígono de 9 lados.</translation>
    </message>
    <message>
        <source>decagon</source>
        <translation>decágono</translation>
    </message>
    <message>
        <source>It is a Decagon.</source>
        <translation>Es un decágono.</translation>
    </message>
    <message>
        <source>A DECAGON is a polygon with 10 sides.</source>
        <translation>Un DECÁGONO es un polígono de 10 lados.</translation>
    </message>
    <message>
        <source>rhombus</source>
        <translation>rombo</translation>
    </message>
    <message>
        <source>It is a Rhombus.</source>
        <translation>Es un rombo.</translation>
    </message>
    <message>
        <source>A RHOMBUS is a quadrilateral with</source>
        <translation>Un ROMBO es un cuadrilátero con</translation>
    </message>
    <message>
        <source>all sides the same length and</source>
        <translation>todos los lados iguales y</translation>
    </message>
    <message>
        <source>opposite sides are parallel.</source>
        <translation>los lados opuestos paralelos.</translation>
    </message>
    <message>
        <source>a round closed curve, every point of it the same distance from its centre</source>
        <translation>una línea curva cerrada y redonda, con todos sus puntos a la misma distancia del centro</translation>
    </message>
    <message>
        <source>a closed figure with 4 equal sides and 4 right angles</source>
        <translation>una figura cerrada con 4 lados iguales y 4 ángulos rectos</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides and 4 right angles, two sides longer than the other two</source>
        <translation>una figura cerrada con 4 lados y 4 ángulos rectos, con dos lados más largos que los otros dos</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides, each side parallel to the side opposite it, and no right angles</source>
        <translation>una figura cerrada con 4 lados, cada lado paralelo al de enfrente, y sin ángulos rectos</translation>
    </message>
    <message>
        <source>a closed figure with 3 straight sides</source>
        <translation>una figura cerrada con 3 lados rectos</translation>
    </message>
    <message>
        <source>a closed figure with 4 sides, only two of them parallel</source>
        <translation>una figura cerrada con 4 lados, de los que solo dos son paralelos</translation>
    </message>
    <message>
        <source>a closed figure with 5 equal sides and 5 equal angles</source>
        <translation>una figura cerrada con 5 lados iguales y 5 ángulos iguales</translation>
    </message>
    <message>
        <source>a closed figure with 6 equal sides and 6 equal angles</source>
        <translation>una figura cerrada con 6 lados iguales y 6 ángulos iguales</translation>
    </message>
    <message>
        <source>a closed figure with 7 equal sides and 7 equal angles</source>
        <translation>una figura cerrada con 7 lados iguales y 7 ángulos iguales</translation>
    </message>
    <message>
        <source>a closed figure with 8 equal sides and 8 equal angles</source>
        <translation>una figura cerrada con 8 lados iguales y 8 ángulos iguales</translation>
    </message>
    <message>
        <source>a closed figure with 9 equal sides and 9 equal angles</source>
        <translation>una figura cerrada con 9 lados iguales y 9 ángulos iguales</translation>
    </message>
    <message>
        <source>a closed figure with 10 equal sides and 10 equal angles</source>
        <translation>una figura cerrada con 10 lados iguales y 10 ángulos iguales</translation>
    </message>
    <message>
        <source>a closed figure with 4 equal sides, each side parallel to the side opposite it, and no right angles</source>
        <translation>una figura cerrada con 4 lados iguales, cada lado paralelo al de enfrente, y sin ángulos rectos</translation>
    </message>
    <message>
        <source>What is the name of this shape?</source>
        <translation>¿Cómo se llama esta figura?</translation>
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
        <translation>kilómetro</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>kilómetros</translation>
    </message>
    <message>
        <source>%s square kilometers</source>
        <translation>%s kilómetros cuadrados</translation>
    </message>
    <message>
        <source>hm</source>
        <translation>hm</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>hectómetro</translation>
    </message>
    <message>
        <source>hectometers</source>
        <translation>hectómetros</translation>
    </message>
    <message>
        <source>%s square hectometers</source>
        <translation>%s hectómetros cuadrados</translation>
    </message>
    <message>
        <source>dam</source>
        <translation>dam</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>decámetro</translation>
    </message>
    <message>
        <source>decameters</source>
        <translation>decámetros</translation>
    </message>
    <message>
        <source>%s square decameters</source>
        <translation>%s decámetros cuadrados</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>%s square meters</source>
        <translation>%s metros cuadrados</translation>
    </message>
    <message>
        <source>dm</source>
        <translation>dm</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>decímetro</translation>
    </message>
    <message>
        <source>decimeters</source>
        <translation>decímetros</translation>
    </message>
    <message>
        <source>%s square decimeters</source>
        <translation>%s decímetros cuadrados</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>%s square centimeters</source>
        <translation>%s centímetros cuadrados</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The English table spells it with one &quot;l&quot;; write the unit as your schools do.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>milímetro</translation>
    </message>
    <message>
        <source>milimeters</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>%s square milimeters</source>
        <translation>%s milímetros cuadrados</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramo</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>hg</source>
        <translation>hg</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hectogramo</translation>
    </message>
    <message>
        <source>hectograms</source>
        <translation>hectogramos</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>decagramo</translation>
    </message>
    <message>
        <source>decagrams</source>
        <translation>decagramos</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramo</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>dg</source>
        <translation>dg</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>decigramo</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>decigramos</translation>
    </message>
    <message>
        <source>cg</source>
        <translation>cg</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigramo</translation>
    </message>
    <message>
        <source>centigrams</source>
        <translation>centigramos</translation>
    </message>
    <message>
        <source>mg</source>
        <translation>mg</translation>
    </message>
    <message>
        <source>miligram</source>
        <translation>miligramo</translation>
    </message>
    <message>
        <source>miligrams</source>
        <translation>miligramos</translation>
    </message>
    <message>
        <source>kL</source>
        <translation>kL</translation>
    </message>
    <message>
        <source>kiloLiter</source>
        <translation>kilolitro</translation>
    </message>
    <message>
        <source>kiloLiters</source>
        <translation>kilolitros</translation>
    </message>
    <message>
        <source>hL</source>
        <translation>hL</translation>
    </message>
    <message>
        <source>hectoLiter</source>
        <translation>hectolitro</translation>
    </message>
    <message>
        <source>hectoLiters</source>
        <translation>hectolitros</translation>
    </message>
    <message>
        <source>daL</source>
        <translation>daL</translation>
    </message>
    <message>
        <source>decaLiter</source>
        <translation>decalitro</translation>
    </message>
    <message>
        <source>decaLiters</source>
        <translation>decalitros</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>litro</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>dL</source>
        <translation>dL</translation>
    </message>
    <message>
        <source>deciLiter</source>
        <translation>decilitro</translation>
    </message>
    <message>
        <source>deciLiters</source>
        <translation>decilitros</translation>
    </message>
    <message>
        <source>cL</source>
        <translation>cL</translation>
    </message>
    <message>
        <source>centiLiter</source>
        <translation>centilitro</translation>
    </message>
    <message>
        <source>centiLiters</source>
        <translation>centilitros</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>miliLiter</source>
        <translation>mililitro</translation>
    </message>
    <message>
        <source>miliLiters</source>
        <translation>mililitros</translation>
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
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back to the panel before (Alt+Left)</source>
        <translation>Volver a la página anterior (Alt+Flecha izquierda)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Help panel</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Find in the index</source>
        <translation>Buscar en el índice</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Escribe una palabra para buscarla</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>~Questions (1-60)</source>
        <translation>~Preguntas (1-60)</translation>
    </message>
    <message>
        <source>~Title</source>
        <translation>~Título</translation>
    </message>
    <message>
        <source>~Seed (blank: random)</source>
        <translation>~Semilla (vacía: al azar)</translation>
    </message>
    <message>
        <source>~Answer key</source>
        <translation>Sol~ucionario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Ficha de ejercicios</translation>
    </message>
    <message>
        <source>%s - Answer Key</source>
        <translation>%s - Solucionario</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Seed %lu</source>
        <translation>Semilla %lu</translation>
    </message>
    <message>
        <source>Key, page %ld of %ld</source>
        <translation>Solucionario, página %ld de %ld</translation>
    </message>
    <message>
        <source>Page %ld of %ld</source>
        <translation>Página %ld de %ld</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%d %s %d</source>
        <extracomment>The date on a worksheet: the day, the month&apos;s name, the year.</extracomment>
        <translation>%d de %s de %d</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Guardar la ficha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Zingers</name>
    <message>
        <source>(%d + %d) x (%d - %d)=</source>
        <translation>(%d + %d) x (%d - %d)=</translation>
    </message>
    <message>
        <source>A) 0     B) 1    C) %d    D) %d</source>
        <translation>A) 0     B) 1    C) %d    D) %d</translation>
    </message>
    <message>
        <source>When (%d + %d + %d + 2) is divided by 5, the remainder is</source>
        <translation>Al dividir (%d + %d + %d + 2) entre 5, el resto es</translation>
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
        <translation>Si un número par se multiplica por 5,</translation>
    </message>
    <message>
        <source>the ones&apos; digit of the product is</source>
        <translation>la cifra de las unidades del producto es</translation>
    </message>
    <message>
        <source>A) 0     B) 1    C) 2   D) 5</source>
        <translation>A) 0     B) 1    C) 2   D) 5</translation>
    </message>
    <message>
        <source>What is the product of the number of days in a week</source>
        <translation>¿Cuál es el producto del número de días de una semana</translation>
    </message>
    <message>
        <source>and the number of months in a year?</source>
        <translation>por el número de meses de un año?</translation>
    </message>
    <message>
        <source>A) 5     B) 19    C) 60   D)84</source>
        <translation>A) 5     B) 19    C) 60   D)84</translation>
    </message>
    <message>
        <source>Find the missing number: 400 - 100 = ? - 50</source>
        <translation>Busca el número que falta: 400 - 100 = ? - 50</translation>
    </message>
    <message>
        <source>A) 350     B) 300    C) 200   D) 150</source>
        <translation>A) 350     B) 300    C) 200   D) 150</translation>
    </message>
    <message>
        <source>The sum of 5 nickels and 5 quarters</source>
        <extracomment>Nickels (5 cents), quarters (25 cents) and dimes (10 cents) are coins of the United States; use coins of your country&apos;s money with the same values, or keep these and their values.</extracomment>
        <translation>¿Cuántas monedas de 20 céntimos valen lo mismo que</translation>
    </message>
    <message>
        <source>has the same value as?</source>
        <translation>5 monedas de 10 céntimos y 5 de 50 céntimos?</translation>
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
        <translation>¿Cuál de estos números tiene</translation>
    </message>
    <message>
        <source>whole number divisors?</source>
        <translation>MÁS divisores?</translation>
    </message>
    <message>
        <source>A) 16     B) 34    C) 85   D) 121</source>
        <translation>A) 16     B) 34    C) 85   D) 121</translation>
    </message>
    <message>
        <source>I multiplied my age by 4, added 20, divided by 2, and then</source>
        <translation>Multipliqué mi edad por 4, sumé 20, dividí entre 2 y luego</translation>
    </message>
    <message>
        <source>subtracted twice my age. What number did I finally get?</source>
        <translation>resté el doble de mi edad. ¿Qué número me salió al final?</translation>
    </message>
    <message>
        <source>A) 0     B) 5    C) 10   D) 20</source>
        <translation>A) 0     B) 5    C) 10   D) 20</translation>
    </message>
    <message>
        <source>Of the following, which CANNOT be the number of points in</source>
        <translation>De estos números, ¿cuál NO PUEDE ser el número de puntos que</translation>
    </message>
    <message>
        <source>which a line can intersect(cross or touch) a circle?</source>
        <translation>tienen en común una recta y una circunferencia (se cruzan o se tocan)?</translation>
    </message>
    <message>
        <source>A) 3     B) 2    C) 1   D) 0</source>
        <translation>A) 3     B) 2    C) 1   D) 0</translation>
    </message>
    <message>
        <source>The average of eight 8&apos;s is</source>
        <translation>La media de ocho ochos es</translation>
    </message>
    <message>
        <source>A) 1     B) 8    C) 64   D) 88</source>
        <translation>A) 1     B) 8    C) 64   D) 88</translation>
    </message>
    <message>
        <source>In a leap year, the %s day of the year will be March the ?</source>
        <extracomment>%s is an ordinal number (&quot;69th&quot;); the choices are the days of March.</extracomment>
        <translation>En un año bisiesto, el día %s del año será el ? de marzo</translation>
    </message>
    <message>
        <source>A) 9th     B) 10th    C) 11th   D) 12th</source>
        <translation>A) 9     B) 10    C) 11   D) 12</translation>
    </message>
    <message>
        <source>Ten-million divided by ten-thousand equals</source>
        <translation>Diez millones entre diez mil es igual a</translation>
    </message>
    <message>
        <source>A) 10     B) 100    C) 1000   D) 10000</source>
        <translation>A) 10     B) 100    C) 1000   D) 10000</translation>
    </message>
    <message>
        <source>The time 475 minutes after 1:00pm is </source>
        <extracomment>Write the times as your schools do (19:55 for 7:55pm), keeping the letter of the right one.</extracomment>
        <translation>475 minutos después de las 13:00 son las </translation>
    </message>
    <message>
        <source>A) 7:55pm     B) 8:45pm    C) 8:55pm   D) 9:55pm</source>
        <translation>A) 19:55     B) 20:45    C) 20:55   D) 21:55</translation>
    </message>
    <message>
        <source>Ann makes 5 out of every 6 shots she tries when she plays</source>
        <translation>Cuando juega al baloncesto, Ana encesta 5 de cada 6 tiros</translation>
    </message>
    <message>
        <source>basketball.  Out of 30 shots Ann tries, she will make ? shots.</source>
        <translation>que lanza.  Si lanza 30 tiros, ¿cuántos encestará?</translation>
    </message>
    <message>
        <source>A) 20   B) 24    C) 25   D) 29</source>
        <translation>A) 20   B) 24    C) 25   D) 29</translation>
    </message>
    <message>
        <source>Mark is twice his sisters&apos;s age, and she is now 6.  If their</source>
        <translation>Marcos tiene el doble de años que su hermana, que tiene 6.  Su</translation>
    </message>
    <message>
        <source>mother&apos;s age is twice the sum of their ages, how old is their mother?</source>
        <translation>madre tiene el doble de la suma de sus edades. ¿Qué edad tiene la madre?</translation>
    </message>
    <message>
        <source>A) 18   B) 24    C) 32   D) 36</source>
        <translation>A) 18   B) 24    C) 32   D) 36</translation>
    </message>
    <message>
        <source>Which of the following products is equal to 1 million?</source>
        <translation>¿Cuál de estos productos es igual a 1 millón?</translation>
    </message>
    <message>
        <source>A) 10x10   B) 100x100    C) 1000x100   D) 1000x1000</source>
        <translation>A) 10x10   B) 100x100    C) 1000x100   D) 1000x1000</translation>
    </message>
    <message>
        <source>Which of the following is not a factor of %d?</source>
        <translation>¿Cuál de estos números no es divisor de %d?</translation>
    </message>
    <message>
        <source>A) %d   B) %d    C) %d   D) %d</source>
        <translation>A) %d   B) %d    C) %d   D) %d</translation>
    </message>
    <message>
        <source>If 10%% of 10%% of a certain number is 2, this certain number is?</source>
        <translation>Si el 10&#xa0;%% del 10&#xa0;%% de un número es 2, ¿cuál es ese número?</translation>
    </message>
    <message>
        <source>A) 20   B) 100    C) 120   D) 200</source>
        <translation>A) 20   B) 100    C) 120   D) 200</translation>
    </message>
    <message>
        <source>If the space shuttle circles the earth once every half-hour,</source>
        <translation>Si una nave espacial da una vuelta a la Tierra cada media hora,</translation>
    </message>
    <message>
        <source>then in 24 hours the shuttle will circle the earth __ times?</source>
        <translation>¿cuántas vueltas a la Tierra dará en 24 horas?</translation>
    </message>
    <message>
        <source>A) 48   B) 36    C) 24   D) 12</source>
        <translation>A) 48   B) 36    C) 24   D) 12</translation>
    </message>
    <message>
        <source>When 57999 is divided by 58, the quotient is __ and the</source>
        <translation>Al dividir 57999 entre 58, el cociente es __ y el</translation>
    </message>
    <message>
        <source>remainder is 57?</source>
        <translation>resto es 57.</translation>
    </message>
    <message>
        <source>A) 1   B) 9    C) 99   D) 999</source>
        <translation>A) 1   B) 9    C) 99   D) 999</translation>
    </message>
    <message>
        <source>The sum of two prime numbers between 20 and 30 is?</source>
        <translation>La suma de los dos números primos entre 20 y 30 es</translation>
    </message>
    <message>
        <source>A) 44   B) 50    C) 52   D) 54</source>
        <translation>A) 44   B) 50    C) 52   D) 54</translation>
    </message>
    <message>
        <source>A whole number greater than 20 and less than 2000. What</source>
        <translation>Un número entero mayor que 20 y menor que 2000. ¿Cuál es</translation>
    </message>
    <message>
        <source>is the smallest possible value of the sum of all its digits?</source>
        <translation>el menor valor posible de la suma de todas sus cifras?</translation>
    </message>
    <message>
        <source>A) 0   B) 1    C) 2   D) 3</source>
        <translation>A) 0   B) 1    C) 2   D) 3</translation>
    </message>
    <message>
        <source>If two different whole numbers are both less than 10, their</source>
        <translation>Si dos números enteros distintos son menores que 10,</translation>
    </message>
    <message>
        <source>product could equal?</source>
        <translation>¿cuánto puede ser su producto?</translation>
    </message>
    <message>
        <source>A) 0   B) 1    C) 100   D) 101</source>
        <translation>A) 0   B) 1    C) 100   D) 101</translation>
    </message>
    <message>
        <source>Which of the following numbers cannot be expressed as the</source>
        <translation>¿Cuál de estos números no se puede escribir como el</translation>
    </message>
    <message>
        <source>product of two consecutive whole numbers?</source>
        <translation>producto de dos números enteros consecutivos?</translation>
    </message>
    <message>
        <source>A) 0   B) 2    C) 56   D) 63</source>
        <translation>A) 0   B) 2    C) 56   D) 63</translation>
    </message>
    <message>
        <source>What is the fewest number of squares, each with a perimeter</source>
        <translation>¿Cuántos cuadrados de perímetro 4, como mínimo, cubren</translation>
    </message>
    <message>
        <source>of 4, that would completely cover a square with sides of 4?</source>
        <translation>por completo un cuadrado de 4 de lado?</translation>
    </message>
    <message>
        <source>A) 1   B) 4    C) 8   D) 16</source>
        <translation>A) 1   B) 4    C) 8   D) 16</translation>
    </message>
    <message>
        <source>The sum of five different positive integers is 500. The largest</source>
        <translation>La suma de cinco enteros positivos distintos es 500. ¿Cuál es el</translation>
    </message>
    <message>
        <source>possible value for one of the integers is?</source>
        <translation>mayor valor posible de uno de ellos?</translation>
    </message>
    <message>
        <source>A) 102   B) 490    C) 494   D) 499</source>
        <translation>A) 102   B) 490    C) 494   D) 499</translation>
    </message>
    <message>
        <source>The average of 6 numbers is 12. Subtract 6 from one of these</source>
        <translation>La media de 6 números es 12. Si a uno de ellos le restas 6,</translation>
    </message>
    <message>
        <source>numbers. The six numbers would then have an average of?</source>
        <translation>¿cuál será entonces la media de los seis números?</translation>
    </message>
    <message>
        <source>A) 6   B) 10    C) 11   D) 12</source>
        <translation>A) 6   B) 10    C) 11   D) 12</translation>
    </message>
    <message>
        <source>The length of each side of a hexagon is a whole number. The</source>
        <translation>Cada lado de un hexágono mide un número entero. ¿Qué valor</translation>
    </message>
    <message>
        <source>perimeter of the hexagon cannot equal?</source>
        <translation>no puede tener el perímetro del hexágono?</translation>
    </message>
    <message>
        <source>A) 5   B) 1991    C) 1992   D) 1993</source>
        <translation>A) 5   B) 1991    C) 1992   D) 1993</translation>
    </message>
    <message>
        <source>If an odd number is multiplied by 5,</source>
        <translation>Si un número impar se multiplica por 5,</translation>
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
        <translation>La respuesta correcta es la %c.</translation>
    </message>
    <message>
        <source>%d - %d is zero.</source>
        <translation>%d - %d es cero.</translation>
    </message>
    <message>
        <source>Anything times zero is zero.</source>
        <translation>Cualquier número por cero es cero.</translation>
    </message>
    <message>
        <source>Therefore it is not necessary to calculate %d + %d.</source>
        <translation>Por eso no hace falta calcular %d + %d.</translation>
    </message>
</context>
</TS>
