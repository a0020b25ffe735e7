// The text boxes beside stock Qt text boxes set up as they were, for a screen reader's
// view over AT-SPI (atspi_textboxes.py) and UI Automation (uia_textboxes.py): an input box
// and a QPlainTextEdit, an output box and a read-only QPlainTextEdit, each named for the
// client to find. Once shown, it prints each box's viewport in the window's client
// coordinates, a line "box NAME X Y WIDTH HEIGHT" each, for a client that has no other way
// to find them.
#include "formstyle.h"
#include "inputbox.h"
#include "outputbox.h"

#include <QApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("text boxes beside stock ones"));
    auto* layout = new QGridLayout(&window);
    const QString text = QStringLiteral("ab cd\nef");
    auto* ours = new InputBox(&window);
    auto* stock = new QPlainTextEdit(&window);
    auto* output = new OutputBox(&window);
    auto* stockOutput = new QPlainTextEdit(&window);
    stockOutput->setReadOnly(true);
    stockOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const std::pair<QAbstractScrollArea*, const char*> boxes[] = {
        {ours, "ours"}, {stock, "stock"}, {output, "output"}, {stockOutput, "stock output"}};
    int row = 0;
    for (const auto& [box, name] : boxes) {
        box->setAccessibleName(QLatin1String(name));
        box->setFont(FormScale().Font(Face::Fixedsys, 9));
        box->setFixedSize(200, 50);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(box, row / 2, row % 2);
        ++row;
    }
    for (QPlainTextEdit* edit : {stock, stockOutput}) {
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        edit->document()->setDocumentMargin(2);
        edit->setPlainText(text);
    }
    ours->setPlainText(text);
    output->setPlainText(text);
    window.show();
    QTimer::singleShot(0, &window, [&window, &boxes] {
        for (const auto& [box, name] : boxes) {
            const QRect area(box->viewport()->mapTo(&window, QPoint()), box->viewport()->size());
            std::printf("box %s %d %d %d %d\n", name, area.x(), area.y(), area.width(),
                        area.height());
        }
        std::fflush(stdout);
    });
    return QApplication::exec();
}
