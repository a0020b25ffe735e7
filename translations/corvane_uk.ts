<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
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
        <translation>П&amp;овторити</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: перетворювач систем числення</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Помилка введення</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Сталася помилка.
Потрібно ввести число повністю й вибрати початкову та нову основи.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабське</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>римське</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Про програму Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версія %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane — утиліта для переведення дійсних чисел з однієї системи числення в іншу. У системах з основою, більшою за 10, цифрами слугують літери від «A» до «Z». Крім того, Corvane перетворює арабські числа на римські.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>Про &amp;систему…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Розробник:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Написати авторові</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane — вільна програма: її можна поширювати та змінювати на умовах GNU GPL версії 3 або пізнішої. Без жодних гарантій; автор не відповідає за шкоду від її використання.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>введення</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>літерно-цифрове число (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>з:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>в:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>виведення</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>пере&amp;вести</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Перевести число в нову систему числення</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;Римські числа</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Точність</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Точність виведення</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Введіть кількість знаків після коми для виведення:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>введення</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>ціле число (арабське чи римське):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>з:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>на:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>виведення</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>пере&amp;вести</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Перевести число</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Перетворювач римських чисел</translation>
    </message>
</context>
</TS>
