#pragma once
// The windows in the user's language: Corvane's own translation and Qt's (the buttons of
// its dialogs, the text boxes' context menus), chosen once at start from the languages
// that the user's desktop asks for, the most wanted first. English is the windows' own
// language: an English entry, or a list with no language that Corvane speaks, leaves
// every text as it is, and so does the C locale. A translation also sets the windows'
// direction: Qt reads it from the text QT_LAYOUT_DIRECTION ("RTL" in Arabic and Hebrew).
//   InstallTranslations(DesktopLanguages(), TranslationFolders());
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The languages that the user's desktop asks for, the most wanted first, in BCP 47 and as
// the desktop names them ("pt-PT", "zh", "de-AT"), without the territories and scripts that
// Qt's own list adds to them. On Linux they are LANGUAGE's entries, or the messages locale
// (the first of LC_ALL, LC_MESSAGES and LANG that is set) where LANGUAGE is empty; where
// both name a language, the messages locale follows LANGUAGE's entries, for the territory
// it names ("LANGUAGE=pt LANG=pt_PT.UTF-8" -> {"pt", "pt-PT"}). As for every program that
// speaks gettext, LANGUAGE counts for nothing while the messages locale is set to C or
// POSIX: "LANG=C corvane" is in English. With no locale variable set at all, LANGUAGE alone
// still counts, as it did for Qt's own list. On Windows they are the display languages of
// the user's settings.
QStringList DesktopLanguages();

// Where the .qm files are looked for, in this order: Corvane's folder, found from the
// folder that holds the program (beside it on Windows, the data folder of a Linux install,
// and the same places in a build tree), then Qt's own folder of translations, where Linux
// keeps qtbase_*.qm.
QStringList
TranslationFolders(const QString& programFolder = QCoreApplication::applicationDirPath());

// Installs into the application, for the first of uiLanguages (BCP 47 names, "de-DE",
// "zh-Hans-CN") that Corvane has a translation for in folders, Corvane's translation and,
// where one is found, Qt's for the same language, Corvane's words winning where both have a
// text; the first English one stops the search.
// A language named with a territory takes that territory's file or the language's own; one
// named without takes the file of a territory that another entry names for the language,
// or of the territory where it is most spoken when none does. So a desktop that has named
// Portugal or Taiwan never gets the Brazilian or the mainland Chinese texts.
// Returns the language installed, as its file names spell it, or the empty text for none.
//   InstallTranslations({"fr-CA", "de"}, folders)  -> "fr"
//   InstallTranslations({"zh-Hans-CN"}, folders)   -> "zh_CN"
//   InstallTranslations({"en-GB", "de"}, folders)  -> ""  (English comes first)
//   InstallTranslations({"pt-PT", "ru"}, folders)  -> "ru" (only Brazilian Portuguese is there)
//   InstallTranslations({"pt-PT", "pt"}, folders)  -> ""  (the same)
//   InstallTranslations({"pt"}, folders)           -> "pt_BR"
// Call it once, after the QApplication is made and before the windows are.
QString InstallTranslations(const QStringList& uiLanguages, const QStringList& folders);
