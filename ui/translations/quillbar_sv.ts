<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Om Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Bild av en orm</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Skapat av:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, rör sig uppåt</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, rör sig åt höger</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, rör sig nedåt</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, rör sig åt vänster</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>på spelplanen finns %1 och %2.</translation>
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
            <numerusform>%n dödskalle</numerusform>
            <numerusform>%n dödskallar</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ingen första orm; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Första ormens huvud i kolumn %1, rad %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, längd %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, ett ormspel för en eller två spelare.
Den första ormen styrs med piltangenterna, den andra med det numeriska tangentbordet.
Spelet läser Rabbit.bmp, Poison.bmp, eat.wav och ouch.wav från sin arbetskatalog.
Qt:s egna flaggor (-platform, -style, -display med flera) accepteras också.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Visar den här hjälpen och avslutar.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Visar versionen och avslutar.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>värde</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: inga spelkontroller (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 saknar en funktion</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Ormspel</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Styr en orm till kaninerna, ensam, med en vän eller mot datorn</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>orm;ormspel;snake;arkad;två spelare;labyrint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nytt rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Grattis, nytt rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nytt rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Grattis</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nytt rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instruktioner för Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Allmänt  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Få ormen att växa genom att</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>styra den till maten. Byt riktning med</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tangenterna ”upp”, ”ned”, ”höger”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>och ”vänster”. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Undvik att krocka med giftet,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labyrinterna, din egen svans och</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den andra spelarens svans.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labyrinter  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Du kan välja mellan 5 olika </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labyrinter. Labyrinterna visas i blått</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>på skärmen.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Träffar du labyrinten någonstans</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>förlorar du spelet.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Varje spelares poäng beräknas</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>utifrån spelets nivå och ormens</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>längd. Ju högre nivå, desto fler</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>poäng får spelaren för varje bit </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mat som den egna ormen </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>äter.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Om spelarens poäng blir högre </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>än det gamla rekordet, visas  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>det nya rekordet i fältet</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”Rekord”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Styrning för spelare 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Spelare 2 styr sin orm med</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>musen och knapparna i sin egen</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ett numeriskt tangentbord kan </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>också användas om det finns: ”2” är </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ned, ”4” vänster, ”6” höger och ”8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>upp.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Datorspelare  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du kan spela mot en svag eller</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>en stark datorspelare. Det väljer</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>du i panelen</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”Start”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Alternativ  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du väljer spelets nivå genom att </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>flytta reglaget i panelen </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”Alternativ”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ju högre nivå, desto mer gift</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>och desto mindre </translation>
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
        <translation>Spelplan</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Spelare 1: ”Spelet är slut!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Spelare 2: ”Spelet är slut!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Datorn: ”Spelet är slut!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Alternativ  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Välj nivå (1–10):</translation>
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
        <translation>Ram</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blockad</translation>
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
        <translation>Från 1 till 10: en högre nivå ger mer gift och mindre mat, men fler poäng för varje segment</translation>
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
        <translation>Starta spelet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pausar spelet eller fortsätter det</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Flyttar spelet ett steg framåt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 spelare</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spelare</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Mot stark dator</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Mot svag dator</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Poäng:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Spelare 1:s orm</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Spelare 2:s eller</translation>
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
        <translation>datorns orm</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Styrning för spelare 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Spelare 2 uppåt</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Spelare 2 nedåt</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Spelare 2 åt höger</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Spelare 2 åt vänster</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Första spelarens längd</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Första spelarens poäng</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Andra spelarens längd</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Andra spelarens eller datorns orm</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Andra spelarens poäng</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Andra spelaren eller datorn</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Högsta poängen sedan Quillbar startades</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Första spelarens tid</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Steg som den första ormen har tagit</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Andra spelarens tid</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Steg som andra spelarens eller datorns orm har tagit</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Teckenförklaring  </translation>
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
        <translation>Spelare 2:s eller</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>datorns orm</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Spelare 1:s orm</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kanin: mat</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Dödskalle: gift</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olivgrön: andra spelarens eller datorns orm</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marinblå: labyrint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Grön: första spelarens orm</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Styrtangenter</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Piltangenterna styr den första ormen, tangenterna 8, 6, 2 och 4 på det numeriska tangentbordet den andra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruktioner</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Ormspel för en eller två spelare vid samma dator</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Styr en orm över en spelplan utan kanter: den växer för varje kanin den äter, krymper för varje dödskalle och är ute ur spelet när den kör in i en vägg, sin egen kropp eller den andra ormen.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spela ensam med piltangenterna, eller med en vän på det numeriska tangentbordet</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spela mot en stark eller en svag datororm</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Fem labyrinter och tio nivåer</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Längd, poäng och antal steg för båda ormarna, och sessionens rekord</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>filen tog slut medan den lästes</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ingen bitmappssignatur</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>en huvudstorlek som inte är 12, 40, 108 eller 124 byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>filen slutar inuti sitt huvud</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>ett antal plan som inte är 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>ett bitdjup som inte är 1, 4, 8, 16, 24 eller 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>en komprimering som är okänd för bitdjupet</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>en bredd eller höjd utanför 1 till 4096 bildpunkter</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>en skurlängdskodad bild lagrad uppifrån och ned</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>en skurlängdskodad bild på mer än 1024 × 1024 bildpunkter</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>fler färger än bitdjupet tillåter</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>bildpunkter som börjar inuti huvudena eller färgtabellen</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>bildpunkter som börjar efter filens slut</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>en skurlängdskodad ström som börjar efter läsgränsen</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>filen slutar före sin sista rad</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>filen slutar inuti sin färgtabell</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>en skur som går förbi slutet av sin rad</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>en skurlängdskodad rad ovanför bildens överkant</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>en skurlängdskodad ström som bryts i ett hopp</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>ett skurlängdskodat hopp ut ur bilden</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>en skurlängdskodad ström som bryts i en skur</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>en skurlängdskodad ström utan slutmarkör</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt:s avkodare läste den inte</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt:s avkodare läste en annan storlek</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>inte en bitmapp som spelet visar: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>lästes inte: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan inte öppnas: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan inte öppna filen %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmappsbilden är inte giltig</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter ”%1”.</translation>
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
        <translation>inget fel</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>en vanlig fil med okänd storlek</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>en mapp, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>en FIFO, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>en teckenenhet, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>en blockenhet, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ett uttag (socket), inte en vanlig fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>ett ”fmt ”-segment kortare än 16 byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>inte PCM (formatkod som inte är 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>inte 16 bitar per sampel</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>inte 1 eller 2 kanaler</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>en samplingsfrekvens utanför 8000 till 192000 ramar per sekund</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>en blockstorlek som inte är en ram</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>inget RIFF/WAVE-huvud</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>ett ”fmt ”-segment efter filens slut</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>ett ”data”-segment före ”fmt ”-segmentet</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>ett ”data”-segment efter filens slut</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>ingen hel ram i ”data”-segmentet</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>längre än 10 sekunder</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ett segment efter filens slut</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>ett segments utfyllnadsbyte efter filens slut</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>inget ”data”-segment</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>spelas inte: större än %1 byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>inte ett ljud som spelet kan spela upp: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: inget ljud (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ljudservern svarar inte; avslutar utan den</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 saknar en funktion</translation>
    </message>
</context>
</TS>
