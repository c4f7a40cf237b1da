<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>關於 Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>蛇的圖片</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>設計者：</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>，正往上移動</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>，正往右移動</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>，正往下移動</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>，正往左移動</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>遊戲區內有 %1 和 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n 隻兔子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n 個骷髏頭</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>沒有第一條蛇； </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>第一條蛇的蛇頭在第 %1 欄、第 %2 列</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>，長度 %1； </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar 是一款供一或兩位玩家遊玩的貪食蛇遊戲。
第一條蛇用方向鍵操控，第二條蛇用數字鍵盤操控。
遊戲會從工作資料夾讀取 Rabbit.bmp、Poison.bmp、eat.wav 和 ouch.wav。
也接受 Qt 本身的選項（-platform、-style、-display 等）。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>顯示這份說明後離開。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>顯示版本後離開。</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>非預期的引數「%1」。</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar：無法使用遊戲控制器（%1）</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 缺少必要的函式</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>貪食蛇遊戲</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>操控蛇去吃兔子，可以自己玩、和朋友玩，或與電腦對戰</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>貪食蛇;蛇;snake;街機;雙人;迷宮;</translation>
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
        <translation>獎盃</translation>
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
        <translation>恭喜！</translation>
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
        <translation>Quillbar 玩法說明</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  一般  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>引導蛇去吃食物，</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>讓牠變得更長。用鍵盤的</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「上」「下」「右」「左」鍵</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>來改變方向。 </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>小心別撞上毒藥、迷宮、</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>自己蛇的尾巴和另一位玩家</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>蛇的尾巴。</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  迷宮  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  共有 5 種不同的迷宮 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>可以選擇。迷宮在螢幕上</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>會以藍色顯示。</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>只要撞到迷宮的任何部分，</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>就會輸掉遊戲。</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  統計  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>每位玩家的分數，</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>依遊戲等級和蛇的長度計算。</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>遊戲等級越高，</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>蛇每吃一份食物， </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>玩家得到的分數 </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>就越多。</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>如果玩家得到的分數 </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>超過原本的最高分，  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>新的最高分就會顯示在</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「最高分」欄位。</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  玩家 2 控制</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>玩家 2 使用滑鼠和</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「玩家 2 控制」面板上的按鈕</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>來操控蛇。 </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>如果有數字鍵盤， </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>也可以使用：「2」向下、 </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「4」向左、「6」向右、 </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「8」向上。</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  電腦玩家  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>你可以和較弱或較強的</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>電腦玩家對戰。</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>可以在「開始」面板中</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>選擇這個選項。</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  選項  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>在「選項」面板中移動 </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>滑桿的位置，就可以 </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>選擇遊戲等級。</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>遊戲等級越高，</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>毒藥就越多，食物 </translation>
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
        <translation>遊戲區</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>玩家 1：「遊戲結束！」</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>玩家 2：「遊戲結束！」</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>電腦：「遊戲結束！」</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  選項  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>選擇遊戲等級（1-10）：</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  迷宮  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>無迷宮</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>外框</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>隧道</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>封鎖</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>曲折</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>螺旋</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>遊戲等級</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>從 1 到 10：等級越高，放置的毒藥越多、食物越少，每一節蛇身的分數也越高</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>等級數字</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  開始  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>暫停遊戲，或繼續進行</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>讓遊戲前進一步</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>單步</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>單人遊戲</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>雙人遊戲</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>對戰電腦（強）</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>對戰電腦（弱）</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  統計  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>分數：</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>玩家 1 的蛇</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>玩家 2 的蛇</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>最高分：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/電腦的蛇</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  玩家 2 控制  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>玩家 2：向上</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>玩家 2：向下</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>玩家 2：向右</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>玩家 2：向左</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>玩家 1 的長度</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>玩家 1 的分數</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>玩家 2 的長度</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>玩家 2 或電腦的蛇</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>玩家 2 的分數</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>玩家 2 或電腦</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>從程式啟動到現在的最高分</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>玩家 1 的時間</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>第一條蛇已走的步數</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>玩家 2 的時間</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>玩家 2 或電腦的蛇已走的步數</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  圖例  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>迷宮</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>毒藥</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>玩家 2/電腦的</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>玩家 1 的蛇</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>兔子：食物</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>骷髏頭：毒藥</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>橄欖色：玩家 2 或電腦的蛇</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>深藍色：迷宮</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>綠色：玩家 1 的蛇</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>操控按鍵</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>方向鍵操控第一條蛇，數字鍵盤的 8、6、2、4 操控第二條蛇</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>玩法說明(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於 Quillbar(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>在同一台電腦上，一或兩位玩家同樂的貪食蛇遊戲</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>在沒有邊界的盤面上操控蛇：每吃一隻兔子就變長，每吃一個骷髏頭就變短，撞上牆壁、自己的身體或另一條蛇就出局。</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>獨自用方向鍵玩，或找朋友用數字鍵盤一起玩</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>挑戰強或弱的電腦蛇</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>五種迷宮、十個等級</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>顯示兩條蛇的長度、分數與步數，以及這次執行期間的最高分</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>讀取途中檔案就結束了</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>沒有點陣圖簽章</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>標頭大小不是 12、40、108 或 124 位元組</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>檔案在標頭內就結束了</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>色彩平面數不是 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>位元數不是 1、4、8、16、24 或 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>對此位元數而言未知的壓縮方式</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>寬度或高度超出 1 至 4096 像素的範圍</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>由上而下儲存的 RLE 圖片</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>超過 1024 x 1024 像素的 RLE 圖片</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>色彩數超過位元數所能表示的數量</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>像素資料從標頭或色彩表內開始</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>像素資料從檔案結尾之後開始</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE 資料流從讀取上限之後開始</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>檔案在最後一列之前就結束了</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>檔案在色彩表內就結束了</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE 連續段超出該列結尾</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE 的列超出圖片頂端</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE 資料流在跳躍處中斷</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE 跳躍超出圖片範圍</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE 資料流在連續段中途中斷</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE 資料流缺少結束標記</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt 的解碼器無法讀取</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt 的解碼器讀出不同的尺寸</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>不是遊戲能顯示的點陣圖：%1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>未讀取：%1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>無法開啟：%1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>點陣圖影像無效</translation>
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
        <translation>[選項]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知的選項「%1」。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知的選項：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>「%1」之後缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」之後有非預期的值。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>沒有錯誤</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>大小不明的一般檔案</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>是資料夾，不是一般檔案</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>是 FIFO，不是一般檔案</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>是字元裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>是區塊裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>是通訊端，不是一般檔案</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>短於 16 位元組的「fmt 」區塊</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>不是 PCM（格式代碼不是 1）</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>每個取樣不是 16 位元</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>聲道數不是 1 或 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>取樣率超出每秒 8000 至 192000 訊框的範圍</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>區塊大小不等於一個訊框</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>沒有 RIFF/WAVE 標頭</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>「fmt 」區塊超出檔案結尾</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>「data」區塊位於「fmt 」區塊之前</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>「data」區塊超出檔案結尾</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>「data」區塊中沒有完整的訊框</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>超過 10 秒</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>區塊超出檔案結尾</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>區塊的填補位元組超出檔案結尾</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>沒有「data」區塊</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>無法開啟：%1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>不播放：大於 %1 位元組</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>不是遊戲能播放的聲音：%1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar：沒有聲音（%1）</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar：音效伺服器沒有回應，不等待直接結束</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 缺少必要的函式</translation>
    </message>
</context>
</TS>
