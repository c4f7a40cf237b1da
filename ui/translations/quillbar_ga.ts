<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Maidir le Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Pictiúr de nathair</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Leagan 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Deartha ag:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, ag gluaiseacht suas</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, ag gluaiseacht ar dheis</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, ag gluaiseacht síos</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, ag gluaiseacht ar chlé</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 agus %2 ar an gclár.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n choinín</numerusform>
            <numerusform>%n choinín</numerusform>
            <numerusform>%n coinín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n chloigeann</numerusform>
            <numerusform>%n chloigeann</numerusform>
            <numerusform>%n cloigeann</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Níl an chéad nathair ann; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Ceann na chéad nathrach i gcolún %1, ró %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, fad %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, cluiche nathrach d’imreoir amháin nó do bheirt.
Stiúrtar an chéad nathair leis na heochracha saighde, an dara ceann leis an eochaircheap uimhriúil.
Léann an cluiche Rabbit.bmp, Poison.bmp, eat.wav agus ouch.wav óna fhillteán oibre.
Glactar le roghanna Qt féin freisin (-platform, -style, -display agus na cinn eile).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Taispeánann sé an chabhair seo agus scoireann sé.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Taispeánann sé an leagan agus scoireann sé.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>luach</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argóint gan choinne “%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: gan rialaitheoir cluiche (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>tá feidhm ar iarraidh ó %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Cluiche Nathrach</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Stiúir nathair chuig na coiníní, i d’aonar, le cara nó in aghaidh an ríomhaire</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>nathair;snake;cluiche stuara;beirt imreoirí;lúbra;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Ardscór Nua</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Corn</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Comhghairdeas, Ardscór Nua</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Ardscór nua</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Comhghairdeas</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Ardscór Nua</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Treoracha do Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ginearálta  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Cuir fad leis an nathair</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>trína stiúradh chuig an mbia. Úsáid</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na heochracha “suas”, “síos”, “deas”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>agus “clé” chun treo a athrú. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Seachain an nimh, na lúbraí,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>eireaball do nathrach féin agus</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>eireaball na nathrach eile.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Lúbraí  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Tá 5 lúbra éagsúla le </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>roghnú agat. Taispeántar na lúbraí</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>i ngorm ar an scáileán.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Má bhuaileann tú aon chuid</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>den lúbra, cailleann tú an cluiche.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Staitisticí  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Braitheann scór gach imreora</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ar leibhéal an chluiche agus ar fhad</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na nathrach. Dá airde an leibhéal,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>is ea is mó an scór a fhaigheann </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>an t-imreoir ar gach píosa bia a </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>itheann a nathair.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Má sháraíonn scór an imreora </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>an seanscór is airde, taispeánfar  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>an t-ardscór nua sa bhosca</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Ardscór”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Rialuithe Imreora 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Úsáideann Imreoir 2 an luch</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>agus na cnaipí ina phainéal féin</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>chun a nathair a stiúradh. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Is féidir an t-eochaircheap </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>uimhriúil a úsáid freisin, má tá sé </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ann: “2” síos, “4” ar chlé, “6” ar dheis, </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“8” suas.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Imreoir Ríomhaire  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Is féidir leat imirt in aghaidh</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ríomhaire lag nó ríomhaire láidir.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Roghnaigh é seo sa phainéal</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Tosaigh”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Roghanna  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Roghnaigh an leibhéal </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>leis an sleamhnán sa phainéal </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Roghanna”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Dá airde leibhéal an chluiche,</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>is ea is mó nimh agus is lú bia a </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bhíonn ann.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar le Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Clár imeartha</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Imreoir 1: “Cluiche Thart!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Imreoir 2: “Cluiche Thart!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Ríomhaire: “Cluiche Thart!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Roghanna  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Roghnaigh Leibhéal (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Lúbraí  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Gan Lúbra</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Fál</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tollán</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Bacainn</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Casta</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Bíseach</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Leibhéal an chluiche</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Ó 1 go 10: ag leibhéal níos airde bíonn níos mó nimhe agus níos lú bia ann, agus faightear níos mó pointí ar gach mír den nathair</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Uimhir an leibhéil</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Tosaigh  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Tosaigh an cluiche</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Tosaigh</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>An cluiche a chur ar sos, nó leanúint ar aghaidh leis</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sos</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>An cluiche a bhogadh céim amháin ar aghaidh</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Céim</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 Imreoir</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Imreoir</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Ríomhaire Láidir</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Ríomhaire Lag</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Staitisticí  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Fad:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Scór:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Nathair Imreora 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Nathair Imreora 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Ardscór:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Am:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/an Ríomhaire</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Rialuithe Imreora 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Imreoir 2 suas</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Imreoir 2 síos</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Imreoir 2 ar dheis</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Imreoir 2 ar chlé</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Fad an chéad imreora</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Scór an chéad imreora</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Fad an dara himreora</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Nathair an dara himreora nó an ríomhaire</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Scór an dara himreora</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>An dara himreoir nó an ríomhaire</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Ardscór</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>An scór is fearr ó osclaíodh Quillbar</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Am an chéad imreora</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Na céimeanna atá tógtha ag an gcéad nathair</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Am an dara himreora</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Na céimeanna atá tógtha ag nathair an dara himreora nó an ríomhaire</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Eochair  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Bia</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Lúbra</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Nimh</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Nathair Imreora 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>an Ríomhaire</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Nathair Imreora 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Coinín: bia</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Cloigeann agus cnámha croise: nimh</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Dath olóige: nathair an dara himreora nó an ríomhaire</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Dúghorm: lúbra</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Uaine: nathair an chéad imreora</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Eochracha stiúrtha</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Stiúrann na heochracha saighde an chéad nathair, agus eochracha 8, 6, 2 agus 4 an eochairchip uimhriúil an dara ceann</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Cabhair</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Treoracha</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Maidir Leis</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lean ort</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Cluiche nathrach d’imreoir amháin nó do bheirt ag an ríomhaire céanna</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Stiúir nathair ar fud cláir gan imeall: fásann sí le gach coinín a itheann sí, crapann sí le gach cloigeann, agus bíonn sí as an gcluiche nuair a bhuaileann sí balla, a corp féin nó an nathair eile.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Imir i d’aonar leis na heochracha saighde, nó le cara ar an eochaircheap uimhriúil</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Imir in aghaidh an ríomhaire: nathair láidir nó nathair lag</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cúig lúbra agus deich leibhéal</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Fad, scór agus líon céimeanna an dá nathair, agus an scór is fearr sa seisiún</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>chríochnaigh an comhad le linn a léite</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>gan síniú bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>méid ceanntáisc seachas 12, 40, 108 nó 124 beart</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>críochnaíonn an comhad taobh istigh dá cheanntásc</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>líon plánaí seachas 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>líon giotán seachas 1, 4, 8, 16, 24 nó 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>comhbhrú anaithnid dá líon giotán</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>leithead nó airde lasmuigh de 1 go 4096 picteilín</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>pictiúr RLE stóráilte ó bharr go bun</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>pictiúr RLE níos mó ná 1024 x 1024 picteilín</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>níos mó dathanna ná a cheadaíonn a líon giotán</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>picteilíní a thosaíonn taobh istigh de na ceanntáisc nó den tábla dathanna</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>picteilíní a thosaíonn thar dheireadh an chomhaid</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>sruth RLE a thosaíonn thar an teorainn léite</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>críochnaíonn an comhad roimh a ró deireanach</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>críochnaíonn an comhad taobh istigh dá thábla dathanna</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>rith RLE thar dheireadh a ró</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>ró RLE thar imeall uachtair an phictiúir</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>sruth RLE briste i lár léime</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>léim RLE amach as an bpictiúr</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>sruth RLE briste i lár reatha</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>sruth RLE gan a mharcóir deiridh</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>níor léigh díchódóir Qt é</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>léigh díchódóir Qt méid eile</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ní bitmap é a thaispeánann an cluiche: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ní féidir léamh: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>níor léadh: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ní féidir oscailt: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ní féidir comhad %1 a oscailt</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Níl an íomhá bitmap bailí</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Úsáid: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[roghanna]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Roghanna:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Rogha anaithnid “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Roghanna anaithnide: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Luach ar iarraidh i ndiaidh “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Luach gan choinne i ndiaidh “%1”.</translation>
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
        <translation>gan earráid</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>gnáthchomhad nach eol a mhéid</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>fillteán, ní gnáthchomhad</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, ní gnáthchomhad</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>gléas carachtar, ní gnáthchomhad</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>gléas bloc, ní gnáthchomhad</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soicéad, ní gnáthchomhad</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ní gnáthchomhad é</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>smután “fmt ” níos giorra ná 16 beart</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ní PCM é (cód formáide seachas 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ní 16 giotán an sampla</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ní 1 nó 2 chainéal</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>ráta lasmuigh de 8000 go 192000 fráma sa soicind</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>méid bloc seachas fráma amháin</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>gan ceanntásc RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>smután “fmt ” thar dheireadh an chomhaid</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>smután “data” roimh an smután “fmt ”</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>smután “data” thar dheireadh an chomhaid</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>gan fráma iomlán sa smután “data”</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>níos faide ná 10 soicind</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>smután thar dheireadh an chomhaid</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>beart stuála smutáin thar dheireadh an chomhaid</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>gan smután “data”</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ní féidir oscailt: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>níor seinneadh: níos mó ná %1 beart</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ní féidir léamh: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ní fuaim í a sheinneann an cluiche: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: gan fuaim (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: níl freagra ón bhfreastalaí fuaime; ag scor gan fanacht leis</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>tá feidhm ar iarraidh ó libpulse.so.0</translation>
    </message>
</context>
</TS>
