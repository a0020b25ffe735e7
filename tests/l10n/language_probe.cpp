// The loader on the desktop that this process runs on: what it reads of the languages that
// the desktop asks for, and the translation that it installs for them from the build's.
//   language_probe LANGUAGES INSTALLED   (LANGUAGES separated by blanks; INSTALLED empty
//                                         for English)
// Ends with status 0 when both are as expected, else 1 with what they are.
#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: language_probe LANGUAGES INSTALLED\n";
        return 2;
    }
    const QString wanted = DesktopLanguages().join(u' ');
    const QString installed = InstallTranslations(
        DesktopLanguages(), {QStringLiteral(CORVANE_TRANSLATIONS_BUILD_DIR),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    if (wanted == arguments[1] && installed == arguments[2]) return 0;
    QTextStream(stderr) << "asked for \"" << wanted << "\" (expected \"" << arguments[1]
                        << "\"), installed \"" << installed << "\" (expected \"" << arguments[2]
                        << "\")\n";
    return 1;
}
