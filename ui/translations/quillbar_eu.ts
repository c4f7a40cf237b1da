<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar-i buruz</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Suge baten irudia</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>1.0 bertsioa</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Diseinua:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, gora doa</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, eskuinera doa</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, behera doa</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, ezkerrera doa</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 eta %2 taulan.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n untxi</numerusform>
            <numerusform>%n untxi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n garezur</numerusform>
            <numerusform>%n garezur</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ez dago lehen sugerik; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Lehen sugearen burua %1. zutabean eta %2. errenkadan dago</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, luzera: %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, suge-joko bat jokalari batentzat edo birentzat.
Lehen sugea gezi-teklekin gidatzen da, eta bigarrena teklatu numerikoarekin.
Jokoak Rabbit.bmp, Poison.bmp, eat.wav eta ouch.wav irakurtzen ditu bere laneko karpetatik.
Qt-ren beraren aukerak ere onartzen dira (-platform, -style, -display eta gainerakoak).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Laguntza hau erakusten du eta irten egiten da.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Bertsioa erakusten du eta irten egiten da.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>balioa</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Ustekabeko argumentua: «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ez dago joko-kontrolagailurik (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 liburutegiari funtzio bat falta zaio</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Suge-jokoa</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Gidatu suge bat untxietaraino, bakarrik, lagun batekin edo ordenagailuaren aurka</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>sugea;snake;arkadea;bi jokalari;labirintoa;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Errekor berria</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Garaikurra</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Zorionak, errekor berria</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Errekor berria</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Zorionak!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Errekor berria</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar-en argibideak</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Orokorra  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Eraman sugea janariraino</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hazi dadin. Norabidez aldatzeko,</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>erabili gora, behera, eskuin eta ezker</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>geziak. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Saihestu pozoiak, labirintoak,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zure sugearen buztana eta beste</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jokalariaren sugearen buztana.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintoak  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  5 labirinto desberdinen artean </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aukera dezakezu. Labirintoak urdinez</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>agertzen dira pantailan.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Labirintoaren edozein zati jotzen</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>baduzu, partida galduko duzu.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Estatistikak  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jokalari bakoitzaren puntuazioa</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jokoaren mailaren eta sugearen</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>luzeraren araberakoa da. Zenbat eta</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>maila altuagoa, orduan eta puntu </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gehiago jasotzen ditu jokalariak sugeak </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jaten duen mokadu bakoitzeko.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jokalariaren puntuazioa aurreko </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>errekorra baino handiagoa bada,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>errekor berria «Errekorra» eremuan</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>erakutsiko da.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  2. jokalariaren kontrolak</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>2. jokalariak sagua eta bere</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>koadroko botoiak erabiltzen ditu</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sugea gidatzeko. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Teklatu numerikoa ere erabil </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dezake, baldin badago: «2» behera, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» ezkerrera, «6» eskuinera eta «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gora.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ordenagailuaren aurka  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ordenagailu ahul baten edo</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ordenagailu gogor baten aurka joka</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dezakezu. Aukera hori «Hasiera»</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>koadroan hautatzen da.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Aukerak  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jokoaren maila aukeratzeko, </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mugitu «Aukerak» koadroko </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>graduatzailea.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Zenbat eta maila altuagoa, orduan</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>eta pozoi gehiago eta janari </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gutxiago.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, Venmaroren eskutik</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Taula</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1. jokalaria: «Kanporatuta!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2. jokalaria: «Kanporatuta!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Ordenagailua: «Kanporatuta!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Aukerak  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Jokoaren maila (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintoak  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Bat ere ez</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kaxa</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunela</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokeoa</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Bihurria</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espirala</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Jokoaren maila</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1etik 10era: zenbat eta maila altuagoa, orduan eta pozoi gehiago eta janari gutxiago, eta puntu gehiago segmentu bakoitzeko</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Mailaren zenbakia</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Hasiera  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Hasi partida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Hasi</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Jokoa pausatzen edo berrekiten du</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausatu</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Jokoa urrats bat aurreratzen du</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Urratsa</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 jokalari</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jokalari</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Ordenagailu gogorra</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Ordenagailu ahula</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Estatistikak  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Luzera:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punt.:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>1. jokalaria</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>2. jokalaria</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Errekorra:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Denb.:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/ordenagailua</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  2. jokalariaren kontrolak  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>2. jokalaria: gora</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>2. jokalaria: behera</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>2. jokalaria: eskuinera</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>2. jokalaria: ezkerrera</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lehen jokalariaren luzera</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Lehen jokalariaren puntuazioa</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Bigarren jokalariaren luzera</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Bigarren jokalariaren edo ordenagailuaren sugea</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Bigarren jokalariaren puntuazioa</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Bigarren jokalaria edo ordenagailua</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Errekorra</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Jokoa abiarazi zenetik lortutako puntuaziorik onena</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Lehen jokalariaren denbora</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Lehen sugeak egindako urratsak</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Bigarren jokalariaren denbora</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Bigarren jokalariaren edo ordenagailuaren sugeak egindako urratsak</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Janaria</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirintoa</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Pozoia</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>2. jokalariaren edo</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ordenagailuaren sugea</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>1. jokalariaren sugea</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Untxia: janaria</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Garezurra: pozoia</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Oliba-berdea: bigarren jokalariaren edo ordenagailuaren sugea</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Itsas urdina: labirintoa</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Berdea: lehen jokalariaren sugea</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Norabide-teklak</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Geziek lehen sugea gidatzen dute; teklatu numerikoko 8, 6, 2 eta 4 teklek, bigarrena</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Argibideak</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Honi buruz</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jarraitu</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Suge-jokoa, jokalari batentzat edo birentzat ordenagailu bakarrean</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Gidatu suge bat ertzik gabeko taula batean: jaten duen untxi bakoitzeko hazi egiten da, garezur bakoitzeko txikitu, eta kanpoan geratzen da horma batekin, bere gorputzarekin edo beste sugearekin talka egiten badu.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Jokatu bakarrik gezi-teklekin, edo lagun batekin teklatu numerikoan</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Jokatu ordenagailuaren suge gogor edo ahul baten aurka</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Bost labirinto eta hamar maila</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Bi sugeen luzera, puntuazioa eta urrats kopurua, eta saioko errekorra</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>fitxategia irakurtzen ari zela amaitu da</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ez dago bit-mapa sinadurarik</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>12, 40, 108 edo 124 byte ez den goiburu-tamaina</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>fitxategia goiburuaren barruan amaitzen da</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>1 ez den plano kopurua</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>1, 4, 8, 16, 24 edo 32 ez den bit kopurua</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>bit kopuru horretarako konpresio ezezaguna</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>1 eta 4096 pixel artetik kanpoko zabalera edo altuera</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>goitik behera gordetako RLE irudia</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 pixel baino gehiagoko RLE irudia</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>bit kopuruak onartzen dituenak baino kolore gehiago</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>goiburuen edo kolore-taularen barruan hasten diren pixelak</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>fitxategiaren amaieraren ondoren hasten diren pixelak</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>irakurtzeko mugaren ondoren hasten den RLE jarioa</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>fitxategia azken errenkada baino lehen amaitzen da</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>fitxategia kolore-taularen barruan amaitzen da</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>errenkadaren amaiera gainditzen duen RLE segida</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>irudiaren goiko ertza gainditzen duen RLE errenkada</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>jauzi baten erdian etendako RLE jarioa</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>iruditik kanpora doan RLE jauzia</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>segida baten erdian etendako RLE jarioa</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>amaiera-markarik gabeko RLE jarioa</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt-ren deskodetzaileak ez du irakurri</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt-ren deskodetzaileak beste tamaina bat irakurri du</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ez da jokoak erakus dezakeen bit-mapa bat: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ezin da irakurri: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ez da irakurri: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ezin da ireki: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ezin da %1 fitxategia ireki</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bit-mapa irudia ez da baliozkoa</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Erabilera: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[aukerak]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Aukerak:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Aukera ezezaguna: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Aukera ezezagunak: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Balio bat falta da honen ondoren: «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Ustekabeko balioa honen ondoren: «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>errorerik ez</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>tamaina ezezaguneko fitxategi arrunta</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>karpeta bat, ez fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO bat, ez fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>karaktere-gailu bat, ez fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>bloke-gailu bat, ez fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>socket bat, ez fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ez da fitxategi arrunta</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 byte baino laburragoa den «fmt » zatia</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ez da PCM (formatu-kodea ez da 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ez ditu 16 bit lagin bakoitzeko</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ez ditu 1 edo 2 kanal</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>segundoko 8000 eta 192000 trama artetik kanpoko laginketa-maiztasuna</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>trama bat ez den bloke-tamaina</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>ez dago RIFF/WAVE goibururik</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>fitxategiaren amaieraren ondoko «fmt » zatia</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>«fmt » zatiaren aurreko «data» zatia</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>fitxategiaren amaieraren ondoko «data» zatia</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>ez dago trama osorik «data» zatian</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 segundo baino luzeagoa</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>fitxategiaren amaieraren ondoko zatia</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>zati baten betegarri-bytea fitxategiaren amaieraren ondoren</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>ez dago «data» zatirik</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ezin da ireki: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ez da erreproduzitu: %1 byte baino handiagoa</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ezin da irakurri: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ez da jokoak erreproduzi dezakeen soinu bat: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: soinurik ez (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: soinu-zerbitzariak ez du erantzuten; programa itxaron gabe amaitzen da</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 liburutegiari funtzio bat falta zaio</translation>
    </message>
</context>
</TS>
