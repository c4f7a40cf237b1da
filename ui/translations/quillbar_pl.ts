<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New high score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libpulse-simple.so.0 lacks a function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
