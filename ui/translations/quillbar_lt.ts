<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Apie Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Gyvatės paveikslėlis</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versija 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Sukūrė:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, juda aukštyn</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, juda į dešinę</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, juda žemyn</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, juda į kairę</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>žaidimo lentoje: %1 ir %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n triušis</numerusform>
            <numerusform>%n triušiai</numerusform>
            <numerusform>%n triušių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n kaukolė</numerusform>
            <numerusform>%n kaukolės</numerusform>
            <numerusform>%n kaukolių</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Pirmosios gyvatės nėra; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Pirmosios gyvatės galva: %1 stulpelis, %2 eilutė</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, ilgis %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar – žaidimas su gyvate vienam arba dviem žaidėjams.
Pirmoji gyvatė valdoma rodyklių klavišais, antroji – skaitmenų klaviatūra.
Žaidimas iš savo darbinio aplanko skaito Rabbit.bmp, Poison.bmp, eat.wav ir ouch.wav.
Priimamos ir pačios Qt parinktys (-platform, -style, -display ir kitos).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Parodo šį žinyną ir baigia darbą.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Parodo versiją ir baigia darbą.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>reikšmė</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Netikėtas argumentas „%1“.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: nėra žaidimų valdiklių (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1: trūksta funkcijos</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Gyvatės žaidimas</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Nuvesk gyvatę prie triušių – vienas, su draugu arba prieš kompiuterį</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>gyvatė;snake;arkadinis;du žaidėjai;labirintas;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Naujas rekordas</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofėjus</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Sveikiname, naujas rekordas</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Naujas rekordas</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Sveikiname!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Naujas rekordas</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar instrukcija</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Bendrai  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vesk gyvatę prie maisto, kad ji</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ilgėtų. Kryptį keisk klavišais</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„aukštyn“, „žemyn“, „dešinėn“ ir</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„kairėn“. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Saugokis nuodų, labirintų,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>savo gyvatės uodegos ir kito</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>žaidėjo gyvatės uodegos.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirintai  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Gali rinktis iš 5 skirtingų </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirintų. Labirintai ekrane</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rodomi mėlyna spalva.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jei atsitrenksi į bet kurią</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirinto dalį, pralaimėsi.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kiekvieno žaidėjo taškai</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>skaičiuojami pagal žaidimo lygį</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ir gyvatės ilgį. Kuo aukštesnis</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>lygis, tuo daugiau taškų žaidėjas </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gauna už kiekvieną kąsnį, kurį </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>suėda jo gyvatė.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jei žaidėjo surinkti taškai </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>viršija ankstesnį rekordą,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>naujas rekordas rodomas lauke</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Rekordas“.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Žaidėjo 2 valdymas</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Žaidėjas 2 savo gyvatę valdo</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pele ir mygtukais, esančiais</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>skydelyje „Žaidėjo 2 valdymas“. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jei yra skaitmenų klaviatūra, </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>galima naudoti ir ją: „2“ – žemyn, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„4“ – kairėn, „6“ – dešinėn, „8“ – </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>aukštyn.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Prieš kompiuterį  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Gali žaisti prieš silpną</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>arba stiprų kompiuterį. Šią parinktį</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rasi skydelyje</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Pradžia“.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Parinktys  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Žaidimo lygį pasirinksi </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>slankikliu, esančiu skydelyje </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>„Parinktys“.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kuo aukštesnis lygis, tuo daugiau</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nuodų ir tuo mažiau </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>maisto.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar, sukūrė Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Žaidimo lenta</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Žaidėjas 1: „Pralaimėjau!“</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Žaidėjas 2: „Pralaimėjau!“</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Kompiuteris: „Pralaimėjau!“</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Parinktys  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Pasirink lygį (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirintai  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Be labirinto</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Dėžė</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunelis</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Vingiuotas</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiralė</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Žaidimo lygis</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Nuo 1 iki 10: aukštesniame lygyje daugiau nuodų ir mažiau maisto, bet už kiekvieną segmentą gaunama daugiau taškų</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Lygio numeris</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Pradžia  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Pradėti žaidimą</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Pristabdo žaidimą arba jį tęsia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Pastumia žaidimą vienu žingsniu pirmyn</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Žingsnis</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 žaidėjas</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 žaidėjai</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Stiprus kompiuteris</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Silpnas kompiuteris</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistika  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Ilgis:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Taškai:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Žaidėjo 1 gyvatė</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Žaidėjo 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Rekordas:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Laikas:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/kompiuterio gyvatė</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Žaidėjo 2 valdymas  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Žaidėjas 2: aukštyn</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Žaidėjas 2: žemyn</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Žaidėjas 2: dešinėn</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Žaidėjas 2: kairėn</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Pirmojo žaidėjo gyvatės ilgis</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Pirmojo žaidėjo taškai</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Antrojo žaidėjo gyvatės ilgis</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Antrojo žaidėjo arba kompiuterio gyvatė</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Antrojo žaidėjo taškai</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Antrasis žaidėjas arba kompiuteris</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Rekordas</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Geriausias rezultatas nuo programos paleidimo</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Pirmojo žaidėjo laikas</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Pirmosios gyvatės žingsnių skaičius</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Antrojo žaidėjo laikas</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Antrojo žaidėjo arba kompiuterio gyvatės žingsnių skaičius</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Legenda  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Maistas</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirintas</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Nuodai</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Žaidėjo 2/kompiuterio</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>gyvatė</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Žaidėjo 1 gyvatė</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Triušis: maistas</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Kaukolė: nuodai</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Alyvuogių spalva: antrojo žaidėjo arba kompiuterio gyvatė</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tamsiai mėlyna: labirintas</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Žalia: pirmojo žaidėjo gyvatė</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Valdymo klavišai</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Rodyklės valdo pirmąją gyvatę, skaitmenų klaviatūros klavišai 8, 6, 2 ir 4 – antrąją</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ž&amp;inynas</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcija</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Apie</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Gyvatės žaidimas vienam arba dviem žaidėjams prie vieno kompiuterio</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Vesk gyvatę per lentą be kraštų: ji auga už kiekvieną suėstą triušį, trumpėja už kiekvieną kaukolę ir iškrenta iš žaidimo, kai atsitrenkia į sieną, savo kūną arba kitą gyvatę.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Žaisk vienas rodyklių klavišais arba su draugu, kuris naudoja skaitmenų klaviatūrą</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Žaisk prieš stiprią arba silpną kompiuterio gyvatę</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Penki labirintai ir dešimt lygių</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Abiejų gyvačių ilgis, taškai ir žingsnių skaičius bei geriausias rezultatas nuo programos paleidimo</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>failas baigėsi jį skaitant</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>nėra BMP parašo</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>antraštės dydis ne 12, 40, 108 ar 124 baitai</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>failas baigiasi antraštės viduje</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>plokštumų skaičius ne 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>bitų skaičius ne 1, 4, 8, 16, 24 ar 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>glaudinimas, nežinomas tokiam bitų skaičiui</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>plotis arba aukštis ne nuo 1 iki 4096 taškų</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>RLE paveikslėlis, saugomas iš viršaus į apačią</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>RLE paveikslėlis, didesnis nei 1024 x 1024 taškai</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>daugiau spalvų, nei leidžia bitų skaičius</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>taškai prasideda antraščių arba spalvų lentelės viduje</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>taškai prasideda už failo pabaigos</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>RLE srautas prasideda už skaitymo ribos</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>failas baigiasi prieš paskutinę eilutę</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>failas baigiasi spalvų lentelės viduje</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>RLE seka išeina už eilutės pabaigos</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>RLE eilutė virš paveikslėlio viršaus</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>RLE srautas nutrūksta šuolio viduryje</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>RLE šuolis už paveikslėlio ribų</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>RLE srautas nutrūksta sekos viduryje</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>RLE srautas be pabaigos žymės</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt dekoderis jo neperskaitė</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt dekoderis perskaitė kitą dydį</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>žaidimas negali rodyti šio paveikslėlio: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nepavyksta perskaityti: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>neperskaityta: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nepavyksta atverti: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nepavyksta atverti failo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Netinkamas BMP paveikslėlis</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Naudojimas: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[parinktys]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Parinktys:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nežinoma parinktis „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nežinomos parinktys: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Trūksta reikšmės po „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Netikėta reikšmė po „%1“.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>klaidų nėra</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>įprastas failas, kurio dydis nežinomas</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>aplankas, o ne įprastas failas</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, o ne įprastas failas</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>simbolinis įrenginys, o ne įprastas failas</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokinis įrenginys, o ne įprastas failas</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>lizdas, o ne įprastas failas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne įprastas failas</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>„fmt “ blokas trumpesnis nei 16 baitų</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ne PCM (formato kodas ne 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ne 16 bitų vienam ėminiui</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ne 1 ar 2 kanalai</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>diskretizavimo dažnis ne nuo 8000 iki 192000 Hz</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>bloko dydis ne vienas kadras</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>nėra RIFF/WAVE antraštės</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>„fmt “ blokas už failo pabaigos</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>„data“ blokas prieš „fmt “ bloką</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>„data“ blokas už failo pabaigos</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>„data“ bloke nėra nė vieno pilno kadro</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>ilgesnis nei 10 sekundžių</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>blokas už failo pabaigos</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>bloko užpildo baitas už failo pabaigos</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>nėra „data“ bloko</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nepavyksta atverti: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>negrojama: didesnis nei %1 B</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nepavyksta perskaityti: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>žaidimas negali groti šio garso: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: nėra garso (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: garso serveris neatsako; žaidimas baigia darbą be jo</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0: trūksta funkcijos</translation>
    </message>
</context>
</TS>
