#include "frmbases.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    frmBases window;
    window.show();
    return QApplication::exec();
}
