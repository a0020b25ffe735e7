<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Wieder&amp;herstellen</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: Umrechner für Zahlensysteme</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Es ist ein Fehler aufgetreten.
Sie müssen eine vollständige Zahl eingeben sowie die Basis und die Zielbasis wählen.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabisch</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>römisch</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Über Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane ist ein Hilfsprogramm, das reelle Zahlen von einem Zahlensystem in ein anderes umrechnet. Zahlen in Basen über 10 verwenden die Buchstaben „A“ bis „Z“ als Ziffern. Corvane rechnet außerdem arabische Zahlen in römische Zahlen um.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>&amp;Systeminfo…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane ist freie Software: Sie dürfen es unter der GNU GPL, Version 3 oder später, weitergeben und ändern. Es wird ohne Gewährleistung bereitgestellt; der Autor haftet nicht für Schäden aus seiner Nutzung.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>alphanumerische Zahl (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>Zielbasis:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;umrechnen</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Zahl in die neue Basis umrechnen</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;Römische Zahlen</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Genauigkeit</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Ausgabegenauigkeit</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Bitte geben Sie die Anzahl der Nachkommastellen für die Ausgabe ein:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>ganze Zahl (arabisch oder römisch):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>nach:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;umrechnen</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Zahl umrechnen</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Umrechner für römische Zahlen</translation>
    </message>
</context>
</TS>
