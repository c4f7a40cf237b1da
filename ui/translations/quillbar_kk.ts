<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar туралы</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Жылан суреті</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Нұсқа 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Әзірлеген:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, жоғары қарай қозғалуда</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, оңға қарай қозғалуда</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, төмен қарай қозғалуда</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, солға қарай қозғалуда</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>тақтада %1 және %2 бар.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n қоян</numerusform>
            <numerusform>%n қоян</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n бас сүйек</numerusform>
            <numerusform>%n бас сүйек</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Бірінші жылан жоқ; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Бірінші жыланның басы: %1-баған, %2-жол</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, ұзындығы %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar — бір немесе екі ойыншыға арналған жылан ойыны.
Бірінші жылан бағыт пернелерімен, екіншісі сандық пернетақтамен басқарылады.
Ойын жұмыс бумасынан Rabbit.bmp, Poison.bmp, eat.wav және ouch.wav файлдарын оқиды.
Qt-тің өз опциялары да (-platform, -style, -display және басқалары) қабылданады.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Осы анықтаманы көрсетіп, жұмысты аяқтайды.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Нұсқаны көрсетіп, жұмысты аяқтайды.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>мән</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Күтілмеген аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ойын контроллерлері жоқ (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 ішінде қажетті функция жоқ</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Жылан ойыны</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Жыланды қояндарға бағыттаңыз: жалғыз, досыңызбен немесе компьютерге қарсы</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>жылан;snake;аркада;екі ойыншы;лабиринт;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Жаңа рекорд</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Кубок</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Құттықтаймыз, жаңа рекорд</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Жаңа рекорд</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Құттықтаймыз!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Жаңа рекорд</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar ойынының нұсқаулығы</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Жалпы  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Жемге бағыттап, жыланды</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ұзартыңыз. Бағытты «жоғары»,</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«төмен», «оңға» және «солға»</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>пернелерімен өзгертіңіз. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Уларға, лабиринттерге, өз</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>жыланыңыз бен басқа жыланның</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>құйрығына соғылмаңыз.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Лабиринттер  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Таңдауға 5 түрлі лабиринт </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>бар. Лабиринттер экранда көк</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>түспен көрсетіледі.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Лабиринттің кез келген жеріне</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>соғылсаңыз, ойында жеңілесіз.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Әр ойыншының ұпайы ойын</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>деңгейі мен жыланның ұзындығына</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>қарай есептеледі. Деңгей неғұрлым</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>жоғары болса, жылан әр жемді </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>жеген сайын ойыншы соғұрлым көп </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ұпай алады.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Егер ойыншы жинаған ұпай </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>бұрынғы рекордтан асып кетсе,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>жаңа рекорд «Рекорд» өрісінде</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>көрсетіледі.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  2-ойыншыны басқару</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>2-ойыншы тінтуірмен және</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>өз панеліндегі батырмалармен</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>жыланын басқарады. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Сандық пернетақта болса, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>оны да пайдалануға болады: </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«2» — төмен, «4» — солға, «6» — </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>оңға, «8» — жоғары.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Компьютер қарсылас  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Әлсіз не күшті компьютерге</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>қарсы ойнай аласыз. Бұл опцияны</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Бастау» панелінен таңдауға</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>болады.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Опциялар  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ойын деңгейін «Опциялар» </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>панеліндегі жүгірткінің орнын </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>өзгерту арқылы таңдай аласыз.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ойын деңгейі неғұрлым жоғары</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>болса, у соғұрлым көп, ал жем </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>соғұрлым аз болады.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar — Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ойын тақтасы</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1-ойыншы: «Ойын бітті!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2-ойыншы: «Ойын бітті!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Компьютер: «Ойын бітті!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Опциялар  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Ойын сатысы (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Лабиринттер  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Жоқ</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Қора</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Туннель</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Бөгет</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Ирек</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спираль</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Ойын деңгейі</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1-ден 10-ға дейін: деңгей неғұрлым жоғары болса, у соғұрлым көп, жем соғұрлым аз болады, ал жыланның әр бөлігі үшін көбірек ұпай беріледі</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Деңгей нөмірі</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Бастау  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Ойынды бастау</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Бастау</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Ойынды аялдатады немесе жалғастырады</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Аялдату</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Ойынды бір қадамға жылжытады</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Қадам</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 ойыншы</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 ойыншы</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Күшті компьютер</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Әлсіз компьютер</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Статистика  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Бойы:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Ұпай:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>1-ойыншы жыланы</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>2-ойыншы жыланы</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Уақыт:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/компьютердікі</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  2-ойыншыны басқару  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>2-ойыншы: жоғары</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>2-ойыншы: төмен</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>2-ойыншы: оңға</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>2-ойыншы: солға</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Бірінші ойыншы жыланының ұзындығы</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Бірінші ойыншының ұпайы</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Екінші ойыншы жыланының ұзындығы</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Екінші ойыншының немесе компьютердің жыланы</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Екінші ойыншының ұпайы</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Екінші ойыншы немесе компьютер</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Бағдарлама іске қосылғаннан бергі ең жоғары ұпай</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Бірінші ойыншының уақыты</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Бірінші жылан жасаған қадам саны</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Екінші ойыншының уақыты</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Екінші ойыншының немесе компьютердің жыланы жасаған қадам саны</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Шартты белгілер  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Жем</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>У</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>2-ойыншы/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>компьютер жыланы</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>1-ойыншы жыланы</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Қоян: жем</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Бас сүйек: у</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Зәйтүн түсі: екінші ойыншының немесе компьютердің жыланы</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Қою көк: лабиринт</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Жасыл: бірінші ойыншының жыланы</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Басқару пернелері</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Бағыт пернелері бірінші жыланды, сандық пернетақтаның 8, 6, 2 және 4 пернелері екіншісін басқарады</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Көмек</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Нұсқаулық</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quillbar &amp;туралы</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Жалғастыру</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Бір компьютерде бір немесе екі ойыншыға арналған жылан ойыны</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Жиектері жоқ тақтада жыланды басқарыңыз: ол әр жеген қоянынан ұзарады, әр бас сүйектен қысқарады, ал қабырғаға, өз денесіне немесе басқа жыланға соғылса, ойыннан шығады.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Бағыт пернелерімен жалғыз ойнаңыз немесе сандық пернетақтаны досыңызға беріп, бірге ойнаңыз</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Күшті немесе әлсіз компьютер жыланына қарсы ойнаңыз</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Бес лабиринт және он деңгей</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Екі жыланның да ұзындығы, ұпайы мен қадам саны, сондай-ақ сеанстың рекорды</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>файл оқылып жатқанда аяқталып қалды</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>bitmap қолтаңбасы жоқ</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>тақырып өлшемі 12, 40, 108 не 124 байт емес</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>файл тақырыбының ішінде аяқталады</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>жазықтықтар саны 1 емес</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>бит саны 1, 4, 8, 16, 24 не 32 емес</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>осы бит саны үшін белгісіз сығу әдісі</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>ені не биіктігі 1–4096 пиксель аралығынан тыс</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>жоғарыдан төмен қарай сақталған RLE суреті</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 пиксельден үлкен RLE суреті</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>бит саны рұқсат ететіннен көп түс</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>тақырыптардың не түстер кестесінің ішінде басталатын пиксельдер</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>файл соңынан кейін басталатын пиксельдер</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>оқу шегінен кейін басталатын RLE ағыны</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>файл соңғы жолына жетпей аяқталады</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>файл түстер кестесінің ішінде аяқталады</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>жолының соңынан асып кететін RLE сериясы</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>суреттің жоғарғы шетінен асып кететін RLE жолы</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>секіріс ортасында үзілген RLE ағыны</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>суреттен тыс шығатын RLE секірісі</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>серия ортасында үзілген RLE ағыны</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>соңғы белгісі жоқ RLE ағыны</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt декодері оны оқымады</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt декодері басқа өлшемді оқыды</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ойын көрсете алатын bitmap емес: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>оқу мүмкін емес: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>оқылмады: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ашу мүмкін емес: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 файлын ашу мүмкін емес</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap суреті жарамсыз</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Қолданылуы: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опциялар]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опциялар:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Белгісіз опция «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Белгісіз опциялар: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>«%1» опциясынан кейін мән жоқ.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>«%1» опциясынан кейін күтілмеген мән бар.</translation>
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
        <translation>қате жоқ</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>өлшемі белгісіз қалыпты файл</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>бума, қалыпты файл емес</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, қалыпты файл емес</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>таңбалық құрылғы, қалыпты файл емес</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоктық құрылғы, қалыпты файл емес</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, қалыпты файл емес</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>қалыпты файл емес</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 байттан қысқа «fmt » бөлігі</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM емес (формат коды 1 емес)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>әр үлгі 16 бит емес</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>арналар саны 1 не 2 емес</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>жиілігі секундына 8000–192000 кадр аралығынан тыс</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>блок өлшемі бір кадрға тең емес</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE тақырыбы жоқ</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>файл соңынан асып кететін «fmt » бөлігі</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>«fmt » бөлігінен бұрын тұрған «data» бөлігі</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>файл соңынан асып кететін «data» бөлігі</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>«data» бөлігінде бірде-бір толық кадр жоқ</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 секундтан ұзақ</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>файл соңынан асып кететін бөлік</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>файл соңынан асып кететін бөліктің толтыру байты</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>«data» бөлігі жоқ</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ашу мүмкін емес: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ойнатылмайды: %1 байттан үлкен</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>оқу мүмкін емес: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ойын ойната алатын дыбыс емес: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: дыбыс жоқ (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: дыбыс сервері жауап бермейді; онсыз аяқталады</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 ішінде қажетті функция жоқ</translation>
    </message>
</context>
</TS>
