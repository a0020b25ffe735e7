#include "desktoplooks.h"
#include "frmbases.h"
#include "languages.h"
#include "native_platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    // Desktops find the installed desktop entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVANE_APP_ID));
    InstallTranslations(DesktopLanguages(), TranslationFolders());
    // Dark or high contrast where the desktop is set so, before the first window is made.
    const corvane::looks::DesktopLooks looks(corvane::looks::MakeDesktopScheme());
    // The operating-system services, made once for the whole run and lent to the windows.
    const corvane::platform::NativeServices native = corvane::platform::MakeNativeServices();
    frmBases window(native.View());
    window.show();
    return QApplication::exec();
}
