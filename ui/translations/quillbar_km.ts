<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="km">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>អំពី Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>រូបភាពពស់</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>កំណែ 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>រចនាដោយ៖</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, កំពុងទៅខាងលើ</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, កំពុងទៅខាងស្ដាំ</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, កំពុងទៅខាងក្រោម</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, កំពុងទៅខាងឆ្វេង</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>នៅលើក្ដារមាន %1 និង %2។</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>ទន្សាយ %n ក្បាល</numerusform>
            <numerusform>ទន្សាយ %n ក្បាល</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>លលាដ៍ក្បាល %n</numerusform>
            <numerusform>លលាដ៍ក្បាល %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>គ្មានពស់ទីមួយ; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>ក្បាលពស់ទីមួយនៅជួរឈរ %1 ជួរដេក %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, ប្រវែង %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar គឺជាល្បែងពស់សម្រាប់អ្នកលេងម្នាក់ ឬពីរនាក់។
ពស់ទីមួយបញ្ជាដោយគ្រាប់ចុចព្រួញ ពស់ទីពីរដោយបន្ទះលេខ។
ល្បែងអាន Rabbit.bmp, Poison.bmp, eat.wav និង ouch.wav ពីថតធ្វើការរបស់វា។
ជម្រើសផ្ទាល់របស់ Qt (-platform, -style, -display និងជម្រើសផ្សេងទៀត) ក៏ប្រើបានដែរ។</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>បង្ហាញជំនួយនេះ ហើយចេញ។</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>បង្ហាញកំណែ ហើយចេញ។</translation>
    </message>
    <message>
        <source>value</source>
        <translation>តម្លៃ</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>អាគុយម៉ង់ដែលមិនរំពឹងទុក «%1»។</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar៖ គ្មានឧបករណ៍បញ្ជាល្បែង (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 ខ្វះអនុគមន៍មួយ</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>ល្បែងពស់</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>ដឹកនាំពស់ទៅរកទន្សាយ តែម្នាក់ឯង ជាមួយមិត្តភក្ដិ ឬប្រឆាំងនឹងកុំព្យូទ័រ</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>ពស់;snake;អាខេដ;អ្នកលេងពីរនាក់;ផ្លូវវង្វេង;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>ពិន្ទុខ្ពស់ថ្មី</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>ពានរង្វាន់</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>អបអរសាទរ ពិន្ទុខ្ពស់ថ្មី</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>ពិន្ទុខ្ពស់ថ្មី</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>អបអរសាទរ!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>ពិន្ទុខ្ពស់ថ្មី</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>សេចក្ដីណែនាំសម្រាប់ Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ទូទៅ  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ធ្វើឲ្យពស់វែងឡើង</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ដោយដឹកវាទៅរកចំណី។ ប្រើគ្រាប់ចុច</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«ឡើង» «ចុះ» «ស្ដាំ» និង «ឆ្វេង»</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ដើម្បីប្ដូរទិស។ </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ចៀសវាងការបុកថ្នាំពុល ផ្លូវវង្វេង</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>កន្ទុយពស់របស់អ្នក</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>និងកន្ទុយពស់អ្នកលេងម្នាក់ទៀត។</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ផ្លូវវង្វេង  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  អ្នកមានផ្លូវវង្វេង 5 ប្រភេទ </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>សម្រាប់ជ្រើសរើស។ ផ្លូវវង្វេងនឹង</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>បង្ហាញជាពណ៌ខៀវនៅលើអេក្រង់។</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>បើអ្នកប៉ះផ្នែកណាមួយនៃផ្លូវវង្វេង</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អ្នកនឹងចាញ់ល្បែង។</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ស្ថិតិ  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ពិន្ទុរបស់អ្នកលេងម្នាក់ៗ</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>គណនាតាមកម្រិតល្បែង និងប្រវែងពស់។</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>កម្រិតល្បែងកាន់តែខ្ពស់</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អ្នកលេងកាន់តែទទួលបានពិន្ទុច្រើន </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>សម្រាប់ចំណីនីមួយៗ </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ដែលពស់ស៊ី។</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>បើពិន្ទុដែលអ្នកលេងទទួលបាន </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ខ្ពស់ជាងពិន្ទុខ្ពស់បំផុតចាស់  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ពិន្ទុខ្ពស់ថ្មីនឹងបង្ហាញនៅក្នុងប្រអប់</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«ពិន្ទុខ្ពស់បំផុត»។</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  ការបញ្ជាអ្នកលេង 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អ្នកលេង 2 ប្រើកណ្ដុរ</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>និងប៊ូតុងនៅក្នុងផ្ទាំងរបស់ខ្លួន</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ដើម្បីដឹកនាំពស់។ </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អាចប្រើបន្ទះលេខផងដែរ </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>បើមាន៖ គ្រាប់ចុច «2» ចុះក្រោម </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» ទៅឆ្វេង «6» ទៅស្ដាំ និង «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ឡើងលើ។</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  អ្នកលេងកុំព្យូទ័រ  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អ្នកអាចលេងប្រឆាំងនឹង</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>កុំព្យូទ័រខ្សោយ ឬកុំព្យូទ័រខ្លាំង។</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អ្នកអាចជ្រើសរើសជម្រើសនេះ</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>នៅក្នុងផ្ទាំង «ចាប់ផ្ដើម»។</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ជម្រើស  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>អ្នកអាចជ្រើសកម្រិតល្បែង </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ដោយរំកិលរបាររំកិល </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>នៅក្នុងផ្ទាំង «ជម្រើស»។</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>កម្រិតល្បែងកាន់តែខ្ពស់</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ថ្នាំពុលកាន់តែច្រើន </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ហើយចំណីកាន់តែតិច។</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar ដោយ Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ក្ដារល្បែង</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>ពស់ 1៖ «ចប់ហើយ!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>ពស់ 2៖ «ចប់ហើយ!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>ពស់កុំព្យូទ័រ៖ «ចប់ហើយ!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  ជម្រើស  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>កំណត់ភាពលំបាក 1-10៖</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  ផ្លូវវង្វេង  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>គ្មាន</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ប្រអប់</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>រូង</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>របាំង</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>រមួល</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>រាងខ្យង</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>កម្រិតល្បែង</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>ពី 1 ដល់ 10៖ កម្រិតខ្ពស់ជាង ដាក់ថ្នាំពុលច្រើនជាង និងចំណីតិចជាង ហើយផ្ដល់ពិន្ទុច្រើនជាងសម្រាប់ផ្នែកនីមួយៗ</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>លេខកម្រិត</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  ចាប់ផ្ដើម  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>ចាប់ផ្ដើមល្បែង</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ចាប់ផ្ដើម</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>ផ្អាកល្បែង ឬបន្តវាវិញ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ផ្អាក</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>បញ្ជូនល្បែងទៅមុខមួយជំហាន</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ជំហាន</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>អ្នកលេងម្នាក់</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>អ្នកលេងពីរនាក់</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>កុំព្យូទ័រខ្លាំង</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>កុំព្យូទ័រខ្សោយ</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  ស្ថិតិ  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>ប្រវែង៖</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>ពិន្ទុ៖</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>ពស់អ្នកលេង 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>ពស់អ្នកលេង 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>ពិន្ទុខ្ពស់បំផុត៖</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>ពេល៖</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/កុំព្យូទ័រ</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  ការបញ្ជាអ្នកលេង 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>អ្នកលេង 2 ឡើងលើ</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>អ្នកលេង 2 ចុះក្រោម</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>អ្នកលេង 2 ទៅស្ដាំ</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>អ្នកលេង 2 ទៅឆ្វេង</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>ប្រវែងរបស់អ្នកលេងទីមួយ</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>ពិន្ទុរបស់អ្នកលេងទីមួយ</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>ប្រវែងរបស់អ្នកលេងទីពីរ</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>ពស់របស់អ្នកលេងទីពីរ ឬរបស់កុំព្យូទ័រ</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>ពិន្ទុរបស់អ្នកលេងទីពីរ</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>អ្នកលេងទីពីរ ឬកុំព្យូទ័រ</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>ពិន្ទុខ្ពស់បំផុត</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>ពិន្ទុល្អបំផុតតាំងពីបើកល្បែង</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>ពេលវេលារបស់អ្នកលេងទីមួយ</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>ចំនួនជំហានដែលពស់ទីមួយបានដើរ</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>ពេលវេលារបស់អ្នកលេងទីពីរ</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>ចំនួនជំហានដែលពស់របស់អ្នកលេងទីពីរ ឬរបស់កុំព្យូទ័របានដើរ</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  សញ្ញាសម្គាល់  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>ចំណី</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>ផ្លូវវង្វេង</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>ថ្នាំពុល</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>ពស់អ្នកលេង 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ឬកុំព្យូទ័រ</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>ពស់អ្នកលេង 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>ទន្សាយ៖ ចំណី</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>លលាដ៍ក្បាល និងឆ្អឹងខ្វែង៖ ថ្នាំពុល</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>ពណ៌អូលីវ៖ ពស់របស់អ្នកលេងទីពីរ ឬរបស់កុំព្យូទ័រ</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>ពណ៌ខៀវចាស់៖ ផ្លូវវង្វេង</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>ពណ៌បៃតង៖ ពស់របស់អ្នកលេងទីមួយ</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>គ្រាប់ចុចបញ្ជា</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>គ្រាប់ចុចព្រួញបញ្ជាពស់ទីមួយ ឯគ្រាប់ចុច 8, 6, 2 និង 4 នៃបន្ទះលេខបញ្ជាពស់ទីពីរ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ជំនួយ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>សេចក្ដីណែនាំ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>អំពី(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>បន្ត</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>ល្បែងពស់សម្រាប់អ្នកលេងម្នាក់ ឬពីរនាក់ នៅលើកុំព្យូទ័រតែមួយ</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>ដឹកនាំពស់ឆ្លងកាត់ក្ដារដែលគ្មានគែម៖ វាវែងឡើងរាល់ពេលស៊ីទន្សាយមួយ ខ្លីទៅវិញរាល់លលាដ៍ក្បាលមួយ ហើយចាញ់នៅពេលវាបុកជញ្ជាំង ខ្លួនឯង ឬពស់មួយទៀត។</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>លេងម្នាក់ឯងដោយប្រើគ្រាប់ចុចព្រួញ ឬលេងជាមួយមិត្តភក្ដិដែលប្រើបន្ទះលេខ</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>លេងប្រឆាំងនឹងពស់កុំព្យូទ័រខ្លាំង ឬខ្សោយ</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>ផ្លូវវង្វេងប្រាំ និងកម្រិតដប់</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>ប្រវែង ពិន្ទុ និងចំនួនជំហានរបស់ពស់ទាំងពីរ ព្រមទាំងពិន្ទុខ្ពស់បំផុតនៃវគ្គលេងនេះ</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>ឯកសារបានចប់ពេលកំពុងអាន</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>គ្មានហត្ថលេខា bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>ទំហំក្បាលឯកសារមិនមែន 12, 40, 108 ឬ 124 បៃ</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ឯកសារចប់នៅក្នុងក្បាលឯកសាររបស់វា</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>ចំនួនប្លង់មិនមែន 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>ចំនួនប៊ីតមិនមែន 1, 4, 8, 16, 24 ឬ 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>ការបង្ហាប់ដែលមិនស្គាល់សម្រាប់ចំនួនប៊ីតរបស់វា</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ទទឹង ឬកម្ពស់នៅក្រៅចន្លោះ 1 ដល់ 4096 ភីកសែល</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>រូបភាព RLE ដែលរក្សាទុកពីលើចុះក្រោម</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>រូបភាព RLE ធំជាង 1024 x 1024 ភីកសែល</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>ពណ៌ច្រើនជាងចំនួនប៊ីតរបស់វាអនុញ្ញាត</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>ភីកសែលដែលចាប់ផ្ដើមនៅក្នុងក្បាលឯកសារ ឬតារាងពណ៌</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>ភីកសែលដែលចាប់ផ្ដើមក្រោយចុងឯកសារ</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>ស្ទ្រីម RLE ដែលចាប់ផ្ដើមក្រោយដែនកំណត់អាន</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>ឯកសារចប់មុនជួរចុងក្រោយរបស់វា</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>ឯកសារចប់នៅក្នុងតារាងពណ៌របស់វា</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>ស៊េរី RLE ហួសចុងជួររបស់វា</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>ជួរ RLE ហួសផ្នែកខាងលើនៃរូបភាព</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ស្ទ្រីម RLE ដាច់នៅកណ្ដាលការលោត</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>ការលោត RLE ចេញក្រៅរូបភាព</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>ស្ទ្រីម RLE ដាច់នៅកណ្ដាលស៊េរី</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>ស្ទ្រីម RLE គ្មានសញ្ញាបញ្ចប់</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>កម្មវិធីឌិកូដរបស់ Qt មិនបានអានវា</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>កម្មវិធីឌិកូដរបស់ Qt បានអានទំហំផ្សេង</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>មិនមែនជា bitmap ដែលល្បែងបង្ហាញ៖ %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>មិនអាចអាន៖ %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>មិនបានអាន៖ %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>មិនអាចបើក៖ %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>មិនអាចបើកឯកសារ %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>រូបភាព bitmap មិនត្រឹមត្រូវ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>ការប្រើ៖ %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[ជម្រើស]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>ជម្រើស៖</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>ជម្រើសមិនស្គាល់ «%1»។</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>ជម្រើសមិនស្គាល់៖ %1។</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>ខ្វះតម្លៃក្រោយ «%1»។</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>តម្លៃមិនរំពឹងទុកក្រោយ «%1»។</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>យល់ព្រម</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>គ្មានកំហុស</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>ឯកសារធម្មតាដែលមិនដឹងទំហំ</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>ថត មិនមែនឯកសារធម្មតា</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO មិនមែនឯកសារធម្មតា</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>ឧបករណ៍តួអក្សរ មិនមែនឯកសារធម្មតា</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ឧបករណ៍ប្លុក មិនមែនឯកសារធម្មតា</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>សុកកេត មិនមែនឯកសារធម្មតា</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>មិនមែនឯកសារធម្មតា</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>កំណាត់ «fmt » ខ្លីជាង 16 បៃ</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>មិនមែន PCM (កូដទ្រង់ទ្រាយមិនមែន 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>មិនមែន 16 ប៊ីតក្នុងមួយគំរូ</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>មិនមែន 1 ឬ 2 ឆានែល</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>អត្រានៅក្រៅចន្លោះ 8000 ដល់ 192000 ហ្វ្រេមក្នុងមួយវិនាទី</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ទំហំប្លុកមិនមែនមួយហ្វ្រេម</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>គ្មានក្បាល RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>កំណាត់ «fmt » ហួសចុងឯកសារ</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>កំណាត់ «data» នៅមុនកំណាត់ «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>កំណាត់ «data» ហួសចុងឯកសារ</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>គ្មានហ្វ្រេមពេញលេញក្នុងកំណាត់ «data»</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>វែងជាង 10 វិនាទី</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>កំណាត់ហួសចុងឯកសារ</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>បៃបំពេញរបស់កំណាត់ហួសចុងឯកសារ</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>គ្មានកំណាត់ «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>មិនអាចបើក៖ %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>មិនបានចាក់៖ ធំជាង %1 បៃ</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>មិនអាចអាន៖ %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>មិនមែនជាសំឡេងដែលល្បែងចាក់៖ %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar៖ គ្មានសំឡេង (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar៖ ម៉ាស៊ីនបម្រើសំឡេងមិនឆ្លើយតប; បញ្ចប់ដោយគ្មានវា</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 ខ្វះអនុគមន៍មួយ</translation>
    </message>
</context>
</TS>
