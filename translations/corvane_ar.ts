<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>أ&amp;عد</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: محوِّل أنظمة العدّ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>خطأ في الإدخال</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>حدث خطأ.
يجب إدخال العدد كاملًا واختيار أساسه والأساس المراد التحويل إليه.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>روماني</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة حاليًا</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>الذاكرة غير كافية.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>فاصل</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>حول Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>يحوّل Velmont Corvane الأعداد الحقيقية من نظام عدّ إلى آخر. وتُستخدم الحروف من «A» إلى «Z» أرقامًا في الأعداد المكتوبة بأساس أكبر من 10. ويحوّل Corvane أيضًا الأعداد العشرية إلى أرقام رومانية.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>معلومات ال&amp;نظام…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>برمجة:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>راسل المؤلف</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>برنامج Corvane حرّ: يمكنك نشره وتعديله وفق رخصة GNU GPL، الإصدار 3 أو أحدث. لا ضمان له، ولا يتحمل المؤلف مسؤولية أي ضرر ينجم عن استخدامه.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>عدد بالأرقام والحروف (من 0 إلى 9 ومن A إلى Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>من أساس:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>إلى أساس:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>الإخراج</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;تحويل</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>حوِّل العدد إلى الأساس الجديد</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>الأرقام ال&amp;رومانية</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>ال&amp;دقة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حو&amp;ل</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>دقة الإخراج</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>أدخل عدد الخانات العشرية في الإخراج:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>عدد صحيح (عشري أو روماني):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>الإخراج</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;تحويل</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>حوِّل العدد</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>محوِّل الأرقام الرومانية</translation>
    </message>
</context>
</TS>
