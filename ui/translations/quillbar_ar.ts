<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>حول Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>صورة أفعى</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>الإصدار 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>من تصميم:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>، متجهةً إلى الأعلى</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>، متجهةً إلى اليمين</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>، متجهةً إلى الأسفل</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>، متجهةً إلى اليسار</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>على اللوحة %1 و%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n أرنب</numerusform>
            <numerusform>%n أرنب</numerusform>
            <numerusform>%n أرنبان</numerusform>
            <numerusform>%n أرانب</numerusform>
            <numerusform>%n أرنبًا</numerusform>
            <numerusform>%n أرنب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n جمجمة</numerusform>
            <numerusform>%n جمجمة</numerusform>
            <numerusform>%n جمجمتان</numerusform>
            <numerusform>%n جماجم</numerusform>
            <numerusform>%n جمجمةً</numerusform>
            <numerusform>%n جمجمة</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>لا توجد أفعى أولى؛ </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>رأس الأفعى الأولى في العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>، طولها %1؛ </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar، لعبة أفعى للاعب واحد أو للاعبَين.
تُوجَّه الأفعى الأولى بمفاتيح الأسهم، والثانية بلوحة المفاتيح الرقمية.
تقرأ اللعبة الملفات Rabbit.bmp وPoison.bmp وeat.wav وouch.wav من مجلد عملها.
وتُقبل أيضًا خيارات Qt نفسها (-platform و-style و-display وغيرها).</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>قيمة</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: لا توجد أذرع تحكم للألعاب (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>تنقص دالةٌ في %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>لعبة أفعى</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>وجّه أفعى نحو الأرانب، وحدك أو مع صديق أو ضد الحاسوب</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>أفعى;ثعبان;snake;آركيد;لاعبان;متاهة;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>رقم قياسي جديد</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>كأس</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>تهانينا، رقم قياسي جديد</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>رقم قياسي جديد</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>رقم قياسي جديد</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>تعليمات Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  عام  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>اجعل الأفعى تطول بتوجيهها</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>نحو الطعام. استخدم مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«أعلى» و«أسفل» و«يمين» و«يسار»</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>لتغيير الاتجاه. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>تجنّب الاصطدام بالسموم والمتاهات</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>وبذيل أفعاك وبذيل أفعى</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>اللاعب الآخر.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  المتاهات  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  أمامك 5 متاهات مختلفة </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>تختار منها. تظهر المتاهات على</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>الشاشة باللون الأزرق.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>إذا اصطدمت بأي جزء من المتاهة</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>فستخسر اللعبة.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  الإحصاءات  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>تُحسب نقاط كل لاعب بحسب</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>مستوى اللعبة وطول الأفعى. وكلما</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ارتفع المستوى زادت النقاط التي</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ينالها اللاعب عن كل لقمة </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>من الطعام تأكلها </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>أفعاه.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>إذا تجاوزت نقاط اللاعب </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>أعلى نتيجة سابقة، يظهر  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>الرقم القياسي الجديد في خانة</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«أعلى نتيجة».</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  تحكم اللاعب 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يستخدم اللاعب 2 الفأرة</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>والأزرار المخصصة له في لوحته</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>لتوجيه أفعاه. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ويمكنه أيضًا استخدام لوحة </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>المفاتيح الرقمية إن وُجدت: «2» </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>للأسفل و«4» لليسار و«6» لليمين </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>و«8» للأعلى.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  لاعب الحاسوب  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يمكنك أن تلعب ضد لاعب حاسوب</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ضعيف أو لاعب حاسوب قوي. ويمكنك</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>اختيار ذلك في لوحة</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«البدء».</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  الخيارات  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>يمكنك اختيار مستوى اللعبة </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>بتحريك المؤشر المنزلق في لوحة </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>«الخيارات».</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>كلما ارتفع مستوى اللعبة زاد</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>عدد السموم وقلّت كمية </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>الطعام.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar من Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>لوحة اللعب</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>اللاعب 1: «انتهت اللعبة!»</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>اللاعب 2: «انتهت اللعبة!»</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>الحاسوب: «انتهت اللعبة!»</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  الخيارات  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>حدد شدة اللعب (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  المتاهات  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>بلا متاهة</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>نفق</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>حاجز</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>ملتوية</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>حلزونية</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>مستوى اللعبة</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>من 1 إلى 10: المستوى الأعلى يضع سمًّا أكثر وطعامًا أقل، ويمنح نقاطًا أكثر عن كل قطعة من الأفعى</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>رقم المستوى</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  البدء  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>ابدأ اللعبة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>يوقف اللعبة مؤقتًا أو يستأنفها</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>يقدّم اللعبة خطوة واحدة</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>لاعب واحد</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>لاعبان</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>ضد حاسوب قوي</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>ضد حاسوب ضعيف</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  الإحصاءات  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>النقاط:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>أفعى اللاعب 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>أفعى اللاعب 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>أعلى نتيجة:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>أو الحاسوب</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  تحكم اللاعب 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>اللاعب 2 إلى الأعلى</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>اللاعب 2 إلى الأسفل</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>اللاعب 2 إلى اليمين</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>اللاعب 2 إلى اليسار</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>طول أفعى اللاعب الأول</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>نقاط اللاعب الأول</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>طول أفعى اللاعب الثاني</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>أفعى اللاعب الثاني أو الحاسوب</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>نقاط اللاعب الثاني</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>اللاعب الثاني أو الحاسوب</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>أعلى نتيجة</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>أفضل نتيجة منذ تشغيل اللعبة</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>وقت اللاعب الأول</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>عدد الخطوات التي قطعتها الأفعى الأولى</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>وقت اللاعب الثاني</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>عدد الخطوات التي قطعتها أفعى اللاعب الثاني أو الحاسوب</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  مفتاح الرموز  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>طعام</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>متاهة</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>أفعى اللاعب 2</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>أو الحاسوب</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>أفعى اللاعب 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>أرنب: طعام</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>جمجمة وعظمتان: سم</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>زيتوني: أفعى اللاعب الثاني أو الحاسوب</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>كحلي: متاهة</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>أخضر: أفعى اللاعب الأول</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>مفاتيح التوجيه</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>مفاتيح الأسهم توجّه الأفعى الأولى، والمفاتيح 8 و6 و2 و4 في لوحة الأرقام توجّه الثانية</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>لعبة أفعى للاعب واحد أو للاعبَين على حاسوب واحد</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>وجّه أفعى عبر لوحة بلا حواف: تطول مع كل أرنب تأكله، وتقصر مع كل جمجمة، وتخرج من اللعبة إذا اصطدمت بجدار أو بجسمها أو بالأفعى الأخرى.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>العب وحدك بمفاتيح الأسهم، أو مع صديق يستخدم لوحة المفاتيح الرقمية</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>العب ضد أفعى يقودها حاسوب قوي أو ضعيف</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>خمس متاهات وعشرة مستويات</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>الطول والنقاط وعدد الخطوات لكلتا الأفعيين، وأعلى نتيجة في الجلسة</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>انتهى الملف أثناء قراءته</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>لا يوجد توقيع صورة نقطية</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>حجم ترويسة غير 12 أو 40 أو 108 أو 124 بايت</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ينتهي الملف داخل ترويسته</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>عدد مستويات غير 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>عدد بتات غير 1 أو 4 أو 8 أو 16 أو 24 أو 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>ضغط غير معروف لعدد بتاتها</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>عرض أو ارتفاع خارج المدى من 1 إلى 4096 بكسل</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>صورة بترميز طول التتابع مخزنة من الأعلى إلى الأسفل</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>صورة بترميز طول التتابع أكبر من 1024 × 1024 بكسل</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>ألوان أكثر مما يسمح به عدد بتاتها</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>بكسلات تبدأ داخل الترويسات أو جدول الألوان</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>بكسلات تبدأ بعد نهاية الملف</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>تدفق بترميز طول التتابع يبدأ بعد حد القراءة</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>ينتهي الملف قبل صفه الأخير</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>ينتهي الملف داخل جدول ألوانه</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>تتابع بترميز طول التتابع يتجاوز نهاية صفه</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>صف بترميز طول التتابع يتجاوز أعلى الصورة</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>تدفق بترميز طول التتابع مقطوع في منتصف قفزة</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>قفزة بترميز طول التتابع إلى خارج الصورة</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>تدفق بترميز طول التتابع مقطوع في منتصف تتابع</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>تدفق بترميز طول التتابع بلا علامة نهايته</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>لم يقرأها مفكك ترميز Qt</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>قرأ مفكك ترميز Qt حجمًا آخر</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>ليست صورة نقطية تعرضها اللعبة: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>تتعذر القراءة: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>لم تُقرأ: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>يتعذر الفتح: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>يتعذر فتح الملف %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>الصورة النقطية غير صالحة</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>قيمة مفقودة بعد «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>لا خطأ</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>ملف عادي حجمه غير معروف</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>مجلد، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>جهاز محارف، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>جهاز كتل، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>مقبس، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>مقطع «fmt » أقصر من 16 بايت</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>ليس PCM (رمز تنسيق غير 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>ليس 16 بت لكل عينة</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>ليس قناة واحدة أو قناتين</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>معدل خارج المدى من 8000 إلى 192000 إطار في الثانية</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>حجم كتلة غير إطار واحد</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>لا توجد ترويسة RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>مقطع «fmt » بعد نهاية الملف</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>مقطع «data» قبل مقطع «fmt »</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>مقطع «data» بعد نهاية الملف</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>لا يوجد إطار كامل في مقطع «data»</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>أطول من 10 ثوانٍ</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>مقطع بعد نهاية الملف</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>بايت حشو لمقطع بعد نهاية الملف</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>لا يوجد مقطع «data»</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>يتعذر الفتح: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>لم يُشغَّل: أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>تتعذر القراءة: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>ليس صوتًا تشغّله اللعبة: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: لا صوت (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: خادم الصوت لا يستجيب؛ يجري الإنهاء من دونه</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>تنقص دالةٌ في libpulse.so.0</translation>
    </message>
</context>
</TS>
