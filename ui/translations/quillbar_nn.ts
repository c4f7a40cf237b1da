<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Om Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Bilete av ein slange</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versjon 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Laga av:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, på veg oppover</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, på veg mot høgre</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, på veg nedover</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, på veg mot venstre</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>på brettet er det %1 og %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n kanin</numerusform>
            <numerusform>%n kaninar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n hovudskalle</numerusform>
            <numerusform>%n hovudskallar</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ingen første slange; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Hovudet til den første slangen i kolonne %1, rad %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, lengd %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, eit slangespel for éin eller to spelarar.
Den første slangen blir styrt med piltastane, den andre med det numeriske tastaturet.
Spelet les Rabbit.bmp, Poison.bmp, eat.wav og ouch.wav frå arbeidsmappa si.
Dei eigne vala til Qt (-platform, -style, -display og dei andre) blir òg godtekne.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Viser denne hjelpa og avsluttar.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Viser versjonen og avsluttar.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>verdi</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventa argument «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ingen spelkontrollarar (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 manglar ein funksjon</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Slangespel</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Styr ein slange til kaninane, åleine, med ein ven eller mot datamaskina</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>slange;slangespel;snake;arkade;to spelarar;labyrint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Ny rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Gratulerer, ny rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Ny rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Gratulerer</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Ny rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Rettleiing for Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Generelt  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Få slangen til å veksa ved å</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>styra han til maten. Byt retning med</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tastane «opp», «ned», «høgre» og</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«venstre». </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Unngå å treffa gifta,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labyrintane, din eigen hale og</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>halen til den andre spelaren.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labyrintar  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Du kan velja mellom 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ulike labyrintar. Dei blir viste i blått</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>på skjermen.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Treffer du labyrinten ein stad,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>har du tapt spelet.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistikk  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Poenga til kvar spelar blir rekna</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ut frå nivået i spelet og lengda</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>på slangen. Di høgare nivå, di fleire</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>poeng får spelaren for kvar bit </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mat som slangen hans </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>et.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Får spelaren fleire poeng enn </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den gamle rekorden, blir  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den nye rekorden vist i feltet</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Rekord».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Styring for spelar 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Spelar 2 styrer slangen sin med</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>musa og knappane i sitt eige</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Eit numerisk tastatur kan òg </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>brukast om det finst: «2» er ned, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» venstre, «6» høgre og «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>opp.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Datamaskinspelar  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du kan spela mot ein svak eller</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ein sterk datamaskinspelar. Dette</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vel du i panelet</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Start».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Innstillingar  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du vel nivået i spelet ved å </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>flytta glidebrytaren i panelet </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Innstillingar».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Di høgare nivå, di meir gift</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>og di mindre </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mat.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar av Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spelebrett</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Spelar 1: «Spelet er slutt!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Spelar 2: «Spelet er slutt!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Datamaskina: «Spelet er slutt!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Innstillingar  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Vel nivå (1–10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labyrintar  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boks</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokade</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Vriden</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Spelnivå</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Frå 1 til 10: eit høgare nivå gir meir gift og mindre mat, men fleire poeng for kvart ledd</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Nivånummer</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Start spelet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Set spelet på pause eller held fram med det</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Flyttar spelet eitt steg fram</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 spelar</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spelarar</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Sterk datamaskin</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Svak datamaskin</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistikk  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lengd:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Poeng:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Slangen til spelar 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Slangen til spelar 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>eller datamaskina</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Styring for spelar 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Spelar 2 opp</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Spelar 2 ned</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Spelar 2 høgre</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Spelar 2 venstre</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lengda til spelar 1</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Poenga til spelar 1</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lengda til spelar 2</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Slangen til spelar 2 eller datamaskina</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Poenga til spelar 2</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Spelar 2 eller datamaskina</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Høgaste poengsum sidan Quillbar vart starta</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tida til spelar 1</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Steg som den første slangen har teke</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tida til spelar 2</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Steg som slangen til spelar 2 eller datamaskina har teke</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Teiknforklaring  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Gift</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Slangen til spelar 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>eller datamaskina</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Slangen til spelar 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kanin: mat</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Hovudskalle: gift</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivengrøn: slangen til spelar 2 eller datamaskina</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marineblå: labyrint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Grøn: slangen til spelar 1</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Styretastar</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Piltastane styrer den første slangen, tastane 8, 6, 2 og 4 på det numeriske tastaturet den andre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Rettleiing</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hald fram</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Slangespel for éin eller to spelarar ved same datamaskin</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Styr ein slange over eit brett utan kantar: han veks for kvar kanin han et, krympar for kvar hovudskalle og er ute når han køyrer inn i ein vegg, sin eigen kropp eller den andre slangen.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spel åleine med piltastane, eller saman med ein ven på det numeriske tastaturet</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spel mot ein sterk eller ein svak datamaskinstyrt slange</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Fem labyrintar og ti nivå</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lengd, poeng og tal på steg for begge slangane, og rekorden for økta</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>fila tok slutt under lesinga</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ingen bitmap-signatur</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>ein headerstorleik som ikkje er 12, 40, 108 eller 124 byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>fila sluttar inne i headeren</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>eit tal på plan som ikkje er 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>eit tal på bit per piksel som ikkje er 1, 4, 8, 16, 24 eller 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>ei komprimering som er ukjend for talet på bit per piksel</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ei breidd eller høgd utanfor 1 til 4096 pikslar</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>eit køyrelengdkoda bilete lagra ovanfrå og ned</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>eit køyrelengdkoda bilete på meir enn 1024 × 1024 pikslar</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>fleire fargar enn talet på bit per piksel tillèt</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pikseldata som byrjar inne i headerane eller fargetabellen</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pikseldata som byrjar etter slutten av fila</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>ein køyrelengdkoda straum som byrjar etter lesegrensa</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>fila sluttar før den siste rada</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>fila sluttar inne i fargetabellen</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>ein køyrelengdsekvens forbi slutten av rada</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>ei køyrelengdkoda rad over den øvre kanten av biletet</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ein køyrelengdkoda straum som blir broten i eit hopp</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>eit køyrelengdkoda hopp ut av biletet</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>ein køyrelengdkoda straum som blir broten i ein sekvens</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>ein køyrelengdkoda straum utan sluttmerke</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>dekodaren til Qt las ikkje fila</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>dekodaren til Qt las ein annan storleik</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ikkje eit bitmap-bilete som spelet viser: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikkje lesast: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>lesinga stoppa: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan ikkje opnast: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikkje opna fila %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-biletet er ikkje gyldig</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[val]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Val:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukjent val «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukjende val: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manglar verdi etter «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventa verdi etter «%1».</translation>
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
        <translation>ingen feil</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>ei vanleg fil med ukjend storleik</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>ei mappe, ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>ein FIFO, ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>ei teikneining, ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ei blokkeining, ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein sokkel, ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikkje ei vanleg fil</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>ein «fmt »-seksjon kortare enn 16 byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ikkje PCM (formatkode som ikkje er 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ikkje 16 bit per sampel</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ikkje 1 eller 2 kanalar</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>ei samplingsrate utanfor 8000 til 192000 rammer per sekund</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ein blokkstorleik som ikkje er éi ramme</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>ingen RIFF/WAVE-header</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>ein «fmt »-seksjon etter slutten av fila</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>ein «data»-seksjon før «fmt »-seksjonen</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>ein «data»-seksjon etter slutten av fila</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>inga heil ramme i «data»-seksjonen</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>lengre enn 10 sekund</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ein seksjon etter slutten av fila</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>fyllbyten til ein seksjon etter slutten av fila</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>ingen «data»-seksjon</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan ikkje opnast: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ikkje spela av: større enn %1 byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikkje lesast: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ikkje ein lyd som spelet kan spela av: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ingen lyd (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: lydtenaren svarar ikkje; avsluttar utan han</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 manglar ein funksjon</translation>
    </message>
</context>
</TS>
