<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>&amp;Rehacer</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Se ha producido un error.
Debe introducir un número completo y elegir la base de origen y la base de destino.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arábigo</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>romano</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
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
        <translation>Acerca de Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane es una utilidad que convierte números reales de una base numérica a otra. Los números en bases mayores que 10 usan como dígitos las letras de la «A» a la «Z». Corvane también convierte números arábigos en números romanos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>Información del &amp;sistema…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Programado por</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Enviar un correo al autor</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane es software libre: puede redistribuirlo y modificarlo según la GNU GPL, versión 3 o posterior. Se ofrece sin ninguna garantía; el autor no se hace responsable de ningún daño derivado de su uso.</translation>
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
        <translation>de base:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>a base:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;convertir</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Convertir el número a la nueva base</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>Números &amp;romanos</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisión</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Precisión de salida</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Introduzca el número de cifras decimales de la salida:</translation>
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
        <translation>número entero (arábigo o romano):</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;convertir</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Convertir el número</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Conversor de números romanos</translation>
    </message>
</context>
</TS>
