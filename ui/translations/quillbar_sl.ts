<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>O programu Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Slika kače</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Različica 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Avtor:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, premika se navzgor</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, premika se desno</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, premika se navzdol</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, premika se levo</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>na plošči: %1 in %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n zajec</numerusform>
            <numerusform>%n zajca</numerusform>
            <numerusform>%n zajci</numerusform>
            <numerusform>%n zajcev</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n lobanja</numerusform>
            <numerusform>%n lobanji</numerusform>
            <numerusform>%n lobanje</numerusform>
            <numerusform>%n lobanj</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ni prve kače; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Glava prve kače je v stolpcu %1, vrstici %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, dolžina %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – igra s kačo za enega ali dva igralca.
Prvo kačo vodijo puščične tipke, drugo številčnica.
Igra prebere Rabbit.bmp, Poison.bmp, eat.wav in ouch.wav iz svoje delovne mape.
Sprejme tudi lastne možnosti ogrodja Qt (-platform, -style, -display in druge).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Prikaže to pomoč in konča.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Prikaže različico in konča.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>vrednost</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nepričakovan argument »%1«.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ni igralnih krmilnikov (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>v %1 manjka funkcija</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Igra s kačo</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Vodite kačo do zajcev – sami, s prijateljem ali proti računalniku</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>kača;snake;arkadna igra;dva igralca;labirint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nov rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Čestitamo, nov rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nov rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Čestitamo!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nov rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Navodila za Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Splošno  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vodi kačo do hrane, da bo</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rasla. Smer spreminjaš s smernimi</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tipkami »gor«, »dol«, »desno« in</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»levo«. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Izogibaj se strupom, labirintom,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>repu svoje kače in repu kače</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>drugega igralca.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirinti  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Izbiraš lahko med 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>različnimi labirinti. Labirinti so</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na zaslonu prikazani v modri barvi.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Če se zaletiš v kateri koli del</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinta, izgubiš igro.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Točke vsakega igralca so odvisne</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>od ravni igre in dolžine kače.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Višja kot je raven, več točk</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dobi igralec za vsak grižljaj, </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ki ga njegova kača </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>poje.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Če igralec doseže več točk, </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kot znaša dosedanji rekord,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>se novi rekord prikaže v polju</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»Rekord«.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Upravljanje igralca 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Igralec 2 upravlja svojo kačo</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>z miško in gumbi v svojem</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>razdelku. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Uporablja lahko tudi številčnico, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>če jo ima: tipka »2« pomeni </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dol, »4« levo, »6« desno in »8« </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gor.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Računalniški igralec  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Igraš lahko proti šibkemu ali</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>močnemu računalniškemu igralcu.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>To izbereš v razdelku</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»Začetek«.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Možnosti  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Raven igre izbereš s premikanjem </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>drsnika v razdelku </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»Možnosti«.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Višja kot je raven igre, več je</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>strupov in manj </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hrane.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, avtor Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Igralna plošča</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Igralec 1: »Konec igre!«</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Igralec 2: »Konec igre!«</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Računalnik: »Konec igre!«</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Možnosti  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Izberi raven igre (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirinti  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Okvir</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Vijuge</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirala</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Raven igre</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Od 1 do 10: višja raven pomeni več strupa in manj hrane, a tudi več točk za vsak člen kače</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Številka ravni</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Začetek  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Začni igro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Igro začasno ustavi ali nadaljuje</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Premakne igro za en korak</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 igralec</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 igralca</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Močan računalnik</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Šibek računalnik</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dolžina:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Točke:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Kača igralca 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Kača igralca 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/računalnika</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Upravljanje igralca 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Igralec 2: gor</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Igralec 2: dol</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Igralec 2: desno</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Igralec 2: levo</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Dolžina kače prvega igralca</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Točke prvega igralca</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Dolžina kače drugega igralca</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Kača drugega igralca ali računalnika</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Točke drugega igralca</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Drugi igralec ali računalnik</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Najboljši rezultat od zagona programa</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Čas prvega igralca</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Število korakov, ki jih je naredila prva kača</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Čas drugega igralca</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Število korakov, ki jih je naredila kača drugega igralca ali računalnika</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Hrana</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Strup</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Kača igralca 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>računalnika</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Kača igralca 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Zajec: hrana</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Mrtvaška glava: strup</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivnozelena: kača drugega igralca ali računalnika</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Temno modra: labirint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zelena: kača prvega igralca</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Tipke za upravljanje</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Puščice vodijo prvo kačo, tipke 8, 6, 2 in 4 na številčnici pa drugo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Navodila</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Igra s kačo za enega ali dva igralca za istim računalnikom</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Vodite kačo po plošči brez robov: z vsakim pojedenim zajcem zraste, z vsako lobanjo se skrajša, ko se zaleti v zid, v svoje telo ali v drugo kačo, pa izpade.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Igrajte sami s puščicami ali s prijateljem, ki uporablja številčnico</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Igrajte proti močni ali šibki računalniški kači</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Pet labirintov in deset ravni</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Dolžina, točke in število korakov za obe kači ter najboljši rezultat seje</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>datoteka se je končala med branjem</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ni podpisa BMP</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>velikost glave, ki ni 12, 40, 108 ali 124 bajtov</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>datoteka se konča znotraj glave</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>število ravnin, ki ni 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>število bitov, ki ni 1, 4, 8, 16, 24 ali 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>stiskanje, neznano za to število bitov</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>širina ali višina zunaj obsega od 1 do 4096 slikovnih točk</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>slika RLE, zapisana od zgoraj navzdol</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>slika RLE, večja od 1024 x 1024 slikovnih točk</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>več barv, kot jih dovoljuje število bitov</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>slikovne točke se začnejo znotraj glav ali barvne tabele</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>slikovne točke se začnejo za koncem datoteke</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>tok RLE se začne za mejo branja</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>datoteka se konča pred zadnjo vrstico</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>datoteka se konča znotraj barvne tabele</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>niz RLE sega čez konec svoje vrstice</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>vrstica RLE sega nad vrh slike</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>tok RLE, prekinjen sredi skoka</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>skok RLE iz slike</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>tok RLE, prekinjen sredi niza</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>tok RLE brez oznake konca</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt-jev dekodirnik je ni prebral</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt-jev dekodirnik je prebral drugo velikost</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>igra te slike ne more prikazati: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ni mogoče brati: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ni prebrano: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ni mogoče odpreti: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datoteke %1 ni mogoče odpreti</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Slika BMP ni veljavna</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uporaba: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[možnosti]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznana možnost »%1«.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznane možnosti: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manjka vrednost za »%1«.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nepričakovana vrednost za »%1«.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>ni napake</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>navadna datoteka neznane velikosti</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>mapa, ne navadna datoteka</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, ne navadna datoteka</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>znakovna naprava, ne navadna datoteka</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>bločna naprava, ne navadna datoteka</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>vtič, ne navadna datoteka</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ni navadna datoteka</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>blok »fmt «, krajši od 16 bajtov</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ni PCM (koda oblike ni 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ni 16 bitov na vzorec</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>število kanalov ni 1 ali 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>frekvenca zunaj obsega od 8000 do 192000 okvirjev na sekundo</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>velikost bloka, ki ni en okvir</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>ni glave RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>blok »fmt « za koncem datoteke</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>blok »data« pred blokom »fmt «</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>blok »data« za koncem datoteke</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>v bloku »data« ni nobenega celega okvirja</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>daljše od 10 sekund</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>blok za koncem datoteke</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>polnilni bajt bloka za koncem datoteke</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>ni bloka »data«</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ni predvajano: večje od %1 B</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ni mogoče brati: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>igra tega zvoka ne more predvajati: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ni zvoka (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: zvočni strežnik se ne odziva; program se konča brez njega</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>v libpulse.so.0 manjka funkcija</translation>
    </message>
</context>
</TS>
