<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Про програму Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Зображення змії</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версія 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Автор:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, рухається вгору</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, рухається вправо</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, рухається вниз</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, рухається вліво</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>на полі %1 і %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n кролик</numerusform>
            <numerusform>%n кролики</numerusform>
            <numerusform>%n кроликів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n череп</numerusform>
            <numerusform>%n черепи</numerusform>
            <numerusform>%n черепів</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Першої змії немає; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Голова першої змії: стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, довжина %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar — гра «змійка» для одного або двох гравців.
Першою змією керують клавішами зі стрілками, другою — цифровим блоком клавіатури.
Гра бере Rabbit.bmp, Poison.bmp, eat.wav і ouch.wav зі своєї робочої теки.
Приймаються також власні параметри Qt (-platform, -style, -display та інші).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значення</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Зайвий аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ігрові контролери недоступні (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>у %1 немає потрібної функції</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Змійка</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Ведіть змію до кроликів — наодинці, з другом або проти комп’ютера</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>змійка;змія;аркада;два гравці;лабіринт;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Новий рекорд</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Кубок</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Вітаємо, новий рекорд</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Новий рекорд</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Новий рекорд</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Правила гри Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Загальне  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Щоб змія росла, веди її</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>до їжі. Змінюй напрямок</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>клавішами «вгору», «вниз»,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«вправо» і «вліво». </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Уникай отрути, лабіринтів,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>свого хвоста й хвоста змії</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>іншого гравця.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Лабіринти  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  На вибір є 5 різних </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>лабіринтів. Лабіринти видно</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>на екрані синім кольором.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Якщо вріжешся в лабіринт,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ти програєш.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Бали кожного гравця залежать</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>від рівня гри та довжини змії.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Що вищий рівень, то більше</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>балів гравець отримує за </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>кожну з’їдену змією </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>їжу.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Якщо гравець набрав більше </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>балів, ніж попередній рекорд,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>новий рекорд буде показано в</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>полі «Рекорд».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Керування гравця 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Другий гравець веде змію</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>мишею та кнопками на панелі</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>керування. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Якщо є цифровий блок, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>тисни на ньому «2» — вниз, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«4» — вліво, «6» — вправо, «8» — </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>вгору.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Комп’ютер  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Можна грати проти слабкого</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>або сильного комп’ютера.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Це вибирається на панелі</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Старт».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Налаштування  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Рівень гри вибирається </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>повзунком на панелі </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Налаштування».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Що вищий рівень, то більше</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>отрути й то менше </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>їжі.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar від Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Гравець 1: «Гру закінчено!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Гравець 2: «Гру закінчено!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Комп’ютер: «Гру закінчено!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Налаштування  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Рівень гри (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Лабіринти  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рама</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Тунель</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Заслін</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Петлі</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спіраль</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Рівень гри</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Від 1 до 10: що вищий рівень, то більше отрути, менше їжі й більше балів за кожен сегмент змії</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Номер рівня</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Старт  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Почати гру</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Ставить гру на паузу або продовжує її</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Просуває гру на один крок</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 гравець</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 гравці</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Сильний комп’ютер</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Слабкий комп’ютер</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Довж.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Бали:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Змія гравця 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Змія гравця 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/комп’ютера</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Керування гравця 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Гравець 2: вгору</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Гравець 2: вниз</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Гравець 2: вправо</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Гравець 2: вліво</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Довжина змії першого гравця</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Бали першого гравця</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Довжина змії другого гравця</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Змія другого гравця або комп’ютера</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Бали другого гравця</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Другий гравець або комп’ютер</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Найкращий результат від запуску гри</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Час першого гравця</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Скільки кроків зробила перша змія</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Час другого гравця</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Скільки кроків зробила змія другого гравця або комп’ютера</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Позначення  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Їжа</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Лабіринт</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Отрута</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Змія гравця 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>комп’ютера</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Змія гравця 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Кролик: їжа</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Череп і кістки: отрута</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Оливковий: змія другого гравця або комп’ютера</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Темно-синій: лабіринт</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Зелений: змія першого гравця</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Клавіші керування</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Стрілки керують першою змією, клавіші 8, 6, 2 і 4 цифрового блоку — другою</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>П&amp;ро програму</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Змійка для одного або двох гравців за одним комп’ютером</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Ведіть змію полем без країв: вона росте з кожним з’їденим кроликом, коротшає з кожним черепом і вибуває, врізавшись у стіну, у власне тіло або в іншу змію.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Грайте наодинці стрілками або з другом, який керує цифровим блоком клавіатури</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Грайте проти сильної або слабкої змії комп’ютера</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>П’ять лабіринтів і десять рівнів</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Довжина, бали й кількість кроків обох змій, а також рекорд сеансу</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>файл закінчився під час читання</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>немає сигнатури BMP</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>розмір заголовка не дорівнює 12, 40, 108 чи 124 байтам</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>файл обривається всередині заголовка</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>кількість площин не дорівнює 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>глибина кольору не дорівнює 1, 4, 8, 16, 24 чи 32 бітам</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>стиснення, невідоме для такої глибини кольору</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ширина або висота поза межами від 1 до 4096 пікселів</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>зображення зі стисненням RLE, записане згори донизу</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>зображення зі стисненням RLE більше за 1024 x 1024 пікселі</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>кольорів більше, ніж дозволяє глибина кольору</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>пікселі починаються всередині заголовків або таблиці кольорів</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>пікселі починаються за кінцем файлу</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>потік RLE починається за межею читання</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>файл обривається до останнього рядка</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>файл обривається всередині таблиці кольорів</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>серія RLE виходить за кінець рядка</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>рядок RLE виходить за верх зображення</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>потік RLE обірвано на зміщенні</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>зміщення RLE за межі зображення</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>потік RLE обірвано на серії</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>потік RLE без маркера кінця</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>декодер Qt не зміг його прочитати</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>декодер Qt прочитав інший розмір</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>гра не може показати це зображення: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>не прочитано: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не вдається відкрити: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не вдається відкрити файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Неприпустиме зображення BMP</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметри]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі параметри: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Бракує значення після «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Зайве значення після «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>немає помилки</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>звичайний файл невідомого розміру</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>тека, а не звичайний файл</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, а не звичайний файл</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>символьний пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоковий пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>блок «fmt » коротший за 16 байтів</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>не PCM (код формату не дорівнює 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>не 16 бітів на відлік</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>каналів не 1 і не 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>частота поза межами від 8000 до 192000 кадрів за секунду</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>розмір блоку не дорівнює одному кадру</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>немає заголовка RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>блок «fmt » за кінцем файлу</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>блок «data» перед блоком «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>блок «data» за кінцем файлу</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>у блоці «data» немає жодного цілого кадру</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>довший за 10 секунд</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>блок за кінцем файлу</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>байт вирівнювання блоку за кінцем файлу</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>немає блоку «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не вдається відкрити: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>не відтворюється: більше за %1 байтів</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>гра не може відтворити цей звук: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: звуку немає (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>у libpulse.so.0 немає потрібної функції</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: звуковий сервер не відповідає; гра завершується без нього</translation>
    </message>
</context>
</TS>
