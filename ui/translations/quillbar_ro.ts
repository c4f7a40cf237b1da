<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Despre Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Imagine cu un șarpe</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versiunea 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Conceput de:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, se deplasează în sus</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, se deplasează spre dreapta</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, se deplasează în jos</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, se deplasează spre stânga</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>pe tabla de joc: %1 și %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n iepure</numerusform>
            <numerusform>%n iepuri</numerusform>
            <numerusform>%n de iepuri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n craniu</numerusform>
            <numerusform>%n cranii</numerusform>
            <numerusform>%n de cranii</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Primul șarpe lipsește; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Capul primului șarpe: coloana %1, rândul %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, lungime %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, un joc cu șarpe pentru unul sau doi jucători.
Primul șarpe se conduce cu tastele săgeți, al doilea cu tastatura numerică.
Jocul citește Rabbit.bmp, Poison.bmp, eat.wav și ouch.wav din dosarul său de lucru.
Sunt acceptate și opțiunile proprii ale Qt (-platform, -style, -display și celelalte).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Afișează acest ajutor și iese.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Afișează versiunea și iese.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valoare</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument neașteptat „%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: niciun controler de joc (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1: lipsește o funcție</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Joc cu șarpe</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Condu un șarpe spre iepuri, singur, cu un prieten sau împotriva calculatorului</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>șarpe;snake;arcade;doi jucători;labirint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Record nou</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeu</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Felicitări, record nou</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Record nou</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Felicitări!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Record nou</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instrucțiuni pentru Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Generalități  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Condu șarpele spre hrană ca</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>să crească. Direcția o schimbi cu</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tastele „sus”, „jos”, „dreapta” și</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„stânga”. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Evită otrava, labirinturile,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>coada propriului șarpe și coada</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>șarpelui celuilalt jucător.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirinturi  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Poți alege dintre 5 labirinturi </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>diferite. Labirinturile apar pe</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ecran în culoarea albastră.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Dacă atingi orice parte a</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirintului, pierzi jocul.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistici  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Scorul fiecărui jucător depinde</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de nivelul jocului și de lungimea</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>șarpelui. Cu cât nivelul e mai mare,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>cu atât jucătorul primește mai multe </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>puncte pentru fiecare îmbucătură </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mâncată.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Dacă scorul obținut de jucător </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>depășește vechiul scor maxim,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>noul record apare în câmpul</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Scor maxim”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Comenzile jucătorului 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jucătorul 2 își conduce șarpele</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>cu mouse-ul și cu butoanele din</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panoul „Comenzile jucătorului 2”. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Dacă are tastatură numerică, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>o poate folosi și pe ea: „2” duce </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>în jos, „4” la stânga, „6” la dreapta </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>și „8” în sus.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Contra calculatorului  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Poți juca împotriva unui</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>calculator slab sau a unuia puternic.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Alegi această opțiune în panoul</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Start”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opțiuni  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Nivelul jocului îl alegi mutând </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>cursorul glisorului din panoul </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Opțiuni”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Cu cât nivelul e mai mare,</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>cu atât e mai multă otravă și mai </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>puțină hrană.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar de Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabla de joc</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Jucătorul 1: „Joc terminat!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Jucătorul 2: „Joc terminat!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Calculatorul: „Joc terminat!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opțiuni  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Alege nivelul (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirinturi  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cutie</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blocadă</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Răsucit</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirală</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Nivelul jocului</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>De la 1 la 10: un nivel mai mare aduce mai multă otravă și mai puțină hrană, dar mai multe puncte pentru fiecare segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Numărul nivelului</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Pornește jocul</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pune jocul pe pauză sau îl reia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Avansează jocul cu un pas</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 jucător</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jucători</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Calculator puternic</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Calculator slab</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistici  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lung.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Scor:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Jucătorul 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Jucătorul 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Scor maxim:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Timp:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/Calculatorul</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Comenzile jucătorului 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Jucătorul 2: sus</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Jucătorul 2: jos</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Jucătorul 2: dreapta</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Jucătorul 2: stânga</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lungimea șarpelui primului jucător</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Scorul primului jucător</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lungimea șarpelui celui de-al doilea jucător</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Șarpele celui de-al doilea jucător sau al calculatorului</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Scorul celui de-al doilea jucător</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Al doilea jucător sau calculatorul</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Scor maxim</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Cel mai bun scor de la pornirea programului</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Timpul primului jucător</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Pașii făcuți de primul șarpe</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Timpul celui de-al doilea jucător</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Pașii făcuți de șarpele celui de-al doilea jucător sau al calculatorului</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legendă  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Hrană</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Otravă</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Șarpele jucătorului 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>calculatorului</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Șarpele jucătorului 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Iepure: hrană</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Cap de mort: otravă</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Oliv: șarpele celui de-al doilea jucător sau al calculatorului</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Bleumarin: labirint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verde: șarpele primului jucător</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Taste de direcție</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Săgețile conduc primul șarpe, tastele 8, 6, 2 și 4 ale tastaturii numerice pe al doilea</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucțiuni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuă</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Joc cu șarpe pentru unul sau doi jucători la același calculator</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Condu un șarpe pe o tablă fără margini: crește pentru fiecare iepure mâncat, se scurtează pentru fiecare craniu și iese din joc când se lovește de un zid, de propriul corp sau de celălalt șarpe.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Joacă singur cu tastele săgeți sau cu un prieten care folosește tastatura numerică</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Joacă împotriva unui șarpe al calculatorului, puternic sau slab</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinci labirinturi și zece niveluri</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lungimea, scorul și numărul de pași pentru ambii șerpi și cel mai bun scor de la pornirea programului</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>fișierul s-a terminat în timpul citirii</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>lipsește semnătura de bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>o dimensiune a antetului diferită de 12, 40, 108 sau 124 de octeți</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>fișierul se termină în interiorul antetului</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>un număr de planuri diferit de 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>un număr de biți diferit de 1, 4, 8, 16, 24 sau 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>o compresie necunoscută pentru numărul său de biți</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>o lățime sau o înălțime în afara intervalului de la 1 la 4096 de pixeli</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>o imagine RLE stocată de sus în jos</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>o imagine RLE mai mare de 1024 x 1024 de pixeli</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>mai multe culori decât permite numărul său de biți</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixeli care încep în interiorul antetelor sau al tabelei de culori</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixeli care încep după sfârșitul fișierului</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>un flux RLE care începe după limita de citire</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>fișierul se termină înainte de ultimul rând</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>fișierul se termină în interiorul tabelei de culori</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>o secvență RLE care depășește sfârșitul rândului</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>un rând RLE dincolo de marginea de sus a imaginii</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>un flux RLE întrerupt în mijlocul unui salt</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>un salt RLE în afara imaginii</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>un flux RLE întrerupt în mijlocul unei secvențe</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>un flux RLE fără marcajul de sfârșit</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>decodorul Qt nu a citit-o</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>decodorul Qt a citit altă dimensiune</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>nu este un bitmap pe care jocul îl poate afișa: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nu se poate citi: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nu a fost citit: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nu se poate deschide: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nu se poate deschide fișierul %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Imaginea bitmap nu este validă</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizare: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opțiuni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opțiuni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opțiune necunoscută „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opțiuni necunoscute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Lipsește valoarea după „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valoare neașteptată după „%1”.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>nicio eroare</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>un fișier obișnuit de dimensiune necunoscută</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>un dosar, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>un FIFO, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispozitiv de tip caracter, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispozitiv de tip bloc, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>un bloc „fmt ” mai scurt de 16 octeți</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>nu este PCM (cod de format diferit de 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>eșantioanele nu au 16 biți</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>numărul de canale nu este 1 sau 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>o frecvență de eșantionare în afara intervalului de la 8000 la 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>o dimensiune de bloc diferită de un cadru</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>lipsește antetul RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>un bloc „fmt ” după sfârșitul fișierului</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>un bloc „data” înaintea blocului „fmt ”</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>un bloc „data” după sfârșitul fișierului</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>niciun cadru întreg în blocul „data”</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>mai lung de 10 secunde</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>un bloc după sfârșitul fișierului</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>octetul de umplere al unui bloc după sfârșitul fișierului</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>lipsește blocul „data”</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nu se poate deschide: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>nu este redat: mai mare de %1 de octeți</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nu se poate citi: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>nu este un sunet pe care jocul îl poate reda: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: fără sunet (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: serverul de sunet nu răspunde; jocul se închide fără el</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0: lipsește o funcție</translation>
    </message>
</context>
</TS>
