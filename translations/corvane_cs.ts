<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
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
        <translation>Z&amp;novu</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: převodník číselných soustav</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Chybný vstup</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Došlo k chybě.
Musíte zadat úplné číslo, jeho základ a cílový základ.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabský</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>římský</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informace o systému nejsou momentálně k dispozici</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nedostatek paměti.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>O aplikaci Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verze %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane je nástroj pro převod reálných čísel z jedné číselné soustavy do jiné. V soustavách o základu větším než 10 slouží jako číslice písmena „A“ až „Z“. Corvane také převádí arabské číslice na římské.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>O &amp;systému…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Napsat autorovi</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane je svobodný software: můžete jej šířit a upravovat podle GNU GPL verze 3 nebo pozdější. Je poskytován bez jakékoli záruky; autor neodpovídá za žádné škody vzniklé jeho používáním.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>vstup</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>alfanumerické číslo (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>základ:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>cílový:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>výstup</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>pře&amp;vést</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Převést číslo do soustavy o novém základu</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>Ří&amp;mské číslice</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Přesnost</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Přesnost výstupu</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Zadejte počet desetinných míst výstupu:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>vstup</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>celé číslo (zápis arabský nebo římský):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>na:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>výstup</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>pře&amp;vést</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Převést číslo</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Převodník římských číslic</translation>
    </message>
</context>
</TS>
