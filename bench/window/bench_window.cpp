// Drives the real frmRoman on the offscreen platform and measures what a user waits for:
// from the convert click to the painted result for 2147483647, a repaint of the output
// box, the memory the box adds beyond the text, and each step of the round trip (copy the
// numeral, paste it into the input box, convert it back). The same figures for a stock
// QPlainTextEdit in the output box's place stand beside them.
//   corvane-bench-window [runs]      (default 15 runs; medians in milliseconds)
#include "enginetext.h"
#include "formcontrols.h"
#include "formstyle.h"
#include "frmroman.h"
#include "outputbox.h"
#include "roman_command.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kArabic = QStringLiteral("Arabic");
const QString kRoman = QStringLiteral("Roman");

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

void Show(QWidget& widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) std::printf("the window was not shown\n");
}

double Milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Runs action, then the event loop until painted has seen a paint event.
double UntilPainted(PaintCounter& painted, const std::function<void()>& action)
{
    const int before = painted.count();
    QElapsedTimer timer;
    timer.start();
    action();
    while (painted.count() == before && timer.elapsed() < 30'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return Milliseconds(timer);
}

double Timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return Milliseconds(timer);
}

struct Summary {
    double median;
    double min;
    double max;
};

Summary Summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.front(), samples.back()};
}

void Report(const char* what, const std::vector<double>& samples)
{
    const Summary s = Summarise(samples);
    std::printf("  %-52s median %9.3f ms   min %9.3f   max %9.3f   (%zu runs)\n", what, s.median,
                s.min, s.max, samples.size());
}

std::vector<double> Repeat(int runs, const std::function<double()>& sample)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) samples.push_back(sample());
    return samples;
}

// Bytes the heap holds now, small blocks and mapped ones alike.
double HeapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A shown frmRoman and its controls.
struct RomanWindow {
    RomanWindow() { Show(window); }
    frmRoman window;
    struct Controls {
        QPlainTextEdit* txtNum;
        QComboBox* lstFrom;
        QComboBox* lstTo;
        QPushButton* cmdConvert;
        OutputBox* txtNewNum;
    } controls{window.findChild<QPlainTextEdit*>(QStringLiteral("txtNum")),
               window.findChild<QComboBox*>(QStringLiteral("lstFrom")),
               window.findChild<QComboBox*>(QStringLiteral("lstTo")),
               window.findChild<QPushButton*>(QStringLiteral("cmdConvert")),
               window.findChild<OutputBox*>(QStringLiteral("txtNewNum"))};
};

void Pick(QComboBox* list, const QString& item) { list->setCurrentIndex(list->findText(item)); }

template <class Box>
void MeasureBox(const char* title, Box* box, const QString& text, int runs)
{
    std::printf("%s\n", title);
    QWidget* view = box->viewport();
    PaintCounter painted(view);
    box->setPlainText(QString());
    QCoreApplication::processEvents();

    const double heapBefore = HeapMegabytes();
    Report("set the 2,147,490-character text and paint it", Repeat(runs, [&] {
               box->setPlainText(QString());
               QCoreApplication::processEvents();
               return UntilPainted(painted, [&] { box->setPlainText(text); });
           }));
    QCoreApplication::processEvents();
    const double heapAfter = HeapMegabytes();
    std::printf("  %-52s %9.1f MB (the text itself: %.1f MB, held by the caller)\n",
                "heap the box holds beyond before", heapAfter - heapBefore,
                static_cast<double>(text.size()) * 2 / (1024.0 * 1024.0));

    Report("repaint of the box", Repeat(runs, [&] { return Timed([&] { view->repaint(); }); }));
    Report("scroll to the end (End key) and paint", Repeat(runs, [&] {
               QTest::keyClick(box, Qt::Key_Home);
               QCoreApplication::processEvents();
               return UntilPainted(painted, [&] { QTest::keyClick(box, Qt::Key_End); });
           }));
    Report("select all (Ctrl+A) and paint", Repeat(runs, [&] {
               QTest::keyClick(box, Qt::Key_Home);
               QCoreApplication::processEvents();
               return UntilPainted(painted,
                                   [&] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); });
           }));
}

void MeasureWindow(int runs)
{
    std::printf("frmRoman, Arabic to Roman, 2147483647 (the viewer as txtNewNum)\n");
    RomanWindow roman;
    auto [txtNum, lstFrom, lstTo, cmdConvert, txtNewNum] = roman.controls;
    PaintCounter painted(txtNewNum->viewport());

    txtNum->setPlainText(QStringLiteral("2147483647"));
    Pick(lstFrom, kArabic);
    Pick(lstTo, kRoman);
    Report("convert click to painted result", Repeat(runs, [&] {
               txtNewNum->setPlainText(QString());
               QCoreApplication::processEvents();
               return UntilPainted(painted, [&] { QTest::mouseClick(cmdConvert, Qt::LeftButton); });
           }));
    Report("  of which the command (engine and text conversion)", Repeat(runs, [&] {
               return Timed([&] {
                   const auto outcome =
                       corvane::RunRomanConvert(EngineText(TypedText(*txtNum)), "Arabic", "Roman");
                   const QString shown = QtText(outcome.output);
                   if (shown.size() != 2'147'490) std::printf("unexpected result\n");
               });
           }));
    Report("repaint of the output box",
           Repeat(runs, [&] { return Timed([&] { txtNewNum->viewport()->repaint(); }); }));
    Report("focus into the output box and back, painted", Repeat(runs, [&] {
               return Timed([&] {
                   txtNewNum->setFocus();
                   QCoreApplication::processEvents();
                   txtNum->setFocus();
                   QCoreApplication::processEvents();
               });
           }));
}

void MeasureRoundTrip()
{
    std::printf(
        "round trip in frmRoman: 2147483647 to Roman, copy, paste into txtNum, back to Arabic\n");
    RomanWindow roman;
    auto [txtNum, lstFrom, lstTo, cmdConvert, txtNewNum] = roman.controls;
    PaintCounter outputPainted(txtNewNum->viewport());
    PaintCounter inputPainted(txtNum->viewport());
    const auto step = [](const char* what, double ms) {
        std::printf("  %-52s %9.3f ms\n", what, ms);
    };

    txtNum->setFocus();
    QTest::keyClicks(txtNum, QStringLiteral("2147483647"));
    Pick(lstFrom, kArabic);
    Pick(lstTo, kRoman);
    step("1 convert click to painted Roman numeral",
         UntilPainted(outputPainted, [&] { QTest::mouseClick(cmdConvert, Qt::LeftButton); }));
    step("2 focus into the output box, painted",
         UntilPainted(outputPainted, [&] { txtNewNum->setFocus(); }));
    step("3 select all (Ctrl+A), painted", UntilPainted(outputPainted, [&] {
             QTest::keyClick(txtNewNum, Qt::Key_A, Qt::ControlModifier);
         }));
    step("4 copy (Ctrl+C)",
         Timed([&] { QTest::keyClick(txtNewNum, Qt::Key_C, Qt::ControlModifier); }));
    step("5 focus into the input box, painted",
         UntilPainted(inputPainted, [&] { txtNum->setFocus(); }));
    step("6 select all in the input box (Ctrl+A), painted", UntilPainted(inputPainted, [&] {
             QTest::keyClick(txtNum, Qt::Key_A, Qt::ControlModifier);
         }));
    step("7 paste (Ctrl+V), painted", UntilPainted(inputPainted, [&] {
             QTest::keyClick(txtNum, Qt::Key_V, Qt::ControlModifier);
         }));
    step("8 pick Roman in from: (focus leaves the input box)", Timed([&] {
             lstFrom->setFocus();
             QTest::keyClick(lstFrom, Qt::Key_Down);
             QCoreApplication::processEvents();
         }));
    step("9 pick Arabic in to:", Timed([&] {
             lstTo->setFocus();
             QTest::keyClick(lstTo, Qt::Key_Home);
             QCoreApplication::processEvents();
         }));
    step("10 convert click to painted 2147483647",
         UntilPainted(outputPainted, [&] { QTest::mouseClick(cmdConvert, Qt::LeftButton); }));
    const bool back = txtNewNum->toPlainText() == QStringLiteral("2147483647");
    std::printf("  result %s\n",
                back ? "2147483647, as it should" : qPrintable(txtNewNum->toPlainText().left(40)));
    step("a repaint of the input box holding the numeral",
         Timed([&] { txtNum->viewport()->repaint(); }));
    txtNum->setPlainText(txtNum->toPlainText().toLower());
    QCoreApplication::processEvents();
    step("the numeral in lower case: convert click to painted",
         UntilPainted(outputPainted, [&] { QTest::mouseClick(cmdConvert, Qt::LeftButton); }));
    std::printf("  (that click also writes the upper-cased numeral back into the input box)\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QString largest =
        QtText(corvane::RunRomanConvert("2147483647", "Arabic", "Roman").output);

    MeasureWindow(runs);

    const auto standalone = [](QWidget& box) {
        box.setFont(FormFont(QStringLiteral("Fixedsys"), 9));
        box.setFixedSize(Twips(2970), Twips(555));
        Show(box);
        box.setFocus();
    };
    {
        OutputBox viewer;
        standalone(viewer);
        MeasureBox("the viewer (OutputBox) alone, 198 x 37 pixels", &viewer, largest, runs);
    }
    {
        QPlainTextEdit stock;
        stock.setReadOnly(true);
        stock.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        stock.setLineWrapMode(QPlainTextEdit::NoWrap);
        standalone(stock);
        MeasureBox("a stock read-only QPlainTextEdit, 198 x 37 pixels", &stock, largest,
                   std::min(runs, 5));
    }
    MeasureRoundTrip();
    return 0;
}
