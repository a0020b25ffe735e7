<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The input box&apos;s menu item, in Qt&apos;s own words where they give it an access key that no other item of the menu has.</extracomment>
        <translation>בצע &amp;שוב</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: ממיר בסיסי ספירה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>שגיאת קלט</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>אירעה שגיאה.
יש להזין את המספר במלואו ולבחור את בסיס המקור ואת בסיס היעד.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבי</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>רומי</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>מידע המערכת אינו זמין כעת</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>אין די זיכרון.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>קו מפריד</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>אודות Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>הכלי Velmont Corvane ממיר מספרים ממשיים מבסיס ספירה אחד לאחר. בבסיסים הגדולים מ־10 משמשות האותיות A עד Z כספרות. Corvane ממיר גם ספרות ערביות לספרות רומיות.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>&amp;מידע מערכת…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>תכנות:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>שליחת דוא״ל למחבר</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>הכלי Corvane הוא תוכנה חופשית: מותר להפיץ ולשנות אותו לפי תנאי GNU GPL, גרסה 3 או כל גרסה מאוחרת יותר. הוא מסופק ללא כל אחריות, והמחבר אינו אחראי לנזק כלשהו שייגרם משימוש בו.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>קלט</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>מספר אלפאנומרי (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>מבסיס:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>לבסיס:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>פלט</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;המרה</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>המרת המספר לבסיס החדש</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>&amp;ספרות רומיות</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;דיוק</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>דיוק הפלט</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>יש להזין את מספר הספרות אחרי הנקודה העשרונית בפלט:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>קלט</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>מספר שלם (ערבי או רומי):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>מקור:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>יעד:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>פלט</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;המרה</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>המרת המספר</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>ממיר ספרות רומיות</translation>
    </message>
</context>
</TS>
