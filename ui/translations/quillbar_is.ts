<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Um Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Mynd af snáki</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Útgáfa 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Hönnuður:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, á leið upp</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, á leið til hægri</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, á leið niður</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, á leið til vinstri</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>á leikborðinu eru %1 og %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n kanína</numerusform>
            <numerusform>%n kanínur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n hauskúpa</numerusform>
            <numerusform>%n hauskúpur</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Enginn fyrsti snákur; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Höfuð fyrsta snáksins í dálki %1, röð %2</translation>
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
        <translation>Quillbar, snákaleikur fyrir einn eða tvo leikmenn.
Fyrsta snáknum er stýrt með örvalyklunum, þeim seinni með talnaborðinu.
Leikurinn les Rabbit.bmp, Poison.bmp, eat.wav og ouch.wav úr vinnumöppu sinni.
Eigin valkostir Qt (-platform, -style, -display og hinir) eru líka samþykktir.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Sýnir þessa hjálp og hættir.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Sýnir útgáfuna og hættir.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>gildi</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Óvænt viðfang „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: engar leikjastýringar (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>Í %1 vantar fall</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Snákaleikur</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Stýrðu snáki að kanínunum, einn, með vini eða gegn tölvunni</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>snákur;snákaleikur;snake;spilakassaleikur;tveir leikmenn;völundarhús;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nýtt met</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Bikar</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Til hamingju, nýtt met</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nýtt met</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Til hamingju</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nýtt met</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Leiðbeiningar fyrir Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Almennt  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Láttu snákinn stækka með því</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>að stýra honum að fæðunni. Notaðu</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lyklana „upp“, „niður“, „hægri“ og</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„vinstri“ til að breyta um stefnu. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Forðastu að rekast á eitrið,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>völundarhúsin, eigin hala og hala</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>snáks hins leikmannsins.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Völundarhús  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Þú getur valið úr 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mismunandi völundarhúsum. Þau</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>birtast í bláum lit á skjánum.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ef þú rekst á völundarhúsið</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>taparðu leiknum.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Tölfræði  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Stig hvers leikmanns reiknast</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>út frá erfiðleikastigi og lengd</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>snáksins. Því hærra erfiðleikastig,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>því fleiri stig fær leikmaðurinn </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>fyrir hvern bita sem snákurinn </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hans étur.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ef stig leikmannsins eru </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hærri en gamla metið birtist  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nýja metið í reitnum</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Met“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Stjórnun leikmanns 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Leikmaður 2 stýrir snáknum</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sínum með músinni og hnöppunum</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>á eigin spjaldi. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Einnig má nota talnaborð, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ef það er til: „2“ er niður, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„4“ vinstri, „6“ hægri og „8“ </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>upp.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Tölvuandstæðingur  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Þú getur spilað við veikan eða</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sterkan tölvuandstæðing. Það velur</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>þú á spjaldinu</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Byrja“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Valkostir  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Þú velur erfiðleikastig leiksins </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>með því að færa sleðann á </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>spjaldinu „Valkostir“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Því hærra erfiðleikastig, því</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>meira eitur og því minni </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>fæða.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar eftir Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Leikborð</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Leikmaður 1: „Leik lokið!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Leikmaður 2: „Leik lokið!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Tölvan: „Leik lokið!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Valkostir  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Veldu erfiðleikastig (1–10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Völundarhús  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Ekkert</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kví</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Göng</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Hindrun</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Snúið</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spírall</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Erfiðleikastig</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Frá 1 upp í 10: því hærra erfiðleikastig, því meira eitur og minni fæða, en fleiri stig fyrir hvern lið snáksins</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Númer erfiðleikastigs</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Byrja  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Hefja leik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Byrja</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Gerir hlé á leiknum eða heldur honum áfram</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Hlé</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Færir leikinn áfram um eitt skref</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Skref</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 leikmaður</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 leikmenn</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Gegn sterkri tölvu</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Gegn veikri tölvu</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Tölfræði  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lengd:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stig:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Snákur leikmanns 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Snákur leikmanns 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Met:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tími:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>eða tölvunnar</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Stjórnun leikmanns 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Leikmaður 2 upp</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Leikmaður 2 niður</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Leikmaður 2 til hægri</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Leikmaður 2 til vinstri</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lengd leikmanns 1</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Stig leikmanns 1</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lengd leikmanns 2</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Snákur leikmanns 2 eða tölvunnar</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Stig leikmanns 2</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Leikmaður 2 eða tölvan</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Flest stig síðan Quillbar var ræst</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tími leikmanns 1</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Skref sem fyrsti snákurinn hefur tekið</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tími leikmanns 2</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Skref sem snákur leikmanns 2 eða tölvunnar hefur tekið</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Skýringar  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Fæða</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Völundarhús</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Eitur</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Snákur leikmanns 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>eða tölvunnar</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Snákur leikmanns 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kanína: fæða</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Hauskúpa: eitur</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Ólífugrænn: snákur leikmanns 2 eða tölvunnar</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Dökkblár: völundarhús</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Grænn: snákur leikmanns 1</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Stýrilyklar</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Örvalyklarnir stýra fyrsta snáknum, 8, 6, 2 og 4 á talnaborðinu þeim seinni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjálp</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Leiðbeiningar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Um</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Halda áfram</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Snákaleikur fyrir einn eða tvo leikmenn við sömu tölvu</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Stýrðu snáki um leikborð án brúna: hann lengist fyrir hverja kanínu sem hann étur, styttist fyrir hverja hauskúpu og fellur úr leik þegar hann rekst á vegg, eigin búk eða hinn snákinn.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Spilaðu einn með örvalyklunum, eða með vini á talnaborðinu</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Spilaðu gegn sterkum eða veikum tölvusnáki</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Fimm völundarhús og tíu erfiðleikastig</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lengd, stig og fjöldi skrefa beggja snáka, og met lotunnar</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>skráin endaði á meðan hún var lesin</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>engin bitamyndarundirskrift</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>hausstærð önnur en 12, 40, 108 eða 124 bæti</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>skráin endar inni í hausnum</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>fjöldi flata annar en 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>bitafjöldi annar en 1, 4, 8, 16, 24 eða 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>þjöppun sem er óþekkt fyrir bitafjöldann</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>breidd eða hæð utan 1 til 4096 díla</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE-þjöppuð mynd geymd ofan frá og niður</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE-þjöppuð mynd stærri en 1024 × 1024 dílar</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>fleiri litir en bitafjöldinn leyfir</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>dílar sem byrja inni í hausunum eða litatöflunni</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>dílar sem byrja aftan við enda skrárinnar</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE-straumur sem byrjar aftan við lestrarmörkin</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>skráin endar á undan síðustu röð sinni</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>skráin endar inni í litatöflunni</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE-runa sem nær út fyrir enda raðar sinnar</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE-röð ofan við efri brún myndarinnar</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE-straumur sem rofnar í stökki</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE-stökk út úr myndinni</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE-straumur sem rofnar í runu</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE-straumur án lokamerkis</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>afkóðari Qt las hana ekki</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>afkóðari Qt las aðra stærð</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ekki bitamynd sem leikurinn sýnir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ekki hægt að lesa: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ekki lesið: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ekki hægt að opna: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ekki hægt að opna skrána %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitamyndin er ógild</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Notkun: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valkostir]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valkostir:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Óþekktur valkostur „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Óþekktir valkostir: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Gildi vantar á eftir „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Óvænt gildi á eftir „%1“.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>engin villa</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>venjuleg skrá af óþekktri stærð</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>mappa, ekki venjuleg skrá</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, ekki venjuleg skrá</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>stafatæki, ekki venjuleg skrá</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>bálkatæki, ekki venjuleg skrá</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>sökkull, ekki venjuleg skrá</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ekki venjuleg skrá</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>„fmt “-bútur styttri en 16 bæti</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ekki PCM (sniðkóði annar en 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ekki 16 bitar í sýni</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ekki 1 eða 2 rásir</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>tíðni utan 8000 til 192000 ramma á sekúndu</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>blokkastærð önnur en einn rammi</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>enginn RIFF/WAVE-haus</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>„fmt “-bútur aftan við enda skrárinnar</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>„data“-bútur á undan „fmt “-bútnum</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>„data“-bútur aftan við enda skrárinnar</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>enginn heill rammi í „data“-bútnum</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>lengra en 10 sekúndur</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>bútur aftan við enda skrárinnar</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>fyllibæti búts aftan við enda skrárinnar</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>enginn „data“-bútur</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ekki hægt að opna: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ekki spilað: stærra en %1 bæti</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ekki hægt að lesa: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ekki hljóð sem leikurinn spilar: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ekkert hljóð (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: hljóðþjónninn svarar ekki; hættir án hans</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>Í libpulse.so.0 vantar fall</translation>
    </message>
</context>
</TS>
