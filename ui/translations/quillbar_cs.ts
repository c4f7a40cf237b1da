<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>O hře Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Obrázek hada</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Verze 1.0</translation>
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
        <translation>, pohybuje se nahoru</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, pohybuje se doprava</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, pohybuje se dolů</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, pohybuje se doleva</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>na hrací ploše: %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n králík</numerusform>
            <numerusform>%n králíci</numerusform>
            <numerusform>%n králíků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n lebka</numerusform>
            <numerusform>%n lebky</numerusform>
            <numerusform>%n lebek</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>První had chybí; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Hlava prvního hada ve sloupci %1, řádku %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, délka %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, hra s hadem pro jednoho nebo dva hráče.
První had se řídí šipkami, druhý numerickou klávesnicí.
Hra načítá Rabbit.bmp, Poison.bmp, eat.wav a ouch.wav ze svého pracovního adresáře.
Přijímá také vlastní volby Qt (-platform, -style, -display a další).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: žádné herní ovladače (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>v %1 chybí funkce</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Hra s hadem</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Naváděj hada ke králíkům: sám, s kamarádem nebo proti počítači</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>had;snake;arkáda;dva hráči;bludiště;</translation>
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
        <translation>Návod ke hře Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Obecně  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Naváděj hada k potravě,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aby rostl. Směr měníš klávesami</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„nahoru“, „dolů“, „doprava“</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a „doleva“. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vyhni se jedům, bludištím,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ocasu vlastního hada i ocasu</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hada druhého hráče.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Bludiště  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Můžeš si vybrat z 5 různých </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bludišť. Bludiště se na obrazovce</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zobrazují modrou barvou.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Když narazíš do kterékoli části</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bludiště, prohráváš.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistiky  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Skóre každého hráče se počítá</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>podle úrovně hry a délky hada.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Čím vyšší úroveň hry, tím více</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bodů hráč získá za každou </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>potravu, kterou jeho had </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sní.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pokud hráč získá skóre vyšší </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>než dosavadní nejvyšší skóre,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zobrazí se nový rekord v poli</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Nejvyšší skóre“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ovládání hráče 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Hráč 2 řídí hada myší</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a tlačítky umístěnými</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na panelu. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Může také použít numerickou </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>klávesnici, pokud ji má: „2“ je </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dolů, „4“ doleva, „6“ doprava a „8“ </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nahoru.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Hra s počítačem  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Můžeš hrát proti slabému</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nebo silnému počítači. Tuto volbu</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>najdeš v panelu</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Start“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Možnosti  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Úroveň hry zvolíš posunutím </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>posuvníku v panelu </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Možnosti“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Čím vyšší úroveň hry, tím více</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jedů a tím méně </translation>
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
        <translation>Quillbar od Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Hráč 1: „Konec hry!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Hráč 2: „Konec hry!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Počítač: „Konec hry!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Možnosti  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Zvol úroveň hry (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Bludiště  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Žádné</translation>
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
        <translation>Klikaté</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirála</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Úroveň hry</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Od 1 do 10: vyšší úroveň znamená více jedu, méně potravy a více bodů za každý článek</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Číslo úrovně</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Spustit hru</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pozastaví hru, nebo v ní pokračuje</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Posune hru o jeden krok</translation>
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
        <translation>  Statistiky  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Had hráče 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Had hráče 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Nejvyšší skóre:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/had počítače</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Ovládání hráče 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Hráč 2: nahoru</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Hráč 2: dolů</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Hráč 2: doprava</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Hráč 2: doleva</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Délka hada prvního hráče</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Skóre prvního hráče</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Délka hada druhého hráče</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Had druhého hráče nebo počítače</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Skóre druhého hráče</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Druhý hráč nebo počítač</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Nejvyšší skóre</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Nejvyšší skóre od spuštění hry</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Čas prvního hráče</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Počet kroků, které udělal první had</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Čas druhého hráče</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Počet kroků, které udělal had druhého hráče nebo počítače</translation>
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
        <translation>Bludiště</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Jed</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Had hráče 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>počítače</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Had hráče 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Králík: potrava</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Lebka se zkříženými hnáty: jed</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivová: had druhého hráče nebo počítače</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tmavě modrá: bludiště</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zelená: had prvního hráče</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Ovládací klávesy</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Šipky řídí prvního hada, klávesy 8, 6, 2 a 4 numerické klávesnice druhého</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Návod</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Hra s hadem pro jednoho nebo dva hráče u jednoho počítače</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Naváděj hada po hrací ploše bez okrajů: s každým snědeným králíkem roste, s každou lebkou se zkracuje a vypadne ze hry, když narazí do zdi, do vlastního těla nebo do druhého hada.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Hraj sám šipkami, nebo s kamarádem, který použije numerickou klávesnici</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Hraj proti silnému nebo slabému hadovi počítače</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Pět bludišť a deset úrovní</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Délka, skóre a počet kroků obou hadů a nejvyšší skóre od spuštění hry</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>soubor skončil během čtení</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>chybí podpis bitmapy</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>velikost hlavičky jiná než 12, 40, 108 nebo 124 bajtů</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>soubor končí uvnitř hlavičky</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>počet rovin jiný než 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>počet bitů na pixel jiný než 1, 4, 8, 16, 24 nebo 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>komprese neznámá pro daný počet bitů na pixel</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>šířka nebo výška mimo rozsah 1 až 4096 pixelů</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>obrázek RLE uložený shora dolů</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>obrázek RLE větší než 1024 x 1024 pixelů</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>více barev, než dovoluje počet bitů na pixel</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixely začínající uvnitř hlaviček nebo tabulky barev</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixely začínající za koncem souboru</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>proud RLE začínající za limitem čtení</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>soubor končí před posledním řádkem</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>soubor končí uvnitř tabulky barev</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>běh RLE přesahující konec řádku</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>řádek RLE nad horním okrajem obrázku</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>proud RLE přerušený uprostřed skoku</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>skok RLE mimo obrázek</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>proud RLE přerušený uprostřed běhu</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>proud RLE bez koncové značky</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>dekodér Qt jej nepřečetl</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>dekodér Qt přečetl jinou velikost</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>bitmapa, kterou hra nezobrazí: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nelze číst: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nepřečteno: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nelze otevřít: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nelze otevřít soubor %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapový obrázek je neplatný</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[volby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chybí hodnota po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekávaná hodnota po &apos;%1&apos;.</translation>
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
        <translation>žádná chyba</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>běžný soubor neznámé velikosti</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>adresář, ne běžný soubor</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, ne běžný soubor</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>znakové zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokové zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>socket, ne běžný soubor</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>blok &quot;fmt &quot; kratší než 16 bajtů</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>není PCM (kód formátu jiný než 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>vzorky nejsou 16bitové</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>počet kanálů jiný než 1 nebo 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>vzorkovací frekvence mimo rozsah 8000 až 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>zarovnání bloku jiné než jeden snímek</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>chybí hlavička RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>blok &quot;fmt &quot; za koncem souboru</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>blok &quot;data&quot; před blokem &quot;fmt &quot;</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>blok &quot;data&quot; za koncem souboru</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>v bloku &quot;data&quot; není celý snímek</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>delší než 10 sekund</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>blok za koncem souboru</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>výplňový bajt bloku za koncem souboru</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>chybí blok &quot;data&quot;</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nelze otevřít: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>nepřehráno: větší než %1 B</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nelze číst: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>zvuk, který hra nepřehraje: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: bez zvuku (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>v libpulse.so.0 chybí funkce</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: zvukový server neodpovídá; hra končí bez něj</translation>
    </message>
</context>
</TS>
