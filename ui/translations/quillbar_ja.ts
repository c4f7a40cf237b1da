<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbarについて</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>ヘビの絵</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Ver. 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>作者:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>、上へ移動中</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>、右へ移動中</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>、下へ移動中</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>、左へ移動中</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>盤面には%1と%2があります。</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>ウサギ%n匹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>ドクロ%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>プレイヤー1のヘビはいません。 </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>プレイヤー1のヘビの頭は%1列目、%2行目</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>、長さ%1。 </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbarは1人または2人で遊ぶヘビゲームです。
プレイヤー1のヘビは矢印キーで、プレイヤー2のヘビはテンキーで操作します。
ゲームは作業フォルダーからRabbit.bmp、Poison.bmp、eat.wav、ouch.wavを読み込みます。
Qt自身のオプション(-platform、-style、-displayなど)も使えます。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; があります。</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ゲームコントローラーは使えません (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 に必要な関数がありません</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>ヘビゲーム</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>ヘビを操ってウサギを食べよう。1人でも、友だちとでも、CPUと対戦でも</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>ヘビ;スネーク;アーケード;2人プレイ;迷路;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>ハイスコア更新</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>トロフィー</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>おめでとう、ハイスコア更新</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>新しいハイスコア</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>おめでとう！</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>ハイスコア更新</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbarの遊び方</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  基本  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ヘビをエサへ導いて</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>長くしましょう。キーボードの</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「↑」「↓」「→」「←」キーで</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>向きを変えます。 </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>毒、迷路、自分のヘビの尾、</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>相手プレイヤーのヘビの尾に</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ぶつからないように。</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  迷路  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  迷路は5種類の中から </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>選べます。迷路は画面上に</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>青色で表示されます。</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>迷路のどこかに当たると</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>負けになります。</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  統計  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>各プレイヤーのスコアは</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ゲームのレベルとヘビの長さで</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>計算されます。レベルが</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>高いほど、ヘビがエサを1つ </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>食べるごとのスコアが </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>増えます。</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>得たスコアがそれまでの </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>最高を上回ると、新しい  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ハイスコアが「ハイスコア」欄に</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>表示されます。</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  プレイヤー2の操作</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>プレイヤー2はマウスと</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>パネルのボタンでヘビを</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>操作します。 </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>テンキーがあれば、それも </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>使えます。「2」で下、 </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「4」で左、「6」で右、 </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「8」で上。</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  CPU対戦  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>弱いCPUか強いCPUと</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>対戦することもできます。</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>これは「スタート」パネルで</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>選べます。</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  オプション  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>「オプション」パネルの </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>スライダーを動かして </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ゲームのレベルを選べます。</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>レベルが高いほど</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>毒が多くなり、エサが </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>減ります。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar - Venmaro作</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1P：ゲームオーバー！</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2P：ゲームオーバー！</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>CPU：ゲームオーバー！</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  オプション  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>レベル選択(1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  迷路  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>迷路なし</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>囲い</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>トンネル</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>封鎖</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>ねじれ</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>らせん</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>ゲームのレベル</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1から10まで。レベルが高いほど毒が多く、エサが少なくなり、ヘビの1節ごとのスコアが増えます</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>レベルの数値</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  スタート  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>ゲームをスタート</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>ゲームを一時停止、または再開します</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>ゲームを1ステップ進めます</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1人プレイ</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2人プレイ</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>強いCPUと対戦</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>弱いCPUと対戦</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  統計  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>スコア:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>プレイヤー1のヘビ</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>プレイヤー2のヘビ</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>ハイスコア:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/CPUのヘビ</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  プレイヤー2の操作  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>プレイヤー2: 上</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>プレイヤー2: 下</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>プレイヤー2: 右</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>プレイヤー2: 左</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>プレイヤー1の長さ</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>プレイヤー1のスコア</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>プレイヤー2の長さ</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>プレイヤー2またはCPUのヘビ</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>プレイヤー2のスコア</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>プレイヤー2またはCPU</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>ゲームを起動してからのハイスコア</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>プレイヤー1の時間</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>プレイヤー1のヘビが進んだ歩数</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>プレイヤー2の時間</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>プレイヤー2またはCPUのヘビが進んだ歩数</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  凡例  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>エサ</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>迷路</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>毒</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>プレイヤー2/CPUの</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ヘビ</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>プレイヤー1のヘビ</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>ウサギ: エサ</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>ドクロ: 毒</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>オリーブ色: プレイヤー2またはCPUのヘビ</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>紺色: 迷路</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>緑: プレイヤー1のヘビ</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>操作キー</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>矢印キーでプレイヤー1のヘビを、テンキーの8、6、2、4でプレイヤー2のヘビを操作します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>遊び方(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quillbarについて(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>1台のパソコンで1人または2人で遊べるヘビゲーム</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>端のない盤面でヘビを操ります。ヘビはウサギを食べるたびに伸び、ドクロを食べるたびに縮み、壁や自分の体、相手のヘビにぶつかるとアウトです。</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>矢印キーで1人で、またはテンキーを使って友だちと遊べます</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>強いCPUまたは弱いCPUのヘビと対戦</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>5種類の迷路と10段階のレベル</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>両方のヘビの長さ・スコア・歩数と、そのセッションのハイスコアを表示</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>読み込み中にファイルが終わった</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ビットマップのシグネチャがない</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>ヘッダーサイズが12、40、108、124バイトのいずれでもない</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ヘッダーの途中でファイルが終わっている</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>プレーン数が1ではない</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>ビット数が1、4、8、16、24、32のいずれでもない</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>ビット数に合わない不明な圧縮方式</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>幅または高さが1〜4096ピクセルの範囲外</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>上から下へ格納されたランレングス画像</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024ピクセルを超えるランレングス画像</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>ビット数で表せるより多い色数</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>ピクセルデータがヘッダーまたはカラーテーブルの中から始まっている</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>ピクセルデータがファイルの終端より後から始まっている</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>読み込み上限より後から始まるランレングスデータ</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>最後の行より前でファイルが終わっている</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>カラーテーブルの途中でファイルが終わっている</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>行の終わりを越えるランレングスのラン</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>画像の上端を越えるランレングスの行</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ジャンプの途中で切れたランレングスデータ</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>画像の外へ出るランレングスのジャンプ</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>ランの途中で切れたランレングスデータ</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>終了マーカーのないランレングスデータ</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qtのデコーダーが読み込めなかった</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qtのデコーダーが別のサイズで読み込んだ</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ゲームで表示できるビットマップではない: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>読み込めない: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>読み込まれなかった: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>開けない: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が無効です</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に予期しない値があります。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>サイズ不明の通常ファイル</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>通常ファイルではなくフォルダー</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>通常ファイルではなくFIFO</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>通常ファイルではなくキャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>通常ファイルではなくブロックデバイス</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>通常ファイルではなくソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常ファイルではない</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16バイトより短い&quot;fmt &quot;チャンク</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCMではない(フォーマットコードが1以外)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>1サンプルが16ビットではない</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>チャンネル数が1でも2でもない</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>毎秒8000〜192000フレームの範囲外のレート</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ブロックサイズが1フレームではない</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVEヘッダーがない</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>ファイルの終端を越える&quot;fmt &quot;チャンク</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>&quot;fmt &quot;チャンクより前にある&quot;data&quot;チャンク</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>ファイルの終端を越える&quot;data&quot;チャンク</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>&quot;data&quot;チャンクに完全なフレームがない</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10秒より長い</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ファイルの終端を越えるチャンク</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>ファイルの終端を越えるチャンクのパディングバイト</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>&quot;data&quot;チャンクがない</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>開けない: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>再生しない: %1バイトより大きい</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>読み込めない: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ゲームで再生できる音声ではない: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: サウンドなし (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 に必要な関数がありません</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: サウンドサーバーが応答しないため、待たずに終了します</translation>
    </message>
</context>
</TS>
