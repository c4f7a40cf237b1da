<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>关于 Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>蛇的图片</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>设计：</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>，正在向上移动</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>，正在向右移动</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>，正在向下移动</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>，正在向左移动</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>游戏区内有%1和%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n只兔子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n个骷髅</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>没有玩家1的蛇； </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>玩家1的蛇头位于第%1列、第%2行</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>，长度%1； </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar 是一款供一到两名玩家游玩的贪吃蛇游戏。
玩家1的蛇用方向键操控，玩家2的蛇用数字小键盘操控。
游戏从工作文件夹读取 Rabbit.bmp、Poison.bmp、eat.wav 和 ouch.wav。
也接受 Qt 自身的选项（-platform、-style、-display 等）。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar：无法使用游戏手柄（%1）</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 缺少所需的函数</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>贪吃蛇游戏</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>操控蛇去吃兔子，可以单人游玩、与朋友同玩或对战电脑</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>蛇;贪吃蛇;街机;双人;迷宫;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>新的最高分</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>奖杯</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>恭喜，新的最高分</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>新的最高分</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>恭喜你！</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>新的最高分</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar 游戏说明</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  概述  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>引导蛇吃到食物，</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>让蛇变得更长。使用键盘的</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“上”“下”“右”“左”键</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>来改变方向。 </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>不要撞到毒药、迷宫、</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>自己的蛇尾，以及</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>另一名玩家的蛇尾。</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  迷宫  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  共有5种不同的迷宫 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>可供选择。迷宫在屏幕上</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>以蓝色显示。</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>撞到迷宫的任何部分，</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>就会输掉游戏。</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  统计  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>每位玩家的得分根据</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>游戏等级和蛇的长度计算。</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>游戏等级越高，玩家的蛇</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>每吃掉一个食物， </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>所得的分数 </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>就越多。</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>如果玩家的得分超过了 </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>原来的最高分，那么新的  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>最高分将显示在</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“最高分”区域。</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  玩家2操控</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>玩家2使用鼠标和</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>面板上的方向按钮</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>操控蛇。 </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>如有数字小键盘， </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>也可使用：按“2”向下、 </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4”向左、“6”向右、 </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“8”向上。</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  电脑玩家  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>你可以与较弱或较强的</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>电脑玩家对战。可以在</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“开始”面板中选择</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>此选项。</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  选项  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>在“选项”面板中拖动 </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>滑块的位置，可以选择 </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>游戏等级。</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>游戏等级越高，</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>毒药就越多，食物 </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>就越少。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar - Venmaro 作品</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>游戏区</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>玩家1：游戏结束！</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>玩家2：游戏结束！</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>电脑：游戏结束！</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  选项  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>选择等级（1-10）：</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  迷宫  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>无迷宫</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>隧道</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>路障</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>螺旋</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>游戏等级</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1到10：等级越高，毒药越多、食物越少，每节蛇身的得分也越多</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>等级数值</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  开始  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>暂停或继续游戏</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>让游戏前进一步</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>单人游戏</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>双人游戏</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>对战电脑（强）</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>对战电脑（弱）</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  统计  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>玩家1的蛇</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>玩家2的蛇</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>最高分：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/电脑的蛇</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  玩家2操控  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>玩家2向上</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>玩家2向下</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>玩家2向右</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>玩家2向左</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>玩家1的长度</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>玩家1的得分</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>玩家2的长度</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>玩家2或电脑的蛇</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>玩家2的得分</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>玩家2或电脑</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>自游戏启动以来的最高分</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>玩家1的时间</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>玩家1的蛇走过的步数</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>玩家2的时间</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>玩家2或电脑的蛇走过的步数</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  图例  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>迷宫</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>毒药</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>玩家2/电脑的</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>玩家1的蛇</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>兔子：食物</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>骷髅：毒药</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>橄榄色：玩家2或电脑的蛇</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>深蓝色：迷宫</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>绿色：玩家1的蛇</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>操控键</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>方向键操控玩家1的蛇，数字小键盘的8、6、2、4操控玩家2的蛇</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>游戏说明(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>在同一台电脑上供一到两名玩家游玩的贪吃蛇游戏</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>在没有边界的游戏区中操控蛇：每吃一只兔子就变长，每吃一个骷髅就变短，撞到墙、自己的身体或另一条蛇就出局。</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>用方向键单人游玩，或让朋友用数字小键盘一起玩</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>与强或弱的电脑对手对战</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>5种迷宫和10个等级</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>显示两条蛇的长度、得分和步数，以及本次运行期间的最高分</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>读取时文件意外结束</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>没有位图签名</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>文件头大小不是12、40、108或124字节</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>文件在文件头内结束</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>平面数不为1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>位数不是1、4、8、16、24或32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>压缩方式对该位数未知</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>宽度或高度超出1到4096像素的范围</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>自上而下存储的游程编码图片</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>超过1024 x 1024像素的游程编码图片</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>颜色数超过位数所允许的数量</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>像素数据起始于文件头或颜色表内</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>像素数据起始于文件末尾之后</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>游程编码数据流起始于读取上限之后</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>文件在最后一行之前结束</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>文件在颜色表内结束</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>游程超出所在行的末尾</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>游程编码的行超出图片顶部</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>游程编码数据流在跳转中被截断</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>游程编码跳转到图片之外</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>游程编码数据流在游程中被截断</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>游程编码数据流缺少结束标记</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt 的解码器无法读取</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt 的解码器读出了不同的尺寸</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>不是游戏可显示的位图：%1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>未读取：%1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>无法打开：%1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>位图图像无效</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”后有意外的值。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>大小未知的普通文件</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>是 FIFO，不是普通文件</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>是字符设备，不是普通文件</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>是块设备，不是普通文件</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>&quot;fmt &quot; 块短于16字节</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>不是 PCM（格式代码不为1）</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>不是每样本16位</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>声道数不是1或2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>采样率超出每秒8000到192000帧的范围</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>块大小不等于一帧</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>没有 RIFF/WAVE 头</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>&quot;fmt &quot; 块超出文件末尾</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>&quot;data&quot; 块位于 &quot;fmt &quot; 块之前</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>&quot;data&quot; 块超出文件末尾</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>&quot;data&quot; 块中没有完整的帧</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>长于10秒</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>块超出文件末尾</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>块的填充字节超出文件末尾</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>没有 &quot;data&quot; 块</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>未播放：大于%1字节</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>不是游戏可播放的声音：%1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar：无声音（%1）</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 缺少所需的函数</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar：声音服务器没有响应，不再等待，直接退出</translation>
    </message>
</context>
</TS>
