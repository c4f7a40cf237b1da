<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ug">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar ھەققىدە</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>يىلان رەسىمى</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>نەشرى 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>لايىھىلىگۈچى:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>، يۇقىرىغا مېڭىۋاتىدۇ</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>، ئوڭغا مېڭىۋاتىدۇ</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>، تۆۋەنگە مېڭىۋاتىدۇ</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>، سولغا مېڭىۋاتىدۇ</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>تاختىدا %1 ۋە %2 بار.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n توشقان</numerusform>
            <numerusform>%n توشقان</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n باش سۆڭەك</numerusform>
            <numerusform>%n باش سۆڭەك</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>بىرىنچى يىلان يوق؛ </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>بىرىنچى يىلاننىڭ بېشى %1-ئىستون، %2-قۇردا</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>، ئۇزۇنلۇقى %1؛ </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar، بىر ياكى ئىككى ئوينىغۇچى ئوينايدىغان يىلان ئويۇنى.
بىرىنچى يىلان يۆنىلىش كۇنۇپكىلىرى بىلەن، ئىككىنچىسى سان كۇنۇپكا رايونى بىلەن باشقۇرۇلىدۇ.
ئويۇن Rabbit.bmp، Poison.bmp، eat.wav ۋە ouch.wav ھۆججەتلىرىنى ئۆزىنىڭ خىزمەت قىسقۇچىدىن ئوقۇيدۇ.
Qt نىڭ ئۆز تاللانمىلىرىمۇ (-platform، -style، -display ۋە باشقىلار) قوبۇل قىلىنىدۇ.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>بۇ ياردەمنى كۆرسىتىپ چېكىنىدۇ.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>نەشرىنى كۆرسىتىپ چېكىنىدۇ.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>قىممەت</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>كۈتۈلمىگەن پارامېتىر «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ئويۇن تۇتقۇچى يوق (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 دا بىر فۇنكسىيە كەم</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>يىلان ئويۇنى</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>يىلاننى توشقانلارغا باشلاڭ: يالغۇز، دوستىڭىز بىلەن ياكى كومپيۇتېرغا قارشى</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>يىلان;snake;ئاركادا;ئىككى ئوينىغۇچى;سىرلىق ئوردا;لابىرىنت;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>يېڭى رېكورت</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>مۇكاپات لوڭقىسى</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>مۇبارەك بولسۇن، يېڭى رېكورت</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>يېڭى رېكورت</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>مۇبارەك بولسۇن!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>يېڭى رېكورت</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar قوللانمىسى</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ئومۇمىي  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يىلاننى يېمەككە باشلاپ ئۇنى</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئۇزارتىڭ. يۆنىلىشنى «ئۈستى»،</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«ئاستى»، «ئوڭ»، «سول» كۇنۇپكىلىرى</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>بىلەن ئۆزگەرتىڭ. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>زەھەرگە، سىرلىق ئوردىلارغا،</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئۆز يىلانىڭىزنىڭ ۋە باشقا ئوينىغۇچى</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يىلانىنىڭ قۇيرۇقىغا سوقۇلماڭ.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  سىرلىق ئوردىلار  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  تاللاشقا 5 خىل ئوخشىمىغان </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>سىرلىق ئوردا بار. سىرلىق ئوردىلار</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئېكراندا كۆك رەڭدە كۆرۈنىدۇ.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>سىرلىق ئوردىنىڭ قايسى يېرىگە</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>سوقۇلسىڭىز، ئويۇندا ئۇتتۇرىسىز.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ستاتىستىكا  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ھەر بىر ئوينىغۇچىنىڭ نومۇرى</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئويۇن دەرىجىسى ۋە يىلاننىڭ ئۇزۇنلۇقىغا</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>قاراپ ھېسابلىنىدۇ. دەرىجە قانچە</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يۇقىرى بولسا، ئوينىغۇچى يىلان </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يېگەن ھەر بىر يېمەك ئۈچۈن شۇنچە </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>كۆپ نومۇر ئالىدۇ.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئوينىغۇچى ئالغان نومۇر بۇرۇنقى </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئەڭ يۇقىرى نومۇردىن ئېشىپ كەتسە،  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يېڭى رېكورت «ئەڭ يۇقىرى نومۇر»</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>رايونىدا كۆرسىتىلىدۇ.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  2-ئوينىغۇچى تىزگىنى</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>2-ئوينىغۇچى يىلانىنى چاشقىنەك</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ۋە ئۆز رايونىدىكى كۇنۇپكىلار بىلەن</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>باشقۇرىدۇ. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>سان كۇنۇپكا رايونى بولسا، ئۇنىمۇ </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئىشلەتسە بولىدۇ: «2» تۆۋەنگە، </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» سولغا، «6» ئوڭغا، «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يۇقىرىغا.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  كومپيۇتېر ئوينىغۇچى  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>سىز ئاجىز ياكى كۈچلۈك</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>كومپيۇتېر ئوينىغۇچىغا قارشى</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئوينىسىڭىز بولىدۇ. بۇنى</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«باشلاش» رايونىدا تاللايسىز.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  تاللانما  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئويۇن دەرىجىسىنى «تاللانما» </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>رايونىدىكى سىيرىلغۇچنى سۈرۈپ </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>تاللىيالايسىز.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>دەرىجە قانچە يۇقىرى بولسا،</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>زەھەر شۇنچە كۆپ، يېمەك شۇنچە </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ئاز بولىدۇ.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar، ياسىغۇچى Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ئويۇن تاختىسى</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1-ئوينىغۇچى: «ئويۇن تامام!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2-ئوينىغۇچى: «ئويۇن تامام!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>كومپيۇتېر: «ئويۇن تامام!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  تاللانما  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>قىيىنلىقنى تاللاڭ (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  سىرلىق ئوردىلار  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>يوق</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>تام</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>تونېل</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>توساق</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>ئەگرى</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>ئايلانما</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>ئويۇن دەرىجىسى</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1 دىن 10 غىچە: دەرىجە يۇقىرى بولسا زەھەر كۆپ، يېمەك ئاز بولىدۇ ۋە ھەر بىر بۆلەك ئۈچۈن تېخىمۇ كۆپ نومۇر بېرىلىدۇ</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>دەرىجە نومۇرى</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  باشلاش  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>ئويۇننى باشلا</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>باشلا</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>ئويۇننى ۋاقىتلىق توختىتىدۇ ياكى داۋاملاشتۇرىدۇ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ۋاقىتلىق توختات</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>ئويۇننى بىر قەدەم ئالغا سۈرىدۇ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>قەدەم</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 ئوينىغۇچى</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 ئوينىغۇچى</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>كۈچلۈك كومپيۇتېر</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>ئاجىز كومپيۇتېر</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  ستاتىستىكا  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>بويى:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>نومۇر:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>1-ئوينىغۇچى يىلانى</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>2-ئوينىغۇچى ياكى</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>ئەڭ يۇقىرى نومۇر:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>ۋاقىت:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>كومپيۇتېر يىلانى</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  2-ئوينىغۇچى تىزگىنى  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>2-ئوينىغۇچى يۇقىرىغا</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>2-ئوينىغۇچى تۆۋەنگە</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>2-ئوينىغۇچى ئوڭغا</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>2-ئوينىغۇچى سولغا</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>1-ئوينىغۇچىنىڭ ئۇزۇنلۇقى</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>1-ئوينىغۇچىنىڭ نومۇرى</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>2-ئوينىغۇچىنىڭ ئۇزۇنلۇقى</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>2-ئوينىغۇچى ياكى كومپيۇتېرنىڭ يىلانى</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>2-ئوينىغۇچىنىڭ نومۇرى</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>2-ئوينىغۇچى ياكى كومپيۇتېر</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>ئەڭ يۇقىرى نومۇر</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>ئويۇن ئېچىلغاندىن بۇيانقى ئەڭ يۇقىرى نومۇر</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>1-ئوينىغۇچىنىڭ ۋاقتى</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>بىرىنچى يىلان ماڭغان قەدەم سانى</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>2-ئوينىغۇچىنىڭ ۋاقتى</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>2-ئوينىغۇچى ياكى كومپيۇتېر يىلانى ماڭغان قەدەم سانى</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  بەلگىلەر  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>يېمەك</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>سىرلىق ئوردا</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>زەھەر</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>2-ئوينىغۇچى ياكى</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>كومپيۇتېر يىلانى</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>1-ئوينىغۇچى يىلانى</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>توشقان: يېمەك</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>باش سۆڭەك: زەھەر</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>زەيتۇن رەڭ: 2-ئوينىغۇچى ياكى كومپيۇتېرنىڭ يىلانى</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>قېنىق كۆك: سىرلىق ئوردا</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>يېشىل: 1-ئوينىغۇچىنىڭ يىلانى</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>باشقۇرۇش كۇنۇپكىلىرى</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>يۆنىلىش كۇنۇپكىلىرى بىرىنچى يىلاننى، سان كۇنۇپكا رايونىدىكى 8، 6، 2 ۋە 4 ئىككىنچىسىنى باشقۇرىدۇ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ياردەم(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>قوللانما(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>ھەققىدە(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>داۋاملاشتۇر</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>بىر كومپيۇتېردا بىر ياكى ئىككى كىشى ئوينايدىغان يىلان ئويۇنى</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>يىلاننى گىرۋىكى يوق تاختىدا باشلاڭ: ئۇ يېگەن ھەر بىر توشقان بىلەن ئۇزىرايدۇ، ھەر بىر باش سۆڭەك بىلەن قىسقىرايدۇ، تامغا، ئۆز بەدىنىگە ياكى يەنە بىر يىلانغا سوقۇلسا ئويۇندىن چىقىدۇ.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>يۆنىلىش كۇنۇپكىلىرى بىلەن يالغۇز ياكى سان كۇنۇپكا رايونىنى ئىشلىتىدىغان دوستىڭىز بىلەن ئويناڭ</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>كۈچلۈك ياكى ئاجىز كومپيۇتېر يىلانىغا قارشى ئويناڭ</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>بەش سىرلىق ئوردا ۋە ئون دەرىجە</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>ھەر ئىككى يىلاننىڭ ئۇزۇنلۇقى، نومۇرى ۋە قەدەم سانى، شۇنداقلا بۇ قېتىمقى ئەڭ يۇقىرى نومۇر</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>ھۆججەت ئوقۇلۇۋاتقاندا ئاخىرلىشىپ قالدى</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>bitmap ئىمزاسى يوق</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>ماۋزۇ چوڭلۇقى 12، 40، 108 ياكى 124 بايت ئەمەس</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ھۆججەت ماۋزۇسىنىڭ ئىچىدە ئاخىرلىشىدۇ</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>تەكشىلىك سانى 1 ئەمەس</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>بىت سانى 1، 4، 8، 16، 24 ياكى 32 ئەمەس</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>بىت سانى ئۈچۈن نامەلۇم پىرىسلاش</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>كەڭلىكى ياكى ئېگىزلىكى 1 دىن 4096 پىكسېلغىچە دائىرىنىڭ سىرتىدا</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>ئۈستىدىن ئاستىغا ساقلانغان RLE رەسىم</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 پىكسېلدىن چوڭ RLE رەسىم</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>بىت سانى يول قويغاندىن كۆپ رەڭ</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>ماۋزۇلار ياكى رەڭ جەدۋىلى ئىچىدە باشلانغان پىكسېللار</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>ھۆججەت ئاخىرىدىن كېيىن باشلانغان پىكسېللار</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>ئوقۇش چېكىدىن كېيىن باشلانغان RLE ئېقىمى</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>ھۆججەت ئاخىرقى قۇرىدىن بۇرۇن ئاخىرلىشىدۇ</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>ھۆججەت رەڭ جەدۋىلىنىڭ ئىچىدە ئاخىرلىشىدۇ</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>قۇرنىڭ ئاخىرىدىن ئېشىپ كەتكەن RLE بۆلىكى</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>رەسىمنىڭ ئۈستىدىن ئېشىپ كەتكەن RLE قۇرى</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>سەكرەش ئوتتۇرىسىدا ئۈزۈلگەن RLE ئېقىمى</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>رەسىمدىن سىرتقا سەكرىگەن RLE</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>بۆلەك ئوتتۇرىسىدا ئۈزۈلگەن RLE ئېقىمى</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>ئاخىرلىشىش بەلگىسى يوق RLE ئېقىمى</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt نىڭ يەشكۈچى ئۇنى ئوقۇيالمىدى</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt نىڭ يەشكۈچى باشقا چوڭلۇقنى ئوقۇدى</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ئويۇن كۆرسىتىدىغان bitmap ئەمەس: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ئوقۇغىلى بولمايدۇ: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ئوقۇلمىدى: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ئاچقىلى بولمايدۇ: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 ھۆججىتىنى ئاچقىلى بولمايدۇ</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap رەسىم ئىناۋەتسىز</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>ئىشلىتىلىشى: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[تاللانمىلار]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>تاللانمىلار:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>نامەلۇم تاللانما «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>نامەلۇم تاللانمىلار: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>«%1» دىن كېيىن قىممەت كەم.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>«%1» دىن كېيىن كۈتۈلمىگەن قىممەت.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>جەزملە</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>خاتالىق يوق</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>چوڭلۇقى نامەلۇم ئادەتتىكى ھۆججەت</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>قىسقۇچ، ئادەتتىكى ھۆججەت ئەمەس</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO، ئادەتتىكى ھۆججەت ئەمەس</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>ھەرپ ئۈسكۈنىسى، ئادەتتىكى ھۆججەت ئەمەس</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>بۆلەك ئۈسكۈنىسى، ئادەتتىكى ھۆججەت ئەمەس</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>socket، ئادەتتىكى ھۆججەت ئەمەس</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ئادەتتىكى ھۆججەت ئەمەس</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 بايتتىن قىسقا «fmt » بۆلىكى</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM ئەمەس (فورمات كودى 1 ئەمەس)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ھەر ئەۋرىشكە 16 بىت ئەمەس</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>1 ياكى 2 قانال ئەمەس</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>سۈرئىتى سېكۇنتىغا 8000 دىن 192000 رامكىغىچە دائىرىنىڭ سىرتىدا</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>بۆلەك چوڭلۇقى بىر رامكا ئەمەس</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE ماۋزۇسى يوق</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>ھۆججەت ئاخىرىدىن كېيىنكى «fmt » بۆلىكى</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>«fmt » بۆلىكىدىن بۇرۇنقى «data» بۆلىكى</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>ھۆججەت ئاخىرىدىن كېيىنكى «data» بۆلىكى</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>«data» بۆلىكىدە تولۇق رامكا يوق</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 سېكۇنتتىن ئۇزۇن</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ھۆججەت ئاخىرىدىن كېيىنكى بۆلەك</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>بۆلەكنىڭ ھۆججەت ئاخىرىدىن كېيىنكى تولدۇرۇش بايتى</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>«data» بۆلىكى يوق</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ئاچقىلى بولمايدۇ: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>قويۇلمىدى: %1 بايتتىن چوڭ</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ئوقۇغىلى بولمايدۇ: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ئويۇن قويىدىغان ئاۋاز ئەمەس: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ئاۋاز يوق (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ئاۋاز مۇلازىمېتىرى جاۋاب قايتۇرمىدى؛ ئۇنىڭسىز ئاخىرلىشىدۇ</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 دا بىر فۇنكسىيە كەم</translation>
    </message>
</context>
</TS>
