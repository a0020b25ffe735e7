<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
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
        <translation>&amp;Przywróć</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: konwerter systemów liczbowych</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Błąd danych wejściowych</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Wystąpił błąd.
Należy wpisać całą liczbę i wybrać obie podstawy: źródłową i docelową.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabski</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>rzymski</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>O programie Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>wersja %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane to narzędzie do zamiany liczb rzeczywistych z jednego systemu liczbowego na inny. W systemach o podstawie większej niż 10 jako cyfr używa się liter od „A” do „Z”. Corvane zamienia także liczby arabskie na rzymskie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>O &amp;systemie…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Napisz do autora</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane to wolne oprogramowanie: można je rozpowszechniać i zmieniać na warunkach GNU GPL w wersji 3 lub późniejszej. Bez żadnej gwarancji; autor nie odpowiada za szkody wynikłe z jego użycia.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>wejście</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>liczba alfanumeryczna (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>na:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>wyjście</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;przelicz</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Przelicz liczbę na system o nowej podstawie</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;Liczby rzymskie</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Dokładność</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Dokładność wyniku</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Podaj, ile miejsc po przecinku ma mieć wynik:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>wejście</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>liczba całkowita (zapis arabski lub rzymski):</translation>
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
        <translation>wyjście</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;zamień</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Zamień liczbę</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Konwerter liczb rzymskich</translation>
    </message>
</context>
</TS>
