#include "frmbases.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    // Desktops find the installed desktop entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVANE_APP_ID));
    frmBases window;
    window.show();
    return QApplication::exec();
}
