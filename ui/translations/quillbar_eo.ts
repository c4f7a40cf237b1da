<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Pri Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Bildo de serpento</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versio 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Kreita de:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, moviĝas supren</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, moviĝas dekstren</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, moviĝas malsupren</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, moviĝas maldekstren</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 kaj %2 sur la tabulo.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n kuniklo</numerusform>
            <numerusform>%n kunikloj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n kranio</numerusform>
            <numerusform>%n kranioj</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Neniu unua serpento; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Kapo de la unua serpento en kolumno %1, vico %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, longo %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, serpenta ludo por unu aŭ du ludantoj.
La unuan serpenton oni stiras per la sagoklavoj, la duan per la cifera klavaro.
La ludo legas Rabbit.bmp, Poison.bmp, eat.wav kaj ouch.wav el sia labora dosierujo.
Ankaŭ la propraj opcioj de Qt (-platform, -style, -display kaj la aliaj) estas akceptataj.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Montras ĉi tiun helpon kaj eliras.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Montras la version kaj eliras.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valoro</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neatendita argumento “%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: neniu ludregilo (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>al %1 mankas funkcio</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Serpenta ludo</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Stiru serpenton al la kunikloj, sole, kun amiko aŭ kontraŭ la komputilo</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>serpento;snake;arkado;du ludantoj;labirinto;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nova rekordo</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Gratulon, nova rekordo</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nova rekordo</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Gratulon!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nova rekordo</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instrukcioj por Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ĝenerale  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kreskigu la serpenton gvidante</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ĝin al la manĝaĵo. Ŝanĝu direkton</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>per la klavoj supren, malsupren,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dekstren kaj maldekstren. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Evitu la venenojn, la labirintojn,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>la voston de via propra serpento kaj</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>la voston de la alia serpento.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintoj  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Vi povas elekti inter 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>malsamaj labirintoj. La labirintoj</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aperas blue sur la ekrano.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se vi tuŝas ajnan parton de la</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinto, vi perdas la ludon.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistiko  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>La poentaro de ĉiu ludanto</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dependas de la ludnivelo kaj de la</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>longo de la serpento. Ju pli alta la</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nivelo, des pli da poentoj la ludanto </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ricevas por ĉiu manĝaĵo, kiun la </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>serpento manĝas.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se la poentaro de la ludanto </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>superas la antaŭan rekordon, la nova  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rekordo aperas en la kampo</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Rekordo”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Stirado de ludanto 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ludanto 2 stiras sian serpenton</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>per la muso kaj la butonoj de sia</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panelo. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Eblas uzi ankaŭ la ciferan </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>klavaron, se ĝi ekzistas: “2” iras </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>malsupren, “4” maldekstren, “6” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dekstren kaj “8” supren.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Kontraŭ la komputilo  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vi povas ludi kontraŭ malforta</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aŭ kontraŭ forta komputilo. Tiun</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>opcion vi elektas en la panelo</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Komenco”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opcioj  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Elektu la ludnivelon movante </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>la ŝovilon en la panelo </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Opcioj”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ju pli alta la nivelo, des pli da</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>veneno kaj des malpli da manĝaĵo </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>estas.</translation>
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
        <translation>Tabulo</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Ludanto 1: “Eliminita!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Ludanto 2: “Eliminita!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Komputilo: “Eliminita!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opcioj  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Ludnivelo (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintoj  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Neniu</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunelo</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokado</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Tordita</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiralo</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Ludnivelo</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>De 1 ĝis 10: ju pli alta la nivelo, des pli da veneno kaj malpli da manĝaĵo, kaj des pli da poentoj por ĉiu segmento</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Numero de la nivelo</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Komenco  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Komenci ludon</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Komenci</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Paŭzigas aŭ daŭrigas la ludon</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paŭzigi</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Antaŭenigas la ludon je unu paŝo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paŝi</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 ludanto</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 ludantoj</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Forta komputilo</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Malforta komputilo</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistiko  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longo:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Poent.:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Ludanto 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Ludanto 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekordo:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/komputilo</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Stirado de ludanto 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Ludanto 2: supren</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Ludanto 2: malsupren</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Ludanto 2: dekstren</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Ludanto 2: maldekstren</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Longo de la unua ludanto</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Poentaro de la unua ludanto</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Longo de la dua ludanto</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>La serpento de la dua ludanto aŭ de la komputilo</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Poentaro de la dua ludanto</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>La dua ludanto aŭ la komputilo</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekordo</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>La plej bona poentaro ekde la lanĉo de la ludo</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tempo de la unua ludanto</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Paŝoj faritaj de la unua serpento</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tempo de la dua ludanto</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Paŝoj faritaj de la serpento de la dua ludanto aŭ de la komputilo</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legendo  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Manĝaĵo</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Veneno</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Serpento de ludanto 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>aŭ de la komputilo</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Serpento de ludanto 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kuniklo: manĝaĵo</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Kranio: veneno</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivverda: serpento de la dua ludanto aŭ de la komputilo</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marblua: labirinto</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verda: serpento de la unua ludanto</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Stirklavoj</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>La sagoklavoj stiras la unuan serpenton, la klavoj 8, 6, 2 kaj 4 de la cifera klavaro la duan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Helpo</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcioj</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Pri</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Daŭrigi</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Serpenta ludo por unu aŭ du ludantoj ĉe unu komputilo</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Stiru serpenton tra tabulo sen randoj: ĝi kreskas por ĉiu kuniklo, kiun ĝi manĝas, ŝrumpas por ĉiu kranio, kaj eliminiĝas, kiam ĝi kolizias kun muro, kun sia propra korpo aŭ kun la alia serpento.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Ludu sole per la sagoklavoj, aŭ kun amiko per la cifera klavaro</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Ludu kontraŭ forta aŭ malforta komputila serpento</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Kvin labirintoj kaj dek niveloj</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Longo, poentaro kaj nombro de paŝoj de ambaŭ serpentoj, kaj la rekordo de la seanco</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>la dosiero finiĝis dum legado</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>neniu bitbilda subskribo</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>grando de kapo alia ol 12, 40, 108 aŭ 124 bajtoj</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>la dosiero finiĝas ene de sia kapo</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>nombro de ebenoj alia ol 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>nombro de bitoj por bildero alia ol 1, 4, 8, 16, 24 aŭ 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>densigo nekonata por ĝia nombro de bitoj</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>larĝo aŭ alto ekster 1 ĝis 4096 bilderoj</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE-bildo konservita de supre malsupren</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE-bildo de pli ol 1024 x 1024 bilderoj</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>pli da koloroj ol ĝia nombro de bitoj permesas</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>bilderoj, kiuj komenciĝas ene de la kapoj aŭ de la kolortabelo</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>bilderoj, kiuj komenciĝas post la fino de la dosiero</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE-fluo, kiu komenciĝas post la legolimo</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>la dosiero finiĝas antaŭ sia lasta vico</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>la dosiero finiĝas ene de sia kolortabelo</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE-serio preter la fino de sia vico</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE-vico preter la supro de la bildo</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE-fluo tranĉita meze de salto</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE-salto el la bildo</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE-fluo tranĉita meze de serio</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE-fluo sen fina marko</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>la malkodilo de Qt ne legis ĝin</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>la malkodilo de Qt legis alian grandon</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ne estas bitbildo, kiun la ludo povas montri: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ne legebla: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ne legita: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ne malfermebla: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ne eblas malfermi la dosieron %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La bitbildo ne estas valida</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uzado: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcioj]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcioj:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nekonata opcio “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nekonataj opcioj: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Mankas valoro post “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neatendita valoro post “%1”.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>neniu eraro</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>ordinara dosiero de nekonata grando</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>dosierujo, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>signa aparato, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>bloka aparato, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>kontaktoskatolo, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne ordinara dosiero</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>peco “fmt ” pli mallonga ol 16 bajtoj</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ne PCM (formatkodo alia ol 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ne 16 bitoj por specimeno</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ne 1 aŭ 2 kanaloj</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>specimenrapido ekster 8000 ĝis 192000 kadroj sekunde</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>blokgrando alia ol unu kadro</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>neniu RIFF/WAVE-kapo</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>peco “fmt ” post la fino de la dosiero</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>peco “data” antaŭ la peco “fmt ”</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>peco “data” post la fino de la dosiero</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>neniu kompleta kadro en la peco “data”</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>pli longa ol 10 sekundoj</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>peco post la fino de la dosiero</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>kompletiga bajto de peco post la fino de la dosiero</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>neniu peco “data”</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ne malfermebla: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ne ludita: pli granda ol %1 bajtoj</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ne legebla: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ne estas sono, kiun la ludo povas ludi: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: neniu sono (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: la sonservilo ne respondas; la programo finiĝas sen atendi ĝin</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>al libpulse.so.0 mankas funkcio</translation>
    </message>
</context>
</TS>
