<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>A Quillbar névjegye</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Kígyó képe</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>1.0-s verzió</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Készítette:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, felfelé halad</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, jobbra halad</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, lefelé halad</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, balra halad</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>a játéktéren %1 és %2 van.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n nyúl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n koponya</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Nincs első kígyó; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Az első kígyó feje: %1. oszlop, %2. sor</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, hossza %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>A Quillbar kígyós játék egy vagy két játékosnak.
Az első kígyót a nyílbillentyűk, a másodikat a numerikus billentyűzet irányítja.
A játék a munkakönyvtárából olvassa be a Rabbit.bmp, Poison.bmp, eat.wav és ouch.wav fájlt.
A Qt saját kapcsolóit (-platform, -style, -display és a többi) is elfogadja.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Megjeleníti ezt a súgót, majd kilép.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Megjeleníti a verziót, majd kilép.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>érték</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: nincsenek játékvezérlők (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1: hiányzik egy függvény</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Kígyós játék</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Vezess egy kígyót a nyulakhoz – egyedül, egy barátoddal vagy a gép ellen</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>kígyó;snake;ügyességi;arcade;két játékos;labirintus;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Új rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trófea</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Gratulálunk, új rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Új rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Gratulálunk!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Új rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar – Útmutató</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Általános  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vezesd a kígyót az ételhez,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hogy megnőjön. Az irányt a „fel”,</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„le”, „jobbra” és „balra” billentyűvel</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>változtatod. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kerüld a mérgeket, a labirintust,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a saját kígyód farkát és a másik</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>játékos kígyójának farkát.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintusok  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  5 különböző labirintus közül </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>választhatsz. A labirintusok a</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>képernyőn kék színnel jelennek meg.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ha a labirintus bármely részének</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nekiütközöl, elveszíted a játékot.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statisztika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>A játékosok pontszáma a játék</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>szintjétől és a kígyó hosszától függ.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Minél magasabb a szint, annál több</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pontot kap a játékos minden </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>falatért, amelyet a kígyója </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>megeszik.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ha a játékos pontszáma </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>meghaladja az eddigi rekordot,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>az új rekord a „Legjobb pontszám”</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mezőben jelenik meg.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  2. játékos vezérlése</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>A 2. játékos az egérrel és a</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„2. játékos vezérlése” panel</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gombjaival irányít. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ha van numerikus billentyűzet, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>az is használható: a „2” lefelé, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a „4” balra, a „6” jobbra, a „8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>felfelé visz.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Gépi ellenfél  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Játszhatsz gyenge vagy erős</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gépi ellenfél ellen is. Ezt az</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Indítás” panelen</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>választhatod ki.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Beállítások  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>A játék szintjét a „Beállítások” </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel csúszkájának </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>elhúzásával választhatod ki.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Minél magasabb a szint, annál</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>több a méreg és annál kevesebb </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>az étel.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar – készítette: Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Játéktér</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1. játékos: „Vége a játéknak!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2. játékos: „Vége a játéknak!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Gép: „Vége a játéknak!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Beállítások  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Válassz szintet (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintusok  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Alagút</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Torlasz</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Csavart</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirál</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1-től 10-ig: magasabb szinten több a méreg, kevesebb az étel, és minden szelvény több pontot ér</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Szint száma</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Indítás  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Játék indítása</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Szünetelteti vagy folytatja a játékot</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Egy lépéssel továbbviszi a játékot</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Lépés</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 játékos</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 játékos</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Erős gép ellen</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Gyenge gép ellen</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statisztika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Hossz:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pont:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>1. játékos kígyója</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>2. játékos</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Legjobb pontszám:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Idő:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/gép kígyója</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  2. játékos vezérlése  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>2. játékos: fel</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>2. játékos: le</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>2. játékos: jobbra</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>2. játékos: balra</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Az 1. játékos kígyójának hossza</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Az 1. játékos pontszáma</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>A 2. játékos kígyójának hossza</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>A 2. játékos vagy a gép kígyója</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>A 2. játékos pontszáma</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>A 2. játékos vagy a gép</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Legjobb pontszám</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>A program indítása óta elért legjobb pontszám</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Az 1. játékos ideje</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Az első kígyó lépéseinek száma</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>A 2. játékos ideje</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>A 2. játékos vagy a gép kígyójának lépésszáma</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Jelmagyarázat  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Étel</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirintus</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Méreg</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>2. játékos/gép</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>kígyója</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>1. játékos kígyója</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Nyúl: étel</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Halálfej: méreg</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olajzöld: a 2. játékos vagy a gép kígyója</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Sötétkék: labirintus</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zöld: az 1. játékos kígyója</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Irányítóbillentyűk</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>A nyilak az első kígyót irányítják, a numerikus billentyűzet 8, 6, 2 és 4 gombja a másodikat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>Ú&amp;tmutató</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Kígyós játék egy vagy két játékosnak egy gépen</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Vezess egy kígyót egy szegély nélküli pályán: minden megevett nyúltól nő, minden koponyától rövidül, és kiesik, ha falnak, a saját testének vagy a másik kígyónak ütközik.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Játssz egyedül a nyílbillentyűkkel, vagy egy barátoddal, aki a numerikus billentyűzetet használja</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Játssz erős vagy gyenge gépi kígyó ellen</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Öt labirintus és tíz szint</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Hossz, pontszám és lépésszám mindkét kígyóra, valamint a program indítása óta elért legjobb pontszám</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>a fájl olvasás közben véget ért</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>nincs bitkép-aláírás</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>a fejléc mérete nem 12, 40, 108 vagy 124 bájt</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>a fájl a fejlécen belül ér véget</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>a síkok száma nem 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>a bitmélység nem 1, 4, 8, 16, 24 vagy 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>a tömörítés ismeretlen ennél a bitmélységnél</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>a szélesség vagy a magasság nem 1 és 4096 képpont közötti</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>felülről lefelé tárolt RLE-kép</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 képpontnál nagyobb RLE-kép</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>több szín, mint amennyit a bitmélység megenged</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>a képpontok a fejléceken vagy a színtáblán belül kezdődnek</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>a képpontok a fájl vége után kezdődnek</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>az RLE-adatfolyam az olvasási határon túl kezdődik</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>a fájl az utolsó sora előtt véget ér</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>a fájl a színtábláján belül ér véget</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>egy RLE-futam túlnyúlik a sora végén</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>egy RLE-sor túlnyúlik a kép tetején</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>az RLE-adatfolyam egy ugrás közben megszakad</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>egy RLE-ugrás a képen kívülre</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>az RLE-adatfolyam egy futam közben megszakad</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>az RLE-adatfolyamnak nincs záró jelölője</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>a Qt dekódolója nem olvasta be</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>a Qt dekódolója más méretet olvasott be</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>nem a játék által megjeleníthető bitkép: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nem olvasható: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nem sikerült beolvasni: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nem nyitható meg: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nem nyitható meg a fájl: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A bitkép érvénytelen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Hiányzó érték ez után: „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Váratlan érték ez után: „%1”.</translation>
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
        <translation>nincs hiba</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>ismeretlen méretű normál fájl</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>mappa, nem normál fájl</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, nem normál fájl</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>karakteres eszköz, nem normál fájl</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokkeszköz, nem normál fájl</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>socket, nem normál fájl</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem normál fájl</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 bájtnál rövidebb „fmt ” blokk</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>nem PCM (a formátumkód nem 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>a minták nem 16 bitesek</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>a csatornák száma nem 1 vagy 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>a mintavételi frekvencia nem 8000 és 192000 Hz közötti</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>a blokkméret nem egy mintakeret</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>nincs RIFF/WAVE fejléc</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>„fmt ” blokk a fájl vége után</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>„data” blokk az „fmt ” blokk előtt</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>„data” blokk a fájl vége után</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>a „data” blokkban nincs egész mintakeret</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 másodpercnél hosszabb</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>blokk a fájl vége után</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>egy blokk kitöltő bájtja a fájl vége után</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>nincs „data” blokk</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>nem játssza le: %1 bájtnál nagyobb</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nem olvasható: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>nem a játék által lejátszható hang: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: nincs hang (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: a hangkiszolgáló nem válaszol; a játék nélküle lép ki</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0: hiányzik egy függvény</translation>
    </message>
</context>
</TS>
