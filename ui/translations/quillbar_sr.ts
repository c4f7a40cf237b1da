<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>О програму Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Слика змије</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Верзија 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Аутор:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, креће се нагоре</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, креће се удесно</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, креће се надоле</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, креће се улево</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>на табли: %1 и %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n зец</numerusform>
            <numerusform>%n зеца</numerusform>
            <numerusform>%n зечева</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n лобања</numerusform>
            <numerusform>%n лобање</numerusform>
            <numerusform>%n лобања</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Нема прве змије; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Глава прве змије је у колони %1, реду %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, дужина %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – игра са змијом за једног или два играча.
Првом змијом се управља стрелицама, другом нумеричким делом тастатуре.
Игра чита Rabbit.bmp, Poison.bmp, eat.wav и ouch.wav из своје радне фасцикле.
Прихватају се и опције самог Qt-а (-platform, -style, -display и остале).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Приказује ову помоћ и излази.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Приказује верзију и излази.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>вредност</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочекиван аргумент „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: нема контролера за игру (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>у %1 недостаје функција</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Игра са змијом</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Водите змију до зечева – сами, са пријатељем или против рачунара</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>змија;змијица;snake;аркада;два играча;лавиринт;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Нови рекорд</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Пехар</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Честитамо, нови рекорд</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Нови рекорд</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Честитамо!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Нови рекорд</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Упутство за Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Опште  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Води змију до хране да би</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>расла. Смер мењаш тастерима</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>са стрелицама: „горе“, „доле“,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„десно“ и „лево“. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Избегавај отрове, лавиринте,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>реп своје змије и реп змије</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>другог играча.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Лавиринти  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Можеш да бираш између 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>различитих лавирината. Лавиринти</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>се на екрану приказују плавом бојом.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ако удариш у било који део</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>лавиринта, губиш игру.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Поени сваког играча зависе</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>од нивоа игре и дужине змије.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Што је ниво виши, играч добија</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>више поена за сваки залогај </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>који његова змија </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>поједе.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ако играч оствари резултат </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>већи од досадашњег рекорда,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>нови рекорд ће бити приказан у</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>пољу „Рекорд“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Контроле играча 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Играч 2 управља својом змијом</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>помоћу миша и дугмића у свом</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>панелу. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Може да користи и нумерички </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>део тастатуре, ако постоји: „2“ је </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>доле, „4“ лево, „6“ десно, а „8“ </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>горе.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Рачунарски играч  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Можеш да играш против слабог</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>или против јаког рачунара. Ту</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>опцију бираш у панелу</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Почетак“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Опције  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ниво игре бираш померањем </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>клизача у панелу </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Опције“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Што је ниво игре виши, то је</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>више отрова и мање </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>хране.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, аутор Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Табла</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Играч 1: „Игра је готова!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Играч 2: „Игра је готова!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Рачунар: „Игра је готова!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Опције  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Ниво игре (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Лавиринти  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рам</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Тунел</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Блокада</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Вијуге</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спирала</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Ниво игре</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Од 1 до 10: виши ниво доноси више отрова и мање хране, али и више поена за сваки сегмент</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Број нивоа</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Почетак  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Почни игру</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почни</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Паузира игру или је наставља</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Помера игру за један корак</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Корак</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 играч</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 играча</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Јак рачунар</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Слаб рачунар</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Дуж.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Поени:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Змија играча 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Змија играча 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Време:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/рачунара</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Контроле играча 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Играч 2: нагоре</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Играч 2: надоле</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Играч 2: удесно</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Играч 2: улево</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Дужина змије првог играча</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Поени првог играча</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Дужина змије другог играча</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Змија другог играча или рачунара</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Поени другог играча</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Други играч или рачунар</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Најбољи резултат од покретања програма</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Време првог играча</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Број корака које је направила прва змија</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Време другог играча</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Број корака које је направила змија другог играча или рачунара</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Легенда  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Храна</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Лавиринт</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Отров</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Змија играча 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>рачунара</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Змија играча 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Зец: храна</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Мртвачка глава: отров</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Маслинаста: змија другог играча или рачунара</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Тамноплава: лавиринт</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Зелена: змија првог играча</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Тастери за управљање</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Стрелице управљају првом змијом, а тастери 8, 6, 2 и 4 нумеричког дела тастатуре другом</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помоћ</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Упутство</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О програму</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Игра са змијом за једног или два играча за истим рачунаром</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Водите змију по табли без ивица: расте за сваког поједеног зеца, скраћује се за сваку лобању и испада кад удари у зид, у своје тело или у другу змију.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Играјте сами стрелицама или са пријатељем који користи нумерички део тастатуре</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Играјте против јаке или слабе рачунарске змије</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Пет лавирината и десет нивоа</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Дужина, поени и број корака за обе змије, као и најбољи резултат у сесији</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>датотека се завршила током читања</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>нема BMP потписа</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>величина заглавља различита од 12, 40, 108 или 124 бајта</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>датотека се завршава унутар заглавља</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>број равни различит од 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>број бита различит од 1, 4, 8, 16, 24 или 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>компресија непозната за тај број бита</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ширина или висина ван опсега од 1 до 4096 пиксела</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE слика записана одозго надоле</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE слика већа од 1024 x 1024 пиксела</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>више боја него што број бита дозвољава</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>пиксели почињу унутар заглавља или табеле боја</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>пиксели почињу иза краја датотеке</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE ток почиње иза границе читања</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>датотека се завршава пре последњег реда</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>датотека се завршава унутар табеле боја</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE низ прелази крај свог реда</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE ред прелази врх слике</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE ток прекинут усред помака</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE помак ван слике</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE ток прекинут усред низа</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE ток без ознаке краја</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>декодер Qt-а није успео да је прочита</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>декодер Qt-а је прочитао другу величину</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>игра не може да прикаже ову слику: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не може да се прочита: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>није прочитано: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не може да се отвори: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Датотека %1 не може да се отвори</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>BMP слика није исправна</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Употреба: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опције]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опције:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Непозната опција „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Непознате опције: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Недостаје вредност после „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочекивана вредност после „%1“.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>нема грешке</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>обична датотека непознате величине</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>фасцикла, а не обична датотека</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, а не обична датотека</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>знаковни уређај, а не обична датотека</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блок уређај, а не обична датотека</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>прикључница, а не обична датотека</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>није обична датотека</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>блок „fmt “ краћи од 16 бајтова</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>није PCM (код формата није 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>није 16 бита по узорку</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>број канала није 1 ни 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>учестаност ван опсега од 8000 до 192000 оквира у секунди</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>величина блока различита од једног оквира</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>нема RIFF/WAVE заглавља</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>блок „fmt “ иза краја датотеке</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>блок „data“ пре блока „fmt “</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>блок „data“ иза краја датотеке</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>у блоку „data“ нема ниједног целог оквира</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>дуже од 10 секунди</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>блок иза краја датотеке</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>бајт допуне блока иза краја датотеке</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>нема блока „data“</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не може да се отвори: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>није пуштено: веће од %1 бајта</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не може да се прочита: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>игра не може да пусти овај звук: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: нема звука (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: звучни сервер не одговара; програм се завршава без њега</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>у libpulse.so.0 недостаје функција</translation>
    </message>
</context>
</TS>
