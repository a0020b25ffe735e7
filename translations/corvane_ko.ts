<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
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
        <translation>다시 실행(&amp;R)</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: 진법 변환기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>입력 오류</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>오류가 발생했습니다.
변환할 수를 빠짐없이 입력하고 원래 진법과 대상 진법을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아라비아</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>로마</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>현재 시스템 정보를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Velmont Corvane 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane은 실수를 한 진법에서 다른 진법으로 변환하는 유틸리티입니다. 10보다 큰 진법에서는 ‘A’부터 ‘Z’까지의 문자를 숫자로 사용합니다. Corvane은 아라비아 숫자를 로마 숫자로 변환하는 기능도 제공합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>시스템 정보(&amp;S)…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>만든 이:</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>만든 이에게 이메일 보내기</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane은 GNU GPL 3 이상에 따라 재배포·수정할 수 있는 자유 소프트웨어이며, 보증이 없고 만든 이는 사용에 따른 손해를 책임지지 않습니다.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>영숫자로 된 수 (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>원래 진법:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>대상 진법:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>변환(&amp;C)</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>수를 새 진법으로 변환</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>로마 숫자(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>정밀도(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>출력 정밀도</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>출력할 소수점 이하 자릿수를 입력하세요:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>정수 (아라비아 숫자 또는 로마 숫자):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>변환 전:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>변환 후:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>변환(&amp;C)</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>수 변환</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>로마 숫자 변환기</translation>
    </message>
</context>
</TS>
