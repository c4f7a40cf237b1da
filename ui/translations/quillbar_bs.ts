<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>O programu Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Slika zmije</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Verzija 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Autor:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, kreće se nagore</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, kreće se udesno</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, kreće se nadolje</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, kreće se ulijevo</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>na tabli: %1 i %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n zec</numerusform>
            <numerusform>%n zeca</numerusform>
            <numerusform>%n zečeva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n lobanja</numerusform>
            <numerusform>%n lobanje</numerusform>
            <numerusform>%n lobanja</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Nema prve zmije; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Glava prve zmije je u koloni %1, redu %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, dužina %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – igra sa zmijom za jednog ili dva igrača.
Prvom zmijom se upravlja strelicama, a drugom numeričkom tastaturom.
Igra čita Rabbit.bmp, Poison.bmp, eat.wav i ouch.wav iz svog radnog direktorija.
Prihvataju se i Qt-ove vlastite opcije (-platform, -style, -display i ostale).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Prikazuje ovu pomoć i izlazi.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Prikazuje verziju i izlazi.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>vrijednost</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekivan argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: nema kontrolera za igre (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>u %1 nedostaje funkcija</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Igra sa zmijom</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Vodite zmiju do zečeva – sami, s prijateljem ili protiv računara</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>zmija;zmijica;snake;arkada;dva igrača;lavirint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Novi rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pehar</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Čestitamo, novi rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Novi rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Čestitamo!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Novi rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Uputstvo za Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Općenito  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Usmjeravaj zmiju prema hrani</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>da bi rasla. Smjer mijenjaš tipkama</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sa strelicama: „gore“, „dolje“,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„desno“ i „lijevo“. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Čuvaj se otrova, lavirinata,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>repa svoje zmije i repa zmije</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>drugog igrača.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Lavirinti  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Možeš birati jedan od 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>različitih lavirinata. Lavirinti se</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na ekranu prikazuju plavom bojom.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ako zmija udari u bilo koji dio</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lavirinta, igra je izgubljena.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Rezultat svakog igrača zavisi</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>od nivoa igre i dužine zmije.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Što je viši nivo igre, to igrač</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dobija više bodova za svaki </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zalogaj koji njegova zmija </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pojede.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ako igrač ostvari rezultat </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bolji od dosadašnjeg rekorda,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>novi rekord će se prikazati u polju</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Rekord“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Komande igrača 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Igrač 2 vodi zmiju pomoću miša</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>i dugmića koji su u njegovom</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panelu. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ako ima numeričku tastaturu, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>može koristiti i nju: tipka „2“ je </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dolje, „4“ lijevo, „6“ desno, a „8“ </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gore.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Igra protiv računara  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Možeš igrati protiv slabog ili</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>protiv jakog računara. Ovu opciju</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>biraš u panelu</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Start“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opcije  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Nivo igre biraš pomjeranjem </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>klizača u panelu </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Opcije“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Na višem nivou igre ima</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>više otrova i manje </translation>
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
        <translation>Quillbar – autor Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabla za igru</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Igrač 1: „Kraj igre!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Igrač 2: „Kraj igre!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Računar: „Kraj igre!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opcije  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Izaberi nivo (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Lavirinti  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Nijedan</translation>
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
        <translation>Krivine</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirala</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Nivo igre</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Od 1 do 10: na višem nivou ima više otrova i manje hrane, a svaki segment donosi više bodova</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Broj nivoa</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Započni igru</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pauzira igru ili je nastavlja</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Pomjera igru za jedan korak</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 igrač</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 igrača</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Jak računar</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Slab računar</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dužina:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Bodovi:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Zmija igrača 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Zmija igrača 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Vrijeme:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/računara</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Komande igrača 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Igrač 2: gore</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Igrač 2: dolje</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Igrač 2: desno</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Igrač 2: lijevo</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Dužina zmije prvog igrača</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Bodovi prvog igrača</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Dužina zmije drugog igrača</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Zmija drugog igrača ili računara</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Bodovi drugog igrača</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Drugi igrač ili računar</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Najbolji rezultat otkako je program pokrenut</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Vrijeme prvog igrača</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Koliko je koraka napravila prva zmija</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Vrijeme drugog igrača</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Koliko je koraka napravila zmija drugog igrača ili računara</translation>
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
        <translation>Lavirint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Otrov</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Zmija igrača 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>računara</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Zmija igrača 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Zec: hrana</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Lobanja s ukrštenim kostima: otrov</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Maslinasta: zmija drugog igrača ili računara</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tamnoplava: lavirint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zelena: zmija prvog igrača</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Tipke za upravljanje</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Strelicama se upravlja prvom zmijom, a tipkama 8, 6, 2 i 4 na numeričkoj tastaturi drugom</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Uputstvo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Igra sa zmijom za jednog ili dva igrača na istom računaru</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Vodite zmiju po tabli bez ivica: raste sa svakim pojedenim zecom, skraćuje se sa svakom lobanjom i ispada iz igre kad udari u zid, u vlastito tijelo ili u drugu zmiju.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Igrajte sami strelicama ili s prijateljem koji koristi numeričku tastaturu</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Igrajte protiv jake ili slabe zmije kojom upravlja računar</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Pet lavirinata i deset nivoa</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Dužina, bodovi i broj koraka za obje zmije, kao i najbolji rezultat u sesiji</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>datoteka je završila tokom čitanja</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>nema BMP potpisa</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>veličina zaglavlja nije 12, 40, 108 ni 124 bajta</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>datoteka se završava unutar zaglavlja</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>broj ravni nije 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>broj bita nije 1, 4, 8, 16, 24 ni 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>kompresija nepoznata za taj broj bita</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>širina ili visina izvan opsega od 1 do 4096 piksela</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE slika zapisana odozgo prema dolje</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE slika veća od 1024 x 1024 piksela</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>više boja nego što broj bita dopušta</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pikseli počinju unutar zaglavlja ili tabele boja</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pikseli počinju iza kraja datoteke</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE tok počinje iza granice čitanja</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>datoteka se završava prije posljednjeg reda</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>datoteka se završava unutar tabele boja</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE niz prelazi kraj svog reda</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE red prelazi vrh slike</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE tok prekinut usred pomaka</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE pomak izvan slike</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE tok prekinut usred niza</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE tok bez oznake kraja</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt-ov dekoder je nije pročitao</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt-ov dekoder je pročitao drugu veličinu</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>igra ne može prikazati ovu sliku: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ne može se pročitati: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nije pročitano: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ne može se otvoriti: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ne može se otvoriti datoteka %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>BMP slika nije ispravna</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Upotreba: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcije]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcije:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nepoznata opcija „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nepoznate opcije: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nedostaje vrijednost poslije „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekivana vrijednost poslije „%1“.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>nema greške</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>obična datoteka nepoznate veličine</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>direktorij, a ne obična datoteka</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, a ne obična datoteka</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>znakovni uređaj, a ne obična datoteka</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blok uređaj, a ne obična datoteka</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>utičnica, a ne obična datoteka</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nije obična datoteka</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>blok „fmt “ kraći od 16 bajtova</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>nije PCM (kod formata nije 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>nije 16 bita po uzorku</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>broj kanala nije 1 ni 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>frekvencija izvan opsega od 8000 do 192000 okvira u sekundi</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>veličina bloka nije jedan okvir</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>nema RIFF/WAVE zaglavlja</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>blok „fmt “ iza kraja datoteke</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>blok „data“ prije bloka „fmt “</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>blok „data“ iza kraja datoteke</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>u bloku „data“ nema nijednog cijelog okvira</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>duže od 10 sekundi</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>blok iza kraja datoteke</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>bajt za poravnanje bloka iza kraja datoteke</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>nema bloka „data“</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ne može se otvoriti: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ne reprodukuje se: veće od %1 bajta</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ne može se pročitati: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>igra ne može reprodukovati ovaj zvuk: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: nema zvuka (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: zvučni server ne odgovara; program se zatvara bez njega</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>u libpulse.so.0 nedostaje funkcija</translation>
    </message>
</context>
</TS>
