<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Acerca do Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Imagem de uma cobra</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Concebido por:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, a mover-se para cima</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, a mover-se para a direita</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, a mover-se para baixo</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, a mover-se para a esquerda</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 e %2 no tabuleiro.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n coelho</numerusform>
            <numerusform>%n coelhos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n caveira</numerusform>
            <numerusform>%n caveiras</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Sem primeira cobra; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Cabeça da primeira cobra na coluna %1, linha %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, comprimento %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, um jogo da cobra para um ou dois jogadores.
A primeira cobra é guiada com as teclas de seta e a segunda, com o teclado numérico.
O jogo lê Rabbit.bmp, Poison.bmp, eat.wav e ouch.wav da sua pasta de trabalho.
Também são aceites as opções do próprio Qt (-platform, -style, -display e as restantes).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: sem comandos de jogo (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>a %1 falta uma função</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Jogo da cobra</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Guie uma cobra até aos coelhos, sozinho, com um amigo ou contra o computador</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>cobra;snake;arcade;dois jogadores;labirinto;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Troféu</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Parabéns, novo recorde</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Novo recorde</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instruções do Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Geral  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Guie a cobra até à comida</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>para ela crescer. Mude de direção</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>com as setas cima, baixo, direita e</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>esquerda. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Evite os venenos, os labirintos,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a sua própria cauda e a cauda da</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>cobra do outro jogador.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintos  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Pode escolher entre 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirintos diferentes, que aparecem</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a azul no ecrã.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se tocar em qualquer parte do</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinto, perde o jogo.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Estatísticas  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>A pontuação de cada jogador</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>depende do nível de jogo e do</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>comprimento da cobra. Quanto mais</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>alto o nível, mais pontos o jogador </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>recebe por cada bocado que a cobra </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>come.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se a pontuação do jogador </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>superar o recorde anterior, o novo  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>recorde é apresentado no campo</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Recorde».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Controlos do jogador 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>O jogador 2 guia a sua cobra</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>com o rato e os botões do seu painel</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de controlo. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Também pode usar o teclado </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numérico, se existir: «2» desce, «4» </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vira à esquerda, «6» à direita e «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sobe.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Contra o computador  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pode jogar contra um</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>computador fraco ou contra um forte.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Esta opção escolhe-se no painel</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Início».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opções  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Escolha o nível de jogo movendo </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>o controlo deslizante do painel </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Opções».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Quanto mais alto for o nível, mais</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>veneno e menos comida há no </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tabuleiro.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, de Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Jogador 1: «Eliminado!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Jogador 2: «Eliminado!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Computador: «Eliminado!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opções  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Nível de jogo (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintos  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Torcido</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Espiral</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Nível de jogo</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>De 1 a 10: quanto mais alto o nível, mais veneno e menos comida, e mais pontos vale cada segmento</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Número do nível</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Início  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Iniciar o jogo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Põe o jogo em pausa ou retoma-o</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Avança o jogo um passo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Computador forte</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Computador fraco</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Estatísticas  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Compr.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Cobra do jogador 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Cobra do jogador 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Recorde:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/do computador</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Controlos do jogador 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Jogador 2: para cima</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Jogador 2: para baixo</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Jogador 2: para a direita</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Jogador 2: para a esquerda</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Comprimento do primeiro jogador</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Pontuação do primeiro jogador</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Comprimento do segundo jogador</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>A cobra do segundo jogador ou do computador</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Pontuação do segundo jogador</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>O segundo jogador ou o computador</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>A melhor pontuação desde o arranque do jogo</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tempo do primeiro jogador</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Passos dados pela primeira cobra</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tempo do segundo jogador</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Passos dados pela cobra do segundo jogador ou do computador</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Veneno</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Cobra do jogador 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>do computador</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Cobra do jogador 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Coelho: comida</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Caveira: veneno</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Verde-azeitona: cobra do segundo jogador ou do computador</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Azul-marinho: labirinto</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verde: cobra do primeiro jogador</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Teclas de direção</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>As setas guiam a primeira cobra; as teclas 8, 6, 2 e 4 do teclado numérico, a segunda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Jogo da cobra para um ou dois jogadores no mesmo computador</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Guie uma cobra num tabuleiro sem margens: cresce com cada coelho que come, encolhe com cada caveira e é eliminada quando choca com uma parede, com o próprio corpo ou com a outra cobra.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Jogue sozinho com as setas, ou com um amigo no teclado numérico</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Jogue contra uma cobra comandada pelo computador, forte ou fraca</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinco labirintos e dez níveis</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Comprimento, pontuação e número de passos das duas cobras, e o recorde da sessão</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>o ficheiro terminou durante a leitura</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>sem assinatura de mapa de bits</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>um tamanho de cabeçalho diferente de 12, 40, 108 ou 124 bytes</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>o ficheiro termina dentro do cabeçalho</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>um número de planos diferente de 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>um número de bits por píxel diferente de 1, 4, 8, 16, 24 ou 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>uma compressão desconhecida para esse número de bits</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>uma largura ou altura fora do intervalo de 1 a 4096 píxeis</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>uma imagem RLE guardada de cima para baixo</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>uma imagem RLE com mais de 1024 x 1024 píxeis</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>mais cores do que o número de bits permite</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>píxeis que começam dentro dos cabeçalhos ou da tabela de cores</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>píxeis que começam depois do fim do ficheiro</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>um fluxo RLE que começa depois do limite de leitura</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>o ficheiro termina antes da última linha</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>o ficheiro termina dentro da tabela de cores</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>uma sequência RLE que passa do fim da linha</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>uma linha RLE que passa do topo da imagem</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>um fluxo RLE cortado a meio de um salto</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>um salto RLE para fora da imagem</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>um fluxo RLE cortado a meio de uma sequência</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>um fluxo RLE sem marcador de fim</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>o descodificador do Qt não o leu</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>o descodificador do Qt leu outro tamanho</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>não é um mapa de bits que o jogo consiga mostrar: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>não lido: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>não é possível abrir: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o ficheiro %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem de mapa de bits não é válida</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilização: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de «%1».</translation>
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
        <translation>nenhum erro</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>um ficheiro normal de tamanho desconhecido</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>uma pasta, não um ficheiro normal</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>um FIFO, não um ficheiro normal</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>um dispositivo de carateres, não um ficheiro normal</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>um dispositivo de blocos, não um ficheiro normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>um socket, não um ficheiro normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>um segmento «fmt » com menos de 16 bytes</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>não é PCM (código de formato diferente de 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>não tem 16 bits por amostra</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>não tem 1 ou 2 canais</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>uma frequência de amostragem fora do intervalo de 8000 a 192000 tramas por segundo</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>um tamanho de bloco diferente de uma trama</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>sem cabeçalho RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>um segmento «fmt » depois do fim do ficheiro</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>um segmento «data» antes do segmento «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>um segmento «data» depois do fim do ficheiro</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>nenhuma trama completa no segmento «data»</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>mais de 10 segundos</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>um segmento depois do fim do ficheiro</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>o byte de preenchimento de um segmento depois do fim do ficheiro</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>sem segmento «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>não é possível abrir: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>não reproduzido: tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>não é um som que o jogo consiga reproduzir: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: sem som (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: o servidor de som não responde; o programa termina sem esperar por ele</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>a libpulse.so.0 falta uma função</translation>
    </message>
</context>
</TS>
