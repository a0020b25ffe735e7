#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The names under which a language's files may stand, the most specific first: "de_DE",
// "de"; "zh_CN", "zh" for "zh-Hans-CN", whose script Qt's locale names leave out.
QStringList FileLanguages(const QLocale& locale)
{
    QStringList names{locale.name()};
    const QString language = QLocale::languageToCode(locale.language());
    if (!names.contains(language)) names.append(language);
    return names;
}

// The first file prefix_<language>.qm in folders, or the empty text.
QString FindFile(const QString& prefix, const QString& language, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + prefix + u'_' + language + QStringLiteral(".qm");
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

struct Loaded {
    QString name;
    std::unique_ptr<QTranslator> translator;
};

// Loads prefix_<name>.qm for the first of names that folders hold and that loads with
// texts in it; that name and its translator, or nothing.
Loaded LoadFirst(const QString& prefix, const QStringList& names, const QStringList& folders)
{
    for (const QString& name : names) {
        const QString path = FindFile(prefix, name, folders);
        auto translator = std::make_unique<QTranslator>();
        if (!path.isEmpty() && translator->load(path) && !translator->isEmpty())
            return {name, std::move(translator)};
    }
    return {};
}

// Installs translator, if any, for as long as the application lives.
void Install(std::unique_ptr<QTranslator> translator)
{
    if (translator && QCoreApplication::installTranslator(translator.get()))
        translator.release()->setParent(QCoreApplication::instance());
}

} // namespace

QStringList DesktopLanguages()
{
    // Qt reads LANGUAGE before the messages locale, whatever that is.
    if (!qEnvironmentVariableIsEmpty("LANGUAGE")) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString messages = qEnvironmentVariable(name);
            if (messages.isEmpty()) continue;
            if (messages == u"C" || messages == u"POSIX") return {};
            break;
        }
    }
    return QLocale::system().uiLanguages();
}

QStringList TranslationFolders(const QString& programFolder)
{
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(QStringLiteral(CORVANE_TRANSLATIONS_DIR))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString InstallTranslations(const QStringList& uiLanguages, const QStringList& folders)
{
    for (const QString& wanted : uiLanguages) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English) return {};
        if (locale.language() == QLocale::C) continue; // "C", or a language Qt does not know
        const QStringList names = FileLanguages(locale);
        Loaded corvane = LoadFirst(QStringLiteral("corvane"), names, folders);
        if (!corvane.translator) continue;
        // Qt's own may be missing (a Linux desktop without Qt's translations): its dialogs'
        // buttons then stay in English, the rest is translated all the same. It goes in
        // first, as the last translator installed is asked first: where Corvane's gives one
        // of Qt's texts too (an access key that Qt's has twice), Corvane's words win.
        Install(LoadFirst(QStringLiteral("qtbase"), names, folders).translator);
        Install(std::move(corvane.translator));
        return corvane.name;
    }
    return {};
}
