/*
 * Passes the parent to QMainWindow and sets the window title.
 */
#include "frmbases.h"

frmBases::frmBases(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Corvane: Numerical Base Converter"));
}
