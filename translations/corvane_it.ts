<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>&amp;Rifai</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: convertitore di basi numeriche</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Errore di immissione</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Si è verificato un errore.
È necessario immettere un numero completo e indicare la base di partenza e quella di arrivo.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabo</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>romano</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono al momento disponibili</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Informazioni su Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versione %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane è un programma di utilità che converte numeri reali da una base numerica a un’altra. I numeri in basi maggiori di 10 usano come cifre le lettere dalla «A» alla «Z». Corvane converte inoltre i numeri arabi in numeri romani.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>Info &amp;sistema…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Sviluppato da</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Scrivi all’autore</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane è software libero: è possibile ridistribuirlo e modificarlo secondo la GNU GPL, versione 3 o successiva. È fornito senza alcuna garanzia; l’autore non risponde di alcun danno derivante dal suo uso.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>immissione</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>numero alfanumerico (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>da base:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>a base:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;converti</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Converti il numero nella nuova base</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>Numeri &amp;romani</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisione</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Precisione del risultato</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Immettere il numero di cifre decimali del risultato:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>immissione</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>numero intero (arabo o romano):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;converti</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Converti il numero</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Convertitore di numeri romani</translation>
    </message>
</context>
</TS>
