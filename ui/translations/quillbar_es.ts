<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Acerca de Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Imagen de una serpiente</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Diseñado por:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, hacia arriba</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, hacia la derecha</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, hacia abajo</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, hacia la izquierda</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 y %2 en el tablero.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n conejo</numerusform>
            <numerusform>%n conejos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n calavera</numerusform>
            <numerusform>%n calaveras</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Sin primera serpiente; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Cabeza de la primera serpiente en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, longitud %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, un juego de la serpiente para uno o dos jugadores.
La primera serpiente se dirige con las flechas; la segunda, con el teclado numérico.
El juego lee Rabbit.bmp, Poison.bmp, eat.wav y ouch.wav de su carpeta de trabajo.
También acepta las opciones propias de Qt (-platform, -style, -display y las demás).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: sin mandos de juego (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>a %1 le falta una función</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Juego de la serpiente</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Guía una serpiente hasta los conejos, solo, con un amigo o contra el ordenador</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>serpiente;snake;arcade;dos jugadores;laberinto;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>¡Enhorabuena, nuevo récord!</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nuevo récord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instrucciones de Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  General  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Lleva la serpiente a la comida</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>para que crezca. Usa las teclas</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«arriba», «abajo», «derecha» e</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«izquierda» para girar. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Evita los venenos, laberintos,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tu propia cola y la de la serpiente</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>del otro jugador.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Laberintos  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Puedes elegir entre 5 laberintos </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>distintos. Los laberintos se verán</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de color azul en la pantalla.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Si chocas con cualquier parte del</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>laberinto, pierdes la partida.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Estadísticas  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>La puntuación de cada jugador</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>depende del nivel de la partida y de la</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>longitud de la serpiente. Cuanto más</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>alto es el nivel, más puntos recibe </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>el jugador por cada bocado que come </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>su serpiente.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Si la puntuación del jugador </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>supera el récord anterior, el nuevo  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>récord se mostrará en el recuadro</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Récord».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Controles del jugador 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>El jugador 2 usa el ratón y</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>los botones de su panel para guiar</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a su serpiente. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>También puede usar el teclado </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numérico, si lo hay: «2» es abajo, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» izquierda, «6» derecha y «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>arriba.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Contra el ordenador  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Puedes jugar contra un rival</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>débil o fuerte controlado por el</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ordenador. Elige esta opción en el</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel «Inicio».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opciones  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Puedes elegir el nivel de juego </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>moviendo la barra deslizante del </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel «Opciones».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Cuanto más alto es el nivel, más</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>venenos hay en el tablero y menos </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>comida.</translation>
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
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Jugador 1: «¡Eliminado!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Jugador 2: «¡Eliminado!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Ordenador: «¡Eliminado!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opciones  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Nivel de juego (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Laberintos  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caja</translation>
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
        <translation>Torcido</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Nivel de juego</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>De 1 a 10: un nivel más alto pone más veneno y menos comida, y da más puntos por cada segmento</translation>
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
        <translation>Iniciar partida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pausa la partida o la reanuda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Avanza la partida un paso</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>vs. ordenador fuerte</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>vs. ordenador débil</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Estadísticas  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Largo:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/Ordenador</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Controles del jugador 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Jugador 2: arriba</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Jugador 2: abajo</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Jugador 2: derecha</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Jugador 2: izquierda</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Longitud del primer jugador</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Puntuación del primer jugador</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Longitud del segundo jugador</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>La serpiente del segundo jugador o del ordenador</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Puntuación del segundo jugador</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>El segundo jugador o el ordenador</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>La mejor puntuación desde que se abrió el juego</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tiempo del primer jugador</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Pasos que ha dado la primera serpiente</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tiempo del segundo jugador</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Pasos que ha dado la serpiente del segundo jugador o del ordenador</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Leyenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Laberinto</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Veneno</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Serpiente jugador 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Serpiente jugador 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Conejo: comida</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Calavera: veneno</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Verde oliva: serpiente del segundo jugador o del ordenador</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Azul marino: laberinto</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verde: serpiente del primer jugador</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Teclas de dirección</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Las flechas dirigen la primera serpiente; el 8, 6, 2 y 4 del teclado numérico, la segunda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Juego de la serpiente para uno o dos jugadores en un mismo ordenador</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Guía una serpiente por un tablero sin bordes: crece con cada conejo que come, se encoge con cada calavera y queda eliminada cuando choca con un muro, con su propio cuerpo o con la otra serpiente.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Juega solo con las flechas o con un amigo en el teclado numérico</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Juega contra una serpiente del ordenador, fuerte o débil</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinco laberintos y diez niveles</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Longitud, puntuación y número de pasos de ambas serpientes, y la mejor puntuación de la sesión</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>el archivo terminó mientras se leía</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>sin firma de mapa de bits</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>un tamaño de cabecera distinto de 12, 40, 108 o 124 bytes</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>el archivo termina dentro de su cabecera</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>un número de planos distinto de 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>una profundidad de bits distinta de 1, 4, 8, 16, 24 o 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>una compresión desconocida para su profundidad de bits</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>un ancho o alto fuera del rango de 1 a 4096 píxeles</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>una imagen RLE almacenada de arriba abajo</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>una imagen RLE de más de 1024 x 1024 píxeles</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>más colores de los que permite su profundidad de bits</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>píxeles que empiezan dentro de las cabeceras o de la tabla de colores</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>píxeles que empiezan después del final del archivo</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>un flujo RLE que empieza después del límite de lectura</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>el archivo termina antes de su última fila</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>el archivo termina dentro de su tabla de colores</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>una secuencia RLE que pasa del final de su fila</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>una fila RLE por encima del borde superior de la imagen</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>un flujo RLE cortado en un salto</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>un salto RLE fuera de la imagen</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>un flujo RLE cortado en una secuencia</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>un flujo RLE sin su marca de fin</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>el decodificador de Qt no la leyó</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>el decodificador de Qt leyó otro tamaño</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>no es un mapa de bits que el juego muestre: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>no leído: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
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
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de &apos;%1&apos;.</translation>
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
        <translation>sin error</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>un archivo normal de tamaño desconocido</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>una FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispositivo de caracteres, no un archivo normal</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispositivo de bloques, no un archivo normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>un bloque &quot;fmt &quot; de menos de 16 bytes</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>no es PCM (código de formato distinto de 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>no es de 16 bits por muestra</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>no tiene 1 o 2 canales</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>una frecuencia fuera del rango de 8000 a 192000 tramas por segundo</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>un tamaño de bloque distinto de una trama</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>sin cabecera RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>un bloque &quot;fmt &quot; más allá del final del archivo</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>un bloque &quot;data&quot; antes del bloque &quot;fmt &quot;</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>un bloque &quot;data&quot; más allá del final del archivo</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>ninguna trama completa en el bloque &quot;data&quot;</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>más de 10 segundos</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>un bloque más allá del final del archivo</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>el byte de relleno de un bloque, más allá del final del archivo</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>sin bloque &quot;data&quot;</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>no se reproduce: más de %1 bytes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>no es un sonido que el juego reproduzca: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: sin sonido (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>a libpulse.so.0 le falta una función</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: el servidor de sonido no responde; se cierra sin esperarlo</translation>
    </message>
</context>
</TS>
