<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbari teave</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Ussi pilt</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versioon 1.0</translation>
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
        <translation>, liigub üles</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, liigub paremale</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, liigub alla</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, liigub vasakule</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>mänguväljal on %1 ja %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n küülik</numerusform>
            <numerusform>%n küülikut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n kolju</numerusform>
            <numerusform>%n koljut</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Esimest ussi pole; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Esimese ussi pea: veerg %1, rida %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, pikkus %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – ussimäng ühele või kahele mängijale.
Esimest ussi juhitakse nooleklahvidega, teist numbriklahvistikuga.
Mäng loeb oma töökaustast faile Rabbit.bmp, Poison.bmp, eat.wav ja ouch.wav.
Lubatud on ka Qt enda võtmed (-platform, -style, -display ja teised).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Näitab seda abiteavet ja väljub.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Näitab versiooni ja väljub.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>väärtus</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Ootamatu argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: mängupulte pole (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1: üks funktsioon puudub</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Ussimäng</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Juhi ussi küülikute juurde – üksi, koos sõbraga või arvuti vastu</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>uss;madu;snake;arkaad;kaks mängijat;labürint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Uus rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Karikas</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Õnnitleme, uus rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Uus rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Õnnitleme!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Uus rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbari juhend</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Üldist  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Juhi uss toidu juurde, et ta</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kasvaks pikemaks. Suunda muudad</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>klahvidega „üles“, „alla“, „paremale“</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ja „vasakule“. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Hoidu mürkidest, labürintidest,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>oma ussi sabast ja teise mängija</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ussi sabast.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labürindid  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Saad valida 5 erineva </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labürindi vahel. Ekraanil on</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labürindid sinist värvi.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kui põrkad vastu labürindi</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mis tahes osa, kaotad mängu.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Iga mängija punktid arvutatakse</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mängu taseme ja ussi pikkuse</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>põhjal. Mida kõrgem on tase, seda</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rohkem punkte saab mängija iga </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>suutäie eest, mille tema uss </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ära sööb.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kui mängija punktisumma on </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>suurem kui senine parim tulemus,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>näidatakse uut rekordit väljal</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Parim tulemus“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Mängija 2 juhtimine</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Mängija 2 juhib oma ussi hiire</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ja paneeli „Mängija 2 juhtimine“</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nuppudega. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kui on numbriklahvistik, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>saab kasutada ka seda: „2“ viib </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>alla, „4“ vasakule, „6“ paremale ja </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„8“ üles.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Arvutivastane  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Võid mängida nõrga või</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tugeva arvuti vastu. Selle valiku</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>leiad paneelilt</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Alusta“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Valikud  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Mängu taset saad valida, </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>liigutades liugurit paneelil </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Valikud“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Mida kõrgem tase, seda rohkem</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>on mürki ja seda vähem </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>toitu.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, autor Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Mänguväli</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Mängija 1: „Mäng on läbi!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Mängija 2: „Mäng on läbi!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Arvuti: „Mäng on läbi!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Valikud  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Vali tase (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labürindid  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kast</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokaad</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Keerdus</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiraal</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Mängu tase</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1 kuni 10: kõrgemal tasemel on rohkem mürki ja vähem toitu, kuid iga lüli eest saab rohkem punkte</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Taseme number</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Alusta  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Alusta mängu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Peatab mängu või jätkab seda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Viib mängu ühe sammu edasi</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Samm</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 mängija</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 mängijat</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Tugeva arvuti vastu</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Nõrga arvuti vastu</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Pikkus:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Mängija 1 uss</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Mängija 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Parim tulemus:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Aeg:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/arvuti uss</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Mängija 2 juhtimine  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Mängija 2: üles</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Mängija 2: alla</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Mängija 2: paremale</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Mängija 2: vasakule</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Esimese mängija ussi pikkus</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Esimese mängija punktid</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Teise mängija ussi pikkus</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Teise mängija või arvuti uss</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Teise mängija punktid</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Teine mängija või arvuti</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Parim tulemus</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Parim tulemus programmi käivitamisest saadik</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Esimese mängija aeg</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Esimese ussi tehtud sammude arv</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Teise mängija aeg</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Teise mängija või arvuti ussi tehtud sammude arv</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legend  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Toit</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labürint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Mürk</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Mängija 2/arvuti</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>uss</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Mängija 1 uss</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Küülik: toit</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Pealuu: mürk</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Oliiviroheline: teise mängija või arvuti uss</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tumesinine: labürint</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Roheline: esimese mängija uss</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Juhtklahvid</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Nooleklahvid juhivad esimest ussi, numbriklahvistiku klahvid 8, 6, 2 ja 4 teist</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Abi</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Juhend</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Teave</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Ussimäng ühele või kahele mängijale ühe arvuti taga</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Juhi ussi üle servadeta mänguvälja: see kasvab iga söödud küülikuga, lüheneb iga koljuga ja langeb mängust välja, kui põrkab vastu seina, oma keha või teist ussi.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Mängi üksi nooleklahvidega või koos sõbraga, kes kasutab numbriklahvistikku</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Mängi tugeva või nõrga arvutiussi vastu</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Viis labürinti ja kümme taset</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Mõlema ussi pikkus, punktid ja sammude arv ning parim tulemus programmi käivitamisest saadik</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>fail lõppes lugemise ajal</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>BMP-allkiri puudub</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>päise suurus pole 12, 40, 108 ega 124 baiti</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>fail lõpeb päise sees</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>tasandite arv pole 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>bitisügavus pole 1, 4, 8, 16, 24 ega 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>selle bitisügavuse jaoks tundmatu tihendus</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>laius või kõrgus pole vahemikus 1 kuni 4096 pikslit</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>ülalt alla salvestatud RLE-pilt</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE-pilt, mis on suurem kui 1024 x 1024 pikslit</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>rohkem värve, kui bitisügavus lubab</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pikslid algavad päiste või värvitabeli sees</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pikslid algavad pärast faili lõppu</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE-voog algab pärast lugemispiiri</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>fail lõpeb enne viimast rida</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>fail lõpeb värvitabeli sees</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE-jada ulatub üle rea lõpu</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE-rida ulatub üle pildi ülaserva</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE-voog katkeb hüppe keskel</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE-hüpe pildist välja</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE-voog katkeb jada keskel</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE-voog ilma lõpumärgita</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt dekooder ei suutnud seda lugeda</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt dekooder luges teistsuguse suuruse</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>mäng ei saa seda pilti näidata: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ei saa lugeda: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ei loetud: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ei saa avada: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Faili %1 ei saa avada</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>BMP-pilt on vigane</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Kasutamine: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[võtmed]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Võtmed:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tundmatu võti „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Tundmatud võtmed: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Võtme „%1“ järel puudub väärtus.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Ootamatu väärtus võtme „%1“ järel.</translation>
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
        <translation>vigu pole</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>tavaline fail, mille suurus pole teada</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>kaust, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>märgiseade, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>plokkseade, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>sokkel, mitte tavaline fail</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pole tavaline fail</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>„fmt “-plokk on lühem kui 16 baiti</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>pole PCM (vormingukood pole 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>valimid pole 16-bitised</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>kanaleid pole 1 ega 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>diskreetimissagedus pole vahemikus 8000 kuni 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ploki suurus pole üks kaader</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE-päis puudub</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>„fmt “-plokk pärast faili lõppu</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>„data“-plokk enne „fmt “-plokki</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>„data“-plokk pärast faili lõppu</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>„data“-plokis pole ühtegi tervet kaadrit</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>pikem kui 10 sekundit</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>plokk pärast faili lõppu</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>ploki täitebait pärast faili lõppu</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>„data“-plokk puudub</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ei saa avada: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ei esitata: suurem kui %1 baiti</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ei saa lugeda: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>mäng ei saa seda heli esitada: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: heli pole (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: heliserver ei vasta; mäng lõpetab ilma selleta</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0: üks funktsioon puudub</translation>
    </message>
</context>
</TS>
