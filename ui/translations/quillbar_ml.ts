<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar-നെക്കുറിച്ച്</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>പാമ്പിന്റെ ചിത്രം</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>പതിപ്പ് 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>രൂപകൽപ്പന:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, മുകളിലേക്ക് നീങ്ങുന്നു</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, വലത്തേക്ക് നീങ്ങുന്നു</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, താഴേക്ക് നീങ്ങുന്നു</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, ഇടത്തേക്ക് നീങ്ങുന്നു</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>കളിക്കളത്തിൽ %1, %2 എന്നിവയുണ്ട്.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n മുയൽ</numerusform>
            <numerusform>%n മുയലുകൾ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n തലയോട്ടി</numerusform>
            <numerusform>%n തലയോട്ടികൾ</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>ഒന്നാം പാമ്പ് ഇല്ല; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>ഒന്നാം പാമ്പിന്റെ തല: കോളം %1, വരി %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, നീളം %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, ഒന്നോ രണ്ടോ പേർക്ക് കളിക്കാവുന്ന ഒരു പാമ്പ് കളി.
ഒന്നാം പാമ്പിനെ ആരോ കീകൾ കൊണ്ടും രണ്ടാമത്തേതിനെ ന്യൂമെറിക് കീപാഡ് കൊണ്ടും നിയന്ത്രിക്കുന്നു.
കളി അതിന്റെ പ്രവർത്തന ഫോൾഡറിൽ നിന്ന് Rabbit.bmp, Poison.bmp, eat.wav, ouch.wav എന്നിവ വായിക്കുന്നു.
Qt-യുടെ സ്വന്തം ഓപ്ഷനുകളും (-platform, -style, -display തുടങ്ങിയവ) സ്വീകരിക്കും.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>ഈ സഹായം കാണിച്ച് പുറത്തുകടക്കുന്നു.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>പതിപ്പ് കാണിച്ച് പുറത്തുകടക്കുന്നു.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>മൂല്യം</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>പ്രതീക്ഷിക്കാത്ത ആർഗ്യുമെന്റ് &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: ഗെയിം കൺട്രോളറുകൾ ഇല്ല (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1-ൽ ആവശ്യമായ ഒരു ഫംഗ്ഷൻ ഇല്ല</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>പാമ്പ് കളി</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>പാമ്പിനെ മുയലുകളുടെ അടുത്തേക്ക് നയിക്കുക — ഒറ്റയ്ക്കോ കൂട്ടുകാരനൊപ്പമോ കമ്പ്യൂട്ടറിനെതിരെയോ</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>പാമ്പ്;snake;ആർക്കേഡ്;രണ്ട് കളിക്കാർ;ചക്രവ്യൂഹം;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>പുതിയ ഉയർന്ന സ്കോർ</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>ട്രോഫി</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>അഭിനന്ദനങ്ങൾ, പുതിയ ഉയർന്ന സ്കോർ</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>പുതിയ ഉയർന്ന സ്കോർ</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>അഭിനന്ദനങ്ങൾ!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>പുതിയ ഉയർന്ന സ്കോർ</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar കളിക്കേണ്ട വിധം</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  പൊതുവായത്  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>പാമ്പിനെ ഭക്ഷണത്തിലേക്ക്</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>നയിച്ച് നീളം കൂട്ടുക. ദിശ മാറ്റാൻ</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“മുകളിൽ”, “താഴെ”, “വലത്”, “ഇടത്”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കീകൾ ഉപയോഗിക്കുക. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>വിഷം, ചക്രവ്യൂഹം, സ്വന്തം</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>പാമ്പിന്റെ വാൽ, മറ്റേ പാമ്പിന്റെ</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>വാൽ എന്നിവയിൽ ഇടിക്കരുത്.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ചക്രവ്യൂഹങ്ങൾ  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  5 തരം ചക്രവ്യൂഹങ്ങളിൽ നിന്ന് </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>തിരഞ്ഞെടുക്കാം. ചക്രവ്യൂഹങ്ങൾ</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>സ്ക്രീനിൽ നീല നിറത്തിൽ കാണിക്കും.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ചക്രവ്യൂഹത്തിന്റെ ഏതു ഭാഗത്ത്</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ഇടിച്ചാലും നിങ്ങൾ കളി തോൽക്കും.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  സ്ഥിതിവിവരം  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ഓരോ കളിക്കാരന്റെയും സ്കോർ</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കളിയുടെ നിലയും പാമ്പിന്റെ നീളവും</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>അനുസരിച്ചാണ് കണക്കാക്കുന്നത്.</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>നില കൂടുന്തോറും, പാമ്പ് തിന്നുന്ന </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ഓരോ ഭക്ഷണത്തിനും കളിക്കാരന് </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കൂടുതൽ സ്കോർ കിട്ടും.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കളിക്കാരന്റെ സ്കോർ പഴയ </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ഉയർന്ന സ്കോറിനെ കടന്നാൽ,  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>പുതിയ ഉയർന്ന സ്കോർ</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“ഉയർന്ന സ്കോർ” ഭാഗത്ത് കാണാം.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  കളിക്കാരൻ 2-ന്റെ നിയന്ത്രണം</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കളിക്കാരൻ 2 മൗസും</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>സ്വന്തം പാനലിലെ ബട്ടണുകളും</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ഉപയോഗിച്ച് പാമ്പിനെ നയിക്കണം. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ന്യൂമെറിക് കീപാഡ് ഉണ്ടെങ്കിൽ </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>അതും ഉപയോഗിക്കാം: “2” താഴേക്ക്, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4” ഇടത്തേക്ക്, “6” വലത്തേക്ക്, </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“8” മുകളിലേക്ക്.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  കമ്പ്യൂട്ടർ കളിക്കാരൻ  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ദുർബലനോ ശക്തനോ ആയ</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കമ്പ്യൂട്ടറിനെതിരെ കളിക്കാം.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ഇത് “തുടക്കം” പാനലിൽ</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>തിരഞ്ഞെടുക്കാം.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  ഓപ്ഷനുകൾ  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“ഓപ്ഷനുകൾ” പാനലിലെ </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>സ്ലൈഡർ നീക്കി കളിയുടെ നില </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>തിരഞ്ഞെടുക്കാം.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കളിയുടെ നില കൂടുന്തോറും</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>വിഷം കൂടുകയും ഭക്ഷണം </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>കുറയുകയും ചെയ്യും.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar — Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>കളിക്കളം</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>കളിക്കാരൻ 1: “തോൽവി!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>കളിക്കാരൻ 2: “തോൽവി!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>കമ്പ്യൂട്ടർ: “തോൽവി!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  ഓപ്ഷനുകൾ  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>നില 1-10:</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  ചക്രവ്യൂഹങ്ങൾ  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>കൂട്</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>തുരങ്കം</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>തടസ്സം</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>വളവ്</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>ചുരുൾ</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>കളിയുടെ നില</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1 മുതൽ 10 വരെ: നില കൂടുന്തോറും വിഷം കൂടുകയും ഭക്ഷണം കുറയുകയും ചെയ്യും, പാമ്പിന്റെ ഓരോ ഖണ്ഡത്തിനും കൂടുതൽ സ്കോർ ലഭിക്കും</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>നിലയുടെ സംഖ്യ</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  തുടക്കം  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>കളി തുടങ്ങുക</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>തുടങ്ങുക</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>കളി താൽക്കാലികമായി നിർത്തുകയോ തുടരുകയോ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>നിർത്തുക</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>കളി ഒരു ചുവട് മുന്നോട്ട് നീക്കുന്നു</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ചുവട്</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>ഒരാൾ</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>രണ്ടുപേർ</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>ശക്ത കമ്പ്യൂട്ടർ</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>ദുർബല കമ്പ്യൂട്ടർ</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  സ്ഥിതിവിവരം  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>നീളം:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>നേട്ടം:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>കളിക്കാരൻ 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>കളിക്കാരൻ 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>ഉയർന്ന സ്കോർ:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>നേരം:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/കമ്പ്യൂട്ടർ</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  കളിക്കാരൻ 2-ന്റെ നിയന്ത്രണം  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>കളിക്കാരൻ 2: മുകളിലേക്ക്</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>കളിക്കാരൻ 2: താഴേക്ക്</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>കളിക്കാരൻ 2: വലത്തേക്ക്</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>കളിക്കാരൻ 2: ഇടത്തേക്ക്</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>ഒന്നാം കളിക്കാരന്റെ നീളം</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>ഒന്നാം കളിക്കാരന്റെ സ്കോർ</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>രണ്ടാം കളിക്കാരന്റെ നീളം</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>രണ്ടാം കളിക്കാരന്റെയോ കമ്പ്യൂട്ടറിന്റെയോ പാമ്പ്</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>രണ്ടാം കളിക്കാരന്റെ സ്കോർ</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>രണ്ടാം കളിക്കാരനോ കമ്പ്യൂട്ടറോ</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>ഉയർന്ന സ്കോർ</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>പ്രോഗ്രാം തുടങ്ങിയതിനു ശേഷമുള്ള ഏറ്റവും ഉയർന്ന സ്കോർ</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>ഒന്നാം കളിക്കാരന്റെ സമയം</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>ഒന്നാം പാമ്പ് വെച്ച ചുവടുകൾ</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>രണ്ടാം കളിക്കാരന്റെ സമയം</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>രണ്ടാം കളിക്കാരന്റെയോ കമ്പ്യൂട്ടറിന്റെയോ പാമ്പ് വെച്ച ചുവടുകൾ</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  സൂചിക  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>ഭക്ഷണം</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>ചക്രവ്യൂഹം</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>വിഷം</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>കളിക്കാരൻ 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>കമ്പ്യൂട്ടർ പാമ്പ്</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>ഒന്നാം പാമ്പ്</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>മുയൽ: ഭക്ഷണം</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>തലയോട്ടി: വിഷം</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>ഒലിവ്: രണ്ടാം കളിക്കാരന്റെയോ കമ്പ്യൂട്ടറിന്റെയോ പാമ്പ്</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>കടും നീല: ചക്രവ്യൂഹം</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>പച്ച: ഒന്നാം കളിക്കാരന്റെ പാമ്പ്</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>നിയന്ത്രണ കീകൾ</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>ആരോ കീകൾ ഒന്നാം പാമ്പിനെയും കീപാഡിലെ 8, 6, 2, 4 കീകൾ രണ്ടാമത്തേതിനെയും നിയന്ത്രിക്കുന്നു</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>സഹായം(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>നിർദേശങ്ങൾ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quillbar-നെക്കുറിച്ച്(&amp;A)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>തുടരുക</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>ഒരേ കമ്പ്യൂട്ടറിൽ ഒന്നോ രണ്ടോ പേർക്ക് കളിക്കാവുന്ന പാമ്പ് കളി</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>അതിരുകളില്ലാത്ത കളിക്കളത്തിൽ പാമ്പിനെ നയിക്കുക: തിന്നുന്ന ഓരോ മുയലിനും അത് വളരും, ഓരോ തലയോട്ടിക്കും ചുരുങ്ങും, ഭിത്തിയിലോ സ്വന്തം ശരീരത്തിലോ മറ്റേ പാമ്പിലോ ഇടിച്ചാൽ പുറത്താകും.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>ആരോ കീകൾ കൊണ്ട് ഒറ്റയ്ക്ക് കളിക്കുക, അല്ലെങ്കിൽ ന്യൂമെറിക് കീപാഡ് ഉപയോഗിക്കുന്ന കൂട്ടുകാരനൊപ്പം</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>ശക്തനോ ദുർബലനോ ആയ കമ്പ്യൂട്ടർ പാമ്പിനെതിരെ കളിക്കുക</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>അഞ്ച് ചക്രവ്യൂഹങ്ങളും പത്ത് നിലകളും</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>രണ്ടു പാമ്പുകളുടെയും നീളം, സ്കോർ, ചുവടുകളുടെ എണ്ണം, ഒപ്പം ഈ സെഷനിലെ ഉയർന്ന സ്കോർ</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>വായിക്കുന്നതിനിടെ ഫയൽ അവസാനിച്ചു</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>ബിറ്റ്മാപ്പ് സിഗ്നേച്ചർ ഇല്ല</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>ഹെഡർ വലിപ്പം 12, 40, 108, 124 ബൈറ്റുകളിൽ ഒന്നല്ല</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ഫയൽ അതിന്റെ ഹെഡറിനുള്ളിൽ അവസാനിക്കുന്നു</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>പ്ലെയിൻ എണ്ണം 1 അല്ല</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>ബിറ്റ് എണ്ണം 1, 4, 8, 16, 24, 32 ഇവയിൽ ഒന്നല്ല</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>ഈ ബിറ്റ് എണ്ണത്തിന് അറിയാത്ത കംപ്രഷൻ</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>വീതിയോ ഉയരമോ 1 മുതൽ 4096 പിക്സൽ വരെയുള്ള പരിധിക്ക് പുറത്ത്</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>മുകളിൽ നിന്ന് താഴേക്ക് സംഭരിച്ച RLE ചിത്രം</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 പിക്സലിൽ കൂടുതലുള്ള RLE ചിത്രം</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>ബിറ്റ് എണ്ണം അനുവദിക്കുന്നതിലും കൂടുതൽ നിറങ്ങൾ</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>ഹെഡറുകൾക്കോ കളർ ടേബിളിനോ ഉള്ളിൽ തുടങ്ങുന്ന പിക്സലുകൾ</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>ഫയലിന്റെ അവസാനത്തിനു ശേഷം തുടങ്ങുന്ന പിക്സലുകൾ</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>വായനാ പരിധിക്കു ശേഷം തുടങ്ങുന്ന RLE സ്ട്രീം</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>അവസാന വരിക്ക് മുമ്പേ ഫയൽ അവസാനിക്കുന്നു</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>ഫയൽ അതിന്റെ കളർ ടേബിളിനുള്ളിൽ അവസാനിക്കുന്നു</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>വരിയുടെ അവസാനം കടന്നുപോകുന്ന RLE റൺ</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>ചിത്രത്തിന്റെ മുകൾഭാഗം കടന്നുപോകുന്ന RLE വരി</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>ജമ്പിനിടയിൽ മുറിഞ്ഞ RLE സ്ട്രീം</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>ചിത്രത്തിന് പുറത്തേക്കുള്ള RLE ജമ്പ്</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>റണ്ണിനിടയിൽ മുറിഞ്ഞ RLE സ്ട്രീം</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>അവസാന അടയാളമില്ലാത്ത RLE സ്ട്രീം</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt-യുടെ ഡീകോഡറിന് ഇത് വായിക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt-യുടെ ഡീകോഡർ മറ്റൊരു വലിപ്പം വായിച്ചു</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>കളിക്ക് കാണിക്കാവുന്ന ബിറ്റ്മാപ്പ് അല്ല: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>വായിക്കാനാവില്ല: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>വായിച്ചില്ല: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>തുറക്കാനാവില്ല: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 എന്ന ഫയൽ തുറക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ബിറ്റ്മാപ്പ് ചിത്രം സാധുവല്ല</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>ഉപയോഗം: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[ഓപ്ഷനുകൾ]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>ഓപ്ഷനുകൾ:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>അറിയാത്ത ഓപ്ഷൻ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>അറിയാത്ത ഓപ്ഷനുകൾ: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;-നു ശേഷം മൂല്യം ഇല്ല.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;-നു ശേഷം പ്രതീക്ഷിക്കാത്ത മൂല്യം.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>പിശകില്ല</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>വലിപ്പം അറിയാത്ത സാധാരണ ഫയൽ</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>ഫോൾഡർ, സാധാരണ ഫയൽ അല്ല</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, സാധാരണ ഫയൽ അല്ല</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>ക്യാരക്ടർ ഡിവൈസ്, സാധാരണ ഫയൽ അല്ല</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ബ്ലോക്ക് ഡിവൈസ്, സാധാരണ ഫയൽ അല്ല</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>സോക്കറ്റ്, സാധാരണ ഫയൽ അല്ല</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>സാധാരണ ഫയൽ അല്ല</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 ബൈറ്റിൽ കുറഞ്ഞ “fmt ” ചങ്ക്</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM അല്ല (ഫോർമാറ്റ് കോഡ് 1 അല്ല)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ഒരു സാമ്പിളിന് 16 ബിറ്റ് അല്ല</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ചാനലുകൾ 1-ഓ 2-ഓ അല്ല</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>സെക്കൻഡിൽ 8000 മുതൽ 192000 ഫ്രെയിം വരെയുള്ള പരിധിക്ക് പുറത്തുള്ള നിരക്ക്</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>ബ്ലോക്ക് വലിപ്പം ഒരു ഫ്രെയിം അല്ല</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE ഹെഡർ ഇല്ല</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>ഫയലിന്റെ അവസാനം കടന്നുപോകുന്ന “fmt ” ചങ്ക്</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>“fmt ” ചങ്കിനു മുമ്പുള്ള “data” ചങ്ക്</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>ഫയലിന്റെ അവസാനം കടന്നുപോകുന്ന “data” ചങ്ക്</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>“data” ചങ്കിൽ ഒരു പൂർണ ഫ്രെയിം പോലുമില്ല</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 സെക്കൻഡിൽ കൂടുതൽ ദൈർഘ്യം</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>ഫയലിന്റെ അവസാനം കടന്നുപോകുന്ന ചങ്ക്</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>ഫയലിന്റെ അവസാനം കടന്നുപോകുന്ന ചങ്കിന്റെ പാഡ് ബൈറ്റ്</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>“data” ചങ്ക് ഇല്ല</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>തുറക്കാനാവില്ല: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>പ്ലേ ചെയ്യില്ല: %1 ബൈറ്റിൽ കൂടുതൽ</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>വായിക്കാനാവില്ല: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>കളിക്ക് പ്ലേ ചെയ്യാവുന്ന ശബ്ദമല്ല: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ശബ്ദമില്ല (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: സൗണ്ട് സെർവർ പ്രതികരിക്കുന്നില്ല; അതില്ലാതെ അവസാനിപ്പിക്കുന്നു</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0-ൽ ആവശ്യമായ ഒരു ഫംഗ്ഷൻ ഇല്ല</translation>
    </message>
</context>
</TS>
