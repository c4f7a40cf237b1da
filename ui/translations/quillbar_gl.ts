<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Sobre o Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Imaxe dunha serpe</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Deseñado por:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, móvese cara arriba</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, móvese cara á dereita</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, móvese cara abaixo</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, móvese cara á esquerda</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 e %2 no taboleiro.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n coello</numerusform>
            <numerusform>%n coellos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n caveira</numerusform>
            <numerusform>%n caveiras</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Sen primeira serpe; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Cabeza da primeira serpe na columna %1, fila %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, lonxitude %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, un xogo da serpe para un ou dous xogadores.
A primeira serpe guíase coas frechas do teclado e a segunda, co teclado numérico.
O xogo le Rabbit.bmp, Poison.bmp, eat.wav e ouch.wav do seu cartafol de traballo.
Tamén se aceptan as opcións propias de Qt (-platform, -style, -display e as demais).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta axuda e sae.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versión e sae.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: non hai mandos de xogo (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>a %1 fáltalle unha función</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Xogo da serpe</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Guía unha serpe ata os coellos, só, cun amigo ou contra o computador</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>serpe;cobra;snake;arcade;dous xogadores;labirinto;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Novo récord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Parabéns, novo récord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Novo récord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Novo récord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instrucións do Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Xeral  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Leva a serpe ata a comida</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>para que medre. Cambia de dirección</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>coas frechas arriba, abaixo, dereita e</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>esquerda. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Evita os velenos, os labirintos,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a cola da túa serpe e a cola da</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>serpe do outro xogador.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintos  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Podes escoller entre 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirintos diferentes. Os labirintos</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aparecen en azul na pantalla.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se tocas calquera parte do</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinto, perdes a partida.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Estatísticas  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>A puntuación de cada xogador</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>depende do nivel de xogo e da</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lonxitude da serpe. Canto máis alto</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sexa o nivel, máis puntos recibe o </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>xogador por cada bocado que come a </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>serpe.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se a puntuación do xogador </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>supera o récord anterior, o novo  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>récord aparece no campo</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Récord».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Controis do xogador 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>O xogador 2 guía a súa serpe</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>co rato e cos botóns do seu panel</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de control. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Tamén pode usar o teclado </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numérico, se o hai: «2» baixa, «4» </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vai á esquerda, «6» á dereita e «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sobe.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Contra o computador  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Podes xogar contra un</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>computador débil ou contra un forte.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Esta opción escóllese no panel</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Inicio».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opcións  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Escolle o nivel de xogo movendo </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>o control desprazable do panel </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Opcións».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Canto máis alto sexa o nivel, máis</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>veleno e menos comida hai no </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>taboleiro.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, de Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Taboleiro</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Xogador 1: «Eliminado!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Xogador 2: «Eliminado!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Computador: «Eliminado!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opcións  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Nivel de xogo (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintos  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Ningún</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Retorto</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Nivel de xogo</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Do 1 ao 10: canto máis alto é o nivel, máis veleno e menos comida hai, e máis puntos dá cada segmento</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Número de nivel</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Inicio  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Iniciar a partida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pon en pausa ou continúa a partida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Fai avanzar a partida un paso</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 xogador</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 xogadores</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Computador forte</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Computador débil</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Estatísticas  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lonx.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Serpe do xogador 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Serpe do xogador 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/do computador</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Controis do xogador 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Xogador 2: arriba</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Xogador 2: abaixo</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Xogador 2: dereita</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Xogador 2: esquerda</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lonxitude do primeiro xogador</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Puntuación do primeiro xogador</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lonxitude do segundo xogador</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>A serpe do segundo xogador ou do computador</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Puntuación do segundo xogador</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>O segundo xogador ou o computador</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>A mellor puntuación desde que se abriu o xogo</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tempo do primeiro xogador</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Pasos que deu a primeira serpe</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tempo do segundo xogador</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Pasos que deu a serpe do segundo xogador ou do computador</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Lenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Veleno</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Serpe do xogador 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>do computador</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Serpe do xogador 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Coello: comida</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Caveira: veleno</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Verde oliva: serpe do segundo xogador ou do computador</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Azul mariño: labirinto</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verde: serpe do primeiro xogador</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Teclas de dirección</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>As frechas guían a primeira serpe; as teclas 8, 6, 2 e 4 do teclado numérico, a segunda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Axuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucións</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Xogo da serpe para un ou dous xogadores no mesmo computador</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Guía unha serpe por un taboleiro sen bordos: medra con cada coello que come, encolle con cada caveira e queda eliminada cando choca cun muro, co seu propio corpo ou coa outra serpe.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Xoga só coas frechas, ou cun amigo no teclado numérico</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Xoga contra unha serpe do computador, forte ou débil</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinco labirintos e dez niveis</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lonxitude, puntuación e número de pasos das dúas serpes, e o récord da sesión</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>o ficheiro rematou mentres se lía</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>sen sinatura de mapa de bits</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>un tamaño de cabeceira distinto de 12, 40, 108 ou 124 bytes</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>o ficheiro remata dentro da cabeceira</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>un número de planos distinto de 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>un número de bits por píxel distinto de 1, 4, 8, 16, 24 ou 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>unha compresión descoñecida para ese número de bits</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>unha largura ou altura fóra do intervalo de 1 a 4096 píxeles</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>unha imaxe RLE gardada de arriba abaixo</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>unha imaxe RLE de máis de 1024 x 1024 píxeles</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>máis cores das que permite o seu número de bits</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>píxeles que comezan dentro das cabeceiras ou da táboa de cores</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>píxeles que comezan despois do final do ficheiro</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>un fluxo RLE que comeza despois do límite de lectura</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>o ficheiro remata antes da última fila</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>o ficheiro remata dentro da táboa de cores</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>unha serie RLE que pasa do final da súa fila</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>unha fila RLE que pasa da parte superior da imaxe</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>un fluxo RLE cortado nun salto</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>un salto RLE fóra da imaxe</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>un fluxo RLE cortado nunha serie</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>un fluxo RLE sen marca de final</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>o descodificador de Qt non o leu</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>o descodificador de Qt leu outro tamaño</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>non é un mapa de bits que o xogo poida mostrar: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>non se pode ler: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non se leu: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>non se pode abrir: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Non se pode abrir o ficheiro %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imaxe de mapa de bits non é válida</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcións]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcións:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción descoñecida: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opcións descoñecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor despois de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado despois de «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>ningún erro</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>un ficheiro normal de tamaño descoñecido</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>un cartafol, non un ficheiro normal</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>un FIFO, non un ficheiro normal</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispositivo de caracteres, non un ficheiro normal</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispositivo de bloques, non un ficheiro normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, non un ficheiro normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non é un ficheiro normal</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>un fragmento «fmt » de menos de 16 bytes</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>non é PCM (código de formato distinto de 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>non ten 16 bits por mostra</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>non ten 1 ou 2 canles</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>unha frecuencia de mostraxe fóra do intervalo de 8000 a 192000 tramas por segundo</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>un tamaño de bloque distinto dunha trama</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>sen cabeceira RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>un fragmento «fmt » despois do final do ficheiro</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>un fragmento «data» antes do fragmento «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>un fragmento «data» despois do final do ficheiro</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>ningunha trama completa no fragmento «data»</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>máis longo de 10 segundos</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>un fragmento despois do final do ficheiro</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>o byte de recheo dun fragmento despois do final do ficheiro</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>sen fragmento «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>non se pode abrir: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>non se reproduce: ocupa máis de %1 bytes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>non se pode ler: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>non é un son que o xogo poida reproducir: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: sen son (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: o servidor de son non responde; o programa remata sen agardar por el</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>a libpulse.so.0 fáltalle unha función</translation>
    </message>
</context>
</TS>
