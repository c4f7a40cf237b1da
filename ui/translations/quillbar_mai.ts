<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mai">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar क परिचय</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>साँपक चित्र</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>संस्करण 1.0</translation>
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
        <translation>, ऊपर दिस जाइत</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, दहिना दिस जाइत</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, नीचाँ दिस जाइत</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, बामा दिस जाइत</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>बोर्डपर %1 आ %2 अछि।</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n खरहा</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n खोपड़ी</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>पहिल साँप नहि अछि; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>पहिल साँपक माथ स्तंभ %1, पंक्ति %2 पर</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, लम्बाइ %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, एक वा दू खेलाड़ीक लेल साँपक खेल।
पहिल साँप तीर कुंजीसँ चलैत अछि, दोसर संख्यात्मक कीपैडसँ।
खेल अपन कार्य फोल्डरसँ Rabbit.bmp, Poison.bmp, eat.wav आ ouch.wav पढ़ैत अछि।
Qt क अपन विकल्प (-platform, -style, -display आ आन) सेहो स्वीकार्य अछि।</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>ई मद्दति देखाबैत अछि आ बाहर भ’ जाइत अछि।</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>संस्करण देखाबैत अछि आ बाहर भ’ जाइत अछि।</translation>
    </message>
    <message>
        <source>value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अप्रत्याशित तर्क ‘%1’।</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: कोनो गेम कंट्रोलर नहि (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 मे एकटा फंक्शन नहि अछि</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>साँपक खेल</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>साँपकेँ खरहा धरि ल’ जाउ — असगर, संगीक संग वा कम्प्यूटरक विरुद्ध</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>साँप;snake;आर्केड;दू खेलाड़ी;भूलभुलैया;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>नव सर्वोच्च अंक</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>ट्रॉफी</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>बधाइ, नव सर्वोच्च अंक</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>नव सर्वोच्च अंक</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>बधाइ!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>नव सर्वोच्च अंक</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar क निर्देश</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  सामान्य  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>साँपकेँ भोजन दिस ल’ जा क’</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ओकरा लम्बा बनाउ। दिशा बदलबाक लेल</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“ऊपर”, “नीचाँ”, “दहिना” आ “बामा”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>कुंजी दबाउ। </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>विष, भूलभुलैया, अपन साँपक</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>नाँगरि आ दोसर खेलाड़ीक साँपक</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>नाँगरिसँ नहि टकराउ।</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  भूलभुलैया  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  अहाँ 5 तरहक भूलभुलैयामेसँ </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>चुनि सकैत छी। भूलभुलैया स्क्रीनपर</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>नीला रंगमे देखाओल जाइत अछि।</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>जँ अहाँ भूलभुलैयाक कोनो भागसँ</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>टकराइ छी, त’ खेल हारि जाइ छी।</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  आँकड़ा  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>प्रत्येक खेलाड़ीक अंक खेलक</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>स्तर आ साँपक लम्बाइपर निर्भर करैत</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>अछि। खेलक स्तर जतेक ऊँच हएत,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>साँप द्वारा खाएल प्रत्येक </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>कौर लेल खेलाड़ीकेँ ओतेक बेसी </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>अंक भेटत।</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>जँ खेलाड़ीक अंक पछिला </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>सर्वोच्च अंकसँ बेसी होइत अछि, त’  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>नव सर्वोच्च अंक “सर्वोच्च अंक”</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>क्षेत्रमे देखाओल जाएत।</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  खेलाड़ी 2 क नियंत्रण</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>खेलाड़ी 2 अपन साँपकेँ माउस</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>आ अपन पैनलक बटनसँ</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>चलाबथि। </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>जँ संख्यात्मक कीपैड हो, त’ ओहो </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>काज करैत अछि: “2” नीचाँ, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4” बामा, “6” दहिना आ “8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ऊपर।</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  कम्प्यूटर खेलाड़ी  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>अहाँ कमजोर वा मजबूत</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>कम्प्यूटर खेलाड़ीक विरुद्ध खेलि</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>सकैत छी। ई विकल्प</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“प्रारंभ” पैनलमे चुनू।</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  विकल्प  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>खेलक स्तर “विकल्प” पैनलमे </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>स्लाइडर सरका क’ </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>चुनि सकैत छी।</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>खेलक स्तर जतेक ऊँच, ततेक</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>बेसी विष आ ततेक कम </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>भोजन।</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar — Venmaro द्वारा</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>खेल बोर्ड</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>खेलाड़ी 1: “खेल खत्म!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>खेलाड़ी 2: “खेल खत्म!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>कम्प्यूटर: “खेल खत्म!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  विकल्प  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>खेलक स्तर (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  भूलभुलैया  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>कोनो नहि</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>घेरा</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>सुरंग</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>बाधा</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>घुमावदार</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>सर्पिल</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>खेलक स्तर</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1 सँ 10 धरि: ऊँच स्तरपर बेसी विष आ कम भोजन रहैत अछि, आ प्रत्येक खंड लेल बेसी अंक भेटैत अछि</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>स्तर संख्या</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  प्रारंभ  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>खेल प्रारंभ करू</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>प्रारंभ</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>खेल रोकैत अछि वा फेर चालू करैत अछि</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>थामू</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>खेलकेँ एक डेग आगाँ बढ़बैत अछि</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>डेग</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 खेलाड़ी</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 खेलाड़ी</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>मजबूत कम्प्यूटर</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>कमजोर कम्प्यूटर</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  आँकड़ा  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>लम्बाइ:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>अंक:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>खेलाड़ी 1 क साँप</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>खेलाड़ी 2 क साँप</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>सर्वोच्च अंक:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>समय:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/कम्प्यूटरक साँप</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  खेलाड़ी 2 क नियंत्रण  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>खेलाड़ी 2 ऊपर</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>खेलाड़ी 2 नीचाँ</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>खेलाड़ी 2 दहिना</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>खेलाड़ी 2 बामा</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>पहिल खेलाड़ीक लम्बाइ</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>पहिल खेलाड़ीक अंक</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>दोसर खेलाड़ीक लम्बाइ</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>दोसर खेलाड़ी वा कम्प्यूटरक साँप</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>दोसर खेलाड़ीक अंक</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>दोसर खेलाड़ी वा कम्प्यूटर</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>सर्वोच्च अंक</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>खेल खोललाक बादसँ सर्वश्रेष्ठ अंक</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>पहिल खेलाड़ीक समय</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>पहिल साँप द्वारा चलल डेग</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>दोसर खेलाड़ीक समय</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>दोसर खेलाड़ी वा कम्प्यूटरक साँप द्वारा चलल डेग</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  संकेत  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>भोजन</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>भूलभुलैया</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>विष</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>खेलाड़ी 2 वा</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>कम्प्यूटरक साँप</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>खेलाड़ी 1 क साँप</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>खरहा: भोजन</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>खोपड़ी आ हड्डी: विष</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>जैतूनी: दोसर खेलाड़ी वा कम्प्यूटरक साँप</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>गाढ़ नीला: भूलभुलैया</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>हरियर: पहिल खेलाड़ीक साँप</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>दिशा कुंजी</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>तीर कुंजी पहिल साँपकेँ चलबैत अछि, कीपैडक 8, 6, 2 आ 4 दोसरकेँ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मद्दति (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>निर्देश (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>परिचय (&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी राखू</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>एक डेस्कटॉपपर एक वा दू खेलाड़ीक लेल साँपक खेल</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>बिना किनारक बोर्डपर साँपकेँ चलाउ: ई प्रत्येक खाएल खरहासँ बढ़ैत अछि, प्रत्येक खोपड़ीसँ छोट होइत अछि, आ देबाल, अपन देह वा दोसर साँपसँ टकराइते खेलसँ बाहर भ’ जाइत अछि।</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>तीर कुंजीसँ असगर खेलू, वा संख्यात्मक कीपैडपर संगीक संग</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>मजबूत वा कमजोर कम्प्यूटर साँपक विरुद्ध खेलू</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>पाँच भूलभुलैया आ दस स्तर</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>दुनू साँपक लम्बाइ, अंक आ डेगक गिनती, आ सत्रक सर्वोच्च अंक</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>पढ़ैत काल फाइल समाप्त भ’ गेल</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>bitmap हस्ताक्षर नहि</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>हेडरक आकार 12, 40, 108 वा 124 बाइटसँ भिन्न</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>फाइल अपन हेडरक भीतर समाप्त होइत अछि</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>प्लेन संख्या 1 सँ भिन्न</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>बिट संख्या 1, 4, 8, 16, 24 वा 32 सँ भिन्न</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>बिट संख्या लेल अज्ञात संपीडन</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>चौड़ाइ वा ऊँचाइ 1 सँ 4096 पिक्सेलक बाहर</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>ऊपरसँ नीचाँ संग्रहित RLE चित्र</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 पिक्सेलसँ पैघ RLE चित्र</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>बिट संख्या जतेक अनुमति दैत अछि ओहिसँ बेसी रंग</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>हेडर वा रंग तालिकाक भीतर शुरू होइत पिक्सेल</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>फाइलक अंतक बाद शुरू होइत पिक्सेल</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>पढ़बाक सीमाक बाद शुरू होइत RLE धारा</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>फाइल अपन अंतिम पंक्तिसँ पहिने समाप्त होइत अछि</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>फाइल अपन रंग तालिकाक भीतर समाप्त होइत अछि</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>अपन पंक्तिक अंतसँ आगाँ जाइत RLE रन</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>चित्रक ऊपरी किनारसँ आगाँ RLE पंक्ति</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>छलाँगक बीचमे कटल RLE धारा</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>चित्रसँ बाहर RLE छलाँग</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>रनक बीचमे कटल RLE धारा</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>अंत चिह्नक बिना RLE धारा</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt क डिकोडर एकरा नहि पढ़लक</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt क डिकोडर आन आकार पढ़लक</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>खेल द्वारा देखाओल जाए बला bitmap नहि: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>पढ़ि नहि सकैत: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>नहि पढ़ल गेल: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>खोलि नहि सकैत: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>फाइल %1 खोलि नहि सकैत</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap चित्र मान्य नहि अछि</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>उपयोग: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[विकल्प]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>अज्ञात विकल्प ‘%1’।</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>‘%1’ क बाद मान नहि अछि।</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>‘%1’ क बाद अप्रत्याशित मान।</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>कोनो त्रुटि नहि</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>अज्ञात आकारक नियमित फाइल</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>फोल्डर, नियमित फाइल नहि</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, नियमित फाइल नहि</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>कैरेक्टर डिवाइस, नियमित फाइल नहि</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ब्लॉक डिवाइस, नियमित फाइल नहि</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>सॉकेट, नियमित फाइल नहि</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>नियमित फाइल नहि</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 बाइटसँ छोट “fmt ” खंड</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM नहि (फॉर्मेट कोड 1 सँ भिन्न)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>प्रति नमूना 16 बिट नहि</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>1 वा 2 चैनल नहि</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>प्रति सेकेंड 8000 सँ 192000 फ्रेमक बाहर दर</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>एक फ्रेमसँ भिन्न ब्लॉक आकार</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE हेडर नहि</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>फाइलक अंतक बाद “fmt ” खंड</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>“fmt ” खंडसँ पहिने “data” खंड</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>फाइलक अंतक बाद “data” खंड</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>“data” खंडमे कोनो पूर्ण फ्रेम नहि</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 सेकेंडसँ बेसी लम्बा</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>फाइलक अंतक बाद खंड</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>फाइलक अंतक बाद खंडक पैड बाइट</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>“data” खंड नहि</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>खोलि नहि सकैत: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>नहि बजाओल गेल: %1 बाइटसँ पैघ</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>पढ़ि नहि सकैत: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>खेल द्वारा बजाओल जाए बला ध्वनि नहि: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ध्वनि नहि (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ध्वनि सर्वर उत्तर नहि द’ रहल अछि; ओकरा बिना बंद भ’ रहल अछि</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 मे एकटा फंक्शन नहि अछि</translation>
    </message>
</context>
</TS>
