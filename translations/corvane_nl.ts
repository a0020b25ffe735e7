<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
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
        <translation>Opnie&amp;uw</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: talstelsels omrekenen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Invoerfout</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Er is een fout opgetreden.
Voer het getal volledig in en kies het grondtal ervan en het nieuwe grondtal.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Romeins</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is momenteel niet beschikbaar</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Info over Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versie %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane is een hulpprogramma dat reële getallen omrekent van het ene talstelsel naar het andere. Getallen met een grondtal groter dan 10 gebruiken de letters ‘A’ tot en met ‘Z’ als cijfers. Daarnaast zet Corvane Arabische cijfers om in Romeinse.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>&amp;Systeeminfo…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Gemaakt door</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>E-mail naar de auteur</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane is vrije software: u mag het verspreiden en wijzigen onder de GNU GPL, versie 3 of later. Het wordt geleverd zonder enige garantie; de auteur is niet aansprakelijk voor schade door het gebruik ervan.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>invoer</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>alfanumeriek getal (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>grondtal:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>naar:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>uitvoer</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;omrekenen</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Getal omrekenen naar het nieuwe grondtal</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;Romeinse cijfers</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Precisie van de uitvoer</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Voer het aantal decimalen voor de uitvoer in:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>invoer</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>geheel getal (Arabisch of Romeins):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>van:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>naar:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>uitvoer</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;omzetten</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Getal omzetten</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Romeinse cijfers omzetten</translation>
    </message>
</context>
</TS>
