<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>O grze Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Obrazek węża</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Projekt:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, porusza się w górę</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, porusza się w prawo</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, porusza się w dół</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, porusza się w lewo</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>na planszy: %1 i %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n królik</numerusform>
            <numerusform>%n króliki</numerusform>
            <numerusform>%n królików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n czaszka</numerusform>
            <numerusform>%n czaszki</numerusform>
            <numerusform>%n czaszek</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Brak pierwszego węża; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Głowa pierwszego węża w kolumnie %1, wierszu %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, długość %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, gra w węża dla jednego lub dwóch graczy.
Pierwszym wężem steruje się strzałkami, drugim klawiaturą numeryczną.
Gra wczytuje Rabbit.bmp, Poison.bmp, eat.wav i ouch.wav ze swojego katalogu roboczego.
Przyjmuje też własne opcje Qt (-platform, -style, -display i pozostałe).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>wartość</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: brak kontrolerów gier (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>w %1 brakuje funkcji</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Gra w węża</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Prowadź węża do królików: w pojedynkę, z przyjacielem lub przeciw komputerowi</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>wąż;snake;zręcznościowa;dwóch graczy;labirynt;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Puchar</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Gratulacje, nowy rekord</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nowy rekord</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instrukcja gry Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ogólne  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Prowadź węża do jedzenia,</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>a będzie coraz dłuższy. Kierunek</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>zmieniasz klawiszami „w górę”,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„w dół”, „w prawo” i „w lewo”. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Omijaj trucizny, labirynty,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ogon własnego węża oraz ogon</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>węża drugiego gracza.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirynty  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Do wyboru masz 5 różnych </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labiryntów. Labirynty są widoczne</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na ekranie w kolorze niebieskim.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jeśli wpadniesz na labirynt</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>w dowolnym miejscu, przegrywasz.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statystyki  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Wynik każdego gracza zależy</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>od poziomu gry i od długości węża.</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Im wyższy poziom gry, tym więcej</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>punktów dostaje gracz za każde </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jedzenie, które zje jego </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>wąż.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jeśli gracz zdobędzie wynik </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>wyższy niż dotychczasowy rekord,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nowy rekord pojawi się w polu</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Najlepszy wynik”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Sterowanie gracza 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Gracz 2 kieruje wężem myszą</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>i przyciskami umieszczonymi</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>na panelu. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Może też użyć klawiatury </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numerycznej, jeśli ją ma: klawisz „2” </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>to w dół, „4” w lewo, „6” w prawo, „8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>w górę.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Gra z komputerem  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Możesz grać przeciw słabemu</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lub silnemu komputerowi. Tę opcję</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>wybierzesz w panelu</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Start”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Opcje  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Poziom gry możesz zmienić, </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>przesuwając suwak w panelu </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Opcje”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Im wyższy poziom gry, tym więcej</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>trucizn i tym mniej </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jedzenia.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar autorstwa Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Gracz 1: „Koniec gry!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Gracz 2: „Koniec gry!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Komputer: „Koniec gry!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opcje  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Wybierz poziom (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirynty  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Płot</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Kręty</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirala</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Poziom gry</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Od 1 do 10: wyższy poziom to więcej trucizny, mniej jedzenia i więcej punktów za każdy segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Numer poziomu</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Start  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Wstrzymuje grę lub ją wznawia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Przesuwa grę o jeden krok</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 gracz</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 graczy</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>vs. silny komputer</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>vs. słaby komputer</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statystyki  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dług.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Wąż gracza 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Wąż gracza 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Najlepszy wynik:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/wąż komputera</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Sterowanie gracza 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Gracz 2: w górę</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Gracz 2: w dół</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Gracz 2: w prawo</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Gracz 2: w lewo</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Długość węża pierwszego gracza</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Wynik pierwszego gracza</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Długość węża drugiego gracza</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Wąż drugiego gracza lub komputera</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Wynik drugiego gracza</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Drugi gracz lub komputer</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Najlepszy wynik od uruchomienia gry</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Czas pierwszego gracza</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Liczba kroków wykonanych przez pierwszego węża</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Czas drugiego gracza</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Liczba kroków wykonanych przez węża drugiego gracza lub komputera</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Jedzenie</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirynt</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Trucizna</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Wąż gracza 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>komputera</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Wąż gracza 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Królik: jedzenie</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Trupia czaszka: trucizna</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Oliwkowy: wąż drugiego gracza lub komputera</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Granatowy: labirynt</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Zielony: wąż pierwszego gracza</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Klawisze sterowania</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Strzałki sterują pierwszym wężem, klawisze 8, 6, 2 i 4 klawiatury numerycznej drugim</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Gra w węża dla jednego lub dwóch graczy przy jednym komputerze</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Steruj wężem na planszy bez krawędzi: rośnie z każdym zjedzonym królikiem, kurczy się z każdą czaszką i odpada, gdy wpadnie na ścianę, na własne ciało lub na drugiego węża.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Graj w pojedynkę strzałkami lub z przyjacielem, który używa klawiatury numerycznej</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Graj przeciw silnemu lub słabemu wężowi komputera</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Pięć labiryntów i dziesięć poziomów</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Długość, wynik i liczba kroków obu węży oraz najlepszy wynik od uruchomienia gry</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>plik skończył się podczas odczytu</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>brak sygnatury bitmapy</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>rozmiar nagłówka inny niż 12, 40, 108 lub 124 bajty</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>plik kończy się wewnątrz nagłówka</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>liczba płaszczyzn inna niż 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>liczba bitów na piksel inna niż 1, 4, 8, 16, 24 lub 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>kompresja nieznana dla tej liczby bitów na piksel</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>szerokość lub wysokość spoza zakresu od 1 do 4096 pikseli</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>obraz RLE zapisany od góry do dołu</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>obraz RLE większy niż 1024 x 1024 piksele</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>więcej kolorów, niż pozwala liczba bitów na piksel</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>piksele zaczynające się wewnątrz nagłówków lub tabeli kolorów</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>piksele zaczynające się za końcem pliku</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>strumień RLE zaczynający się za granicą odczytu</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>plik kończy się przed ostatnim wierszem</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>plik kończy się wewnątrz tabeli kolorów</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>seria RLE wychodząca poza koniec wiersza</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>wiersz RLE powyżej górnej krawędzi obrazu</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>strumień RLE urwany w trakcie skoku</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>skok RLE poza obraz</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>strumień RLE urwany w trakcie serii</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>strumień RLE bez znacznika końca</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>dekoder Qt go nie odczytał</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>dekoder Qt odczytał inny rozmiar</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>bitmapa nieobsługiwana przez grę: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nie odczytano: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po &apos;%1&apos;.</translation>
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
        <translation>brak błędu</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>zwykły plik o nieznanym rozmiarze</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>katalog, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>kolejka FIFO, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>urządzenie znakowe, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>urządzenie blokowe, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>fragment &quot;fmt &quot; krótszy niż 16 bajtów</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>to nie PCM (kod formatu inny niż 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>próbki inne niż 16-bitowe</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>liczba kanałów inna niż 1 lub 2</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>częstotliwość próbkowania spoza zakresu od 8000 do 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>rozmiar bloku inny niż jedna ramka</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>brak nagłówka RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>fragment &quot;fmt &quot; za końcem pliku</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>fragment &quot;data&quot; przed fragmentem &quot;fmt &quot;</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>fragment &quot;data&quot; za końcem pliku</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>brak pełnej ramki we fragmencie &quot;data&quot;</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>dłuższy niż 10 sekund</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>fragment za końcem pliku</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>bajt wyrównania fragmentu za końcem pliku</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>brak fragmentu &quot;data&quot;</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>nie odtworzono: plik większy niż %1 B</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>dźwięk nieobsługiwany przez grę: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: brak dźwięku (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>w libpulse.so.0 brakuje funkcji</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: serwer dźwięku nie odpowiada; gra kończy działanie bez niego</translation>
    </message>
</context>
</TS>
