<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quillbar</source>
        <translation>Quillbar Hakkında</translation>
    </message>
    <message>
        <source>Snake picture</source>
        <translation>Yılan resmi</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Sürüm 1.0</translation>
    </message>
    <message>
        <source>Designed By:</source>
        <translation>Tasarlayan:</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>, moving up</source>
        <translation>, yukarı ilerliyor</translation>
    </message>
    <message>
        <source>, moving right</source>
        <translation>, sağa ilerliyor</translation>
    </message>
    <message>
        <source>, moving down</source>
        <translation>, aşağı ilerliyor</translation>
    </message>
    <message>
        <source>, moving left</source>
        <translation>, sola ilerliyor</translation>
    </message>
    <message>
        <source>%1 and %2 on the board.</source>
        <translation>tahtada %1 ve %2 var.</translation>
    </message>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n tavşan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n kuru kafa</numerusform>
        </translation>
    </message>
    <message>
        <source>No first snake; </source>
        <translation>Birinci yılan yok; </translation>
    </message>
    <message>
        <source>First snake&apos;s head at column %1, row %2</source>
        <translation>Birinci yılanın başı %1. sütunda, %2. satırda</translation>
    </message>
    <message>
        <source>, length %1; </source>
        <translation>, uzunluğu %1; </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbar, a snake game for one or two players.
The first snake steers with the arrow keys, the second with the numeric keypad.
The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.
Qt&apos;s own options (-platform, -style, -display and the others) are accepted too.</source>
        <translation>Quillbar, bir ya da iki oyunculu bir yılan oyunu.
Birinci yılan ok tuşlarıyla, ikincisi sayısal tuş takımıyla yönlendirilir.
Oyun Rabbit.bmp, Poison.bmp, eat.wav ve ouch.wav dosyalarını çalışma klasöründen okur.
Qt’nin kendi seçenekleri (-platform, -style, -display ve diğerleri) de kabul edilir.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>değer</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen bağımsız değişken: “%1”.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>Quillbar: no game controllers (%1)</source>
        <translation>Quillbar: oyun denetleyicisi yok (%1)</translation>
    </message>
    <message>
        <source>%1 lacks a function</source>
        <translation>%1 içinde bir işlev eksik</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Snake Game</source>
        <extracomment>The kind of program, as a menu shows it under the name (GenericName of the desktop entry)</extracomment>
        <translation>Yılan Oyunu</translation>
    </message>
    <message>
        <source>Steer a snake to the rabbits, alone, with a friend or against the computer</source>
        <translation>Yılanı tavşanlara yönlendirin: tek başınıza, bir arkadaşınızla ya da bilgisayara karşı</translation>
    </message>
    <message>
        <source>snake;arcade;two players;maze;</source>
        <translation>yılan;snake;arcade;atari;iki oyuncu;labirent;</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>New High Score</source>
        <translation>Yeni Rekor</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Kupa</translation>
    </message>
    <message>
        <source>Congratulations, New High Score</source>
        <translation>Tebrikler, Yeni Rekor</translation>
    </message>
    <message>
        <source>New high score</source>
        <translation>Yeni rekor</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>the banner&apos;s first line</comment>
        <translation>Tebrikler!</translation>
    </message>
    <message>
        <source>New High Score</source>
        <comment>the banner&apos;s second line</comment>
        <translation>Yeni Rekor</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions for Quillbar</source>
        <translation>Quillbar: Nasıl Oynanır</translation>
    </message>
    <message>
        <source>  General  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Genel  </translation>
    </message>
    <message>
        <source>Make the snakegrow longer by</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Yılanı yeme yönlendirerek</translation>
    </message>
    <message>
        <source>directing it to the food. Use keyboard</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>uzatın. Yön değiştirmek için klavyenin</translation>
    </message>
    <message>
        <source>keys &quot;up&quot;, &quot;down&quot;, &quot;right&quot;, and &quot;letft&quot;</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“yukarı”, “aşağı”, “sağ” ve “sol”</translation>
    </message>
    <message>
        <source>to change directions. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>tuşlarını kullanın. </translation>
    </message>
    <message>
        <source>Avoid hitting the poisons, mazes,</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Zehirlere, labirentlere, kendi</translation>
    </message>
    <message>
        <source>the tail of your own snake and the  tail</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kuyruğunuza ve öbür oyuncunun</translation>
    </message>
    <message>
        <source>of the other player&apos;s snake.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>yılanının kuyruğuna çarpmayın.</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Labirentler  </translation>
    </message>
    <message>
        <source>  You have 5 different choices of </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>  Seçebileceğiniz 5 farklı </translation>
    </message>
    <message>
        <source>mazes to choose from. The mazes will</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>labirent vardır. Labirentler ekranda</translation>
    </message>
    <message>
        <source>be shown in color blue on the screen.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>mavi renkte gösterilir.</translation>
    </message>
    <message>
        <source>If you hit any region of the maze</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Labirentin herhangi bir yerine</translation>
    </message>
    <message>
        <source>you will lose the game.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>çarparsanız oyunu kaybedersiniz.</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  İstatistikler  </translation>
    </message>
    <message>
        <source>Each player&apos;s score is calculated</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Her oyuncunun puanı, oyunun</translation>
    </message>
    <message>
        <source>based on the level of the game and the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>düzeyine ve yılanın uzunluğuna göre</translation>
    </message>
    <message>
        <source>length of the snake. The higher the</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>hesaplanır. Oyunun düzeyi ne kadar</translation>
    </message>
    <message>
        <source>game, the higher the score the player </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>yüksekse, yılanın yediği her yem için </translation>
    </message>
    <message>
        <source>will receive for each food the snake </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>oyuncunun aldığı puan da o kadar </translation>
    </message>
    <message>
        <source>eats.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>yüksek olur.</translation>
    </message>
    <message>
        <source>If the score the player receive&apos;s is </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Oyuncunun aldığı puan eski </translation>
    </message>
    <message>
        <source>higher than the old highest score, then  </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>rekoru geçerse, yeni rekor  </translation>
    </message>
    <message>
        <source>the new high score will be displayed in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“En Yüksek Puan” alanında</translation>
    </message>
    <message>
        <source>&quot;Highest Score&quot; region.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>gösterilir.</translation>
    </message>
    <message>
        <source>  Player 2 Controls</source>
        <extracomment>A group box caption</extracomment>
        <translation>  2. Oyuncu Denetimleri</translation>
    </message>
    <message>
        <source>Player 2 should use the mouse</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>2. oyuncu, yılanını yönlendirmek</translation>
    </message>
    <message>
        <source>and the buttons allocated in the panel</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>için fareyi ve kendi panelindeki</translation>
    </message>
    <message>
        <source>to guide the snake. </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>düğmeleri kullanmalıdır. </translation>
    </message>
    <message>
        <source>The user can also use numeric </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Varsa sayısal tuş takımı da </translation>
    </message>
    <message>
        <source>keypad if available. Use keys &quot;2&quot; for </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>kullanılabilir: “2” tuşu aşağı, </translation>
    </message>
    <message>
        <source>down, &quot;4&quot; for left, &quot;6&quot; for right and &quot;8&quot; </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>“4” sola, “6” sağa ve “8” </translation>
    </message>
    <message>
        <source>for up.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>yukarı yönlendirir.</translation>
    </message>
    <message>
        <source>  Computer Player  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Bilgisayar Rakip  </translation>
    </message>
    <message>
        <source>You could play against a weak</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Zayıf ya da güçlü bir bilgisayar</translation>
    </message>
    <message>
        <source>computer player or a strong computer</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>oyuncuya karşı da oynayabilirsiniz.</translation>
    </message>
    <message>
        <source>player. You can choose this option in</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Bu seçimi “Başlat” panelinden</translation>
    </message>
    <message>
        <source>the &quot;Start&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>yapabilirsiniz.</translation>
    </message>
    <message>
        <source>  Options  </source>
        <extracomment>A group box caption</extracomment>
        <translation>  Seçenekler  </translation>
    </message>
    <message>
        <source>You can chose the level of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Oyunun düzeyini “Seçenekler” </translation>
    </message>
    <message>
        <source>game by changing the position of the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>panelindeki kaydırıcının konumunu </translation>
    </message>
    <message>
        <source>trackbar in the &quot;Options&quot; panel.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>değiştirerek seçebilirsiniz.</translation>
    </message>
    <message>
        <source>The higher the game level, higher</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>Oyun düzeyi yükseldikçe zehirlerin</translation>
    </message>
    <message>
        <source>the number of poisons and lower the </source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>sayısı artar, yemlerin sayısı </translation>
    </message>
    <message>
        <source>number of food.</source>
        <extracomment>One line of a paragraph: the paragraph goes on in the next line, and each line must fit the window</extracomment>
        <translation>ise azalır.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillbar By Venmaro</source>
        <translation>Quillbar – Venmaro yapımı</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>Player 1 : &quot;Game Over!&quot;</source>
        <translation>1. Oyuncu: “Oyun Bitti!”</translation>
    </message>
    <message>
        <source>Player 2 : &quot;Game Over!&quot;</source>
        <translation>2. Oyuncu: “Oyun Bitti!”</translation>
    </message>
    <message>
        <source>Computer : &quot;Game Over!&quot;</source>
        <translation>Bilgisayar: “Oyun Bitti!”</translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Seçenekler  </translation>
    </message>
    <message>
        <source>Select Game Level(1-10):</source>
        <translation>Düzey seçin (1-10):</translation>
    </message>
    <message>
        <source>  Mazes  </source>
        <translation>  Labirentler  </translation>
    </message>
    <message>
        <source>No Maze</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kutu</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tünel</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Barikat</translation>
    </message>
    <message>
        <source>Twisted</source>
        <translation>Dolambaç</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Sarmal</translation>
    </message>
    <message>
        <source>Game level</source>
        <translation>Oyun düzeyi</translation>
    </message>
    <message>
        <source>From 1 to 10: a higher level places more poison and less food, and scores more for each segment</source>
        <translation>1 ile 10 arası: yüksek düzeyde daha çok zehir, daha az yem olur ve her parça için daha çok puan alınır</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Düzey numarası</translation>
    </message>
    <message>
        <source>  Start  </source>
        <translation>  Başlat  </translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Oyunu başlat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Pauses the game, or resumes it</source>
        <translation>Oyunu duraklatır ya da sürdürür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Moves the game on by one step</source>
        <translation>Oyunu bir adım ilerletir</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>1 Player</source>
        <translation>1 Oyuncu</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Oyuncu</translation>
    </message>
    <message>
        <source>vs. Strong Computer</source>
        <translation>Güçlü Bilgisayar</translation>
    </message>
    <message>
        <source>vs. Weak Computer</source>
        <translation>Zayıf Bilgisayar</translation>
    </message>
    <message>
        <source>  Statistics  </source>
        <translation>  İstatistikler  </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Boy:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>1st Player&apos;s Snake</source>
        <translation>1. Oyuncunun Yılanı</translation>
    </message>
    <message>
        <source>2nd Player&apos;s Snake</source>
        <translation>2. Oyuncunun/</translation>
    </message>
    <message>
        <source>Highest Score:</source>
        <translation>En Yüksek Puan:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>/Computer&apos;s Snake</source>
        <translation>Bilgisayarın Yılanı</translation>
    </message>
    <message>
        <source>  Player 2 Controls  </source>
        <translation>  2. Oyuncu Denetimleri  </translation>
    </message>
    <message>
        <source>Player 2 up</source>
        <translation>2. oyuncu: yukarı</translation>
    </message>
    <message>
        <source>Player 2 down</source>
        <translation>2. oyuncu: aşağı</translation>
    </message>
    <message>
        <source>Player 2 right</source>
        <translation>2. oyuncu: sağa</translation>
    </message>
    <message>
        <source>Player 2 left</source>
        <translation>2. oyuncu: sola</translation>
    </message>
    <message>
        <source>First player&apos;s length</source>
        <translation>1. oyuncunun uzunluğu</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>1. oyuncunun puanı</translation>
    </message>
    <message>
        <source>Second player&apos;s length</source>
        <translation>2. oyuncunun uzunluğu</translation>
    </message>
    <message>
        <source>The second player&apos;s or the computer&apos;s snake</source>
        <translation>2. oyuncunun ya da bilgisayarın yılanı</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>2. oyuncunun puanı</translation>
    </message>
    <message>
        <source>The second player or the computer</source>
        <translation>2. oyuncu ya da bilgisayar</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>En yüksek puan</translation>
    </message>
    <message>
        <source>The best score since the game was started</source>
        <translation>Oyun açıldığından beri alınan en yüksek puan</translation>
    </message>
    <message>
        <source>First player&apos;s time</source>
        <translation>1. oyuncunun süresi</translation>
    </message>
    <message>
        <source>Steps the first snake has made</source>
        <translation>Birinci yılanın attığı adımlar</translation>
    </message>
    <message>
        <source>Second player&apos;s time</source>
        <translation>2. oyuncunun süresi</translation>
    </message>
    <message>
        <source>Steps the second player&apos;s or the computer&apos;s snake has made</source>
        <translation>2. oyuncunun ya da bilgisayarın yılanının attığı adımlar</translation>
    </message>
    <message>
        <source>  Legend  </source>
        <translation>  Simgeler  </translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Yem</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirent</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Zehir</translation>
    </message>
    <message>
        <source>2nd Player/Computer</source>
        <translation>2. Oyuncu/Bilgisayar</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Yılanı</translation>
    </message>
    <message>
        <source>1st Player Snake</source>
        <translation>1. Oyuncu Yılanı</translation>
    </message>
    <message>
        <source>Rabbit: food</source>
        <translation>Tavşan: yem</translation>
    </message>
    <message>
        <source>Skull and crossbones: poison</source>
        <translation>Kuru kafa: zehir</translation>
    </message>
    <message>
        <source>Olive: second player&apos;s or computer&apos;s snake</source>
        <translation>Zeytin yeşili: 2. oyuncunun ya da bilgisayarın yılanı</translation>
    </message>
    <message>
        <source>Navy: maze</source>
        <translation>Lacivert: labirent</translation>
    </message>
    <message>
        <source>Green: first player&apos;s snake</source>
        <translation>Yeşil: 1. oyuncunun yılanı</translation>
    </message>
    <message>
        <source>Steering keys</source>
        <translation>Yön tuşları</translation>
    </message>
    <message>
        <source>The arrow keys steer the first snake, the keypad&apos;s 8, 6, 2 and 4 the second</source>
        <translation>Ok tuşları birinci yılanı, sayısal tuş takımının 8, 6, 2 ve 4 tuşları ikinci yılanı yönlendirir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Nasıl Oynanır</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Snake game for one or two players at one desktop</source>
        <translation>Aynı bilgisayarda bir ya da iki kişilik yılan oyunu</translation>
    </message>
    <message>
        <source>Steer a snake across a board without edges: it grows for every rabbit it eats, shrinks for every skull, and is out when it runs into a wall, its own body or the other snake.</source>
        <translation>Kenarları olmayan bir tahtada bir yılanı yönlendirin: yediği her tavşanla uzar, her kuru kafayla kısalır; bir duvara, kendi gövdesine ya da öbür yılana çarptığında oyun dışı kalır.</translation>
    </message>
    <message>
        <source>Play alone with the arrow keys, or with a friend on the numeric keypad</source>
        <translation>Ok tuşlarıyla tek başınıza ya da sayısal tuş takımını kullanan bir arkadaşınızla oynayın</translation>
    </message>
    <message>
        <source>Play against a strong or a weak computer snake</source>
        <translation>Güçlü ya da zayıf bir bilgisayar yılanına karşı oynayın</translation>
    </message>
    <message>
        <source>Five mazes and ten levels</source>
        <translation>Beş labirent ve on düzey</translation>
    </message>
    <message>
        <source>Length, score and step counts for both snakes, and the best score of the session</source>
        <translation>İki yılan için uzunluk, puan ve adım sayıları ile oturumun en yüksek puanı</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ended while it was read</source>
        <translation>dosya okunurken sona erdi</translation>
    </message>
    <message>
        <source>no bitmap signature</source>
        <translation>bitmap imzası yok</translation>
    </message>
    <message>
        <source>a header size other than 12, 40, 108 or 124 bytes</source>
        <translation>12, 40, 108 ya da 124 bayt dışında bir başlık boyutu</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>dosya, başlığının içinde bitiyor</translation>
    </message>
    <message>
        <source>a plane count other than 1</source>
        <translation>1 dışında bir düzlem sayısı</translation>
    </message>
    <message>
        <source>a bit count other than 1, 4, 8, 16, 24 or 32</source>
        <translation>1, 4, 8, 16, 24 ya da 32 dışında bir bit sayısı</translation>
    </message>
    <message>
        <source>a compression unknown for its bit count</source>
        <translation>bit sayısı için bilinmeyen bir sıkıştırma</translation>
    </message>
    <message>
        <source>a width or height outside 1 to 4096 pixels</source>
        <translation>1 ile 4096 piksel aralığı dışında bir genişlik ya da yükseklik</translation>
    </message>
    <message>
        <source>a run-length picture stored top-down</source>
        <translation>yukarıdan aşağıya saklanmış bir RLE resmi</translation>
    </message>
    <message>
        <source>a run-length picture of more than 1024 x 1024 pixels</source>
        <translation>1024 x 1024 pikselden büyük bir RLE resmi</translation>
    </message>
    <message>
        <source>more colours than its bit count allows</source>
        <translation>bit sayısının izin verdiğinden çok renk</translation>
    </message>
    <message>
        <source>pixels that start inside the headers or colour table</source>
        <translation>başlıkların ya da renk tablosunun içinde başlayan pikseller</translation>
    </message>
    <message>
        <source>pixels that start past the end of the file</source>
        <translation>dosya sonundan sonra başlayan pikseller</translation>
    </message>
    <message>
        <source>a run-length stream that starts past the read limit</source>
        <translation>okuma sınırından sonra başlayan bir RLE akışı</translation>
    </message>
    <message>
        <source>the file ends before its last row</source>
        <translation>dosya, son satırından önce bitiyor</translation>
    </message>
    <message>
        <source>the file ends inside its colour table</source>
        <translation>dosya, renk tablosunun içinde bitiyor</translation>
    </message>
    <message>
        <source>a run-length run past the end of its row</source>
        <translation>satırının sonunu aşan bir RLE tekrarı</translation>
    </message>
    <message>
        <source>a run-length row past the top of the picture</source>
        <translation>resmin üst kenarını aşan bir RLE satırı</translation>
    </message>
    <message>
        <source>a run-length stream cut in a jump</source>
        <translation>bir atlamanın ortasında kesilen bir RLE akışı</translation>
    </message>
    <message>
        <source>a run-length jump out of the picture</source>
        <translation>resmin dışına çıkan bir RLE atlaması</translation>
    </message>
    <message>
        <source>a run-length stream cut in a run</source>
        <translation>bir tekrarın ortasında kesilen bir RLE akışı</translation>
    </message>
    <message>
        <source>a run-length stream without its end marker</source>
        <translation>bitiş işareti olmayan bir RLE akışı</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder did not read it</source>
        <translation>Qt’nin kod çözücüsü dosyayı okumadı</translation>
    </message>
    <message>
        <source>Qt&apos;s decoder read another size</source>
        <translation>Qt’nin kod çözücüsü başka bir boyut okudu</translation>
    </message>
    <message>
        <source>not a bitmap the game shows: %1</source>
        <translation>oyunun gösterdiği türde bir bitmap değil: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>okunmadı: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>açılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap resmi geçerli değil</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek: “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1” sonrasında değer eksik.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1” sonrasında beklenmeyen değer.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no error</source>
        <translation>hata yok</translation>
    </message>
    <message>
        <source>a regular file of no known size</source>
        <translation>boyutu bilinmeyen normal bir dosya</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>normal dosya değil, bir klasör</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>normal dosya değil, bir FIFO</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>normal dosya değil, bir karakter aygıtı</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>normal dosya değil, bir blok aygıtı</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>normal dosya değil, bir soket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>a &quot;fmt &quot; chunk shorter than 16 bytes</source>
        <translation>16 bayttan kısa bir “fmt ” bölümü</translation>
    </message>
    <message>
        <source>not PCM (format code other than 1)</source>
        <translation>PCM değil (biçim kodu 1 değil)</translation>
    </message>
    <message>
        <source>not 16 bits a sample</source>
        <translation>örnek başına 16 bit değil</translation>
    </message>
    <message>
        <source>not 1 or 2 channels</source>
        <translation>1 ya da 2 kanal değil</translation>
    </message>
    <message>
        <source>a rate outside 8000 to 192000 frames a second</source>
        <translation>saniyede 8000 ile 192000 çerçeve aralığı dışında bir örnekleme hızı</translation>
    </message>
    <message>
        <source>a block size other than one frame</source>
        <translation>bir çerçeveden farklı bir blok boyutu</translation>
    </message>
    <message>
        <source>no RIFF/WAVE header</source>
        <translation>RIFF/WAVE başlığı yok</translation>
    </message>
    <message>
        <source>a &quot;fmt &quot; chunk past the end of the file</source>
        <translation>dosya sonunu aşan bir “fmt ” bölümü</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk before the &quot;fmt &quot; chunk</source>
        <translation>“fmt ” bölümünden önce gelen bir “data” bölümü</translation>
    </message>
    <message>
        <source>a &quot;data&quot; chunk past the end of the file</source>
        <translation>dosya sonunu aşan bir “data” bölümü</translation>
    </message>
    <message>
        <source>no whole frame in the &quot;data&quot; chunk</source>
        <translation>“data” bölümünde tam bir çerçeve yok</translation>
    </message>
    <message>
        <source>longer than 10 seconds</source>
        <translation>10 saniyeden uzun</translation>
    </message>
    <message>
        <source>a chunk past the end of the file</source>
        <translation>dosya sonunu aşan bir bölüm</translation>
    </message>
    <message>
        <source>a chunk&apos;s pad byte past the end of the file</source>
        <translation>dosya sonunu aşan bir bölüm dolgu baytı</translation>
    </message>
    <message>
        <source>no &quot;data&quot; chunk</source>
        <translation>“data” bölümü yok</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>açılamıyor: %1</translation>
    </message>
    <message>
        <source>not played: larger than %1 bytes</source>
        <translation>çalınmadı: %1 bayttan büyük</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>not a sound the game plays: %1</source>
        <translation>oyunun çalabildiği bir ses değil: %1</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Quillbar: no sound (%1)</source>
        <translation>Quillbar: ses yok (%1)</translation>
    </message>
    <message>
        <source>Quillbar: the sound server does not answer; ending without it</source>
        <translation>Quillbar: ses sunucusu yanıt vermiyor; beklemeden çıkılıyor</translation>
    </message>
    <message>
        <source>libpulse.so.0 lacks a function</source>
        <translation>libpulse.so.0 içinde bir işlev eksik</translation>
    </message>
</context>
</TS>
