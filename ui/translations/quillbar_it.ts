<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Informazioni su Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Immagine del serpente</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Ideato da:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, verso l&apos;alto</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, verso destra</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, verso il basso</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, verso sinistra</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 e %2 sul campo di gioco.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n coniglio</numerusform>
            <numerusform>%n conigli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n teschio</numerusform>
            <numerusform>%n teschi</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Nessun primo serpente; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Testa del primo serpente alla colonna %1, riga %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, lunghezza %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, un gioco del serpente per uno o due giocatori.
Il primo serpente si guida con i tasti freccia, il secondo con il tastierino numerico.
Il gioco legge Rabbit.bmp, Poison.bmp, eat.wav e ouch.wav dalla sua cartella di lavoro.
Sono accettate anche le opzioni proprie di Qt (-platform, -style, -display e le altre).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: nessun controller di gioco (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>a %1 manca una funzione</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Gioco del serpente</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Guida un serpente verso i conigli, da solo, con un amico o contro il computer</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>serpente;snake;arcade;due giocatori;labirinto;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Congratulazioni, nuovo record</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nuovo record</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Istruzioni di Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Generale  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Fai crescere il serpente</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>guidandolo verso il cibo. Usa i tasti</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«su», «giù», «destra» e «sinistra»</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>per cambiare direzione. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Evita veleni, labirinti,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>la coda del tuo serpente e quella del</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>serpente dell&apos;altro giocatore.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirinti  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Puoi scegliere tra 5 diversi </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinti. I labirinti appaiono in</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>blu sullo schermo.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se tocchi una parte del labirinto</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>perdi la partita.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistiche  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Il punteggio di ogni giocatore</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dipende dal livello di gioco e dalla</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lunghezza del serpente. Più alto è</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>il livello, più punti il giocatore </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>riceve per ogni boccone che il serpente </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mangia.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Se il punteggio ottenuto supera il </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>record precedente, il nuovo record  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>viene mostrato nel riquadro</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Record».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Comandi giocatore 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Il giocatore 2 usa il mouse</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>e i pulsanti del suo pannello per</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>guidare il serpente. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Può usare anche il tastierino </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numerico, se presente: «2» in </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>giù, «4» a sinistra, «6» a destra e «8» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>in su.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Computer  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Puoi sfidare un computer</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>debole o un computer forte. Puoi</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>scegliere questa opzione nel</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pannello «Avvia».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opzioni  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Puoi scegliere il livello di </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gioco spostando il cursore nel </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pannello «Opzioni».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Più alto è il livello, più</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>veleni ci sono e meno cibo </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>c&apos;è.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar di Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Giocatore 1: «Eliminato!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Giocatore 2: «Eliminato!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Computer: «Eliminato!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opzioni  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Livello di gioco (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirinti  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Muri</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Contorto</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Livello di gioco</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Da 1 a 10: un livello più alto mette più veleno e meno cibo, e dà più punti per ogni segmento</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Numero del livello</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Avvia  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Avvia la partita</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Mette in pausa la partita o la riprende</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Fa avanzare la partita di un passo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Computer forte</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Computer debole</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistiche  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lung.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/computer</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Comandi giocatore 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Giocatore 2: su</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Giocatore 2: giù</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Giocatore 2: destra</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Giocatore 2: sinistra</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Lunghezza del primo giocatore</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Punteggio del primo giocatore</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Lunghezza del secondo giocatore</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Il serpente del secondo giocatore o del computer</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Punteggio del secondo giocatore</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Il secondo giocatore o il computer</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Il miglior punteggio dall&apos;avvio del gioco</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Tempo del primo giocatore</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Passi fatti dal primo serpente</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Tempo del secondo giocatore</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Passi fatti dal serpente del secondo giocatore o del computer</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Veleno</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Serpente giocatore 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>o computer</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Serpente giocatore 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Coniglio: cibo</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Teschio: veleno</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Verde oliva: serpente del secondo giocatore o del computer</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Blu marino: labirinto</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Verde: serpente del primo giocatore</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Tasti di direzione</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>I tasti freccia guidano il primo serpente, i tasti 8, 6, 2 e 4 del tastierino numerico il secondo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Gioco del serpente per uno o due giocatori sullo stesso computer</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Guida un serpente su un campo di gioco senza bordi: cresce per ogni coniglio che mangia, si accorcia per ogni teschio ed è eliminato quando urta un muro, il proprio corpo o l&apos;altro serpente.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Gioca da solo con i tasti freccia, o con un amico sul tastierino numerico</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Gioca contro un serpente del computer, forte o debole</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinque labirinti e dieci livelli</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Lunghezza, punteggio e numero di passi per entrambi i serpenti, e il miglior punteggio della sessione</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>il file è finito durante la lettura</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>nessuna firma bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>una dimensione dell&apos;intestazione diversa da 12, 40, 108 o 124 byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>il file finisce dentro l&apos;intestazione</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>un numero di piani diverso da 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>una profondità di bit diversa da 1, 4, 8, 16, 24 o 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>una compressione sconosciuta per la sua profondità di bit</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>una larghezza o un&apos;altezza fuori dall&apos;intervallo da 1 a 4096 pixel</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>un&apos;immagine RLE memorizzata dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>un&apos;immagine RLE di più di 1024 x 1024 pixel</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>più colori di quanti ne consenta la sua profondità di bit</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixel che iniziano dentro le intestazioni o la tabella dei colori</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixel che iniziano oltre la fine del file</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>un flusso RLE che inizia oltre il limite di lettura</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>il file finisce prima dell&apos;ultima riga</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>il file finisce dentro la tabella dei colori</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>una sequenza RLE oltre la fine della sua riga</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>una riga RLE oltre il bordo superiore dell&apos;immagine</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>un flusso RLE interrotto in un salto</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>un salto RLE fuori dall&apos;immagine</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>un flusso RLE interrotto in una sequenza</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>un flusso RLE senza marcatore di fine</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>il decodificatore di Qt non l&apos;ha letto</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>il decodificatore di Qt ha letto un&apos;altra dimensione</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>non è una bitmap che il gioco mostra: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non letto: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo &apos;%1&apos;.</translation>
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
        <translation>nessun errore</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>un file regolare di dimensione sconosciuta</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>una cartella, non un file regolare</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>una FIFO, non un file regolare</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispositivo a caratteri, non un file regolare</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispositivo a blocchi, non un file regolare</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, non un file regolare</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>un blocco &quot;fmt &quot; più corto di 16 byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>non PCM (codice di formato diverso da 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>non 16 bit per campione</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>né 1 né 2 canali</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>una frequenza fuori dall&apos;intervallo da 8000 a 192000 frame al secondo</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>una dimensione del blocco diversa da un frame</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>nessuna intestazione RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>un blocco &quot;fmt &quot; oltre la fine del file</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>un blocco &quot;data&quot; prima del blocco &quot;fmt &quot;</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>un blocco &quot;data&quot; oltre la fine del file</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>nessun frame intero nel blocco &quot;data&quot;</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>più lungo di 10 secondi</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>un blocco oltre la fine del file</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>il byte di riempimento di un blocco oltre la fine del file</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>nessun blocco &quot;data&quot;</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>non riprodotto: più grande di %1 byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>non è un suono che il gioco riproduce: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: nessun suono (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>a libpulse.so.0 manca una funzione</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: il server audio non risponde; chiusura senza attenderlo</translation>
    </message>
</context>
</TS>
