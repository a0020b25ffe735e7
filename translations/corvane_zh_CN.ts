<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>重做(&amp;R)</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane：进制转换器</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>输入错误</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>发生错误。
您必须输入完整的数字，并选择原进制和目标进制。</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>罗马</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>系统信息当前不可用</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>关于 Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane 是一款将实数从一种进制转换为另一种进制的实用工具。大于 10 的进制使用字母“A”到“Z”作为数字。Corvane 还能将阿拉伯数字转换为罗马数字。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>系统信息(&amp;S)…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>程序设计：</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>给作者发送电子邮件</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane 是自由软件，可依据 GNU GPL 第 3 版或更高版本再发布和修改。本软件不提供任何担保，作者不对使用造成的损害负责。</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>字母数字形式的数（0-9、A-Z）：</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>原进制：</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>目标进制：</translation>
    </message>
    <message>
        <source>output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>转换(&amp;C)</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>将数字转换为新的进制</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>罗马数字(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>精度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>输出精度</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>请输入结果的小数位数：</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>整数（阿拉伯数字或罗马数字）：</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>转换(&amp;C)</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>转换数字</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>罗马数字转换器</translation>
    </message>
</context>
</TS>
