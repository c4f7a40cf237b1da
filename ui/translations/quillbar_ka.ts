<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar-ის შესახებ</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>გველის სურათი</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>ვერსია 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>შემქმნელი:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, მოძრაობს ზემოთ</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, მოძრაობს მარჯვნივ</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, მოძრაობს ქვემოთ</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, მოძრაობს მარცხნივ</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>დაფაზე: %1 და %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n კურდღელი</numerusform>
            <numerusform>%n კურდღელი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n თავის ქალა</numerusform>
            <numerusform>%n თავის ქალა</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>პირველი გველი არ არის; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>პირველი გველის თავი: სვეტი %1, მწკრივი %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, სიგრძე %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar — გველის თამაში ერთი ან ორი მოთამაშისთვის.
პირველი გველი ისრიანი კლავიშებით იმართება, მეორე — ციფრული კლავიატურით.
თამაში Rabbit.bmp, Poison.bmp, eat.wav და ouch.wav ფაილებს თავისი სამუშაო საქაღალდიდან კითხულობს.
Qt-ის საკუთარი პარამეტრებიც (-platform, -style, -display და სხვა) მიიღება.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>აჩვენებს ამ დახმარებას და გამოდის.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>აჩვენებს ვერსიას და გამოდის.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>მნიშვნელობა</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>მოულოდნელი არგუმენტი „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: სათამაშო კონტროლერები არ არის (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1-ს აკლია ფუნქცია</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>გველის თამაში</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>მიიყვანე გველი კურდღლებთან — მარტომ, მეგობართან ერთად ან კომპიუტერის წინააღმდეგ</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>გველი;snake;არკადა;ორი მოთამაშე;ლაბირინთი;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>ახალი რეკორდი</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>თასი</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>გილოცავთ, ახალი რეკორდი</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>ახალი რეკორდი</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>გილოცავთ!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>ახალი რეკორდი</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar-ის ინსტრუქცია</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ზოგადი  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>გველი რომ გაიზარდოს,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>მიიყვანე საკვებთან. მიმართულებას</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ცვლი ისრებით: ზემოთ, ქვემოთ,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>მარჯვნივ, მარცხნივ. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ერიდე საწამლავსა და</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ლაბირინთებს, შენს კუდს და</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>მეორე მოთამაშის გველის კუდს.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ლაბირინთები  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  შეგიძლია აირჩიო 5 სხვადასხვა </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ლაბირინთიდან. ლაბირინთები</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ეკრანზე ლურჯი ფერით ჩანს.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>თუ ლაბირინთს სადმე შეეჯახე,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>თამაშს წააგებ.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  სტატისტიკა  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>თითოეული მოთამაშის ქულა</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>დამოკიდებულია თამაშის დონეზე</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>და გველის სიგრძეზე. რაც უფრო</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>მაღალია დონე, მით მეტ ქულას </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>იღებს მოთამაშე გველის მიერ </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>შეჭმული ყოველი ლუკმისთვის.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>თუ მოთამაშის ქულა წინა </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>რეკორდს აჭარბებს, ახალი  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>რეკორდი გამოჩნდება ველში</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„რეკორდი“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  მოთამაშე 2-ის მართვა</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>მოთამაშე 2 გველს მართავს</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>თაგუნათი და თავისი პანელის</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ღილაკებით. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ციფრული კლავიატურაც, თუ </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>არის, გამოდგება: „2“ ქვემოთ, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„4“ მარცხნივ, „6“ მარჯვნივ და „8“ </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ზემოთ.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  კომპიუტერი მეტოქე  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>შეგიძლია ეთამაშო სუსტ ან</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ძლიერ კომპიუტერს. ამას</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>აირჩევ პანელში</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„დაწყება“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  პარამეტრები  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>თამაშის დონეს აირჩევ </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>სლაიდერით პანელში </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„პარამეტრები“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>რაც უფრო მაღალია დონე,</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>მით მეტია საწამლავი და ნაკლები </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>საკვები.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar — ავტორი Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>სათამაშო დაფა</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>მოთამაშე 1: „წააგო!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>მოთამაშე 2: „წააგო!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>კომპიუტერი: „წააგო!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  პარამეტრები  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>სიმძიმის ხარისხი (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  ლაბირინთები  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>არცერთი</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ყუთი</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>გვირაბი</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>ზღუდე</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>გრეხილი</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>სპირალი</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>თამაშის დონე</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1-დან 10-მდე: მაღალ დონეზე მეტი საწამლავი და ნაკლები საკვებია, ყოველი სეგმენტი კი მეტ ქულას იძლევა</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>დონის ნომერი</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  დაწყება  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>თამაშის დაწყება</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>დაწყება</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>თამაშის დაპაუზება ან გაგრძელება</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>პაუზა</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>თამაშს ერთი ნაბიჯით წინ წასწევს</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ნაბიჯი</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 მოთამაშე</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 მოთამაშე</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>ძლიერი კომპ.</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>სუსტი კომპ.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  სტატისტიკა  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>სიგრ.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>ქულა:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>მოთამაშე 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>მოთამაშე 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>რეკორდი:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>დრო:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/კომპიუტერი</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  მოთამაშე 2-ის მართვა  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>მოთამაშე 2: ზემოთ</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>მოთამაშე 2: ქვემოთ</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>მოთამაშე 2: მარჯვნივ</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>მოთამაშე 2: მარცხნივ</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>პირველი მოთამაშის სიგრძე</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>პირველი მოთამაშის ქულა</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>მეორე მოთამაშის სიგრძე</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>მეორე მოთამაშის ან კომპიუტერის გველი</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>მეორე მოთამაშის ქულა</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>მეორე მოთამაშე ან კომპიუტერი</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>რეკორდი</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>საუკეთესო შედეგი თამაშის გაშვებიდან</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>პირველი მოთამაშის დრო</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>პირველი გველის გადადგმული ნაბიჯები</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>მეორე მოთამაშის დრო</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>მეორე მოთამაშის ან კომპიუტერის გველის გადადგმული ნაბიჯები</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  ლეგენდა  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>საკვები</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>ლაბირინთი</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>საწამლავი</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>მოთამაშე 2-ის ან</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>კომპიუტერის გველი</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>მოთამაშე 1-ის გველი</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>კურდღელი: საკვები</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>თავის ქალა და ძვლები: საწამლავი</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>ზეთისხილისფერი: მეორე მოთამაშის ან კომპიუტერის გველი</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>მუქი ლურჯი: ლაბირინთი</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>მწვანე: პირველი მოთამაშის გველი</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>სამართავი კლავიშები</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>ისრიანი კლავიშები პირველ გველს მართავს, ციფრული კლავიატურის 8, 6, 2 და 4 კი — მეორეს</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;დახმარება</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;ინსტრუქცია</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;შესახებ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>გაგრძელება</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>გველის თამაში ერთი ან ორი მოთამაშისთვის ერთ კომპიუტერთან</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>მართე გველი უკიდეგანო დაფაზე: ის იზრდება ყოველ შეჭმულ კურდღელზე, მოკლდება ყოველ თავის ქალაზე და თამაშიდან გადის, თუ კედელს, საკუთარ სხეულს ან მეორე გველს შეეჯახება.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>ითამაშე მარტო ისრიანი კლავიშებით ან მეგობართან ერთად, რომელიც ციფრულ კლავიატურას იყენებს</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>ეთამაშე ძლიერ ან სუსტ კომპიუტერულ გველს</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>ხუთი ლაბირინთი და ათი დონე</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>ორივე გველის სიგრძე, ქულა და ნაბიჯების რაოდენობა, ასევე სესიის რეკორდი</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>ფაილი კითხვისას დასრულდა</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>bitmap-ის ხელმოწერა არ არის</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>სათაურის ზომა არ არის 12, 40, 108 ან 124 ბაიტი</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ფაილი სათაურის შიგნით მთავრდება</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>სიბრტყეების რაოდენობა არ არის 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>ბიტების რაოდენობა არ არის 1, 4, 8, 16, 24 ან 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>შეკუმშვა, რომელიც უცნობია ამ ბიტების რაოდენობისთვის</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>სიგანე ან სიმაღლე 1–4096 პიქსელის ფარგლებს გარეთაა</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE სურათი, შენახული ზემოდან ქვემოთ</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE სურათი, 1024 x 1024 პიქსელზე დიდი</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>იმაზე მეტი ფერი, ვიდრე ბიტების რაოდენობა იძლევა</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>პიქსელები, რომლებიც სათაურებში ან ფერების ცხრილში იწყება</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>პიქსელები, რომლებიც ფაილის ბოლოს შემდეგ იწყება</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE ნაკადი, რომელიც კითხვის ზღვარს მიღმა იწყება</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>ფაილი ბოლო მწკრივამდე მთავრდება</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>ფაილი ფერების ცხრილის შიგნით მთავრდება</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE სერია მწკრივის ბოლოს მიღმა</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE მწკრივი სურათის ზედა კიდის მიღმა</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE ნაკადი, ნახტომის შუაში გაწყვეტილი</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE ნახტომი სურათის გარეთ</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE ნაკადი, სერიის შუაში გაწყვეტილი</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE ნაკადი დასასრულის ნიშნის გარეშე</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt-ის დეკოდერმა ვერ წაიკითხა</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt-ის დეკოდერმა სხვა ზომა წაიკითხა</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ეს არ არის bitmap, რომელსაც თამაში აჩვენებს: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ვერ იკითხება: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>არ წაკითხულა: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ვერ იხსნება: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>ფაილი %1 ვერ იხსნება</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap სურათი არასწორია</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>გამოყენება: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[პარამეტრები]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>პარამეტრები:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>უცნობი პარამეტრი „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>უცნობი პარამეტრები: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>„%1“-ის შემდეგ მნიშვნელობა აკლია.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>მოულოდნელი მნიშვნელობა „%1“-ის შემდეგ.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>შეცდომა არ არის</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>ჩვეულებრივი ფაილი უცნობი ზომით</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>საქაღალდე და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>სიმბოლური მოწყობილობა და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ბლოკური მოწყობილობა და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>სოკეტი და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>არ არის ჩვეულებრივი ფაილი</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 ბაიტზე მოკლე „fmt “ ბლოკი</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>არ არის PCM (ფორმატის კოდი არ არის 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>არა 16 ბიტი სემპლზე</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>არც 1 და არც 2 არხი</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>სიხშირე წამში 8000-დან 192000 კადრამდე დიაპაზონის გარეთ</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ბლოკის ზომა არ არის ერთი კადრი</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE სათაური არ არის</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>„fmt “ ბლოკი ფაილის ბოლოს მიღმა</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>„data“ ბლოკი „fmt “ ბლოკამდე</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>„data“ ბლოკი ფაილის ბოლოს მიღმა</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>„data“ ბლოკში არცერთი სრული კადრი</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 წამზე გრძელი</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ბლოკი ფაილის ბოლოს მიღმა</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>ბლოკის შემავსებელი ბაიტი ფაილის ბოლოს მიღმა</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>„data“ ბლოკი არ არის</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ვერ იხსნება: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>არ დაიკვრება: %1 ბაიტზე დიდია</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>ვერ იკითხება: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ეს არ არის ხმა, რომელსაც თამაში უკრავს: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ხმა არ არის (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ხმის სერვერი არ პასუხობს; პროგრამა მის გარეშე სრულდება</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0-ს აკლია ფუნქცია</translation>
    </message>
</context>
</TS>
