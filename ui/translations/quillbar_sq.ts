<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Rreth Quillbar-it</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Figurë gjarpri</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versioni 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Krijuar nga:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, duke lëvizur lart</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, duke lëvizur djathtas</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, duke lëvizur poshtë</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, duke lëvizur majtas</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>në fushë ka %1 dhe %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n lepur</numerusform>
            <numerusform>%n lepuj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n kafkë</numerusform>
            <numerusform>%n kafka</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Nuk ka gjarpër të parë; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Koka e gjarprit të parë në shtyllën %1, rreshtin %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, gjatësia %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, një lojë me gjarpër për një ose dy lojtarë.
Gjarpri i parë drejtohet me tastet shigjetë, i dyti me tastierën numerike.
Loja lexon Rabbit.bmp, Poison.bmp, eat.wav dhe ouch.wav nga dosja e saj e punës.
Pranohen edhe mundësitë e vetë Qt-së (-platform, -style, -display dhe të tjerat).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Shfaq këtë ndihmë dhe del.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Shfaq versionin dhe del.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>vlerë</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument i papritur “%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: nuk ka kontrollues loje (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>në %1 mungon një funksion</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Lojë me gjarpër</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Çoni një gjarpër te lepujt, vetëm, me një shok ose kundër kompjuterit</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>gjarpër;snake;arcade;dy lojtarë;labirint;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Rekord i ri</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofe</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Urime, rekord i ri</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Rekord i ri</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Urime!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Rekord i ri</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Udhëzime për Quillbar-in</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Të përgjithshme  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Zgjateni gjarprin duke e</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>drejtuar te ushqimi. Drejtimin e</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ndryshoni me tastet “lart”, “poshtë”,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“djathtas” dhe “majtas”. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Shmangni helmet, labirintet,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bishtin e gjarprit tuaj dhe bishtin</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>e gjarprit të lojtarit tjetër.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintet  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Keni 5 labirinte të ndryshme </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>për të zgjedhur. Labirintet</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>shfaqen me ngjyrë blu në ekran.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Nëse përplaseni me ndonjë</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pjesë të labirintit, e humbni lojën.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistikat  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pikët e secilit lojtar</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>llogariten sipas nivelit të lojës dhe</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gjatësisë së gjarprit. Sa më i lartë</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>niveli, aq më shumë pikë merr </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lojtari për çdo ushqim që ha </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gjarpri i tij.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Nëse pikët e lojtarit e kalojnë </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rekordin e vjetër, rekordi i ri  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>shfaqet te kutia</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Rekordi”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Komandat e lojtarit 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Lojtari 2 përdor miun dhe</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>butonat e panelit të vet për të</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>drejtuar gjarprin. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Mund të përdoret edhe tastiera </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numerike, nëse e keni: tasti “2” </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>poshtë, “4” majtas, “6” djathtas dhe </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“8” lart.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Lojtari kompjuter  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Mund të luani kundër një</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kompjuteri të dobët ose të fortë.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Këtë mundësi e zgjidhni te paneli</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Fillo”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Mundësi  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Nivelin e lojës e zgjidhni duke </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lëvizur rrëshqitësin te paneli </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Mundësi”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Sa më i lartë niveli, aq më</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>shumë helme ka në fushë dhe aq </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>më pak ushqim.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar nga Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Fusha e lojës</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Lojtari 1: “Loja mbaroi!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Lojtari 2: “Loja mbaroi!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Kompjuteri: “Loja mbaroi!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Mundësi  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Zgjidhni nivelin (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintet  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Pa labirint</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kuti</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Bllokadë</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Dredha</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Niveli i lojës</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Nga 1 deri në 10: një nivel më i lartë vendos më shumë helm dhe më pak ushqim, por jep më shumë pikë për çdo segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Numri i nivelit</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Fillo  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Fillo lojën</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Fillo</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pezullon lojën ose e vazhdon</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pezullo</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>E çon lojën përpara me një hap</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 lojtar</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 lojtarë</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Kompjuter i fortë</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Kompjuter i dobët</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistikat  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Gjat.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pikët:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Gjarpri i lojtarit 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Gjarpri i lojtarit 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekordi:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Koha:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/i kompjuterit</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Komandat e lojtarit 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Lojtari 2 lart</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Lojtari 2 poshtë</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Lojtari 2 djathtas</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Lojtari 2 majtas</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Gjatësia e lojtarit të parë</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Pikët e lojtarit të parë</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Gjatësia e lojtarit të dytë</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Gjarpri i lojtarit të dytë ose i kompjuterit</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Pikët e lojtarit të dytë</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Lojtari i dytë ose kompjuteri</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekordi</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Pikët më të mira që nga hapja e lojës</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Koha e lojtarit të parë</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Hapat që ka bërë gjarpri i parë</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Koha e lojtarit të dytë</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Hapat që ka bërë gjarpri i lojtarit të dytë ose i kompjuterit</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legjenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Ushqim</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirint</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Gjarpri i lojtarit 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>i kompjuterit</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Gjarpri i lojtarit 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Lepur: ushqim</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Kafkë: helm</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Ngjyrë ulliri: gjarpri i lojtarit të dytë ose i kompjuterit</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Blu e errët: labirinti</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Jeshile: gjarpri i lojtarit të parë</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Tastet e drejtimit</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Tastet shigjetë drejtojnë gjarprin e parë, tastet 8, 6, 2 dhe 4 të tastierës numerike të dytin</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ndihmë</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Udhëzime</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Rreth</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Lojë me gjarpër për një ose dy lojtarë në të njëjtin kompjuter</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Drejtoni një gjarpër nëpër një fushë pa skaje: zgjatet me çdo lepur që ha, shkurtohet me çdo kafkë dhe del nga loja kur përplaset me një mur, me trupin e vet ose me gjarprin tjetër.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Luani vetëm me tastet shigjetë, ose me një shok që përdor tastierën numerike</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Luani kundër një gjarpri të kompjuterit, të fortë ose të dobët</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Pesë labirinte dhe dhjetë nivele</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Gjatësia, pikët dhe numri i hapave për të dy gjarpërinjtë, si dhe rekordi i sesionit</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>skedari mbaroi gjatë leximit</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>mungon nënshkrimi bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>madhësi kreu e ndryshme nga 12, 40, 108 ose 124 bajt</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>skedari mbaron brenda kreut të tij</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>numër planesh i ndryshëm nga 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>numër bitësh i ndryshëm nga 1, 4, 8, 16, 24 ose 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>ngjeshje e panjohur për numrin e vet të bitëve</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>gjerësi ose lartësi jashtë kufijve 1 deri 4096 piksel</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>figurë RLE e ruajtur nga lart poshtë</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>figurë RLE më e madhe se 1024 x 1024 piksel</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>më shumë ngjyra se ç’lejon numri i bitëve</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>piksele që nisin brenda kreve ose tabelës së ngjyrave</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>piksele që nisin përtej fundit të skedarit</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>rrjedhë RLE që nis përtej kufirit të leximit</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>skedari mbaron para rreshtit të fundit</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>skedari mbaron brenda tabelës së ngjyrave</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>varg RLE përtej fundit të rreshtit të vet</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>rresht RLE përtej skajit të sipërm të figurës</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>rrjedhë RLE e ndërprerë në mes të një kërcimi</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>kërcim RLE jashtë figurës</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>rrjedhë RLE e ndërprerë në mes të një vargu</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>rrjedhë RLE pa shenjën e fundit</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>dekoduesi i Qt-së nuk e lexoi</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>dekoduesi i Qt-së lexoi madhësi tjetër</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>nuk është bitmap që e shfaq loja: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nuk lexohet dot: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nuk u lexua: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nuk hapet dot: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Skedari %1 nuk hapet dot</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Figura bitmap nuk është e vlefshme</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Përdorimi: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[mundësi]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Mundësi:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Mundësi e panjohur “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Mundësi të panjohura: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Mungon vlera pas “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Vlerë e papritur pas “%1”.</translation>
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
        <translation>asnjë gabim</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>skedar i zakonshëm me madhësi të panjohur</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>dosje, jo skedar i zakonshëm</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, jo skedar i zakonshëm</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>pajisje karakteresh, jo skedar i zakonshëm</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>pajisje blloqesh, jo skedar i zakonshëm</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>socket, jo skedar i zakonshëm</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>jo skedar i zakonshëm</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>copë “fmt ” më e shkurtër se 16 bajt</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>jo PCM (kod formati i ndryshëm nga 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>jo 16 bitë për kampion</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>jo 1 ose 2 kanale</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>shpejtësi kampionimi jashtë kufijve 8000 deri 192000 kuadro në sekondë</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>madhësi blloku e ndryshme nga një kuadër</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>mungon kreu RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>copë “fmt ” përtej fundit të skedarit</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>copë “data” para copës “fmt ”</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>copë “data” përtej fundit të skedarit</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>asnjë kuadër i plotë te copa “data”</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>më e gjatë se 10 sekonda</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>copë përtej fundit të skedarit</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>bajt mbushës i një cope përtej fundit të skedarit</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>mungon copa “data”</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nuk hapet dot: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>nuk u luajt: më i madh se %1 bajt</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nuk lexohet dot: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>nuk është tingull që e luan loja: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: pa zë (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: shërbyesi i zërit nuk përgjigjet; po mbyllet pa të</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>në libpulse.so.0 mungon një funksion</translation>
    </message>
</context>
</TS>
