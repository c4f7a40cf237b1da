<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Over Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Afbeelding van een slang</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Ontworpen door:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, beweegt omhoog</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, beweegt naar rechts</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, beweegt omlaag</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, beweegt naar links</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 en %2 op het speelveld.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n konijn</numerusform>
            <numerusform>%n konijnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n doodskop</numerusform>
            <numerusform>%n doodskoppen</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Geen eerste slang; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Kop van de eerste slang in kolom %1, rij %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, lengte %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, een slangenspel voor een of twee spelers.
De eerste slang wordt bestuurd met de pijltoetsen, de tweede met het numerieke toetsenblok.
Het spel leest Rabbit.bmp, Poison.bmp, eat.wav en ouch.wav uit zijn werkmap.
De eigen opties van Qt (-platform, -style, -display en de andere) worden ook geaccepteerd.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Toont de versie en sluit af.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>waarde</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: geen gamecontrollers (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 mist een functie</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Slangenspel</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Stuur een slang naar de konijnen, alleen, met een vriend of tegen de computer</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>slang;snake;arcade;twee spelers;doolhof;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nieuwe highscore</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofee</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Gefeliciteerd, nieuwe highscore</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nieuwe highscore</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nieuwe highscore</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instructies voor Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Algemeen  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Stuur de slang naar het voer,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zodat hij langer wordt. Met de toetsen</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>‘omhoog’, ‘omlaag’, ‘rechts’ en ‘links’</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>verander je van richting. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vermijd het gif, de doolhoven,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>je eigen staart en de staart van</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de slang van de andere speler.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Doolhoven  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Je kunt kiezen uit 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>verschillende doolhoven. Ze worden</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>in het blauw op het scherm getoond.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Raak je het doolhof ergens,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dan verlies je het spel.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistieken  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>De score van een speler hangt af</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>van het niveau van het spel en van de</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lengte van de slang. Hoe hoger het</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>niveau, hoe meer punten de speler </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>krijgt voor elk stuk voer dat de slang </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>eet.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Is de score van de speler hoger </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dan de oude highscore, dan wordt de  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nieuwe highscore getoond in het vak</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>‘Highscore’.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Besturing speler 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Speler 2 gebruikt de muis en de</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>knoppen in het paneel om de slang</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>te besturen. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ook het numerieke toetsenblok </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>werkt, als je dat hebt: ‘2’ is omlaag, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>‘4’ is links, ‘6’ is rechts en ‘8’ is </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>omhoog.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Computerspeler  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Je kunt tegen een zwakke of</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>een sterke computer spelen. Die</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>keuze maak je in het paneel</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>‘Start’.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opties  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Het niveau van het spel kies je </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>met de schuifregelaar in het paneel </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>‘Opties’.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Hoe hoger het niveau, hoe</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>meer gif en hoe minder voer er </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>op het speelveld ligt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar door Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Speler 1: “Game over!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Speler 2: “Game over!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Computer: “Game over!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opties  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Kies niveau (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Doolhoven  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Zonder</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokkade</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Gedraaid</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiraal</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Spelniveau</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Van 1 tot 10: een hoger niveau geeft meer gif en minder voer, en meer punten per segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Niveaunummer</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pauzeert het spel of hervat het</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Zet het spel één stap verder</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 speler</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Sterke computer</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Zwakke computer</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistieken  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lengte:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Slang van speler 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Slang van speler 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Highscore:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/van de computer</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Besturing speler 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Speler 2 omhoog</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Speler 2 omlaag</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Speler 2 naar rechts</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Speler 2 naar links</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lengte van speler 1</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Score van speler 1</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lengte van speler 2</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>De slang van speler 2 of van de computer</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Score van speler 2</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Speler 2 of de computer</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>De beste score sinds Quillbar is gestart</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tijd van speler 1</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Stappen die de eerste slang heeft gezet</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tijd van speler 2</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Stappen die de slang van speler 2 of van de computer heeft gezet</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Voer</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Doolhof</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Gif</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Slang van speler 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>of computer</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Slang van speler 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Konijn: voer</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Doodskop: gif</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olijfgroen: slang van speler 2 of van de computer</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marineblauw: doolhof</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Groen: slang van speler 1</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Stuurtoetsen</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>De pijltoetsen sturen de eerste slang, de toetsen 8, 6, 2 en 4 van het numerieke toetsenblok de tweede</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructies</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verder</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Slangenspel voor een of twee spelers aan één computer</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Stuur een slang over een speelveld zonder randen: hij groeit bij elk konijn dat hij eet, krimpt bij elke doodskop en ligt eruit als hij tegen een muur, zijn eigen lijf of de andere slang botst.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Speel alleen met de pijltoetsen, of met een vriend op het numerieke toetsenblok</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Speel tegen een sterke of een zwakke computerslang</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Vijf doolhoven en tien niveaus</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lengte, score en aantal stappen van beide slangen, en de beste score van de sessie</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>het bestand eindigde tijdens het lezen</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>geen bitmaphandtekening</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>een headergrootte anders dan 12, 40, 108 of 124 bytes</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>het bestand eindigt binnen de header</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>een aantal vlakken anders dan 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>een bitdiepte anders dan 1, 4, 8, 16, 24 of 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>een compressie die onbekend is voor de bitdiepte</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>een breedte of hoogte buiten 1 tot 4096 pixels</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>een run-length-afbeelding die van boven naar beneden is opgeslagen</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>een run-length-afbeelding van meer dan 1024 x 1024 pixels</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>meer kleuren dan de bitdiepte toestaat</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixels die binnen de headers of de kleurentabel beginnen</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixels die voorbij het einde van het bestand beginnen</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>een run-length-stroom die voorbij de leesgrens begint</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>het bestand eindigt voor de laatste rij</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>het bestand eindigt binnen de kleurentabel</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>een run-length-reeks voorbij het einde van de rij</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>een run-length-rij voorbij de bovenkant van de afbeelding</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>een run-length-stroom die afbreekt in een sprong</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>een run-length-sprong buiten de afbeelding</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>een run-length-stroom die afbreekt in een reeks</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>een run-length-stroom zonder eindmarkering</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>de decoder van Qt heeft het niet gelezen</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>de decoder van Qt las een andere grootte</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>geen bitmap die het spel toont: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan niet lezen: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>niet gelezen: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan niet openen: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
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
        <translation>geen fout</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>een gewoon bestand van onbekende grootte</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>een FIFO, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>een tekenapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>een blokapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>een ‘fmt ’-chunk korter dan 16 bytes</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>geen PCM (formaatcode anders dan 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>geen 16 bits per sample</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>niet 1 of 2 kanalen</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>een samplefrequentie buiten 8000 tot 192000 frames per seconde</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>een blokgrootte anders dan één frame</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>geen RIFF/WAVE-header</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>een ‘fmt ’-chunk voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>een ‘data’-chunk vóór de ‘fmt ’-chunk</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>een ‘data’-chunk voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>geen heel frame in de ‘data’-chunk</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>langer dan 10 seconden</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>een chunk voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>de opvulbyte van een chunk voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>geen ‘data’-chunk</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan niet openen: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>niet afgespeeld: groter dan %1 bytes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan niet lezen: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>geen geluid dat het spel afspeelt: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: geen geluid (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 mist een functie</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: de geluidsserver antwoordt niet; het programma stopt zonder hem</translation>
    </message>
</context>
</TS>
