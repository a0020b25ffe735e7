<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The input box&apos;s menu item, in Qt&apos;s own words where they give it an access key that no other item of the menu has.</extracomment>
        <translation>&amp;Yinele</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: Sayı Tabanı Dönüştürücüsü</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Giriş Hatası</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Bir hata oluştu.
Sayıyı eksiksiz girmeli, kaynak tabanı ve hedef tabanı seçmelisiniz.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arap</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Roma</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem bilgisi şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Bellek yetersiz.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Velmont Corvane Hakkında</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>sürüm %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane, reel sayıları bir sayı tabanından başka bir tabana dönüştüren bir yardımcı programdır. 10’dan büyük tabanlardaki sayılar, basamak olarak A’dan Z’ye kadar harfleri kullanır. Corvane ayrıca Arap rakamlarını Roma rakamlarına dönüştürür.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>&amp;Sistem Bilgisi…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Programlayan:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Yazara e-posta gönder</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane özgür yazılımdır: GNU GPL sürüm 3 veya sonraki bir sürümün koşullarıyla dağıtabilir ve değiştirebilirsiniz. Hiçbir garantisi yoktur; yazar, kullanımından doğan zararlardan sorumlu değildir.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>giriş</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>alfasayısal sayı (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>kaynak:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>hedef:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>çıkış</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>dö&amp;nüştür</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Sayıyı yeni tabana dönüştür</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;Roma Rakamları</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Duyarlık</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Çıkış Duyarlığı</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Çıkıştaki ondalık basamak sayısını girin:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>giriş</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>tam sayı (Arap veya Roma rakamıyla):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>kaynak:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>hedef:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>çıkış</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>dö&amp;nüştür</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Sayıyı dönüştür</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Roma Rakamı Dönüştürücüsü</translation>
    </message>
</context>
</TS>
