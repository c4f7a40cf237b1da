<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Om Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Billede af en slange</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Designet af:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, bevæger sig op</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, bevæger sig mod højre</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, bevæger sig ned</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, bevæger sig mod venstre</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>på spillepladen er der %1 og %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n kanin</numerusform>
            <numerusform>%n kaniner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n dødningehoved</numerusform>
            <numerusform>%n dødningehoveder</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ingen første slange; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Den første slanges hoved i kolonne %1, række %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, længde %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, et slangespil for en eller to spillere.
Den første slange styres med piletasterne, den anden med det numeriske tastatur.
Spillet læser Rabbit.bmp, Poison.bmp, eat.wav og ouch.wav fra sin arbejdsmappe.
Qt&apos;s egne tilvalg (-platform, -style, -display og de øvrige) accepteres også.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Viser denne hjælp og afslutter.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Viser versionen og afslutter.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>værdi</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument »%1«.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ingen spilcontrollere (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 mangler en funktion</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Slangespil</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Styr en slange hen til kaninerne, alene, med en ven eller mod computeren</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>slange;slangespil;snake;arkade;to spillere;labyrint;</translation>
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
        <translation>Tillykke, ny rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Ny rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Tillykke</translation>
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
        <translation>Vejledning til Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Generelt  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Få slangen til at vokse ved at</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>styre den hen til maden. Skift retning</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>med tasterne »op«, »ned«, »højre«</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>og »venstre«. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Undgå at ramme giften,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labyrinterne, din egen hale og den</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>anden spillers hale.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labyrinter  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Du kan vælge mellem 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>forskellige labyrinter. De vises med</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>blåt på skærmen.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Rammer du labyrinten et sted,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>har du tabt spillet.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Hver spillers point beregnes ud</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>fra spillets niveau og slangens</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>længde. Jo højere niveau, desto flere</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>point får spilleren for hver bid </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mad, som spillerens slange </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>spiser.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Får spilleren flere point end </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den gamle rekord, vises  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den nye rekord i feltet</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»Rekord«.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Styring for spiller 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Spiller 2 styrer sin slange med</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>musen og knapperne i sit eget</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Et numerisk tastatur kan også </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bruges, hvis der er et: »2« er ned, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»4« venstre, »6« højre og »8« </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>op.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Computerspiller  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du kan spille mod en svag eller</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>en stærk computerspiller. Det vælger</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>du i panelet</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»Start«.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Indstillinger  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du vælger spillets niveau ved at </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>flytte skyderen i panelet </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>»Indstillinger«.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jo højere niveau, desto mere gift</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>og desto mindre </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mad.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar af Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spilleplade</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Spiller 1: »Spillet er slut!«</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Spiller 2: »Spillet er slut!«</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Computer: »Spillet er slut!«</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Indstillinger  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Vælg niveau (1–10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labyrinter  </translation>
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
        <translation>Snoet</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Spilniveau</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Fra 1 til 10: et højere niveau giver mere gift og mindre mad, men flere point for hvert led</translation>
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
        <translation>Start spillet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Sætter spillet på pause eller fortsætter det</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Flytter spillet et skridt frem</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Skridt</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 spiller</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spillere</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Mod stærk computer</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Mod svag computer</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lgd.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Point:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Spiller 1&apos;s slange</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Spiller 2&apos;s eller</translation>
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
        <translation>computerens slange</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Styring for spiller 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Spiller 2 op</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Spiller 2 ned</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Spiller 2 til højre</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Spiller 2 til venstre</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Første spillers længde</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Første spillers point</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Anden spillers længde</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Anden spillers eller computerens slange</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Anden spillers point</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Anden spiller eller computeren</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Højeste pointtal siden Quillbar blev startet</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Første spillers tid</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Skridt, som den første slange har taget</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Anden spillers tid</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Skridt, som anden spillers eller computerens slange har taget</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Forklaring  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Mad</translation>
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
        <translation>Spiller 2&apos;s eller</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>computerens slange</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Spiller 1&apos;s slange</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kanin: mad</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Dødningehoved: gift</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivengrøn: anden spillers eller computerens slange</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marineblå: labyrint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Grøn: første spillers slange</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Styretaster</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Piletasterne styrer den første slange, tasterne 8, 6, 2 og 4 på det numeriske tastatur den anden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Vejledning</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Slangespil for en eller to spillere ved samme computer</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Styr en slange hen over en spilleplade uden kanter: den vokser for hver kanin, den spiser, skrumper for hvert dødningehoved og er ude, når den støder ind i en mur, sin egen krop eller den anden slange.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spil alene med piletasterne eller sammen med en ven på det numeriske tastatur</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spil mod en stærk eller en svag computerslange</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Fem labyrinter og ti niveauer</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Længde, point og antal skridt for begge slanger samt sessionens rekord</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>filen sluttede, mens den blev læst</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ingen bitmap-signatur</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>en headerstørrelse, der ikke er 12, 40, 108 eller 124 byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>filen slutter inde i sin header</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>et antal planer, der ikke er 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>en bitdybde, der ikke er 1, 4, 8, 16, 24 eller 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>en komprimering, der er ukendt for bitdybden</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>en bredde eller højde uden for 1 til 4096 pixel</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>et runlængdekodet billede gemt oppefra og ned</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>et runlængdekodet billede på mere end 1024 × 1024 pixel</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>flere farver, end bitdybden tillader</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixeldata, der begynder inde i headerne eller farvetabellen</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixeldata, der begynder efter filens slutning</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>en runlængdekodet strøm, der begynder efter læsegrænsen</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>filen slutter før sin sidste række</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>filen slutter inde i sin farvetabel</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>en runlængdesekvens, der går ud over slutningen af sin række</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>en runlængdekodet række ud over billedets øverste kant</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>en runlængdekodet strøm, der afbrydes i et spring</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>et runlængdekodet spring ud af billedet</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>en runlængdekodet strøm, der afbrydes i en sekvens</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>en runlængdekodet strøm uden slutmarkør</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt&apos;s dekoder læste den ikke</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt&apos;s dekoder læste en anden størrelse</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ikke en bitmap, som spillet viser: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikke læses: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ikke læst: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan ikke åbnes: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikke åbne filen %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapbilledet er ugyldigt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[tilvalg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukendt tilvalg »%1«.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukendte tilvalg: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manglende værdi efter »%1«.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet værdi efter »%1«.</translation>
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
        <translation>ingen fejl</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>en almindelig fil af ukendt størrelse</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>en mappe, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>en FIFO, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>en tegnenhed, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>en blokenhed, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>en socket, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en almindelig fil</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>et »fmt «-afsnit kortere end 16 byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ikke PCM (formatkode forskellig fra 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ikke 16 bit pr. sample</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ikke 1 eller 2 kanaler</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>en samplingsrate uden for 8000 til 192000 frames pr. sekund</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>en blokstørrelse forskellig fra én frame</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>ingen RIFF/WAVE-header</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>et »fmt «-afsnit efter filens slutning</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>et »data«-afsnit før »fmt «-afsnittet</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>et »data«-afsnit efter filens slutning</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>ingen hel frame i »data«-afsnittet</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>længere end 10 sekunder</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>et afsnit efter filens slutning</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>et afsnits fyldbyte efter filens slutning</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>intet »data«-afsnit</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan ikke åbnes: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ikke afspillet: større end %1 byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikke læses: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ikke en lyd, som spillet kan afspille: %1</translation>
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
        <translation>Quillbar: lydserveren svarer ikke; afslutter uden den</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 mangler en funktion</translation>
    </message>
</context>
</TS>
