<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Om Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Bilde av en slange</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versjon 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Laget av:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, beveger seg oppover</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, beveger seg mot høyre</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, beveger seg nedover</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, beveger seg mot venstre</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>på brettet er det %1 og %2.</translation>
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
            <numerusform>%n hodeskalle</numerusform>
            <numerusform>%n hodeskaller</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ingen første slange; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Hodet til den første slangen i kolonne %1, rad %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, lengde %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, et slangespill for én eller to spillere.
Den første slangen styres med piltastene, den andre med det numeriske tastaturet.
Spillet leser Rabbit.bmp, Poison.bmp, eat.wav og ouch.wav fra arbeidsmappen sin.
Qts egne valg (-platform, -style, -display og de andre) godtas også.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Viser denne hjelpen og avslutter.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Viser versjonen og avslutter.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>verdi</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ingen spillkontrollere (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 mangler en funksjon</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Slangespill</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Styr en slange til kaninene, alene, med en venn eller mot datamaskinen</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>slange;slangespill;snake;arkade;to spillere;labyrint;</translation>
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
        <translation>Instruksjoner for Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Generelt  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Få slangen til å vokse ved å</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>styre den til maten. Bytt retning med</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tastene «opp», «ned», «høyre» og</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«venstre». </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Unngå å treffe giften,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labyrintene, din egen hale og den</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>andre spillerens hale.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labyrinter  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Du kan velge mellom 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>forskjellige labyrinter. De vises i blått</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>på skjermen.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Treffer du labyrinten et sted,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>har du tapt spillet.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistikk  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Hver spillers poeng regnes ut</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>fra spillets nivå og slangens</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lengde. Jo høyere nivå, desto flere</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>poeng får spilleren for hver bit </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mat som spillerens slange </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>spiser.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Får spilleren flere poeng enn </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den gamle rekorden, vises  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den nye rekorden i feltet</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Rekord».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Styring for spiller 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Spiller 2 styrer slangen sin med</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>musen og knappene i sitt eget</translation>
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
        <translation>brukes hvis det finnes: «2» er ned, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» venstre, «6» høyre og «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>opp.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Datamaskinspiller  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du kan spille mot en svak eller</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>en sterk datamaskinspiller. Dette</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>velger du i panelet</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Start».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Innstillinger  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du velger spillets nivå ved å </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>flytte glidebryteren i panelet </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Innstillinger».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jo høyere nivå, desto mer gift</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>og desto mindre </translation>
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
        <translation>Spillebrett</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Spiller 1: «Spillet er over!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Spiller 2: «Spillet er over!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Datamaskin: «Spillet er over!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Innstillinger  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Velg nivå (1–10):</translation>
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
        <translation>Vridd</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Spillnivå</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Fra 1 til 10: et høyere nivå gir mer gift og mindre mat, men flere poeng for hvert ledd</translation>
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
        <translation>Start spillet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Setter spillet på pause eller fortsetter det</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Flytter spillet ett steg fram</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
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
        <translation>Lengde:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Poeng:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Slangen til spiller 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Slangen til spiller 2</translation>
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
        <translation>eller datamaskinen</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Styring for spiller 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Spiller 2 opp</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Spiller 2 ned</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Spiller 2 høyre</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Spiller 2 venstre</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lengden til spiller 1</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Poengene til spiller 1</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lengden til spiller 2</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Slangen til spiller 2 eller datamaskinen</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Poengene til spiller 2</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Spiller 2 eller datamaskinen</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Høyeste poengsum siden Quillbar ble startet</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tiden til spiller 1</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Steg den første slangen har tatt</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tiden til spiller 2</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Steg slangen til spiller 2 eller datamaskinen har tatt</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Tegnforklaring  </translation>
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
        <translation>Slangen til spiller 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>eller datamaskinen</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Slangen til spiller 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kanin: mat</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Hodeskalle: gift</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivengrønn: slangen til spiller 2 eller datamaskinen</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marineblå: labyrint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Grønn: slangen til spiller 1</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Styretaster</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Piltastene styrer den første slangen, tastene 8, 6, 2 og 4 på det numeriske tastaturet den andre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruksjoner</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Slangespill for én eller to spillere ved samme datamaskin</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Styr en slange over et brett uten kanter: den vokser for hver kanin den spiser, krymper for hver hodeskalle og er ute når den kolliderer med en vegg, sin egen kropp eller den andre slangen.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spill alene med piltastene, eller sammen med en venn på det numeriske tastaturet</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spill mot en sterk eller en svak datamaskinstyrt slange</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Fem labyrinter og ti nivåer</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lengde, poeng og antall steg for begge slangene, og øktens rekord</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>filen tok slutt under lesing</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ingen bitmap-signatur</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>en headerstørrelse som ikke er 12, 40, 108 eller 124 byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>filen slutter inne i headeren</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>et antall plan som ikke er 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>en bitdybde som ikke er 1, 4, 8, 16, 24 eller 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>en komprimering som er ukjent for bitdybden</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>en bredde eller høyde utenfor 1 til 4096 piksler</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>et kjørelengdekodet bilde lagret ovenfra og ned</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>et kjørelengdekodet bilde på mer enn 1024 × 1024 piksler</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>flere farger enn bitdybden tillater</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pikseldata som begynner inne i headerne eller fargetabellen</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pikseldata som begynner etter slutten av filen</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>en kjørelengdekodet strøm som begynner etter lesegrensen</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>filen slutter før den siste raden</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>filen slutter inne i fargetabellen</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>en kjørelengdesekvens forbi slutten av raden</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>en kjørelengdekodet rad over bildets øvre kant</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>en kjørelengdekodet strøm som brytes i et hopp</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>et kjørelengdekodet hopp ut av bildet</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>en kjørelengdekodet strøm som brytes i en sekvens</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>en kjørelengdekodet strøm uten sluttmarkør</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qts dekoder leste den ikke</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qts dekoder leste en annen størrelse</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ikke et bitmapbilde som spillet viser: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikke leses: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ikke lest: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan ikke åpnes: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikke åpne filen %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapbildet er ikke gyldig</translation>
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
        <translation>[valg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukjent valg «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukjente valg: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Mangler verdi etter «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet verdi etter «%1».</translation>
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
        <translation>en vanlig fil med ukjent størrelse</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>en mappe, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>en FIFO, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>en tegnenhet, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>en blokkenhet, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>en sokkel, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>en «fmt »-seksjon kortere enn 16 byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ikke PCM (formatkode som ikke er 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ikke 16 biter per sampel</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ikke 1 eller 2 kanaler</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>en samplingsfrekvens utenfor 8000 til 192000 rammer per sekund</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>en blokkstørrelse som ikke er én ramme</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>ingen RIFF/WAVE-header</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>en «fmt »-seksjon etter slutten av filen</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>en «data»-seksjon før «fmt »-seksjonen</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>en «data»-seksjon etter slutten av filen</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>ingen hel ramme i «data»-seksjonen</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>lengre enn 10 sekunder</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>en seksjon etter slutten av filen</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>en seksjons fyllbyte etter slutten av filen</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>ingen «data»-seksjon</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan ikke åpnes: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ikke spilt av: større enn %1 byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikke leses: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ikke en lyd som spillet kan spille av: %1</translation>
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
        <translation>Quillbar: lydtjeneren svarer ikke; avslutter uten den</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 mangler en funksjon</translation>
    </message>
</context>
</TS>
