#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// The territory that a BCP 47 name names itself ("TW" in "zh-Hant-TW", "419" in "es-419"),
// or the empty text: two letters or three digits after the language and its script.
QString NamedTerritory(const QString& name)
{
    const QStringList tags = name.split(QLatin1Char('-'));
    for (qsizetype i = 1; i < tags.size(); ++i) {
        const QString& tag = tags[i];
        const auto all = [&tag](bool (*test)(char32_t)) {
            return std::all_of(tag.begin(), tag.end(),
                               [test](QChar c) { return test(c.unicode()); });
        };
        if (tag.size() == 4 && all(QChar::isLetter)) continue; // the script
        if ((tag.size() == 2 && all(QChar::isLetter)) || (tag.size() == 3 && all(QChar::isDigit)))
            return tag.toUpper();
        break;
    }
    return {};
}

// The names under which the files of the language that wanted asks for may stand, the most
// specific first: "de_AT", "de" for "de-AT"; "zh_CN", "zh" for "zh-Hans-CN", whose script the
// file names leave out. For a language named without a territory, the territories that
// uiLanguages name for it, or else the one where it is most spoken: "pt" alone gives
// "pt_BR", "pt", but beside "pt-PT" it gives "pt_PT", "pt".
QStringList FileLanguages(const QString& wanted, const QLocale& locale,
                          const QStringList& uiLanguages)
{
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names;
    if (const QString territory = NamedTerritory(wanted); !territory.isEmpty()) {
        names.append(language + u'_' + territory);
    } else {
        for (const QString& other : uiLanguages) {
            const QString named = NamedTerritory(other);
            if (!named.isEmpty() && QLocale(other).language() == locale.language())
                names.append(language + u'_' + named);
        }
        if (names.isEmpty()) names.append(locale.name());
    }
    names.append(language);
    names.removeDuplicates();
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
        const QStringList names = FileLanguages(wanted, locale, uiLanguages);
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
