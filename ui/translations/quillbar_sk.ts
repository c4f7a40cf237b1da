<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>O hre Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Obrázok hada</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Verzia 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Navrhol:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, pohybuje sa nahor</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, pohybuje sa doprava</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, pohybuje sa nadol</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, pohybuje sa doľava</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>na hracej ploche: %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n králik</numerusform>
            <numerusform>%n králiky</numerusform>
            <numerusform>%n králikov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n lebka</numerusform>
            <numerusform>%n lebky</numerusform>
            <numerusform>%n lebiek</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Prvý had chýba; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Hlava prvého hada v stĺpci %1, riadku %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, dĺžka %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, hra s hadom pre jedného alebo dvoch hráčov.
Prvý had sa ovláda šípkami, druhý numerickou klávesnicou.
Hra načítava Rabbit.bmp, Poison.bmp, eat.wav a ouch.wav zo svojho pracovného priečinka.
Prijíma aj voľby samotného Qt (-platform, -style, -display a ďalšie).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zobrazí tohto pomocníka a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zobrazí verziu a skončí.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočakávaný argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: žiadne herné ovládače (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>v %1 chýba funkcia</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Hra s hadom</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Veď hada ku králikom – sám, s kamarátom alebo proti počítaču</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>had;snake;arkáda;dvaja hráči;bludisko;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nový rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofej</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Gratulujeme, nový rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nový rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Gratulujeme!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nový rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Návod na hru Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Všeobecne  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Veď hada k potrave, aby sa</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>predlžoval. Klávesmi „hore“,</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„dole“, „doprava“ a „doľava“</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>meníš smer. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vyhýbaj sa jedom, bludiskám,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>chvostu vlastného hada aj chvostu</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hada druhého hráča.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Bludiská  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Môžeš si vybrať z 5 rôznych </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bludísk. Bludiská sa na obrazovke</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zobrazujú modrou farbou.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ak narazíš do ktorejkoľvek časti</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bludiska, prehráš.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Štatistika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Skóre každého hráča sa počíta</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>podľa úrovne hry a dĺžky hada.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Čím vyššia je úroveň, tým viac</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bodov hráč dostane za každé </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sústo, ktoré jeho had </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zje.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ak hráč dosiahne skóre vyššie </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ako doterajšie najvyššie skóre,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nový rekord sa zobrazí v poli</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Najvyššie skóre“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ovládanie hráča 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Hráč 2 vedie svojho hada</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>myšou a tlačidlami v paneli</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Ovládanie hráča 2“. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ak má numerickú klávesnicu, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>môže použiť aj tú: kláves „2“ </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vedie nadol, „4“ doľava, „6“ doprava </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a „8“ nahor.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Počítačový hráč  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Môžeš hrať proti slabému</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>alebo silnému počítaču. Túto voľbu</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nájdeš v paneli</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Štart“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Možnosti  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Úroveň hry zvolíš tak, že </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>posunieš posuvník </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>v paneli „Možnosti“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Čím vyššia úroveň, tým viac</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jedu a tým menej </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>potravy.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar od autora Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Hráč 1: „Koniec hry!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Hráč 2: „Koniec hry!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Počítač: „Koniec hry!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Možnosti  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Zvoľ úroveň hry (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Bludiská  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rám</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokáda</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Kľukaté</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Špirála</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Úroveň hry</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Od 1 do 10: vyššia úroveň prináša viac jedu, menej potravy a viac bodov za každý článok hada</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Číslo úrovne</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Štart  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Spustiť hru</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pozastaví hru alebo v nej pokračuje</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Posunie hru o jeden krok</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 hráč</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 hráči</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>vs. silný počítač</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>vs. slabý počítač</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Štatistika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dĺžka:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Had hráča 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Had hráča 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Najvyššie skóre:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/počítača</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Ovládanie hráča 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Hráč 2: nahor</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Hráč 2: nadol</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Hráč 2: doprava</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Hráč 2: doľava</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Dĺžka hada prvého hráča</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Skóre prvého hráča</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Dĺžka hada druhého hráča</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Had druhého hráča alebo počítača</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Skóre druhého hráča</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Druhý hráč alebo počítač</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Najvyššie skóre</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Najvyššie skóre od spustenia programu</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Čas prvého hráča</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Počet krokov prvého hada</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Čas druhého hráča</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Počet krokov hada druhého hráča alebo počítača</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Potrava</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Bludisko</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Jed</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Had hráča 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>počítača</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Had hráča 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Králik: potrava</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Umrlčia lebka: jed</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivová: had druhého hráča alebo počítača</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tmavomodrá: bludisko</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zelená: had prvého hráča</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Ovládacie klávesy</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Šípky ovládajú prvého hada, klávesy 8, 6, 2 a 4 na numerickej klávesnici druhého</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Návod</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Hra s hadom pre jedného alebo dvoch hráčov pri jednom počítači</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Veď hada po hracej ploche bez okrajov: s každým zjedeným králikom narastie, s každou lebkou sa skráti a vypadne z hry, keď narazí do steny, do vlastného tela alebo do druhého hada.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Hraj sám šípkami alebo s kamarátom, ktorý použije numerickú klávesnicu</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Hraj proti silnému alebo slabému počítačovému hadovi</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Päť bludísk a desať úrovní</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Dĺžka, skóre a počet krokov oboch hadov a najvyššie skóre od spustenia programu</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>súbor sa skončil počas čítania</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>chýba podpis bitmapy</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>veľkosť hlavičky iná ako 12, 40, 108 alebo 124 bajtov</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>súbor končí vnútri hlavičky</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>počet rovín iný ako 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>počet bitov na pixel iný ako 1, 4, 8, 16, 24 alebo 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>kompresia neznáma pre daný počet bitov na pixel</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>šírka alebo výška mimo rozsahu 1 až 4096 pixelov</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>obrázok RLE uložený zhora nadol</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>obrázok RLE väčší ako 1024 x 1024 pixelov</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>viac farieb, ako dovoľuje počet bitov na pixel</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixely začínajúce vnútri hlavičiek alebo tabuľky farieb</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixely začínajúce za koncom súboru</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>prúd RLE začínajúci za limitom čítania</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>súbor končí pred posledným riadkom</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>súbor končí vnútri tabuľky farieb</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>beh RLE presahujúci koniec riadka</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>riadok RLE nad horným okrajom obrázka</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>prúd RLE prerušený uprostred skoku</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>skok RLE mimo obrázka</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>prúd RLE prerušený uprostred behu</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>prúd RLE bez koncovej značky</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>dekodér Qt ho neprečítal</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>dekodér Qt prečítal inú veľkosť</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>hra túto bitmapu nezobrazí: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nedá sa čítať: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>neprečítané: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nedá sa otvoriť: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Súbor %1 sa nedá otvoriť</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapový obrázok je neplatný</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chýba hodnota po „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočakávaná hodnota po „%1“.</translation>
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
        <translation>žiadna chyba</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>bežný súbor neznámej veľkosti</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>priečinok, nie bežný súbor</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, nie bežný súbor</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>znakové zariadenie, nie bežný súbor</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokové zariadenie, nie bežný súbor</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, nie bežný súbor</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie je bežný súbor</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>blok „fmt “ kratší ako 16 bajtov</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>nie je PCM (kód formátu iný ako 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>vzorky nemajú 16 bitov</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>počet kanálov iný ako 1 alebo 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>vzorkovacia frekvencia mimo rozsahu 8000 až 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>veľkosť bloku iná ako jeden rámec</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>chýba hlavička RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>blok „fmt “ za koncom súboru</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>blok „data“ pred blokom „fmt “</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>blok „data“ za koncom súboru</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>v bloku „data“ nie je celý rámec</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>dlhší ako 10 sekúnd</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>blok za koncom súboru</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>výplňový bajt bloku za koncom súboru</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>chýba blok „data“</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nedá sa otvoriť: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>neprehrá sa: väčší ako %1 bajtov</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nedá sa čítať: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>hra tento zvuk neprehrá: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: bez zvuku (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: zvukový server neodpovedá; hra končí bez neho</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>v libpulse.so.0 chýba funkcia</translation>
    </message>
</context>
</TS>
