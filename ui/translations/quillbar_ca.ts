<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quant al Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Imatge d’una serp</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versió 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Dissenyat per:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, es mou cap amunt</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, es mou cap a la dreta</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, es mou cap avall</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, es mou cap a l’esquerra</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 i %2 al tauler.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n conill</numerusform>
            <numerusform>%n conills</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n calavera</numerusform>
            <numerusform>%n calaveres</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Sense primera serp; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Cap de la primera serp a la columna %1, fila %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, mida %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, un joc de la serp per a un o dos jugadors.
La primera serp es guia amb les fletxes del teclat i la segona, amb el teclat numèric.
El joc llegeix Rabbit.bmp, Poison.bmp, eat.wav i ouch.wav de la seva carpeta de treball.
També s’accepten les opcions pròpies de Qt (-platform, -style, -display i la resta).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inesperat: «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: no hi ha comandaments de joc (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>a %1 li falta una funció</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Joc de la serp</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Guieu una serp fins als conills, tot sol, amb un amic o contra l’ordinador</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>serp;snake;arcade;dos jugadors;laberint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nou rècord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeu</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Enhorabona, nou rècord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nou rècord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Enhorabona!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nou rècord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instruccions del Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  General  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Guieu la serp cap al menjar</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>perquè creixi. Canvieu de direcció</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>amb les fletxes amunt, avall, dreta i</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>esquerra. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Eviteu el verí, els laberints,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>la cua de la vostra serp i la cua</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de la serp de l’altre jugador.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Laberints  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Podeu triar entre 5 laberints </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>diferents. Els laberints apareixen</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de color blau a la pantalla.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Si toqueu qualsevol part del</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>laberint, perdeu la partida.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Estadístiques  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>La puntuació de cada jugador</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>depèn del nivell de joc i de la mida</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de la serp. Com més alt és el nivell,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>més punts rep el jugador per </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>cada mos que la serp </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>es menja.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Si la puntuació del jugador </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>supera el rècord anterior, el nou  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rècord es mostra al camp</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Rècord».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Controls del jugador 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>El jugador 2 guia la seva serp</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>amb el ratolí i els botons del quadre</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Controls del jugador 2». </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>També pot fer servir el teclat </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numèric, si n’hi ha: «2» baixa, «4» va </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a l’esquerra, «6» a la dreta i «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>puja.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Contra l’ordinador  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Podeu jugar contra un ordinador</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>feble o contra un ordinador fort.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Aquesta opció es tria al quadre</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Inici».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opcions  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Podeu triar el nivell de joc </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>movent el control lliscant del </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>quadre «Opcions».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Com més alt és el nivell, més</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>verí i menys menjar hi ha al </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tauler.</translation>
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
        <translation>Tauler</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Jugador 1: «Eliminat!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Jugador 2: «Eliminat!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Ordinador: «Eliminat!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opcions  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Nivell de joc (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Laberints  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Marc</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Bloqueig</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Tortuós</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Nivell de joc</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>De l’1 al 10: com més alt és el nivell, més verí i menys menjar hi ha, i més punts val cada segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Número de nivell</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Inici  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Inicia la partida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicia</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Posa en pausa o reprèn la partida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Avança la partida un pas</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Avança</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jugadors</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Ordinador fort</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Ordinador feble</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Estadístiques  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Mida:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punts:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Serp del jugador 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Serp del jugador 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rècord:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/de l’ordinador</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Controls del jugador 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Jugador 2: amunt</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Jugador 2: avall</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Jugador 2: dreta</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Jugador 2: esquerra</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Mida del primer jugador</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Punts del primer jugador</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Mida del segon jugador</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>La serp del segon jugador o de l’ordinador</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Punts del segon jugador</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>El segon jugador o l’ordinador</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rècord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>La millor puntuació des que s’ha obert el joc</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Temps del primer jugador</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Passos que ha fet la primera serp</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Temps del segon jugador</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Passos que ha fet la serp del segon jugador o de l’ordinador</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Llegenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Menjar</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Laberint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Verí</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Serp del jugador 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>de l’ordinador</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Serp del jugador 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Conill: menjar</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Calavera: verí</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Verd oliva: serp del segon jugador o de l’ordinador</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Blau marí: laberint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verd: serp del primer jugador</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Tecles de direcció</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Les fletxes guien la primera serp; les tecles 8, 6, 2 i 4 del teclat numèric, la segona</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruccions</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Joc de la serp per a un o dos jugadors en un sol ordinador</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Guieu una serp per un tauler sense vores: creix amb cada conill que es menja, s’encongeix amb cada calavera i queda eliminada quan xoca amb un mur, amb el seu propi cos o amb l’altra serp.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Jugueu tot sol amb les fletxes, o amb un amic al teclat numèric</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Jugueu contra una serp de l’ordinador, forta o feble</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinc laberints i deu nivells</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Mida, puntuació i nombre de passos de les dues serps, i el rècord de la sessió</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>el fitxer s’ha acabat mentre es llegia</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>sense signatura de mapa de bits</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>una mida de capçalera diferent de 12, 40, 108 o 124 bytes</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>el fitxer s’acaba dins de la capçalera</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>un nombre de plans diferent d’1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>un nombre de bits per píxel diferent d’1, 4, 8, 16, 24 o 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>una compressió desconeguda per a aquest nombre de bits</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>una amplada o alçada fora de l’interval d’1 a 4096 píxels</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>una imatge RLE desada de dalt a baix</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>una imatge RLE de més de 1024 x 1024 píxels</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>més colors dels que permet el seu nombre de bits</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>píxels que comencen dins de les capçaleres o de la taula de colors</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>píxels que comencen més enllà del final del fitxer</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>un flux RLE que comença més enllà del límit de lectura</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>el fitxer s’acaba abans de l’última fila</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>el fitxer s’acaba dins de la taula de colors</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>una sèrie RLE que passa del final de la fila</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>una fila RLE que passa de la part superior de la imatge</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>un flux RLE tallat enmig d’un salt</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>un salt RLE que surt de la imatge</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>un flux RLE tallat enmig d’una sèrie</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>un flux RLE sense marca de final</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>el descodificador de Qt no l’ha llegit</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>el descodificador de Qt ha llegit una altra mida</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>no és un mapa de bits que el joc pugui mostrar: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no es pot llegir: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>no s’ha llegit: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no es pot obrir: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No es pot obrir el fitxer %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imatge de mapa de bits no és vàlida</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Ús: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcions]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opció desconeguda: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opcions desconegudes: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor després de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperat després de «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>cap error</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>un fitxer normal de mida desconeguda</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>una carpeta, no un fitxer normal</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>un FIFO, no un fitxer normal</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispositiu de caràcters, no un fitxer normal</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispositiu de blocs, no un fitxer normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un sòcol, no un fitxer normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no és un fitxer normal</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>un fragment «fmt » de menys de 16 bytes</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>no és PCM (codi de format diferent d’1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>no és de 16 bits per mostra</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>no té 1 o 2 canals</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>una freqüència de mostratge fora de l’interval de 8000 a 192000 trames per segon</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>una mida de bloc diferent d’una trama</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>sense capçalera RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>un fragment «fmt » més enllà del final del fitxer</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>un fragment «data» abans del fragment «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>un fragment «data» més enllà del final del fitxer</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>cap trama sencera al fragment «data»</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>més llarg de 10 segons</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>un fragment més enllà del final del fitxer</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>el byte de farciment d’un fragment més enllà del final del fitxer</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>sense fragment «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no es pot obrir: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>no es reprodueix: ocupa més de %1 bytes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no es pot llegir: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>no és un so que el joc pugui reproduir: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: sense so (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: el servidor de so no respon; el programa acaba sense esperar-lo</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>a libpulse.so.0 li falta una funció</translation>
    </message>
</context>
</TS>
