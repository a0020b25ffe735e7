/*
 * Turns the locale environment variables into one ordered list of BCP 47 names, LANGUAGE's entries
 * before the messages locale.
 */
#include "languages.h"

namespace {

// "pt_PT.UTF-8@euro" -> "pt-PT": a POSIX locale name's language, script and territory in
// BCP 47, without its character set and modifier.
QString Bcp47(QString name)
{
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')}) {
        if (const qsizetype at = name.indexOf(end); at >= 0) name.truncate(at);
    }
    return name.replace(u'_', u'-');
}

QString LanguageOf(const QString& bcp47) { return bcp47.section(u'-', 0, 0); }

} // namespace

QStringList DesktopLanguages()
{
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty()) break;
    }
    // This looks at the raw value, so "C.UTF-8" passes and LANGUAGE still counts beside it;
    // without LANGUAGE, Bcp47 cuts it to "C" and the list is empty.
    if (messages == u"C" || messages == u"POSIX") return {};
    const QString own = Bcp47(messages);
    const QStringList entries = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (entries.isEmpty()) return own.isEmpty() || own == u"C" ? QStringList{} : QStringList{own};

    QStringList wanted;
    bool ownLanguageWanted = false;
    for (const QString& entry : entries) {
        wanted.append(Bcp47(entry));
        ownLanguageWanted = ownLanguageWanted || LanguageOf(wanted.last()) == LanguageOf(own);
    }
    // With "LANGUAGE=de LANG=pt_PT.UTF-8" no entry shares the language pt, so the list stays
    // {"de"}.
    if (ownLanguageWanted && !wanted.contains(own)) wanted.append(own);
    return wanted;
}
