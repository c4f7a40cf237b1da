<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>За Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Изображение на змия</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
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
        <translation>, движи се нагоре</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, движи се надясно</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, движи се надолу</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, движи се наляво</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>на полето има %1 и %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n заек</numerusform>
            <numerusform>%n заека</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n череп</numerusform>
            <numerusform>%n черепа</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Няма първа змия; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Главата на първата змия е в колона %1, ред %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, дължина %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – игра със змия за един или двама играчи.
Първата змия се управлява със стрелките, втората – с цифровата клавиатура.
Играта чете Rabbit.bmp, Poison.bmp, eat.wav и ouch.wav от работната си папка.
Приемат се и собствените опции на Qt (-platform, -style, -display и другите).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показва тази помощ и излиза.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показва версията и излиза.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>стойност</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочакван аргумент „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: няма игрови контролери (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>в %1 липсва функция</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Игра със змия</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Водете змия към зайците – сами, с приятел или срещу компютъра</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>змия;змийче;snake;аркада;двама играчи;лабиринт;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Нов рекорд</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Купа</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Поздравления, нов рекорд</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Нов рекорд</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Поздравления!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Нов рекорд</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Указания за Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Общо  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Насочвай змията към храната,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>за да расте. Посоката сменяй с</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>клавишите „нагоре“, „надолу“,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„надясно“ и „наляво“. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Пази се от отровите, лабиринтите,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>собствената си опашка и опашката</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>на змията на другия играч.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Лабиринти  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Можеш да избираш между 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>различни лабиринта. На екрана</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>лабиринтите се показват в синьо.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ако се блъснеш в лабиринта,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>губиш играта.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Точките на всеки играч зависят</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>от нивото на играта и дължината</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>на змията. Колкото по-високо е</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>нивото, толкова повече точки </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>носи всяка хапка, която змията </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>изяде.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ако резултатът на играча е </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>по-висок от досегашния рекорд,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>новият рекорд се показва в полето</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Рекорд“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Управление на играч 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Играч 2 управлява змията си</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>с мишката и с бутоните в своя</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>панел. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Може да се ползва и цифровата </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>клавиатура, ако я има: „2“ – надолу, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„4“ – наляво, „6“ – надясно, </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„8“ – нагоре.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Компютърен играч  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Можеш да играеш срещу слаб</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>или срещу силен компютър. Това</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>се избира в панела</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Старт“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Настройки  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Нивото на играта се избира с </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>плъзгача в панела </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Настройки“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Колкото по-високо е нивото,</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>толкова повече отрови и толкова </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>по-малко храна.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar от Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игрално поле</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Играч 1: „Играта свърши!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Играч 2: „Играта свърши!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Компютър: „Играта свърши!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Настройки  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Ниво на играта (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Лабиринти  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рама</translation>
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
        <translation>Извивки</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спирала</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Ниво на играта</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>От 1 до 10: по-високото ниво носи повече отрова и по-малко храна, но и повече точки за всеки сегмент</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Номер на нивото</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Старт  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Започване на играта</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Поставя играта на пауза или я продължава</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Придвижва играта с една стъпка</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Стъпка</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 играч</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 играчи</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Силен компютър</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Слаб компютър</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Дълж.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Точки:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Змия на играч 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Змия на играч 2</translation>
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
        <translation>/на компютъра</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Управление на играч 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Играч 2: нагоре</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Играч 2: надолу</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Играч 2: надясно</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Играч 2: наляво</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Дължина на змията на първия играч</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Точки на първия играч</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Дължина на змията на втория играч</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Змията на втория играч или на компютъра</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Точки на втория играч</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Вторият играч или компютърът</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Най-добрият резултат, откакто е стартирана програмата</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Време на първия играч</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Брой стъпки на първата змия</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Време на втория играч</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Брой стъпки на змията на втория играч или на компютъра</translation>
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
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Отрова</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Змия на играч 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>на компютъра</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Змия на играч 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Заек: храна</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Череп с кости: отрова</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Маслинен цвят: змията на втория играч или на компютъра</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Тъмносин цвят: лабиринт</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Зелен цвят: змията на първия играч</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Клавиши за управление</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Стрелките управляват първата змия, а клавишите 8, 6, 2 и 4 на цифровата клавиатура – втората</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Указания</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;За програмата</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Игра със змия за един или двама играчи на един компютър</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Водете змия по поле без краища: тя расте с всеки изяден заек, скъсява се с всеки череп и отпада, когато се блъсне в стена, в собственото си тяло или в другата змия.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Играйте сами със стрелките или с приятел на цифровата клавиатура</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Играйте срещу силна или слаба компютърна змия</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Пет лабиринта и десет нива</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Дължина, точки и брой стъпки за двете змии, както и най-добрият резултат за сесията</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>файлът свърши по време на четенето</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>няма сигнатура на BMP</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>размер на заглавката, различен от 12, 40, 108 или 124 байта</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>файлът свършва в заглавката си</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>брой равнини, различен от 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>брой битове на пиксел, различен от 1, 4, 8, 16, 24 или 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>компресия, непозната за този брой битове</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ширина или височина извън границите от 1 до 4096 пиксела</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE изображение, записано отгоре надолу</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE изображение, по-голямо от 1024 x 1024 пиксела</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>повече цветове, отколкото позволява броят битове</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>пикселите започват в заглавките или в таблицата с цветове</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>пикселите започват след края на файла</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE поток, който започва след границата на четене</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>файлът свършва преди последния си ред</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>файлът свършва в таблицата с цветове</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE серия, която излиза след края на реда си</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE ред, който излиза над горния край на изображението</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE поток, прекъснат насред отместване</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE отместване извън изображението</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE поток, прекъснат насред серия</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE поток без маркер за край</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>декодерът на Qt не го прочете</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>декодерът на Qt прочете друг размер</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>не е изображение, което играта може да покаже: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не може да се прочете: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>не е прочетен: %1</translation>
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
        <translation>Файлът %1 не може да се отвори</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Изображението BMP е невалидно</translation>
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
        <translation>[опции]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опции:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Непозната опция „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Непознати опции: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Липсва стойност след „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочаквана стойност след „%1“.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>няма грешка</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>обикновен файл с неизвестен размер</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>папка, а не обикновен файл</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, а не обикновен файл</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>символно устройство, а не обикновен файл</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоково устройство, а не обикновен файл</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>гнездо, а не обикновен файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не е обикновен файл</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>блок „fmt “, по-къс от 16 байта</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>не е PCM (кодът на формата не е 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>не е 16 бита на отчет</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>не е с 1 или 2 канала</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>честота извън границите от 8000 до 192000 кадъра в секунда</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>размер на блока, различен от един кадър</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>няма заглавка RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>блок „fmt “ след края на файла</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>блок „data“ преди блока „fmt “</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>блок „data“ след края на файла</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>в блока „data“ няма нито един цял кадър</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>по-дълъг от 10 секунди</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>блок след края на файла</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>байт за подравняване на блок след края на файла</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>няма блок „data“</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не може да се отвори: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>не се възпроизвежда: по-голям от %1 байта</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не може да се прочете: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>не е звук, който играта може да възпроизведе: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: няма звук (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: звуковият сървър не отговаря; програмата приключва, без да го чака</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>в libpulse.so.0 липсва функция</translation>
    </message>
</context>
</TS>
