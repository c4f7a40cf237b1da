<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>À propos de Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Image de serpent</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Conçu par&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, vers le haut</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, vers la droite</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, vers le bas</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, vers la gauche</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 et %2 sur le plateau.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n lapin</numerusform>
            <numerusform>%n lapins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n crâne</numerusform>
            <numerusform>%n crânes</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Pas de premier serpent&#xa0;; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Tête du premier serpent en colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, taille %1&#xa0;; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, un jeu de serpent pour un ou deux joueurs.
Le premier serpent se dirige avec les flèches, le second avec le pavé numérique.
Le jeu lit Rabbit.bmp, Poison.bmp, eat.wav et ouch.wav dans son dossier de travail.
Les options propres à Qt (-platform, -style, -display et les autres) sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar&#xa0;: aucune manette de jeu (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>il manque une fonction à %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Jeu de serpent</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Guidez un serpent vers les lapins, seul, avec un ami ou contre l’ordinateur</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>serpent;snake;arcade;deux joueurs;labyrinthe;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trophée</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Félicitations, nouveau record</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Nouveau record</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Instructions de Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Général  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Faites grandir le serpent en</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>le guidant vers la nourriture. Les</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>flèches haut, bas, droite et gauche</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>changent sa direction. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Évitez poisons, labyrinthes,</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>la queue de votre serpent et celle du</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>serpent de l’autre joueur.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labyrinthes  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Vous avez le choix entre 5 </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labyrinthes. Les labyrinthes sont</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>affichés en bleu à l’écran.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Si vous touchez le labyrinthe,</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>vous perdez la partie.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistiques  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Le score de chaque joueur</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dépend du niveau de jeu et de la taille</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>du serpent. Plus le niveau est élevé,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>plus le joueur gagne de points pour </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>chaque nourriture que le serpent </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mange.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Si le score obtenu par le joueur </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dépasse l’ancien meilleur score, le  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>nouveau record s’affiche dans la zone</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«&#xa0;Meilleur score&#xa0;».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Commandes joueur 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Le joueur 2 utilise la souris</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>et les boutons du panneau pour</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>guider le serpent. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Il peut aussi utiliser le pavé </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>numérique, s’il existe&#xa0;: «&#xa0;2&#xa0;» en </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>bas, «&#xa0;4&#xa0;» à gauche, «&#xa0;6&#xa0;» à droite, </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«&#xa0;8&#xa0;» en haut.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Ordinateur  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vous pouvez jouer contre un</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ordinateur faible ou fort. Cette</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>option se choisit dans le panneau</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Options  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Vous pouvez choisir le niveau </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de jeu en déplaçant le curseur du </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panneau «&#xa0;Options&#xa0;».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Plus le niveau est élevé, plus</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>il y a de poisons et moins il y a </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>de nourriture.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar par Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Joueur 1&#xa0;: «&#xa0;Perdu&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Joueur 2&#xa0;: «&#xa0;Perdu&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Ordinateur&#xa0;: «&#xa0;Perdu&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Options  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Niveau de jeu (1-10)&#xa0;:</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labyrinthes  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Clos</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Barrage</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Tordu</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>De 1 à 10&#xa0;: un niveau plus élevé place plus de poison et moins de nourriture, et rapporte plus par segment</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Numéro du niveau</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Démarrer  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Démarrer la partie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Met la partie en pause ou la reprend</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Fait avancer la partie d’un pas</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Ordinateur fort</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Ordinateur faible</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistiques  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Serpent joueur 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Serpent joueur 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Meilleur score&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/ordinateur</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Commandes joueur 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Joueur 2&#xa0;: haut</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Joueur 2&#xa0;: bas</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Joueur 2&#xa0;: droite</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Joueur 2&#xa0;: gauche</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Taille du premier joueur</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Score du premier joueur</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Taille du second joueur</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Le serpent du second joueur ou de l’ordinateur</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Score du second joueur</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Le second joueur ou l’ordinateur</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Le meilleur score depuis le lancement du jeu</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Durée du premier joueur</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Pas effectués par le premier serpent</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Durée du second joueur</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Pas effectués par le serpent du second joueur ou de l’ordinateur</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Légende  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Poison</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Serpent joueur 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ou ordinateur</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Serpent joueur 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Lapin&#xa0;: nourriture</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Tête de mort&#xa0;: poison</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Olive&#xa0;: serpent du second joueur ou de l’ordinateur</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Bleu marine&#xa0;: labyrinthe</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Vert&#xa0;: serpent du premier joueur</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Touches de direction</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Les flèches dirigent le premier serpent, les touches 8, 6, 2 et 4 du pavé numérique le second</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Jeu de serpent pour un ou deux joueurs sur un même ordinateur</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Dirigez un serpent sur un plateau sans bords&#xa0;: il grandit à chaque lapin mangé, rapetisse à chaque crâne et est éliminé s’il heurte un mur, son propre corps ou l’autre serpent.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Jouez seul avec les flèches, ou avec un ami sur le pavé numérique</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Jouez contre un serpent de l’ordinateur, fort ou faible</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Cinq labyrinthes et dix niveaux</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Taille, score et nombre de pas des deux serpents, et le meilleur score de la session</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>le fichier s’est terminé pendant la lecture</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>pas de signature bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>une taille d’en-tête autre que 12, 40, 108 ou 124 octets</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>le fichier se termine dans son en-tête</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>un nombre de plans autre que 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>une profondeur autre que 1, 4, 8, 16, 24 ou 32 bits</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>une compression inconnue pour sa profondeur</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>une largeur ou une hauteur hors de 1 à 4096 pixels</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>une image RLE stockée de haut en bas</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>une image RLE de plus de 1024 x 1024 pixels</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>plus de couleurs que sa profondeur ne le permet</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>des pixels qui commencent dans les en-têtes ou la table des couleurs</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>des pixels qui commencent après la fin du fichier</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>un flux RLE qui commence après la limite de lecture</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>le fichier se termine avant sa dernière ligne</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>le fichier se termine dans sa table des couleurs</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>une plage RLE qui dépasse la fin de sa ligne</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>une ligne RLE au-delà du haut de l’image</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>un flux RLE coupé au milieu d’un saut</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>un saut RLE hors de l’image</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>un flux RLE coupé au milieu d’une plage</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>un flux RLE sans marqueur de fin</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>le décodeur de Qt ne l’a pas lu</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>le décodeur de Qt a lu une autre taille</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>pas un bitmap que le jeu affiche&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ouverture impossible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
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
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>un fichier ordinaire de taille inconnue</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>une FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un périphérique caractère, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un périphérique bloc, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>un bloc &quot;fmt &quot; de moins de 16 octets</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>pas du PCM (code de format autre que 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>pas 16 bits par échantillon</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ni 1 ni 2 canaux</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>une fréquence hors de 8000 à 192000 trames par seconde</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>une taille de bloc autre qu’une trame</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>pas d’en-tête RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>un bloc &quot;fmt &quot; après la fin du fichier</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>un bloc &quot;data&quot; avant le bloc &quot;fmt &quot;</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>un bloc &quot;data&quot; après la fin du fichier</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>aucune trame complète dans le bloc &quot;data&quot;</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>plus de 10 secondes</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>un bloc après la fin du fichier</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>l’octet de bourrage d’un bloc après la fin du fichier</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>pas de bloc &quot;data&quot;</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>non lu&#xa0;: plus de %1 octets</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>pas un son que le jeu sait lire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar&#xa0;: pas de son (%1)</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>il manque une fonction à libpulse.so.0</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar&#xa0;: le serveur de son ne répond pas&#xa0;; fermeture sans l’attendre</translation>
    </message>
</context>
</TS>
