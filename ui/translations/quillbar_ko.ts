<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar 정보</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>뱀 그림</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>버전 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>제작:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, 위쪽으로 이동 중</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, 오른쪽으로 이동 중</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, 아래쪽으로 이동 중</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, 왼쪽으로 이동 중</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>게임판에는 %1와 %2가 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>토끼 %n마리</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>해골 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>첫 번째 뱀 없음. </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>첫 번째 뱀의 머리: %1열 %2행</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, 길이 %1. </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar는 한 명 또는 두 명이 즐기는 뱀 게임입니다.
첫 번째 뱀은 화살표 키로, 두 번째 뱀은 숫자 키패드로 조종합니다.
게임은 작업 폴더에서 Rabbit.bmp, Poison.bmp, eat.wav, ouch.wav를 읽습니다.
Qt 자체의 옵션(-platform, -style, -display 등)도 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수: &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: 게임 컨트롤러를 쓸 수 없음 (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1에 필요한 함수가 없음</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>뱀 게임</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>혼자, 친구와, 또는 컴퓨터를 상대로 뱀을 몰아 토끼를 잡으세요</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>뱀;스네이크;snake;아케이드;2인용;미로;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>새 최고 점수</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>트로피</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>축하합니다, 새 최고 점수</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>새 최고 점수</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>축하합니다!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>새 최고 점수</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar 사용법</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  일반  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>먹이 쪽으로 뱀을 몰아</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>길게 키우세요. 키보드의</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“위”, “아래”, “오른쪽”, “왼쪽” 키로</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>방향을 바꿉니다. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>독이나 미로, 자기 뱀의 꼬리,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>다른 플레이어 뱀의 꼬리에</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>부딪히지 않게 조심하세요.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  미로  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  미로는 5가지 중에서 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>고를 수 있습니다. 미로는</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>화면에 파란색으로 표시됩니다.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>미로의 어느 곳에든 부딪히면</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>게임에서 집니다.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  통계  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>각 플레이어의 점수는</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>게임 레벨과 뱀의 길이로</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>계산됩니다. 레벨이 높을수록</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>뱀이 먹이를 하나 먹을 때마다 </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>플레이어가 받는 점수도 </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>많아집니다.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>플레이어가 얻은 점수가 </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>이전 최고 점수보다 높으면  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>새 최고 점수가 “최고 점수”</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>칸에 표시됩니다.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  플레이어 2 조작</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>플레이어 2는 마우스와</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“플레이어 2 조작” 패널의 버튼으로</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>뱀을 조종합니다. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>숫자 키패드가 있으면 그것도 </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>쓸 수 있습니다. “2”는 아래쪽, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4”는 왼쪽, “6”은 오른쪽, “8”은 </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>위쪽입니다.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  컴퓨터 플레이어  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>약한 컴퓨터나 강한 컴퓨터와</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>대결할 수도 있습니다.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>이 옵션은 “시작” 패널에서</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>고를 수 있습니다.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  옵션  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“옵션” 패널의 슬라이더를 </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>움직여 게임 레벨을 </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>고를 수 있습니다.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>게임 레벨이 높을수록</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>독은 많아지고 먹이는 </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>적어집니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar - Venmaro 제작</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>게임판</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>플레이어 1: “게임 오버!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>플레이어 2: “게임 오버!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>컴퓨터: “게임 오버!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  옵션  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>게임 레벨 선택(1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  미로  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>미로 없음</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>외벽</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>터널</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>봉쇄</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>꼬임</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>나선</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>게임 레벨</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1부터 10까지: 레벨이 높을수록 독은 많아지고 먹이는 줄어들며, 뱀의 마디마다 받는 점수가 많아집니다</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>레벨 숫자</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  시작  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>게임을 일시 중지하거나 이어서 진행합니다</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>게임을 한 걸음 진행합니다</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>한 걸음</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1인용</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2인용</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>강한 컴퓨터</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>약한 컴퓨터</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  통계  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>점수:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>플레이어 1의 뱀</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>플레이어 2의 뱀</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>최고 점수:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/컴퓨터의 뱀</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  플레이어 2 조작  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>플레이어 2: 위쪽</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>플레이어 2: 아래쪽</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>플레이어 2: 오른쪽</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>플레이어 2: 왼쪽</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>플레이어 1의 길이</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>플레이어 1의 점수</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>플레이어 2의 길이</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>플레이어 2 또는 컴퓨터의 뱀</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>플레이어 2의 점수</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>플레이어 2 또는 컴퓨터</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>최고 점수</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>게임을 실행한 뒤 지금까지의 최고 점수</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>플레이어 1의 시간</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>첫 번째 뱀이 움직인 걸음 수</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>플레이어 2의 시간</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>플레이어 2 또는 컴퓨터의 뱀이 움직인 걸음 수</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  범례  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>먹이</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>미로</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>독</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>플레이어 2/컴퓨터의</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>뱀</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>플레이어 1의 뱀</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>토끼: 먹이</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>해골: 독</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>올리브색: 플레이어 2 또는 컴퓨터의 뱀</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>남색: 미로</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>녹색: 플레이어 1의 뱀</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>조종 키</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>화살표 키로 첫 번째 뱀을, 키패드의 8, 6, 2, 4로 두 번째 뱀을 조종합니다</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>사용법(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quillbar 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>한 컴퓨터에서 한 명 또는 두 명이 즐기는 뱀 게임</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>가장자리가 없는 게임판에서 뱀을 조종하세요. 뱀은 토끼를 먹을 때마다 자라고 해골을 먹을 때마다 줄어들며, 벽이나 자기 몸, 다른 뱀에 부딪히면 탈락합니다.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>혼자서 화살표 키로 하거나, 친구가 숫자 키패드를 맡아 둘이 함께 즐기세요</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>강한 컴퓨터 뱀이나 약한 컴퓨터 뱀과 대결</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>미로 5가지와 레벨 10단계</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>두 뱀의 길이·점수·걸음 수, 그리고 게임을 실행하는 동안의 최고 점수</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>읽는 도중에 파일이 끝남</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>비트맵 시그니처가 없음</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>헤더 크기가 12, 40, 108, 124바이트 중 어느 것도 아님</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>헤더 안에서 파일이 끝남</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>플레인 수가 1이 아님</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>비트 수가 1, 4, 8, 16, 24, 32 중 어느 것도 아님</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>해당 비트 수에는 알 수 없는 압축 방식</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>너비나 높이가 1~4096픽셀 범위를 벗어남</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>위에서 아래 순서로 저장된 RLE 그림</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024픽셀보다 큰 RLE 그림</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>비트 수로 나타낼 수 있는 것보다 많은 색</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>헤더나 색상표 안에서 시작하는 픽셀 데이터</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>파일 끝보다 뒤에서 시작하는 픽셀 데이터</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>읽기 한도보다 뒤에서 시작하는 RLE 스트림</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>마지막 행보다 앞에서 파일이 끝남</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>색상표 안에서 파일이 끝남</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>행 끝을 넘어가는 RLE 런</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>그림 위쪽 끝을 넘어가는 RLE 행</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>점프 도중에 끊긴 RLE 스트림</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>그림 밖으로 나가는 RLE 점프</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>런 도중에 끊긴 RLE 스트림</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>끝 표시가 없는 RLE 스트림</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt 디코더가 읽지 못함</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt 디코더가 다른 크기로 읽음</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>게임이 표시할 수 있는 비트맵이 아님: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>읽지 못함: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>열 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>비트맵 그림이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>알 수 없는 옵션: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>알 수 없는 옵션: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 뒤에 예상하지 못한 값이 있습니다.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>크기를 알 수 없는 일반 파일</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>일반 파일이 아닌 폴더</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>일반 파일이 아닌 FIFO</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>일반 파일이 아닌 문자 장치</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>일반 파일이 아닌 블록 장치</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>일반 파일이 아닌 소켓</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16바이트보다 짧은 &quot;fmt &quot; 청크</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM이 아님(형식 코드가 1이 아님)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>샘플당 16비트가 아님</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>채널 수가 1도 2도 아님</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>초당 8000~192000프레임 범위를 벗어난 샘플링 속도</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>블록 크기가 한 프레임이 아님</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE 헤더가 없음</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>파일 끝을 넘어가는 &quot;fmt &quot; 청크</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>&quot;fmt &quot; 청크보다 앞에 있는 &quot;data&quot; 청크</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>파일 끝을 넘어가는 &quot;data&quot; 청크</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>&quot;data&quot; 청크에 온전한 프레임이 없음</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10초보다 김</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>파일 끝을 넘어가는 청크</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>파일 끝을 넘어가는 청크의 패딩 바이트</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>&quot;data&quot; 청크가 없음</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>열 수 없음: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>재생하지 않음: %1바이트보다 큼</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>게임이 재생할 수 있는 소리가 아님: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: 소리 없음 (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: 사운드 서버가 응답하지 않아 기다리지 않고 종료합니다</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0에 필요한 함수가 없음</translation>
    </message>
</context>
</TS>
