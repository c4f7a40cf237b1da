<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Perihal Quillbar</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Gambar ular</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versi 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Direka oleh:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, bergerak ke atas</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, bergerak ke kanan</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, bergerak ke bawah</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, bergerak ke kiri</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>%1 dan %2 di atas papan.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n ekor arnab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n tengkorak</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Tiada ular pertama; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Kepala ular pertama di lajur %1, baris %2</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, panjang %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, permainan ular untuk satu atau dua pemain.
Ular pertama dikawal dengan kekunci anak panah, ular kedua dengan pad kekunci angka.
Permainan ini membaca Rabbit.bmp, Poison.bmp, eat.wav dan ouch.wav dari folder kerjanya.
Pilihan Qt sendiri (-platform, -style, -display dan lain-lain) juga diterima.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Memaparkan bantuan ini lalu keluar.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Memaparkan versi lalu keluar.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>nilai</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumen tidak dijangka “%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: tiada pengawal permainan (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>satu fungsi tiada dalam %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Permainan Ular</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Pandu seekor ular ke arah arnab, sendirian, bersama rakan atau menentang komputer</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>ular;snake;arked;dua pemain;labirin;pagar sesat;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Skor Tertinggi Baharu</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofi</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Tahniah, Skor Tertinggi Baharu</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Skor tertinggi baharu</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Tahniah!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Skor Tertinggi Baharu</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Arahan Quillbar</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Umum  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Panjangkan ular dengan</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>memandunya ke makanan. Guna</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kekunci “atas”, “bawah”, “kanan”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dan “kiri” untuk menukar arah. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Elakkan racun, labirin, ekor ular</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>anda sendiri dan ekor ular pemain</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>yang satu lagi.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirin  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Terdapat 5 labirin berbeza </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>untuk dipilih. Labirin akan dipaparkan</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dengan warna biru pada skrin.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jika anda melanggar labirin</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>di mana-mana bahagian, anda kalah.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Skor setiap pemain dikira</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>berdasarkan aras permainan dan</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panjang ular. Semakin tinggi aras,</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>semakin tinggi skor yang diterima </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>pemain bagi setiap makanan yang </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dimakan ular.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Jika skor pemain melebihi skor </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tertinggi yang lama, skor tertinggi  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>baharu akan dipaparkan di ruang</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“Skor Tertinggi”.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  Kawalan Pemain 2</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pemain 2 menggunakan tetikus</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dan butang dalam panelnya sendiri</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>untuk memandu ular. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pad kekunci angka juga boleh </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>digunakan jika ada: “2” ke bawah, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4” ke kiri, “6” ke kanan dan “8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ke atas.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Pemain Komputer  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Anda boleh melawan pemain</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>komputer yang lemah atau kuat.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Pilihan ini boleh dibuat dalam</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panel “Mula”.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Pilihan  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Aras permainan boleh dipilih </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dengan mengalihkan penggelongsor </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>dalam panel “Pilihan”.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Semakin tinggi aras permainan,</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>semakin banyak racun dan semakin </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sedikit makanan.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar oleh Venmaro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Papan permainan</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>Pemain 1: “Permainan Tamat!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>Pemain 2: “Permainan Tamat!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Komputer: “Permainan Tamat!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Pilihan  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Pilih Aras (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirin  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Peti</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Terowong</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Sekatan</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Berliku</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Lingkaran</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Aras permainan</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>Dari 1 hingga 10: aras yang lebih tinggi meletakkan lebih banyak racun dan kurang makanan, dan memberi skor lebih tinggi bagi setiap segmen</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Nombor aras</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Mula  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Mulakan permainan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Menjeda permainan, atau menyambungnya semula</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Memajukan permainan satu langkah</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Langkah</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 Pemain</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Pemain</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Komputer Kuat</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Komputer Lemah</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  Statistik  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Pjg.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skor:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>Ular Pemain 1</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>Ular Pemain 2</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>Skor Tertinggi:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Masa:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>/Ular Komputer</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  Kawalan Pemain 2  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>Pemain 2 ke atas</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>Pemain 2 ke bawah</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>Pemain 2 ke kanan</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>Pemain 2 ke kiri</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>Panjang pemain pertama</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Skor pemain pertama</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>Panjang pemain kedua</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>Ular pemain kedua atau komputer</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Skor pemain kedua</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>Pemain kedua atau komputer</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Skor tertinggi</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Skor terbaik sejak Quillbar dibuka</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>Masa pemain pertama</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Bilangan langkah ular pertama</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>Masa pemain kedua</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>Bilangan langkah ular pemain kedua atau komputer</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Petunjuk  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Makanan</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirin</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Racun</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>Ular Pemain 2/</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>Ular Pemain 1</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Arnab: makanan</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Tengkorak: racun</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Hijau zaitun: ular pemain kedua atau komputer</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Biru laut: labirin</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Hijau: ular pemain pertama</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Kekunci kawalan</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Kekunci anak panah memandu ular pertama, kekunci 8, 6, 2 dan 4 pad kekunci angka memandu ular kedua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Arahan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Perihal</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sambung</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Permainan ular untuk satu atau dua pemain di satu komputer</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Pandu seekor ular merentasi papan tanpa tepi: ia memanjang bagi setiap arnab yang dimakannya, memendek bagi setiap tengkorak, dan tersingkir apabila melanggar dinding, badannya sendiri atau ular yang satu lagi.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Bermain sendirian dengan kekunci anak panah, atau bersama rakan yang menggunakan pad kekunci angka</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Bermain menentang ular komputer yang kuat atau lemah</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Lima labirin dan sepuluh aras</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>Panjang, skor dan bilangan langkah bagi kedua-dua ular, serta skor terbaik sesi ini</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>fail berakhir semasa dibaca</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>tiada tandatangan bitmap</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>saiz pengepala selain 12, 40, 108 atau 124 bait</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>fail berakhir di dalam pengepalanya</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>bilangan satah selain 1</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>bilangan bit selain 1, 4, 8, 16, 24 atau 32</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>mampatan yang tidak dikenali bagi bilangan bitnya</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>lebar atau tinggi di luar julat 1 hingga 4096 piksel</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>gambar RLE yang disimpan dari atas ke bawah</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>gambar RLE melebihi 1024 x 1024 piksel</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>lebih banyak warna daripada yang dibenarkan oleh bilangan bitnya</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>piksel yang bermula di dalam pengepala atau jadual warna</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>piksel yang bermula selepas hujung fail</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>strim RLE yang bermula selepas had bacaan</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>fail berakhir sebelum baris terakhirnya</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>fail berakhir di dalam jadual warnanya</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>larian RLE melepasi hujung barisnya</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>baris RLE melepasi bahagian atas gambar</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>strim RLE terputus di tengah lompatan</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>lompatan RLE keluar dari gambar</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>strim RLE terputus di tengah larian</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>strim RLE tanpa penanda akhirnya</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>penyahkod Qt tidak membacanya</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>penyahkod Qt membaca saiz yang lain</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>bukan bitmap yang dipaparkan oleh permainan: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>tidak dibaca: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>tidak dapat dibuka: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Tidak dapat membuka fail %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Imej bitmap tidak sah</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Penggunaan: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[pilihan]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Pilihan:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Pilihan tidak diketahui “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Pilihan tidak diketahui: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Tiada nilai selepas “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nilai tidak dijangka selepas “%1”.</translation>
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
        <translation>tiada ralat</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>fail biasa yang saiznya tidak diketahui</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>folder, bukan fail biasa</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, bukan fail biasa</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>peranti aksara, bukan fail biasa</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>peranti blok, bukan fail biasa</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, bukan fail biasa</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>bukan fail biasa</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>cebisan “fmt ” lebih pendek daripada 16 bait</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>bukan PCM (kod format selain 1)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>bukan 16 bit setiap sampel</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>bukan 1 atau 2 saluran</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>kadar di luar julat 8000 hingga 192000 bingkai sesaat</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>saiz blok selain satu bingkai</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>tiada pengepala RIFF/WAVE</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>cebisan “fmt ” melepasi hujung fail</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>cebisan “data” sebelum cebisan “fmt ”</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>cebisan “data” melepasi hujung fail</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>tiada bingkai lengkap dalam cebisan “data”</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>lebih panjang daripada 10 saat</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>cebisan melepasi hujung fail</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>bait pelapik cebisan melepasi hujung fail</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>tiada cebisan “data”</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>tidak dapat dibuka: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>tidak dimainkan: lebih besar daripada %1 bait</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>bukan bunyi yang dimainkan oleh permainan: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: tiada bunyi (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: pelayan bunyi tidak menjawab; keluar tanpa menunggunya</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>satu fungsi tiada dalam libpulse.so.0</translation>
    </message>
</context>
</TS>
