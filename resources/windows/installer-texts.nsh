; The installer's own texts, in each of its languages; NSIS's language files have the rest.
; $(^NameDA) is the program's name; in CorvaneRemoveFailed, $R1 is the folder of the
; installed version and $R2 the code its uninstaller ended with.

LangString CorvaneLicenceTitle ${LANG_ENGLISH} "Licences"
LangString CorvaneLicenceSubtitle ${LANG_ENGLISH} "What you may do with $(^NameDA) and the software it contains."
LangString CorvaneLicenceTop ${LANG_ENGLISH} "Press Page Down to see the rest of the text."
LangString CorvaneLicenceNote ${LANG_ENGLISH} "These licences grant you rights and ask you to accept nothing. Their texts are also installed beside the program."
LangString CorvaneRemoveFailed ${LANG_ENGLISH} "The installed version of $(^NameDA) in $R1 could not be removed (its uninstaller ended with code $R2), so Setup cannot go on."

LangString CorvaneLicenceTitle ${LANG_GERMAN} "Lizenzen"
LangString CorvaneLicenceSubtitle ${LANG_GERMAN} "Was Sie mit $(^NameDA) und der enthaltenen Software tun dürfen."
LangString CorvaneLicenceTop ${LANG_GERMAN} "Drücken Sie die Bild-ab-Taste, um den restlichen Text zu sehen."
LangString CorvaneLicenceNote ${LANG_GERMAN} "Diese Lizenzen gewähren Ihnen Rechte und verlangen keine Zustimmung. Ihre Texte werden auch neben dem Programm installiert."
LangString CorvaneRemoveFailed ${LANG_GERMAN} "Die installierte Version von $(^NameDA) in $R1 konnte nicht entfernt werden (ihr Deinstallationsprogramm endete mit Code $R2). Das Setup kann daher nicht fortfahren."

LangString CorvaneLicenceTitle ${LANG_FRENCH} "Licences"
LangString CorvaneLicenceSubtitle ${LANG_FRENCH} "Ce que vous pouvez faire de $(^NameDA) et des logiciels qu'il contient."
LangString CorvaneLicenceTop ${LANG_FRENCH} "Appuyez sur Page Suivante pour lire la suite du texte."
LangString CorvaneLicenceNote ${LANG_FRENCH} "Ces licences vous accordent des droits sans rien vous demander d'accepter. Leurs textes sont aussi installés à côté du programme."
LangString CorvaneRemoveFailed ${LANG_FRENCH} "La version installée de $(^NameDA) dans $R1 n'a pas pu être supprimée (son programme de désinstallation s'est terminé avec le code $R2) : l'installation ne peut pas continuer."

LangString CorvaneLicenceTitle ${LANG_SPANISH} "Licencias"
LangString CorvaneLicenceSubtitle ${LANG_SPANISH} "Lo que puede hacer con $(^NameDA) y con el software que contiene."
LangString CorvaneLicenceTop ${LANG_SPANISH} "Presione Avanzar Página para ver el resto del texto."
LangString CorvaneLicenceNote ${LANG_SPANISH} "Estas licencias le otorgan derechos y no le piden que acepte nada. Sus textos también se instalan junto al programa."
LangString CorvaneRemoveFailed ${LANG_SPANISH} "No se pudo quitar la versión instalada de $(^NameDA) en $R1 (su desinstalador terminó con el código $R2), por lo que la instalación no puede continuar."

LangString CorvaneLicenceTitle ${LANG_ITALIAN} "Licenze"
LangString CorvaneLicenceSubtitle ${LANG_ITALIAN} "Che cosa si può fare con $(^NameDA) e con il software che contiene."
LangString CorvaneLicenceTop ${LANG_ITALIAN} "Premere Pagina giù per leggere il resto del testo."
LangString CorvaneLicenceNote ${LANG_ITALIAN} "Queste licenze concedono diritti e non chiedono di accettare nulla. I loro testi vengono installati anche accanto al programma."
LangString CorvaneRemoveFailed ${LANG_ITALIAN} "Non è stato possibile rimuovere la versione installata di $(^NameDA) in $R1 (il programma di disinstallazione è terminato con il codice $R2), quindi l'installazione non può proseguire."

LangString CorvaneLicenceTitle ${LANG_PORTUGUESEBR} "Licenças"
LangString CorvaneLicenceSubtitle ${LANG_PORTUGUESEBR} "O que você pode fazer com o $(^NameDA) e com o software que ele contém."
LangString CorvaneLicenceTop ${LANG_PORTUGUESEBR} "Pressione Page Down para ver o restante do texto."
LangString CorvaneLicenceNote ${LANG_PORTUGUESEBR} "Estas licenças concedem direitos a você e não pedem que você aceite nada. Os textos também são instalados junto com o programa."
LangString CorvaneRemoveFailed ${LANG_PORTUGUESEBR} "Não foi possível remover a versão instalada do $(^NameDA) em $R1 (o desinstalador terminou com o código $R2), por isso a instalação não pode continuar."

LangString CorvaneLicenceTitle ${LANG_RUSSIAN} "Лицензии"
LangString CorvaneLicenceSubtitle ${LANG_RUSSIAN} "Что вы можете делать с $(^NameDA) и входящими в него программами."
LangString CorvaneLicenceTop ${LANG_RUSSIAN} "Для просмотра остальной части текста нажмите клавишу PageDown."
LangString CorvaneLicenceNote ${LANG_RUSSIAN} "Эти лицензии предоставляют вам права и не требуют вашего согласия. Их тексты также устанавливаются вместе с программой."
LangString CorvaneRemoveFailed ${LANG_RUSSIAN} "Не удалось удалить установленную версию $(^NameDA) из $R1 (программа удаления завершилась с кодом $R2), поэтому продолжить установку невозможно."

LangString CorvaneLicenceTitle ${LANG_SIMPCHINESE} "许可证"
LangString CorvaneLicenceSubtitle ${LANG_SIMPCHINESE} "您可以如何使用 $(^NameDA) 及其包含的软件。"
LangString CorvaneLicenceTop ${LANG_SIMPCHINESE} "按 PageDown 键查看其余文本。"
LangString CorvaneLicenceNote ${LANG_SIMPCHINESE} "这些许可证授予您权利，不要求您接受任何条款。许可证文本也会随程序一同安装。"
LangString CorvaneRemoveFailed ${LANG_SIMPCHINESE} "无法删除安装在 $R1 中的 $(^NameDA)（其卸载程序以代码 $R2 结束），安装无法继续。"

LangString CorvaneLicenceTitle ${LANG_JAPANESE} "ライセンス"
LangString CorvaneLicenceSubtitle ${LANG_JAPANESE} "$(^NameDA) と、それに含まれるソフトウェアでできること。"
LangString CorvaneLicenceTop ${LANG_JAPANESE} "PageDown キーを押すと、残りのテキストが表示されます。"
LangString CorvaneLicenceNote ${LANG_JAPANESE} "これらのライセンスはあなたに権利を与えるもので、同意を求めるものではありません。ライセンスの文書はプログラムと一緒にインストールされます。"
LangString CorvaneRemoveFailed ${LANG_JAPANESE} "$R1 にインストールされている $(^NameDA) を削除できませんでした (アンインストーラーはコード $R2 で終了しました)。セットアップを続行できません。"
