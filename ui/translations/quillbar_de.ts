<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Über Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Bild einer Schlange</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Entworfen von:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, bewegt sich nach oben</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, bewegt sich nach rechts</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, bewegt sich nach unten</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, bewegt sich nach links</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 und %2 auf dem Spielfeld.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n Kaninchen</numerusform>
            <numerusform>%n Kaninchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n Totenkopf</numerusform>
            <numerusform>%n Totenköpfe</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Keine erste Schlange; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Kopf der ersten Schlange in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, Länge %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, ein Schlangenspiel für einen oder zwei Spieler.
Die erste Schlange wird mit den Pfeiltasten gesteuert, die zweite mit dem Ziffernblock.
Das Spiel liest Rabbit.bmp, Poison.bmp, eat.wav und ouch.wav aus seinem Arbeitsverzeichnis.
Die Optionen von Qt selbst (-platform, -style, -display und die übrigen) werden ebenfalls akzeptiert.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: keine Gamecontroller (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 fehlt eine Funktion</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Schlangenspiel</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Steuere eine Schlange zu den Kaninchen, allein, zu zweit oder gegen den Computer</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>Schlange;Snake;Arcade;zwei Spieler;Labyrinth;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Neuer Highscore</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Glückwunsch, neuer Highscore</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Neuer Highscore</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Neuer Highscore</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Anleitung für Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Allgemein  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Lenke die Schlange zum Futter,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>damit sie länger wird. Mit den Tasten</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„oben“, „unten“, „rechts“ und „links“</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>änderst du die Richtung. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Meide das Gift, die Labyrinthe,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>deinen eigenen Schwanz und den</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Schwanz der anderen Schlange.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labyrinthe  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Du hast die Wahl zwischen 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>verschiedenen Labyrinthen, die auf</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dem Bildschirm blau erscheinen.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Berührst du ein Labyrinth,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hast du das Spiel verloren.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Die Punkte jedes Spielers hängen</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vom Level und von der Länge der</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Schlange ab. Je höher das Level,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>desto mehr Punkte gibt es für jeden </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Happen, den die eigene Schlange </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>frisst.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Liegen die Punkte des Spielers </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>über dem bisherigen Highscore, wird  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>der neue Highscore im Feld</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Highscore“ angezeigt.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Steuerung Spieler 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Spieler 2 lenkt seine Schlange</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mit der Maus und den Knöpfen in</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>seinem Feld. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Falls vorhanden, geht auch der </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ziffernblock: Taste „2“ für unten, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„4“ für links, „6“ für rechts und „8“ </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>für oben.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Computergegner  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Du kannst auch gegen einen</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>schwachen oder starken Computer</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>spielen. Diese Option wählst du im</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Feld „Start“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Optionen  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Das Level des Spiels stellst du </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mit dem Schieberegler im Feld </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Optionen“ ein.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Je höher das Level, desto mehr</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Gift und desto weniger Futter </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gibt es.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar von Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Spieler 1: „Spiel vorbei!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Spieler 2: „Spiel vorbei!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Computer: „Spiel vorbei!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Optionen  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Level wählen (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labyrinthe  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Ohne</translation>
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
        <translation>Blockade</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Verdreht</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Von 1 bis 10: Ein höheres Level bringt mehr Gift und weniger Futter, aber mehr Punkte je Segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Levelnummer</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Hält das Spiel an oder setzt es fort</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Führt das Spiel einen Schritt weiter</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>vs. starker PC</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>vs. schwacher PC</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Schlange Spieler 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Schlange Spieler 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Highscore:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/Computer</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Steuerung Spieler 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Spieler 2 nach oben</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Spieler 2 nach unten</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Spieler 2 nach rechts</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Spieler 2 nach links</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Länge von Spieler 1</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Länge von Spieler 2</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Die Schlange von Spieler 2 oder des Computers</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Punkte von Spieler 2</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Spieler 2 oder der Computer</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Die höchste Punktzahl seit dem Programmstart</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Zeit von Spieler 1</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Schritte der ersten Schlange</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Zeit von Spieler 2</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Schritte der Schlange von Spieler 2 oder des Computers</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legende  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Futter</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Gift</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Schlange Spieler 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Schlange Spieler 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kaninchen: Futter</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Totenkopf: Gift</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Oliv: Schlange von Spieler 2 oder des Computers</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Marineblau: Labyrinth</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Grün: Schlange von Spieler 1</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Steuertasten</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Die Pfeiltasten steuern die erste Schlange, die Tasten 8, 6, 2 und 4 des Ziffernblocks die zweite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Schlangenspiel für einen oder zwei Spieler an einem Rechner</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Steuere eine Schlange über ein Spielfeld ohne Ränder: Sie wächst mit jedem Kaninchen, das sie frisst, schrumpft mit jedem Totenkopf und scheidet aus, wenn sie gegen eine Mauer, ihren eigenen Körper oder die andere Schlange stößt.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spiele allein mit den Pfeiltasten oder zu zweit – der Mitspieler nimmt den Ziffernblock</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spiele gegen eine starke oder eine schwache Computerschlange</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Fünf Labyrinthe und zehn Level</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Länge, Punkte und Schrittzahl beider Schlangen sowie der Highscore der Sitzung</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>die Datei endete beim Lesen</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>keine Bitmap-Signatur</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>eine Headergröße ungleich 12, 40, 108 oder 124 Byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>die Datei endet in ihrem Header</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>eine Ebenenzahl ungleich 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>eine Bittiefe ungleich 1, 4, 8, 16, 24 oder 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>eine für ihre Bittiefe unbekannte Kompression</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>eine Breite oder Höhe außerhalb von 1 bis 4096 Pixeln</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>ein lauflängenkodiertes Bild, von oben nach unten gespeichert</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>ein lauflängenkodiertes Bild mit mehr als 1024 x 1024 Pixeln</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>mehr Farben, als ihre Bittiefe zulässt</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>Pixeldaten, die in den Headern oder der Farbtabelle beginnen</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>Pixeldaten, die hinter dem Dateiende beginnen</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>ein Lauflängen-Datenstrom, der hinter der Lesegrenze beginnt</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>die Datei endet vor ihrer letzten Zeile</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>die Datei endet in ihrer Farbtabelle</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>ein Lauflängen-Lauf über das Ende seiner Zeile hinaus</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>eine Lauflängen-Zeile über den oberen Bildrand hinaus</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ein Lauflängen-Datenstrom, der in einem Sprung abbricht</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>ein Lauflängen-Sprung aus dem Bild hinaus</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>ein Lauflängen-Datenstrom, der in einem Lauf abbricht</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>ein Lauflängen-Datenstrom ohne Endmarke</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>der Decoder von Qt hat sie nicht gelesen</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>der Decoder von Qt hat eine andere Größe gelesen</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>keine Bitmap, die das Spiel anzeigt: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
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
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>eine reguläre Datei unbekannter Größe</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>ein zeichenorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ein blockorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>ein „fmt “-Chunk kürzer als 16 Byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>kein PCM (Formatcode ungleich 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>nicht 16 Bit pro Sample</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>nicht 1 oder 2 Kanäle</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>eine Rate außerhalb von 8000 bis 192000 Frames pro Sekunde</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>eine Blockgröße ungleich einem Frame</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>kein RIFF/WAVE-Header</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>ein „fmt “-Chunk hinter dem Dateiende</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>ein „data“-Chunk vor dem „fmt “-Chunk</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>ein „data“-Chunk hinter dem Dateiende</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>kein ganzer Frame im „data“-Chunk</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>länger als 10 Sekunden</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ein Chunk hinter dem Dateiende</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>das Füllbyte eines Chunks hinter dem Dateiende</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>kein „data“-Chunk</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>nicht abgespielt: größer als %1 Byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>keine Tondatei, die das Spiel abspielt: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: kein Ton (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 fehlt eine Funktion</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: Der Soundserver antwortet nicht; das Programm endet ohne ihn</translation>
    </message>
</context>
</TS>
