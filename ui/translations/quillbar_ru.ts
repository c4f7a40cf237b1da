<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>О программе Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Изображение змеи</translation>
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
        <translation>, движется вверх</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, движется вправо</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, движется вниз</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, движется влево</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>на поле %1 и %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n кролик</numerusform>
            <numerusform>%n кролика</numerusform>
            <numerusform>%n кроликов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n череп</numerusform>
            <numerusform>%n черепа</numerusform>
            <numerusform>%n черепов</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Первой змеи нет; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Голова первой змеи: столбец %1, строка %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, длина %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar — игра «змейка» для одного или двух игроков.
Первой змеёй управляют клавишами со стрелками, второй — цифровым блоком клавиатуры.
Игра берёт Rabbit.bmp, Poison.bmp, eat.wav и ouch.wav из рабочей папки.
Принимаются и собственные параметры Qt (-platform, -style, -display и другие).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: игровые контроллеры недоступны (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>в %1 нет нужной функции</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Ведите змею к кроликам — в одиночку, с другом или против компьютера</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>змейка;змея;аркада;два игрока;лабиринт;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Новый рекорд</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Кубок</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Поздравляем, новый рекорд</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Новый рекорд</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Новый рекорд</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Правила игры Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Общее  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Чтобы змея росла, веди её</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>к еде. Меняй направление</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>клавишами «вверх», «вниз»,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«вправо» и «влево». </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Избегай ядов, лабиринтов,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>своего хвоста и хвоста змеи</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>другого игрока.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Лабиринты  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  На выбор есть 5 разных </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>лабиринтов. Лабиринты видны</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>на экране синим цветом.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Если врежешься в лабиринт,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ты проиграешь.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Очки каждого игрока зависят</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>от уровня игры и длины змеи.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Чем выше уровень, тем больше</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>очков игрок получает за </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>каждую съеденную змеёй </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>еду.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Если игрок набрал больше </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>очков, чем прежний рекорд,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>новый рекорд будет показан в</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>поле «Рекорд».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Управление игрока 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Второй игрок ведёт змею</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>мышью и кнопками на панели</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>управления. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Если есть цифровой блок, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>жми на нём «2» — вниз, «4» — </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>влево, «6» — вправо, «8» — </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>вверх.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Компьютер  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Можно играть против слабого</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>или сильного компьютера.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Это выбирается на панели</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Старт».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Настройки  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Уровень игры выбирается </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ползунком на панели </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Настройки».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Чем выше уровень, тем больше</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ядов и тем меньше </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>еды.</translation>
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
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Игрок 1: «Конец игры!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Игрок 2: «Конец игры!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Компьютер: «Конец игры!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Настройки  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Уровень игры (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Лабиринты  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рама</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Тоннель</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Заслон</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Петли</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спираль</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Уровень игры</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>От 1 до 10: чем выше уровень, тем больше яда, меньше еды и больше очков за каждый сегмент змеи</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Номер уровня</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Старт  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Ставит игру на паузу или продолжает её</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Продвигает игру на один шаг</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 игрок</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 игрока</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Сильный ИИ</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Слабый ИИ</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Змея игрока 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Змея игрока 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/компьютера</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Управление игрока 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Игрок 2: вверх</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Игрок 2: вниз</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Игрок 2: вправо</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Игрок 2: влево</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Длина змеи первого игрока</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Очки первого игрока</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Длина змеи второго игрока</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Змея второго игрока или компьютера</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Очки второго игрока</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Второй игрок или компьютер</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Лучший результат с момента запуска игры</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Время первого игрока</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Сколько шагов сделала первая змея</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Время второго игрока</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Сколько шагов сделала змея второго игрока или компьютера</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Обозначения  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Еда</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Яд</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Змея игрока 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>компьютера</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Змея игрока 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Кролик: еда</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Череп и кости: яд</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Оливковый: змея второго игрока или компьютера</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Тёмно-синий: лабиринт</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Зелёный: змея первого игрока</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Клавиши управления</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Стрелки управляют первой змеёй, клавиши 8, 6, 2 и 4 цифрового блока — второй</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Змейка для одного или двух игроков за одним компьютером</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Ведите змею по полю без краёв: она растёт с каждым съеденным кроликом, укорачивается с каждым черепом и выбывает, врезавшись в стену, в собственное тело или в другую змею.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Играйте в одиночку стрелками или с другом, который управляет цифровым блоком клавиатуры</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Играйте против сильной или слабой змеи компьютера</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Пять лабиринтов и десять уровней</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Длина, очки и число шагов обеих змей, а также рекорд сеанса</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>файл закончился во время чтения</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>нет сигнатуры BMP</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>размер заголовка не равен 12, 40, 108 или 124 байтам</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>файл обрывается внутри заголовка</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>число плоскостей не равно 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>глубина цвета не равна 1, 4, 8, 16, 24 или 32 битам</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>сжатие, неизвестное для такой глубины цвета</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ширина или высота вне диапазона от 1 до 4096 пикселей</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>изображение со сжатием RLE, записанное сверху вниз</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>изображение со сжатием RLE больше 1024 x 1024 пикселей</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>цветов больше, чем допускает глубина цвета</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>пиксели начинаются внутри заголовков или таблицы цветов</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>пиксели начинаются за концом файла</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>поток RLE начинается за пределом чтения</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>файл обрывается до последней строки</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>файл обрывается внутри таблицы цветов</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>серия RLE выходит за конец строки</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>строка RLE выходит за верх изображения</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>поток RLE оборван на смещении</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>смещение RLE за пределы изображения</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>поток RLE оборван на серии</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>поток RLE без маркера конца</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>декодер Qt не смог его прочитать</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>декодер Qt прочитал другой размер</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>игра не может показать это изображение: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>не прочитано: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое изображение BMP</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Лишнее значение после «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>нет ошибки</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>обычный файл неизвестного размера</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>папка, а не обычный файл</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, а не обычный файл</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>блок «fmt » короче 16 байт</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>не PCM (код формата не равен 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>не 16 бит на отсчёт</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>каналов не 1 и не 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>частота вне диапазона от 8000 до 192000 кадров в секунду</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>размер блока не равен одному кадру</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>нет заголовка RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>блок «fmt » за концом файла</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>блок «data» перед блоком «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>блок «data» за концом файла</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>в блоке «data» нет ни одного целого кадра</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>длиннее 10 секунд</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>блок за концом файла</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>байт выравнивания блока за концом файла</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>нет блока «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>не воспроизводится: больше %1 байт</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>игра не может воспроизвести этот звук: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: звука нет (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>в libpulse.so.0 нет нужной функции</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: звуковой сервер не отвечает; игра завершается без него</translation>
    </message>
</context>
</TS>
