<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Par Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Čūskas attēls</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versija 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Izstrādāja:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, virzās uz augšu</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, virzās pa labi</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, virzās uz leju</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, virzās pa kreisi</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>spēles laukumā: %1 un %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n trusis</numerusform>
            <numerusform>%n truši</numerusform>
            <numerusform>%n trušu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n galvaskauss</numerusform>
            <numerusform>%n galvaskausi</numerusform>
            <numerusform>%n galvaskausu</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Pirmās čūskas nav; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Pirmās čūskas galva: %1. kolonna, %2. rinda</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, garums %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – čūskas spēle vienam vai diviem spēlētājiem.
Pirmo čūsku vada ar bultiņu taustiņiem, otro – ar ciparu tastatūru.
Spēle nolasa Rabbit.bmp, Poison.bmp, eat.wav un ouch.wav no savas darba mapes.
Tiek pieņemtas arī paša Qt opcijas (-platform, -style, -display un citas).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Parāda šo palīdzību un iziet.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Parāda versiju un iziet.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>vērtība</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Negaidīts arguments „%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: nav spēļu kontrolieru (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1: trūkst funkcijas</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Čūskas spēle</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Vadi čūsku pie trušiem – viens, ar draugu vai pret datoru</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>čūska;snake;arkāde;divi spēlētāji;labirints;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Jauns rekords</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeja</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Apsveicam, jauns rekords</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Jauns rekords</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Apsveicam!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Jauns rekords</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar instrukcijas</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Vispārīgi  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vadi čūsku pie barības, lai tā</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>augtu garāka. Virzienu maini ar</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>taustiņiem „augšup”, „lejup”,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„pa labi” un „pa kreisi”. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Izvairies no indēm, labirintiem,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>savas čūskas astes un otra</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>spēlētāja čūskas astes.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirinti  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Vari izvēlēties vienu no 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dažādiem labirintiem. Ekrānā</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinti tiek rādīti zilā krāsā.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ja ietriecies jebkurā labirinta</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>daļā, tu zaudē spēli.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Katra spēlētāja punkti tiek</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aprēķināti pēc spēles līmeņa un</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>čūskas garuma. Jo augstāks līmenis,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jo vairāk punktu spēlētājs saņem </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>par katru kumosu, ko viņa čūska </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>apēd.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ja spēlētāja punktu skaits </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pārsniedz līdzšinējo rekordu,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jaunais rekords tiek parādīts</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>laukā „Rekords”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  2. spēlētāja vadība</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>2. spēlētājs vada savu čūsku</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ar peli un pogām panelī</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„2. spēlētāja vadība”. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ja ir ciparu tastatūra, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>var lietot arī to: „2” – uz leju, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„4” – pa kreisi, „6” – pa labi, </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„8” – uz augšu.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Pret datoru  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vari spēlēt pret vāju vai</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>stipru datoru. Šo iespēju vari</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>izvēlēties panelī</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Sākt”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Iestatījumi  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Spēles līmeni izvēlies, </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pārvietojot slīdni panelī </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Iestatījumi”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jo augstāks līmenis, jo vairāk</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>indes un jo mazāk </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>barības.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, autors Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spēles laukums</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1. spēlētājs: „Spēles beigas!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2. spēlētājs: „Spēles beigas!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Dators: „Spēles beigas!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Iestatījumi  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Izvēlies līmeni (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirinti  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Žogs</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunelis</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokāde</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Līkumains</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirāle</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Spēles līmenis</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>No 1 līdz 10: augstākā līmenī ir vairāk indes un mazāk barības, bet par katru posmu dod vairāk punktu</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Līmeņa numurs</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Sākt  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Sākt spēli</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pauzē spēli vai turpina to</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Pavirza spēli uz priekšu par vienu soli</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Solis</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 spēlētājs</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spēlētāji</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Pret stipru datoru</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Pret vāju datoru</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Gar.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkti:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>1. spēlētāja čūska</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>2. spēlētāja</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekords:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Laiks:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/datora čūska</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  2. spēlētāja vadība  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>2. spēlētājs: uz augšu</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>2. spēlētājs: uz leju</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>2. spēlētājs: pa labi</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>2. spēlētājs: pa kreisi</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Pirmā spēlētāja čūskas garums</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Pirmā spēlētāja punkti</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Otrā spēlētāja čūskas garums</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Otrā spēlētāja vai datora čūska</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Otrā spēlētāja punkti</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Otrais spēlētājs vai dators</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekords</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Labākais rezultāts kopš programmas palaišanas</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Pirmā spēlētāja laiks</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Pirmās čūskas veikto soļu skaits</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Otrā spēlētāja laiks</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Otrā spēlētāja vai datora čūskas veikto soļu skaits</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Apzīmējumi  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Barība</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirints</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>2. spēlētāja/datora</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>čūska</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>1. spēlētāja čūska</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Trusis: barība</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Galvaskauss: inde</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olīvzaļš: otrā spēlētāja vai datora čūska</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tumši zils: labirints</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zaļš: pirmā spēlētāja čūska</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Vadības taustiņi</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Bultiņas vada pirmo čūsku, ciparu tastatūras taustiņi 8, 6, 2 un 4 – otro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcijas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>P&amp;ar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Turpināt</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Čūskas spēle vienam vai diviem spēlētājiem pie viena datora</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Vadi čūsku pa laukumu bez malām: tā aug ar katru apēsto trusi, saīsinās ar katru galvaskausu un izkrīt no spēles, kad ietriecas sienā, savā ķermenī vai otrā čūskā.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spēlē viens ar bultiņu taustiņiem vai kopā ar draugu, kurš izmanto ciparu tastatūru</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spēlē pret stipru vai vāju datora čūsku</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Pieci labirinti un desmit līmeņi</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Abu čūsku garums, punkti un soļu skaits, kā arī labākais rezultāts kopš programmas palaišanas</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>fails beidzās lasīšanas laikā</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>nav BMP paraksta</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>galvenes izmērs nav 12, 40, 108 vai 124 baiti</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>fails beidzas galvenes iekšpusē</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>plakņu skaits nav 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>bitu skaits nav 1, 4, 8, 16, 24 vai 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>šim bitu skaitam nezināma saspiešana</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>platums vai augstums nav robežās no 1 līdz 4096 pikseļiem</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE attēls, kas saglabāts no augšas uz leju</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE attēls, lielāks par 1024 x 1024 pikseļiem</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>vairāk krāsu, nekā atļauj bitu skaits</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pikseļi sākas galvenēs vai krāsu tabulā</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pikseļi sākas aiz faila beigām</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE plūsma sākas aiz lasīšanas robežas</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>fails beidzas pirms pēdējās rindas</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>fails beidzas krāsu tabulas iekšpusē</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE virkne sniedzas pāri rindas beigām</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE rinda virs attēla augšmalas</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE plūsma pārtrūkst lēciena vidū</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE lēciens ārpus attēla</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE plūsma pārtrūkst virknes vidū</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE plūsma bez beigu marķiera</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt dekoderis to nenolasīja</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt dekoderis nolasīja citu izmēru</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>spēle nevar parādīt šo attēlu: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nevar nolasīt: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nav nolasīts: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nevar atvērt: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nevar atvērt failu %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>BMP attēls nav derīgs</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Lietošana: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcijas]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcijas:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nezināma opcija „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nezināmas opcijas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Pēc „%1” trūkst vērtības.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Negaidīta vērtība pēc „%1”.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>nav kļūdu</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>parasts fails ar nezināmu izmēru</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>mape, nevis parasts fails</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, nevis parasts fails</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>rakstzīmju ierīce, nevis parasts fails</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>bloku ierīce, nevis parasts fails</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ligzda, nevis parasts fails</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nav parasts fails</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>„fmt ” bloks ir īsāks par 16 baitiem</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>nav PCM (formāta kods nav 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>paraugi nav 16 bitu</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>kanālu skaits nav 1 vai 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>iztveršanas frekvence nav robežās no 8000 līdz 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>bloka izmērs nav viens kadrs</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>nav RIFF/WAVE galvenes</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>„fmt ” bloks aiz faila beigām</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>„data” bloks pirms „fmt ” bloka</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>„data” bloks aiz faila beigām</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>„data” blokā nav neviena vesela kadra</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>garāks par 10 sekundēm</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>bloks aiz faila beigām</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>bloka pildbaits aiz faila beigām</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>nav „data” bloka</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nevar atvērt: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>netiek atskaņots: lielāks par %1 baitiem</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nevar nolasīt: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>spēle nevar atskaņot šo skaņu: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: nav skaņas (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: skaņas serveris neatbild; spēle beidz darbu bez tā</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0: trūkst funkcijas</translation>
    </message>
</context>
</TS>
