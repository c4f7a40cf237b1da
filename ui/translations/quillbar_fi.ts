<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Tietoja Quillbarista</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Käärmeen kuva</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versio 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Suunnittelija:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, liikkuu ylös</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, liikkuu oikealle</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, liikkuu alas</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, liikkuu vasemmalle</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>pelilaudalla on %1 ja %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n kani</numerusform>
            <numerusform>%n kania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n pääkallo</numerusform>
            <numerusform>%n pääkalloa</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Ei ensimmäistä käärmettä; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Ensimmäisen käärmeen pää sarakkeessa %1, rivillä %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, pituus %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, käärmepeli yhdelle tai kahdelle pelaajalle.
Ensimmäistä käärmettä ohjataan nuolinäppäimillä, toista numeronäppäimistöllä.
Peli lukee tiedostot Rabbit.bmp, Poison.bmp, eat.wav ja ouch.wav työhakemistostaan.
Myös Qt:n omat valitsimet (-platform, -style, -display ja muut) hyväksytään.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Näyttää tämän ohjeen ja lopettaa.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Näyttää version ja lopettaa.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>arvo</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ei peliohjaimia (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>Kirjastosta %1 puuttuu funktio</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Käärmepeli</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Ohjaa käärme kanien luo yksin, kaverin kanssa tai tietokonetta vastaan</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>käärme;matopeli;mato;snake;arcade;kaksinpeli;sokkelo;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Uusi ennätys</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokaali</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Onnittelut, uusi ennätys</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Uusi ennätys</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Onnittelut</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Uusi ennätys</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbarin ohjeet</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Yleistä  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kasvata käärmettä ohjaamalla</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>se ruoan luo. Vaihda suuntaa</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>näppäimillä ”ylös”, ”alas”, ”oikealle”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ja ”vasemmalle”. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Älä osu myrkkyihin, sokkeloihin,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>oman käärmeesi häntään tai toisen</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pelaajan käärmeen häntään.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Sokkelot  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Valittavana on viisi erilaista </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sokkeloa. Sokkelot näkyvät ruudulla</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sinisinä.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jos osut mihin tahansa sokkelon</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kohtaan, häviät pelin.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Tilastot  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Kunkin pelaajan pisteet lasketaan</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pelin tason ja käärmeen pituuden</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>perusteella. Mitä korkeampi taso,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sitä enemmän pisteitä pelaaja saa </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>jokaisesta ruoasta, jonka hänen </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>käärmeensä syö.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jos pelaajan pisteet ovat </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>suuremmat kuin vanha ennätys,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>uusi ennätys näytetään kentässä</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”Ennätys”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Pelaajan 2 ohjaus</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pelaaja 2 ohjaa käärmettään</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hiirellä ja oman paneelinsa</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>painikkeilla. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Myös numeronäppäimistöä voi </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>käyttää, jos sellainen on: ”2” alas, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”4” vasemmalle, ”6” oikealle ja ”8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ylös.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Tietokonepelaaja  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Voit pelata myös heikkoa tai</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vahvaa tietokonepelaajaa vastaan.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Tämän vaihtoehdon voit valita</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”Aloitus”-paneelissa.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Asetukset  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pelin tason voit valita </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>siirtämällä liukusäädintä </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>”Asetukset”-paneelissa.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Mitä korkeampi taso, sitä</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>enemmän myrkkyä ja vähemmän </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ruokaa.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar – tekijä Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Pelaaja 1: ”Peli päättyi!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Pelaaja 2: ”Peli päättyi!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Tietokone: ”Peli päättyi!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Asetukset  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Valitse taso (1–10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Sokkelot  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Ei sokkeloa</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kehä</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunneli</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Saarto</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Kiemura</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spiraali</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Pelin taso</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1–10: mitä korkeampi taso, sitä enemmän myrkkyä ja vähemmän ruokaa, mutta sitä enemmän pisteitä käärmeen jokaisesta osasta</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Tason numero</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Aloitus  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Aloita peli</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Keskeyttää pelin tai jatkaa sitä</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Siirtää peliä yhden askeleen eteenpäin</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Askel</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 pelaaja</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 pelaajaa</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Vahva tietokone</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Heikko tietokone</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Tilastot  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Pituus:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pisteet:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Pelaajan 1 käärme</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Pelaajan 2 tai</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Ennätys:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Aika:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>tietokoneen käärme</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Pelaajan 2 ohjaus  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Pelaaja 2 ylös</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Pelaaja 2 alas</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Pelaaja 2 oikealle</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Pelaaja 2 vasemmalle</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Ensimmäisen pelaajan pituus</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Ensimmäisen pelaajan pisteet</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Toisen pelaajan pituus</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Toisen pelaajan tai tietokoneen käärme</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Toisen pelaajan pisteet</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Toinen pelaaja tai tietokone</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Ennätys</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Paras tulos Quillbarin käynnistyksen jälkeen</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Ensimmäisen pelaajan aika</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Ensimmäisen käärmeen ottamat askeleet</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Toisen pelaajan aika</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Toisen pelaajan tai tietokoneen käärmeen ottamat askeleet</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Selitteet  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Ruoka</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Sokkelo</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Myrkky</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Pelaajan 2 tai</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>tietokoneen käärme</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Pelaajan 1 käärme</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Kani: ruoka</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Pääkallo: myrkky</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Oliivinvihreä: toisen pelaajan tai tietokoneen käärme</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Tummansininen: sokkelo</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Vihreä: ensimmäisen pelaajan käärme</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Ohjausnäppäimet</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Nuolinäppäimet ohjaavat ensimmäistä käärmettä, numeronäppäimistön 8, 6, 2 ja 4 toista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Peliohjeet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Käärmepeli yhdelle tai kahdelle pelaajalle samalla koneella</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Ohjaa käärmettä reunattomalla pelilaudalla: se kasvaa jokaisesta syömästään kanista, lyhenee jokaisesta pääkallosta ja putoaa pelistä, kun se törmää seinään, omaan ruumiiseensa tai toiseen käärmeeseen.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Pelaa yksin nuolinäppäimillä tai kaverin kanssa, joka käyttää numeronäppäimistöä</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Pelaa vahvaa tai heikkoa tietokonekäärmettä vastaan</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Viisi sokkeloa ja kymmenen tasoa</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Kummankin käärmeen pituus, pisteet ja askelmäärä sekä koko istunnon ennätys</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>tiedosto loppui kesken lukemisen</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ei bittikarttatunnistetta</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>otsakkeen koko muu kuin 12, 40, 108 tai 124 tavua</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>tiedosto loppuu kesken otsakkeen</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>tasojen määrä muu kuin 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>bittisyvyys muu kuin 1, 4, 8, 16, 24 tai 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>pakkaus, jota ei tunneta tälle bittisyvyydelle</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>leveys tai korkeus ei ole välillä 1–4096 pikseliä</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>ylhäältä alas tallennettu ajonpituuskoodattu kuva</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>yli 1024 × 1024 pikselin ajonpituuskoodattu kuva</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>enemmän värejä kuin bittisyvyys sallii</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pikselit alkavat otsakkeiden tai väritaulukon sisältä</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pikselit alkavat vasta tiedoston lopun jälkeen</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>ajonpituuskoodattu virta alkaa lukurajan jälkeen</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>tiedosto loppuu ennen viimeistä riviä</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>tiedosto loppuu kesken väritaulukon</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>ajonpituusjakso jatkuu rivin lopun yli</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>ajonpituuskoodattu rivi kuvan yläreunan yli</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ajonpituuskoodattu virta katkeaa kesken hypyn</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>ajonpituuskoodattu hyppy kuvan ulkopuolelle</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>ajonpituuskoodattu virta katkeaa kesken jakson</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>ajonpituuskoodattu virta ilman loppumerkkiä</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt:n dekooderi ei lukenut sitä</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt:n dekooderi luki eri koon</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ei bittikartta, jota peli voi näyttää: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lukeminen ei onnistu: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>ei luettu: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>avaaminen ei onnistu: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Tiedostoa %1 ei voi avata</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bittikarttakuva ei ole kelvollinen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valitsimet]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Tuntemattomat valitsimet: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valitsimen ”%1” jälkeen puuttuu arvo.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Odottamaton arvo valitsimen ”%1” jälkeen.</translation>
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
        <translation>ei virhettä</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>tavallinen tiedosto, jonka koko ei ole tiedossa</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>kansio, ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>merkkilaite, ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>lohkolaite, ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>pistoke, ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>alle 16 tavun ”fmt ”-lohko</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ei PCM:ää (muotokoodi muu kuin 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ei 16 bittiä näytettä kohden</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ei 1 tai 2 kanavaa</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>näytetaajuus muu kuin 8000–192000 kehystä sekunnissa</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>lohkon koko muu kuin yksi kehys</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>ei RIFF/WAVE-otsaketta</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>”fmt ”-lohko tiedoston lopun jälkeen</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>”data”-lohko ennen ”fmt ”-lohkoa</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>”data”-lohko tiedoston lopun jälkeen</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>”data”-lohkossa ei ole yhtään kokonaista kehystä</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>yli 10 sekuntia pitkä</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>lohko tiedoston lopun jälkeen</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>lohkon täytetavu tiedoston lopun jälkeen</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>ei ”data”-lohkoa</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>avaaminen ei onnistu: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>ei soitettu: suurempi kuin %1 tavua</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lukeminen ei onnistu: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ei ääni, jota peli osaa soittaa: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ei ääntä (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: äänipalvelin ei vastaa; lopetetaan ilman sitä</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>Kirjastosta libpulse.so.0 puuttuu funktio</translation>
    </message>
</context>
</TS>
