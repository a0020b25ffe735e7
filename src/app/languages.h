#pragma once
// The windows in the user's language: Corvane's own translation and Qt's (the buttons of
// its dialogs, the text boxes' context menus), chosen once at start from the languages
// that the user's desktop asks for, the most wanted first. English is the windows' own
// language: an English entry, or a list with no language that Corvane speaks, leaves
// every text as it is, and so does the C locale.
//   InstallTranslations(DesktopLanguages(), TranslationFolders());
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The languages that the user's desktop asks for, the most wanted first: the system
// locale's (on Linux LANGUAGE, then the messages locale). As for every program that speaks
// gettext, LANGUAGE counts for nothing while the messages locale (the first of LC_ALL,
// LC_MESSAGES and LANG that is set) is C or POSIX: "LANG=C corvane" is in English.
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
// Returns the language installed, as its file names spell it, or the empty text for none.
//   InstallTranslations({"fr-CA", "de"}, folders)  -> "fr"
//   InstallTranslations({"zh-Hans-CN"}, folders)   -> "zh_CN"
//   InstallTranslations({"en-GB", "de"}, folders)  -> ""  (English comes first)
//   InstallTranslations({"pt-PT", "ru"}, folders)  -> "ru" (only Brazilian Portuguese is there)
// Call it once, after the QApplication is made and before the windows are.
QString InstallTranslations(const QStringList& uiLanguages, const QStringList& folders);
