<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar विषयी</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>सापाचे चित्र</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>आवृत्ती 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>रचनाकार:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, वर सरकत आहे</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, उजवीकडे सरकत आहे</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, खाली सरकत आहे</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, डावीकडे सरकत आहे</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>पटावर %1 आणि %2 आहेत.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n ससा</numerusform>
            <numerusform>%n ससे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n कवटी</numerusform>
            <numerusform>%n कवट्या</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>पहिला साप नाही; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>पहिल्या सापाचे डोके स्तंभ %1, ओळ %2 येथे</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, लांबी %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar हा एक किंवा दोन खेळाडूंसाठी सापाचा खेळ आहे.
पहिला साप बाण कळांनी, तर दुसरा अंकीय कळपटाने चालवला जातो.
खेळ आपल्या कार्यरत फोल्डरमधून Rabbit.bmp, Poison.bmp, eat.wav आणि ouch.wav वाचतो.
Qt चे स्वतःचे पर्याय (-platform, -style, -display आणि इतर) देखील स्वीकारले जातात.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>ही मदत दाखवते आणि बाहेर पडते.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>आवृत्ती दाखवते आणि बाहेर पडते.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>मूल्य</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित आर्ग्युमेंट ‘%1’.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: गेम कंट्रोलर उपलब्ध नाहीत (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 मध्ये आवश्यक फंक्शन नाही</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>सापाचा खेळ</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>सापाला सशांकडे न्या — एकट्याने, मित्रासोबत किंवा संगणकाविरुद्ध</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>साप;snake;आर्केड;दोन खेळाडू;व्यूह;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>नवा उच्चांक</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>चषक</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>अभिनंदन, नवा उच्चांक</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>नवा उच्चांक</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>अभिनंदन!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>नवा उच्चांक</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar खेळण्याच्या सूचना</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  सामान्य  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>सापाला अन्नाकडे नेऊन</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>त्याला लांब करा. दिशा बदलण्यासाठी</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>कळफलकावरील “वर”, “खाली”, “उजवीकडे”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>आणि “डावीकडे” कळा वापरा. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>विष, व्यूह, तुमच्या सापाची</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>शेपटी आणि दुसऱ्या खेळाडूच्या</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>सापाची शेपटी यांना धडकू नका.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  व्यूह  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  निवडण्यासाठी 5 वेगवेगळे व्यूह </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>उपलब्ध आहेत. व्यूह पडद्यावर</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>निळ्या रंगात दाखवले जातात.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>व्यूहाच्या कोणत्याही भागाला</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>धडकल्यास तुम्ही खेळ हरता.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  आकडेवारी  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>प्रत्येक खेळाडूचे गुण खेळाची</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>पातळी आणि सापाची लांबी यांवरून</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>मोजले जातात. पातळी जितकी जास्त,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>तितके सापाने खाल्लेल्या प्रत्येक </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>घासासाठी खेळाडूला जास्त गुण </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>मिळतात.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>खेळाडूचे गुण जुन्या </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>उच्चांकापेक्षा जास्त झाले, तर नवा  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>उच्चांक “उच्चांक” या भागात</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>दाखवला जातो.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  खेळाडू 2 चे नियंत्रण</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>खेळाडू 2 ने माउस आणि</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“खेळाडू 2 चे नियंत्रण” पॅनेलमधील</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>बटणांनी साप चालवावा. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>अंकीय कळपट असल्यास तोही </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>वापरता येतो: “2” ने खाली, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4” ने डावीकडे, “6” ने उजवीकडे </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>आणि “8” ने वर.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  संगणक खेळाडू  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>तुम्ही कमकुवत किंवा बलवान</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>संगणक खेळाडूविरुद्ध खेळू शकता.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>हा पर्याय “सुरुवात” पॅनेलमध्ये</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>निवडता येतो.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  पर्याय  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“पर्याय” पॅनेलमधील स्लायडर </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>सरकवून तुम्ही खेळाची पातळी </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>निवडू शकता.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>खेळाची पातळी जितकी जास्त,</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>तितके विष जास्त आणि अन्न </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>कमी असते.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar — Venmaro निर्मित</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>खेळाचा पट</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>खेळाडू 1: “खेळ समाप्त!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>खेळाडू 2: “खेळ समाप्त!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>संगणक: “खेळ समाप्त!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  पर्याय  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>खेळाची पातळी निवडा (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  व्यूह  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>व्यूह नाही</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>चौकट</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>बोगदा</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>अडथळा</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>नागमोडी</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>सर्पिल</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>खेळाची पातळी</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1 ते 10: पातळी जितकी जास्त, तितके विष जास्त आणि अन्न कमी, आणि सापाच्या प्रत्येक भागासाठी जास्त गुण</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>पातळी क्रमांक</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  सुरुवात  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>खेळ सुरू करा</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>सुरू करा</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>खेळ थांबवते किंवा पुढे चालू करते</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>थांबवा</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>खेळ एक पाऊल पुढे नेते</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>पाऊल</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 खेळाडू</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 खेळाडू</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>बलवान संगणक</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>कमकुवत संगणक</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  आकडेवारी  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>लांबी:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>गुण:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>खेळाडू 1 चा साप</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>खेळाडू 2 चा साप</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>उच्चांक:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>वेळ:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/संगणकाचा साप</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  खेळाडू 2 चे नियंत्रण  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>खेळाडू 2: वर</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>खेळाडू 2: खाली</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>खेळाडू 2: उजवीकडे</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>खेळाडू 2: डावीकडे</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>पहिल्या खेळाडूची लांबी</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>पहिल्या खेळाडूचे गुण</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>दुसऱ्या खेळाडूची लांबी</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>दुसऱ्या खेळाडूचा किंवा संगणकाचा साप</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>दुसऱ्या खेळाडूचे गुण</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>दुसरा खेळाडू किंवा संगणक</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>उच्चांक</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>प्रोग्राम सुरू झाल्यापासूनचा उच्चांक</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>पहिल्या खेळाडूची वेळ</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>पहिल्या सापाने टाकलेली पावले</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>दुसऱ्या खेळाडूची वेळ</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>दुसऱ्या खेळाडूच्या किंवा संगणकाच्या सापाने टाकलेली पावले</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  संकेत  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>अन्न</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>व्यूह</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>विष</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>खेळाडू 2/संगणकाचा</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>साप</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>खेळाडू 1 चा साप</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>ससा: अन्न</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>कवटी: विष</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>ऑलिव्ह: दुसऱ्या खेळाडूचा किंवा संगणकाचा साप</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>गडद निळा: व्यूह</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>हिरवा: पहिल्या खेळाडूचा साप</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>दिशा कळा</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>बाण कळा पहिला साप चालवतात, तर अंकीय कळपटावरील 8, 6, 2 आणि 4 दुसरा</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदत(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>सूचना(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quillbar विषयी(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>सुरू ठेवा</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>एकाच संगणकावर एक किंवा दोन खेळाडूंसाठी सापाचा खेळ</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>कडा नसलेल्या पटावर साप चालवा: प्रत्येक ससा खाल्ल्यावर तो वाढतो, प्रत्येक कवटीने लहान होतो, आणि भिंत, स्वतःचे शरीर किंवा दुसरा साप यांना धडकल्यास बाद होतो.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>बाण कळांनी एकट्याने खेळा, किंवा मित्राला अंकीय कळपट देऊन दोघे मिळून खेळा</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>बलवान किंवा कमकुवत संगणकाच्या सापाविरुद्ध खेळा</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>पाच व्यूह आणि दहा पातळ्या</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>दोन्ही सापांची लांबी, गुण आणि पावले, तसेच या सत्रातील उच्चांक</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>वाचत असताना फाइल संपली</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>बिटमॅप स्वाक्षरी नाही</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>हेडरचा आकार 12, 40, 108 किंवा 124 बाइटपैकी कोणताही नाही</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>फाइल तिच्या हेडरमध्येच संपते</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>प्लेन संख्या 1 नाही</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>बिट संख्या 1, 4, 8, 16, 24 किंवा 32 पैकी कोणतीही नाही</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>या बिट संख्येसाठी अज्ञात संक्षेपण</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>रुंदी किंवा उंची 1 ते 4096 पिक्सेलच्या बाहेर</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>वरून खाली साठवलेले RLE चित्र</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 पिक्सेलपेक्षा मोठे RLE चित्र</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>बिट संख्येने परवानगी दिलेल्यापेक्षा जास्त रंग</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>हेडर किंवा रंग तक्त्याच्या आत सुरू होणारे पिक्सेल</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>फाइलच्या शेवटानंतर सुरू होणारे पिक्सेल</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>वाचन मर्यादेनंतर सुरू होणारा RLE प्रवाह</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>शेवटच्या ओळीआधीच फाइल संपते</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>फाइल तिच्या रंग तक्त्यातच संपते</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>ओळीच्या शेवटापलीकडे जाणारा RLE रन</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>चित्राच्या वरच्या कडेपलीकडे जाणारी RLE ओळ</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>जंपच्या मध्येच तुटलेला RLE प्रवाह</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>चित्राबाहेर जाणारा RLE जंप</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>रनच्या मध्येच तुटलेला RLE प्रवाह</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>शेवटच्या खुणेशिवाय RLE प्रवाह</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt च्या डिकोडरने ते वाचले नाही</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt च्या डिकोडरने वेगळा आकार वाचला</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>खेळ दाखवू शकेल असा बिटमॅप नाही: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>वाचता येत नाही: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>वाचले नाही: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>उघडता येत नाही: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 फाइल उघडता येत नाही</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>बिटमॅप प्रतिमा वैध नाही</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>वापर: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[पर्याय]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>पर्याय:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>अज्ञात पर्याय ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>अज्ञात पर्याय: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>‘%1’ नंतर मूल्य नाही.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>‘%1’ नंतर अनपेक्षित मूल्य.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>कोणतीही त्रुटी नाही</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>अज्ञात आकाराची सामान्य फाइल</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>फोल्डर, सामान्य फाइल नाही</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, सामान्य फाइल नाही</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>कॅरेक्टर डिव्हाइस, सामान्य फाइल नाही</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ब्लॉक डिव्हाइस, सामान्य फाइल नाही</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>सॉकेट, सामान्य फाइल नाही</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>सामान्य फाइल नाही</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 बाइटपेक्षा लहान “fmt ” खंड</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM नाही (स्वरूप कोड 1 नाही)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>प्रति नमुना 16 बिट नाहीत</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>चॅनेल 1 किंवा 2 नाहीत</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>दर सेकंदाला 8000 ते 192000 फ्रेमच्या बाहेरचा दर</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ब्लॉकचा आकार एका फ्रेमइतका नाही</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE हेडर नाही</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>फाइलच्या शेवटापलीकडे “fmt ” खंड</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>“fmt ” खंडाआधी “data” खंड</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>फाइलच्या शेवटापलीकडे “data” खंड</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>“data” खंडात एकही पूर्ण फ्रेम नाही</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 सेकंदांपेक्षा लांब</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>फाइलच्या शेवटापलीकडे खंड</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>फाइलच्या शेवटापलीकडे खंडाचा पॅड बाइट</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>“data” खंड नाही</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>उघडता येत नाही: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>वाजवला नाही: %1 बाइटपेक्षा मोठा</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>वाचता येत नाही: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>खेळ वाजवू शकेल असा ध्वनी नाही: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ध्वनी नाही (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ध्वनी सर्व्हर उत्तर देत नाही; त्याच्याशिवाय बंद होत आहे</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 मध्ये आवश्यक फंक्शन नाही</translation>
    </message>
</context>
</TS>
