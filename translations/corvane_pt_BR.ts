<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>&amp;Refazer</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane: conversor de bases numéricas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erro de entrada</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Ocorreu um erro.
Você deve informar um número completo e escolher a base de origem e a base de destino.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arábico</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>romano</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>Sobre o Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>O Velmont Corvane é um utilitário que converte números reais de uma base numérica para outra. Números em bases maiores que 10 usam como algarismos as letras de “A” a “Z”. O Corvane também converte números arábicos em números romanos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>Informações do &amp;sistema…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Programado por</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Enviar e-mail ao autor</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>O Corvane é software livre: você pode redistribuí-lo e modificá-lo nos termos da GNU GPL, versão 3 ou posterior. Ele vem sem nenhuma garantia; o autor não se responsabiliza por danos decorrentes do seu uso.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>número alfanumérico (0-9, A-Z):</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>origem:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>destino:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>saída</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;converter</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Converter o número para a nova base</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>Números &amp;romanos</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisão</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Precisão de saída</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Informe o número de casas decimais da saída:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>número inteiro (arábico ou romano):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>para:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>saída</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;converter</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Converter o número</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Conversor de números romanos</translation>
    </message>
</context>
</TS>
