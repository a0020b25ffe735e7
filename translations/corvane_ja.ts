<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <translation>やり直す(&amp;R)</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: 基数変換ツール</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>入力エラー</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>エラーが発生しました。
数値をすべて入力し、入力基数と出力基数を選択してください。</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>ローマ</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>システム情報は現在利用できません</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Velmont Corvane のバージョン情報</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane は、実数をある基数から別の基数へ変換するユーティリティです。10 より大きい基数では、文字「A」～「Z」を数字として使います。Corvane は、アラビア数字からローマ数字への変換も行います。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>作成者:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>作成者にメールを送信</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane は GNU GPL v3 以降の条件で再配布・改変できるフリーソフトウェアです。無保証で、作成者は使用による損害に責任を負いません。</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>英数字の数値 (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>入力基数:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>出力基数:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>変換(&amp;C)</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>数値を新しい基数に変換</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>ローマ数字(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>精度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>出力精度</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>出力する小数部の桁数を入力してください:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>整数 (アラビア数字またはローマ数字):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>変換元:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>変換先:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>変換(&amp;C)</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>数値を変換</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>ローマ数字変換</translation>
    </message>
</context>
</TS>
