<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Corvane: Numerical Base Converter</source>
        <translation>Corvane&#xa0;: convertisseur de bases numériques</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>An error has occured.
You must enter a whole input number, the input base, as well as the output base.</source>
        <translation>Une erreur s’est produite.
Vous devez saisir un nombre complet et choisir la base de départ et la base d’arrivée.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>romain</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>About Velmont Corvane</source>
        <translation>À propos de Velmont Corvane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Velmont Corvane is a utility designed to convert real numbers from one numerical base to another. Numbers represented in bases greater than 10 use the letters &apos;A&apos; through &apos;Z&apos; as digits. Corvane also converts from Arabic numeral representation to Roman numerals.</source>
        <translation>Velmont Corvane est un utilitaire qui convertit des nombres réels d’une base numérique à une autre. Les nombres écrits dans une base supérieure à 10 utilisent les lettres «&#xa0;A&#xa0;» à «&#xa0;Z&#xa0;» comme chiffres. Corvane convertit aussi les chiffres arabes en chiffres romains.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info…</source>
        <translation>Infos &amp;système…</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Programmé par</translation>
    </message>
    <message>
        <source>E-mail Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <source>Corvane is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version. It comes without any warranty; the author accepts no liability for any damage from its use.</source>
        <translation>Corvane est un logiciel libre&#xa0;: vous pouvez le redistribuer et le modifier selon la GNU GPL, version 3 ou ultérieure. Il est fourni sans aucune garantie&#xa0;; l’auteur décline toute responsabilité en cas de dommage.</translation>
    </message>
</context>
<context>
    <name>frmBases</name>
    <message>
        <source>input</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>alphanumeric number (0-9, A-Z):</source>
        <translation>nombre alphanumérique (0-9, A-Z)&#xa0;:</translation>
    </message>
    <message>
        <source>in base:</source>
        <translation>de base&#xa0;:</translation>
    </message>
    <message>
        <source>to base:</source>
        <translation>en base&#xa0;:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>sortie</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;convertir</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Convertir le nombre dans la nouvelle base</translation>
    </message>
    <message>
        <source>&amp;Roman Numerals</source>
        <translation>Chiffres &amp;romains</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Précision</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Output Precision</source>
        <translation>Précision de sortie</translation>
    </message>
    <message>
        <source>Please enter the number of floating point digits for output:</source>
        <translation>Veuillez saisir le nombre de décimales en sortie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmRoman</name>
    <message>
        <source>input</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>whole number (Arabic or Roman):</source>
        <translation>nombre entier (arabe ou romain)&#xa0;:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de&#xa0;:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>en&#xa0;:</translation>
    </message>
    <message>
        <source>output</source>
        <translation>sortie</translation>
    </message>
    <message>
        <source>&amp;convert</source>
        <translation>&amp;convertir</translation>
    </message>
    <message>
        <source>Convert Number to New Base</source>
        <translation>Convertir le nombre</translation>
    </message>
    <message>
        <source>Roman Numeral Converter</source>
        <translation>Convertisseur de chiffres romains</translation>
    </message>
</context>
</TS>
