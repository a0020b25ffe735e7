<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <translation>&amp;Повторить действие</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: конвертер систем счисления</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Ошибка ввода</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Произошла ошибка.
Необходимо ввести число полностью и указать исходное и новое основания.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабское</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>римское</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>О программе Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane — утилита для перевода вещественных чисел из одной системы счисления в другую. В системах с основанием больше 10 цифрами служат буквы от «A» до «Z». Кроме того, Corvane переводит арабские числа в римские.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>&amp;О системе…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Разработчик:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Написать автору</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane — свободная программа: её можно распространять и изменять на условиях GNU GPL версии 3 или более поздней. Без гарантий; автор не отвечает за ущерб от её использования.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>ввод</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>буквенно-цифровое число (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>из:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>в:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>вывод</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;перевести</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Перевести число в новую систему счисления</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;Римские числа</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Точность</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Точность вывода</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Введите число знаков дробной части результата:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>ввод</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>целое число (арабское или римское):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>из:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>в:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>вывод</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;перевести</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Перевести число</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Конвертер римских чисел</translation>
    </message>
</context>
</TS>
