/*
 * Builds a fixed-size main window from Qt widgets and returns it without showing it. No signals
 * are connected, so the controls appear and take input but convert nothing. The window owns every
 * control through Qt's parent chain, so destroying it frees them all. Positions are pixels
 * relative to each control's parent.
 */
#include "stock_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

std::unique_ptr<QMainWindow> MakeStockWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("stock"));
    QMenuBar* bar = window->menuBar();
    for (const char* entry : {"&Roman Numerals", "&Precision", "&About"})
        bar->addAction(QString::fromLatin1(entry));

    auto* client = new QWidget;
    window->setCentralWidget(client);
    // The group boxes fill this area exactly: 200 + 98 = 298 across and 85 + 73 = 158 down.
    client->setFixedSize(298, 158);

    auto* input = new QGroupBox(QStringLiteral("input"), client);
    input->setGeometry(0, 0, 298, 81);
    (new QLabel(QStringLiteral("alphanumeric number (0-9, A-Z):"), input))->move(14, 16);
    auto* number = new QPlainTextEdit(input);
    number->setGeometry(14, 32, 166, 37);
    (new QLabel(QStringLiteral("in base:"), input))->move(195, 32);
    auto* from = new QComboBox(input);
    from->setGeometry(194, 48, 41, 20);
    (new QLabel(QStringLiteral("to base:"), input))->move(245, 32);
    auto* to = new QComboBox(input);
    to->setGeometry(245, 48, 41, 20);
    // Entry index is base - 2, so base 16 sits at index 14.
    for (int base = 2; base <= 36; ++base) {
        from->addItem(QString::number(base));
        to->addItem(QString::number(base));
    }
    // Adding the first item to an empty combo box selects it; -1 clears that, so both lists start
    // blank.
    from->setCurrentIndex(-1);
    to->setCurrentIndex(-1);

    auto* output = new QGroupBox(QStringLiteral("output"), client);
    output->setGeometry(0, 85, 193, 73);
    auto* result = new QPlainTextEdit(output);
    result->setGeometry(14, 24, 166, 37);
    result->setReadOnly(true);
    for (QPlainTextEdit* box : {number, result}) {
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Tab moves to the next control instead of typing a tab character.
        box->setTabChangesFocus(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    auto* pictureFrame = new QGroupBox(client);
    pictureFrame->setGeometry(200, 85, 98, 73);
    auto* convert = new QPushButton(QIcon(QStringLiteral(":/icons/convert.png")),
                                    QStringLiteral("&convert"), pictureFrame);
    convert->setGeometry(6, 11, 86, 57);
    convert->setIconSize(QSize(32, 32));
    convert->setToolTip(QStringLiteral("Convert Number to New Base"));
    convert->setDefault(true);

    // Ties the window to its layout's size hint, so the user cannot resize it.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    number->setFocus();
    return window;
}
