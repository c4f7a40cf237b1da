<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Σχετικά με το Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Εικόνα φιδιού</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Έκδοση 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Σχεδιασμός:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, κινείται προς τα πάνω</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, κινείται προς τα δεξιά</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, κινείται προς τα κάτω</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, κινείται προς τα αριστερά</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>στο ταμπλό υπάρχουν %1 και %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n κουνέλι</numerusform>
            <numerusform>%n κουνέλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n νεκροκεφαλή</numerusform>
            <numerusform>%n νεκροκεφαλές</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Δεν υπάρχει πρώτο φίδι· </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Κεφάλι του πρώτου φιδιού στη στήλη %1, γραμμή %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, μήκος %1· </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, ένα παιχνίδι φιδιού για έναν ή δύο παίκτες.
Το πρώτο φίδι κατευθύνεται με τα πλήκτρα βέλους, το δεύτερο με το αριθμητικό πληκτρολόγιο.
Το παιχνίδι διαβάζει τα Rabbit.bmp, Poison.bmp, eat.wav και ouch.wav από τον φάκελο εργασίας του.
Γίνονται δεκτές και οι επιλογές του ίδιου του Qt (-platform, -style, -display και οι υπόλοιπες).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Εμφανίζει αυτή τη βοήθεια και τερματίζει.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Εμφανίζει την έκδοση και τερματίζει.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>τιμή</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Μη αναμενόμενο όρισμα «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: χωρίς χειριστήρια παιχνιδιών (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>λείπει μια συνάρτηση από τη βιβλιοθήκη %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Παιχνίδι φιδιού</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Οδηγήστε ένα φίδι στα κουνέλια, μόνοι, με έναν φίλο ή εναντίον του υπολογιστή</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>φίδι;φιδάκι;snake;arcade;δύο παίκτες;λαβύρινθος;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Νέο ρεκόρ</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Τρόπαιο</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Συγχαρητήρια, νέο ρεκόρ</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Νέο ρεκόρ</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Συγχαρητήρια!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Νέο ρεκόρ</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Οδηγίες για το Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Γενικά  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Κάντε το φίδι να μεγαλώσει</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>οδηγώντας το στην τροφή. Αλλάζετε</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>κατεύθυνση με τα πλήκτρα «πάνω»,</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«κάτω», «δεξιά» και «αριστερά». </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Αποφύγετε τα δηλητήρια, τους</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>λαβυρίνθους, την ουρά του φιδιού</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>σας και την ουρά του άλλου φιδιού.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Λαβύρινθοι  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Υπάρχουν 5 διαφορετικοί </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>λαβύρινθοι για να διαλέξετε. Αυτοί</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>φαίνονται με μπλε χρώμα στην οθόνη.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Αν χτυπήσετε οπουδήποτε στον</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>λαβύρινθο, χάνετε το παιχνίδι.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Στατιστικά  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Οι πόντοι κάθε παίκτη εξαρτώνται</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>από το επίπεδο του παιχνιδιού και</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>από το μήκος του φιδιού. Όσο πιο</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ψηλό το επίπεδο, τόσο πιο πολλούς </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>πόντους παίρνει ο παίκτης για κάθε </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>τροφή που τρώει το φίδι.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Αν οι πόντοι του παίκτη </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ξεπεράσουν το προηγούμενο ρεκόρ,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>το νέο ρεκόρ εμφανίζεται στο πεδίο</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«Ρεκόρ».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Χειρισμός παίκτη 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Ο παίκτης 2 οδηγεί το φίδι του</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>με το ποντίκι και τα κουμπιά του</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>πλαισίου «Χειρισμός παίκτη 2». </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Μπορεί να χρησιμοποιήσει και </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>αριθμητικό πληκτρολόγιο, αν έχει: </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«2» για κάτω, «4» για αριστερά, «6» </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>για δεξιά και «8» για πάνω.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Αντίπαλος υπολογιστής  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Μπορείτε να παίξετε εναντίον</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ενός αδύναμου ή ενός δυνατού</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>υπολογιστή. Αυτό το επιλέγετε στο</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>πλαίσιο «Έναρξη».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Επιλογές  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Το επίπεδο του παιχνιδιού το </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>επιλέγετε μετακινώντας τον ολισθητή </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>στο πλαίσιο «Επιλογές».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Όσο υψηλότερο το επίπεδο, τόσο</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>περισσότερα δηλητήρια και τόσο </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>λιγότερη τροφή.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar – Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ταμπλό</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Παίκτης 1: «Αποκλείστηκε!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Παίκτης 2: «Αποκλείστηκε!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Υπολογιστής: «Αποκλείστηκε!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Επιλογές  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Επιλέξτε επίπεδο (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Λαβύρινθοι  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Χωρίς</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Κουτί</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Σήραγγα</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Φραγμός</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Στριφτός</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Σπιράλ</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Επίπεδο παιχνιδιού</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Από 1 έως 10: σε υψηλότερο επίπεδο μπαίνουν περισσότερα δηλητήρια και λιγότερη τροφή, και κάθε τμήμα του φιδιού δίνει περισσότερους πόντους</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Αριθμός επιπέδου</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Έναρξη  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Έναρξη παιχνιδιού</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Παύει το παιχνίδι ή το συνεχίζει</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Προχωρά το παιχνίδι κατά ένα βήμα</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 παίκτης</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 παίκτες</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Δυνατός Η/Υ</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Αδύναμος Η/Υ</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Στατιστικά  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Μήκος:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Πόντοι:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Φίδι παίκτη 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Φίδι παίκτη 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Ρεκόρ:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Χρόνος:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/υπολογιστή</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Χειρισμός παίκτη 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Παίκτης 2: πάνω</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Παίκτης 2: κάτω</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Παίκτης 2: δεξιά</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Παίκτης 2: αριστερά</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Μήκος πρώτου παίκτη</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Πόντοι πρώτου παίκτη</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Μήκος δεύτερου παίκτη</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Το φίδι του δεύτερου παίκτη ή του υπολογιστή</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Πόντοι δεύτερου παίκτη</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Ο δεύτερος παίκτης ή ο υπολογιστής</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Ρεκόρ</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Το ρεκόρ από τότε που ξεκίνησε το πρόγραμμα</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Χρόνος πρώτου παίκτη</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Βήματα που έχει κάνει το πρώτο φίδι</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Χρόνος δεύτερου παίκτη</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Βήματα που έχει κάνει το φίδι του δεύτερου παίκτη ή του υπολογιστή</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Υπόμνημα  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Τροφή</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Λαβύρινθος</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Δηλητήριο</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Φίδι παίκτη 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>υπολογιστή</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Φίδι παίκτη 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Κουνέλι: τροφή</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Νεκροκεφαλή: δηλητήριο</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Λαδί: φίδι του δεύτερου παίκτη ή του υπολογιστή</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Σκούρο μπλε: λαβύρινθος</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Πράσινο: φίδι του πρώτου παίκτη</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Πλήκτρα κατεύθυνσης</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Τα πλήκτρα βέλους κατευθύνουν το πρώτο φίδι, τα 8, 6, 2 και 4 του αριθμητικού πληκτρολογίου το δεύτερο</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Οδηγίες</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Παιχνίδι φιδιού για έναν ή δύο παίκτες στον ίδιο υπολογιστή</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Οδηγήστε ένα φίδι σε ένα ταμπλό χωρίς άκρες: μεγαλώνει με κάθε κουνέλι που τρώει, μικραίνει με κάθε νεκροκεφαλή και αποκλείεται όταν πέσει σε τοίχο, στο ίδιο του το σώμα ή στο άλλο φίδι.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Παίξτε μόνοι με τα πλήκτρα βέλους ή με έναν φίλο στο αριθμητικό πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Παίξτε εναντίον ενός δυνατού ή ενός αδύναμου φιδιού του υπολογιστή</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Πέντε λαβύρινθοι και δέκα επίπεδα</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Μήκος, πόντοι και βήματα και για τα δύο φίδια, και το ρεκόρ της συνεδρίας</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>το αρχείο τελείωσε κατά την ανάγνωση</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>λείπει η υπογραφή bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>μέγεθος κεφαλίδας διαφορετικό από 12, 40, 108 ή 124 byte</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>το αρχείο τελειώνει μέσα στην κεφαλίδα του</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>πλήθος επιπέδων (planes) διαφορετικό από 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>βάθος χρώματος διαφορετικό από 1, 4, 8, 16, 24 ή 32 bit</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>συμπίεση άγνωστη για αυτό το βάθος χρώματος</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>πλάτος ή ύψος εκτός του εύρους 1 έως 4096 pixel</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>εικόνα RLE αποθηκευμένη από πάνω προς τα κάτω</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>εικόνα RLE μεγαλύτερη από 1024 x 1024 pixel</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>περισσότερα χρώματα από όσα επιτρέπει το βάθος χρώματος</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>pixel που ξεκινούν μέσα στις κεφαλίδες ή στον πίνακα χρωμάτων</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>pixel που ξεκινούν μετά το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>ροή RLE που ξεκινά μετά το όριο ανάγνωσης</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>το αρχείο τελειώνει πριν από την τελευταία γραμμή του</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>το αρχείο τελειώνει μέσα στον πίνακα χρωμάτων του</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>ακολουθία RLE πέρα από το τέλος της γραμμής της</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>γραμμή RLE πάνω από την κορυφή της εικόνας</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ροή RLE κομμένη μέσα σε άλμα</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>άλμα RLE έξω από την εικόνα</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>ροή RLE κομμένη μέσα σε ακολουθία</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>ροή RLE χωρίς σήμανση τέλους</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>ο αποκωδικοποιητής του Qt δεν τη διάβασε</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>ο αποκωδικοποιητής του Qt διάβασε άλλο μέγεθος</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>δεν είναι bitmap που δείχνει το παιχνίδι: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>αδύνατη η ανάγνωση: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>δεν διαβάστηκε: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>αδύνατο το άνοιγμα: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Αδύνατο το άνοιγμα του αρχείου %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Η εικόνα bitmap δεν είναι έγκυρη</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Χρήση: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[επιλογές]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Άγνωστη επιλογή «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Άγνωστες επιλογές: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Λείπει τιμή μετά το «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Μη αναμενόμενη τιμή μετά το «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>κανένα σφάλμα</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>κανονικό αρχείο άγνωστου μεγέθους</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>φάκελος, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>συσκευή χαρακτήρων, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>συσκευή μπλοκ, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>υποδοχή (socket), όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>όχι κανονικό αρχείο</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>τμήμα «fmt » μικρότερο από 16 byte</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>όχι PCM (κωδικός μορφής διαφορετικός από 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>όχι 16 bit ανά δείγμα</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ούτε 1 ούτε 2 κανάλια</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>ρυθμός δειγματοληψίας εκτός του εύρους 8000 έως 192000 καρέ το δευτερόλεπτο</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>μέγεθος μπλοκ διαφορετικό από ένα καρέ</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>λείπει η κεφαλίδα RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>τμήμα «fmt » πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>τμήμα «data» πριν από το τμήμα «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>τμήμα «data» πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>κανένα πλήρες καρέ στο τμήμα «data»</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>διάρκεια πάνω από 10 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>τμήμα πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>byte συμπλήρωσης τμήματος πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>λείπει το τμήμα «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>αδύνατο το άνοιγμα: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>δεν αναπαράγεται: μεγαλύτερο από %1 byte</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>αδύνατη η ανάγνωση: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>δεν είναι ήχος που παίζει το παιχνίδι: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: χωρίς ήχο (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ο διακομιστής ήχου δεν απαντά· τερματισμός χωρίς αυτόν</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>λείπει μια συνάρτηση από τη βιβλιοθήκη libpulse.so.0</translation>
    </message>
</context>
</TS>
