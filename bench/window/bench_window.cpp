// Drives the real frmRoman and frmBases on the offscreen platform and measures what a
// user waits for: from the convert click to the painted result for 2147483647, a repaint
// of the output box, the memory the box adds beyond the text, each step of the round trip
// (copy the numeral, paste it into the input box, convert it back), and the input box
// holding the numeral in both windows (paste, repaint, a keystroke, the same three with one
// non-ASCII character in the numeral and in 2,000,000 characters with a Hebrew letter every
// 1,000, the lower-case numeral's convert click). The same figures for a stock QPlainTextEdit
// in each box's place stand beside them.
//   corvane-bench-window [runs]      (default 15 runs; medians in milliseconds)
#include "enginetext.h"
#include "formcontrols.h"
#include "formstyle.h"
#include "frmbases.h"
#include "frmroman.h"
#include "inputbox.h"
#include "native_platform.h"
#include "outputbox.h"
#include "roman_command.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// These must match the entries of the windows' lists exactly, because Pick and
// MeasureInputInWindow look them up by text.
const QString kArabic = QStringLiteral("Arabic");
const QString kRoman = QStringLiteral("Roman");

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    // The widget becomes the parent and would delete the counter with itself. A counter on the
    // stack must therefore be declared after its widget, so that it goes first.
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The filter sees the event before the widget handles it, and returning false lets the
        // painting go ahead.
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

void Show(QWidget& widget)
{
    // A window that is not exposed in time is only reported, and the measurements go on.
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
    // The count is taken before the action, so a paint that happens inside the action also ends
    // the wait.
    const int before = painted.count();
    QElapsedTimer timer;
    timer.start();
    action();
    // The count is looked at only after processEvents returns, so the time includes the painting
    // itself. The wait gives up after 30 seconds, and a figure of about 30,000 ms therefore means
    // that no paint came.
    while (painted.count() == before && timer.elapsed() < 30'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return Milliseconds(timer);
}

// Runs no event loop of its own, so it suits work that is finished when action returns, such as
// repaint(), which paints at once. An action that needs queued events handled must process them
// itself.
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

// Takes the samples by value because it sorts them. There must be at least one, which main ensures
// by raising runs to 1. The median is the element at size / 2: the eighth of 15 samples, or the
// upper of the two middle ones when the count is even.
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

// Only the number that sample returns is kept, so a sample can prepare and clean up around its
// timed part without adding to the figure.
std::vector<double> Repeat(int runs, const std::function<double()>& sample)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) samples.push_back(sample());
    return samples;
}

// Bytes the heap holds now, small blocks and mapped ones alike.
double HeapMegabytes()
{
    // glibc counts large blocks that it maps separately in hblkhd and not in uordblks, so a text
    // of several megabytes could be missed without the sum.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A shown frmRoman and its controls.
struct RomanWindow {
    // The members are ready before this body runs, so the controls are looked up before the window
    // is shown. controls must stay declared below window, because its initialiser searches window
    // by object name and type. The window owns the widgets, and the pointers last only as long as
    // it does.
    RomanWindow() { Show(window); }
    frmRoman window;
    struct Controls {
        InputBox* txtNum;
        QComboBox* lstFrom;
        QComboBox* lstTo;
        QPushButton* cmdConvert;
        OutputBox* txtNewNum;
    } controls{window.findChild<InputBox*>(QStringLiteral("txtNum")),
               window.findChild<QComboBox*>(QStringLiteral("lstFrom")),
               window.findChild<QComboBox*>(QStringLiteral("lstTo")),
               window.findChild<QPushButton*>(QStringLiteral("cmdConvert")),
               window.findChild<OutputBox*>(QStringLiteral("txtNewNum"))};
};

// An item that is not in the list gives index -1, which leaves the list with nothing selected.
void Pick(QComboBox* list, const QString& item) { list->setCurrentIndex(list->findText(item)); }

template <class Box>
void MeasureBox(const char* title, Box* box, const QString& text, int runs)
{
    std::printf("%s\n", title);
    // A scrolling text box draws its contents on the viewport, so paint events are counted there
    // and not on the box.
    QWidget* view = box->viewport();
    PaintCounter painted(view);
    box->setPlainText(QString());
    QCoreApplication::processEvents();

    // The baseline is taken with the box empty and the caller's text already in memory, so the
    // difference is what the box itself adds. A full copy of the text would show as 2,147,490 x 2
    // bytes, about 4.1 MB.
    const double heapBefore = HeapMegabytes();
    Report("set the 2,147,490-character text and paint it", Repeat(runs, [&] {
               // Emptying the box and handling its paint first keeps that paint from ending the
               // timed wait.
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
               // Going back to the start, untimed, gives the End key a distance to scroll in every
               // run. From the end there would be nothing new to paint.
               QTest::keyClick(box, Qt::Key_Home);
               QCoreApplication::processEvents();
               return UntilPainted(painted, [&] { QTest::keyClick(box, Qt::Key_End); });
           }));
    Report("select all (Ctrl+A) and paint", Repeat(runs, [&] {
               // Home drops the selection left by the run before, so that Ctrl+A has something to
               // change on the screen.
               QTest::keyClick(box, Qt::Key_Home);
               QCoreApplication::processEvents();
               return UntilPainted(painted,
                                   [&] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); });
           }));
}

// The first 2,000,000 characters of text with every thousandth a Hebrew letter: a line laid
// out by Qt in every piece, each piece of two directions.
QString HebrewEveryThousand(const QString& text)
{
    QString line = text.left(2'000'000);
    for (qsizetype at = 999; at < line.size(); at += 1000) line[at] = QChar(0x05D0); // ALEF
    return line;
}

// A keystroke at the end of box's text (I, taken back after each), until painted.
template <class Box>
std::vector<double> KeystrokesAtTheEnd(Box* box, PaintCounter& painted, int runs)
{
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    return Repeat(runs, [&] {
        const double ms = UntilPainted(painted, [&] { QTest::keyClick(box, Qt::Key_I); });
        QTest::keyClick(box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        return ms;
    });
}

// The upper-cased text written over the whole of box as one undoable edit, the way each
// kind of box takes it.
void WriteUpperCase(InputBox* box, const QString& upper)
{
    // One replacement that starts at 0 and spans the whole present text.
    box->replace({{0, box->toPlainText().size(), upper}});
}

void WriteUpperCase(QPlainTextEdit* box, const QString& upper)
{
    // The edit block joins the removal of the old text and the insertion of the new into a single
    // undo step. insertText replaces what the cursor has selected, here the whole document.
    QTextCursor cursor = box->textCursor();
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(upper);
    cursor.endEditBlock();
}

// An input box alone, holding the numeral: the paste into the empty box, a repaint, a
// keystroke at its end and the upper-cased numeral written over the lower-case one; then a
// keystroke at the end of the line with a Hebrew letter every 1,000 characters.
template <class Box>
void MeasureInputBox(const char* title, Box* box, const QString& text, int runs)
{
    std::printf("%s\n", title);
    QWidget* view = box->viewport();
    PaintCounter painted(view);
    QGuiApplication::clipboard()->setText(text);
    Report("paste (Ctrl+V), painted", Repeat(runs, [&] {
               box->setPlainText(QString());
               QCoreApplication::processEvents();
               return UntilPainted(painted,
                                   [&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
           }));
    Report("a repaint of the input box holding the numeral",
           Repeat(runs, [&] { return Timed([&] { view->repaint(); }); }));
    Report("a keystroke at its end (I), painted", KeystrokesAtTheEnd(box, painted, runs));
    const QString lower = text.toLower();
    Report("the upper-cased numeral written back, painted", Repeat(runs, [&] {
               box->setPlainText(lower);
               QCoreApplication::processEvents();
               return UntilPainted(painted, [&] { WriteUpperCase(box, text); });
           }));
    box->setPlainText(HebrewEveryThousand(text));
    QCoreApplication::processEvents();
    Report("2,000,000 characters, a Hebrew letter every 1,000: a keystroke at its end",
           KeystrokesAtTheEnd(box, painted, runs));
}

// Runs action, which opens a modal message box, until the box has been painted, and closes
// the box.
double UntilMessageBoxPainted(const std::function<void()>& action)
{
    class FirstPaint : public QObject {
    public:
        QElapsedTimer timer;
        // Stays at -1 until a message box paints, which limits the filter to the first such paint.
        // If none appears, -1 is returned and shows up as a negative sample.
        double painted = -1;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A filter on the application sees the events of every object in the main thread,
            // including ones that are not widgets. window() leads from whichever part of the
            // message box paints first to the box itself.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && painted < 0 && widget != nullptr) {
                if (auto* box = qobject_cast<QMessageBox*>(widget->window())) {
                    painted = Milliseconds(timer);
                    // Closing waits for the next turn of the event loop, so the box is not closed
                    // in the middle of its own paint. With box as the context, the call is dropped
                    // if the box is gone by then.
                    QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
                }
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    watch.timer.start();
    // The action blocks while the modal box is open. It returns because the filter closes the box
    // from within the box's own event loop.
    action();
    qApp->removeEventFilter(&watch);
    return watch.painted;
}

// Both windows with the numeral in the input box: paste, repaint, keystroke, and the convert
// click on the lower-case numeral (which writes the upper-cased numeral back into the
// Roman window's box and brings up the "Input Error" message in the main window's).
template <class Window, class... Arguments>
void MeasureInputInWindow(const char* title, const QString& text, int runs,
                          const Arguments&... arguments)
{
    std::printf("%s\n", title);
    Window window(arguments...);
    Show(window);
    auto* txtNum = window.template findChild<InputBox*>(QStringLiteral("txtNum"));
    auto* lstFrom = window.template findChild<QComboBox*>(QStringLiteral("lstFrom"));
    auto* lstTo = window.template findChild<QComboBox*>(QStringLiteral("lstTo"));
    auto* cmdConvert = window.template findChild<QPushButton*>(QStringLiteral("cmdConvert"));
    auto* txtNewNum = window.template findChild<OutputBox*>(QStringLiteral("txtNewNum"));
    PaintCounter inputPainted(txtNum->viewport());
    PaintCounter outputPainted(txtNewNum->viewport());
    txtNum->setFocus();
    // Paste, repaint and a keystroke, for the numeral as it is and with one character outside
    // ASCII in the middle: that line is laid out by Qt instead of the grid of plain ASCII, in
    // pieces.
    const auto measureHolding = [&](const QString& numeral, const std::string& prefix) {
        QGuiApplication::clipboard()->setText(numeral);
        Report((prefix + "paste (Ctrl+V), painted").c_str(), Repeat(runs, [&] {
                   txtNum->setPlainText(QString());
                   QCoreApplication::processEvents();
                   return UntilPainted(inputPainted, [&] {
                       QTest::keyClick(txtNum, Qt::Key_V, Qt::ControlModifier);
                   });
               }));
        Report((prefix + "a repaint of the input box holding the numeral").c_str(),
               Repeat(runs, [&] { return Timed([&] { txtNum->viewport()->repaint(); }); }));
        Report((prefix + "a keystroke at its end (I), painted").c_str(),
               KeystrokesAtTheEnd(txtNum, inputPainted, runs));
    };
    measureHolding(text, "");
    QString marked = text;
    marked[marked.size() / 2] = QChar(0x216F); // ROMAN NUMERAL ONE THOUSAND
    measureHolding(marked, "with one non-ASCII character: ");
    measureHolding(HebrewEveryThousand(text),
                   "2,000,000 characters, a Hebrew letter every 1,000: ");
    const QString lower = text.toLower();
    const bool roman = lstFrom->findText(kRoman) >= 0;
    Pick(lstFrom, roman ? kRoman : QStringLiteral("10"));
    Pick(lstTo, roman ? kArabic : QStringLiteral("10"));
    const char* what = roman ? "the numeral in lower case: convert click to painted"
                             : "the numeral in lower case: convert click to message";
    Report(what, Repeat(runs, [&] {
               txtNum->setPlainText(lower);
               txtNewNum->setPlainText(QString());
               QCoreApplication::processEvents();
               const auto click = [&] { QTest::mouseClick(cmdConvert, Qt::LeftButton); };
               return roman ? UntilPainted(outputPainted, click) : UntilMessageBoxPainted(click);
           }));
    if (roman && txtNum->toPlainText() != text)
        std::printf("  the input box was not upper-cased\n");
}

void MeasureWindow(int runs)
{
    std::printf("frmRoman, Arabic to Roman, 2147483647 (the viewer as txtNewNum)\n");
    RomanWindow roman;
    // These are copies of the pointers, so roman must stay alive while they are used. Capturing
    // such names in the lambdas below needs C++20.
    auto [txtNum, lstFrom, lstTo, cmdConvert, txtNewNum] = roman.controls;
    PaintCounter painted(txtNewNum->viewport());

    txtNum->setPlainText(QStringLiteral("2147483647"));
    Pick(lstFrom, kArabic);
    Pick(lstTo, kRoman);
    Report("convert click to painted result", Repeat(runs, [&] {
               // The old result is cleared and that paint handled before the click, so the paint
               // that is waited for belongs to the new result.
               txtNewNum->setPlainText(QString());
               QCoreApplication::processEvents();
               return UntilPainted(painted, [&] { QTest::mouseClick(cmdConvert, Qt::LeftButton); });
           }));
    Report("  of which the command (engine and text conversion)", Repeat(runs, [&] {
               return Timed([&] {
                   const auto outcome = corvane::RunRomanConvert(EngineText(txtNum->toPlainText()),
                                                                 "Arabic", "Roman");
                   const QString shown = QtText(outcome.output);
                   // 2147483647 gives 2,147,483 times M for the thousands and DCXLVII for 647,
                   // which is 2,147,490 characters in all.
                   if (shown.size() != 2'147'490) std::printf("unexpected result\n");
               });
           }));
    Report("repaint of the output box",
           Repeat(runs, [&] { return Timed([&] { txtNewNum->viewport()->repaint(); }); }));
    Report("focus into the output box and back, painted", Repeat(runs, [&] {
               // Two boxes change their look here, so the whole exchange is timed, with the event
               // loop run after each change of focus.
               return Timed([&] {
                   txtNewNum->setFocus();
                   QCoreApplication::processEvents();
                   txtNum->setFocus();
                   QCoreApplication::processEvents();
               });
           }));
}

// Goes through the steps once, without repeats, because each one works on what the step before
// left in the boxes, the selection or the clipboard.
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
    // Copying need not repaint anything, so only the key press is timed and no paint is waited
    // for.
    step("4 copy (Ctrl+C)",
         Timed([&] { QTest::keyClick(txtNewNum, Qt::Key_C, Qt::ControlModifier); }));
    step("5 focus into the input box, painted",
         UntilPainted(inputPainted, [&] { txtNum->setFocus(); }));
    // With the typed number selected, the paste replaces it and does not add to it.
    step("6 select all in the input box (Ctrl+A), painted", UntilPainted(inputPainted, [&] {
             QTest::keyClick(txtNum, Qt::Key_A, Qt::ControlModifier);
         }));
    step("7 paste (Ctrl+V), painted", UntilPainted(inputPainted, [&] {
             QTest::keyClick(txtNum, Qt::Key_V, Qt::ControlModifier);
         }));
    step("8 pick Roman in from: (focus leaves the input box)", Timed([&] {
             lstFrom->setFocus();
             // Down moves one entry on from Arabic, so this step relies on Roman coming next in
             // the list. Step 9 likewise relies on Arabic being the first entry, which Home
             // selects.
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
        box.setFont(FormScale().Font(Face::Fixedsys, 9));
        box.setFixedSize(FormScale().Pixels(QSize(2970, 555)));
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

    MeasureInputInWindow<frmRoman>("frmRoman, the numeral in the input box (InputBox)", largest,
                                   runs);
    // The main window only lends these to the About window, which the benchmark never opens.
    const corvane::platform::NativeServices native = corvane::platform::MakeNativeServices();
    MeasureInputInWindow<frmBases>("frmBases, the numeral in the input box (InputBox)", largest,
                                   runs, native.View());
    {
        InputBox input;
        standalone(input);
        MeasureInputBox("the input box (InputBox) alone, 198 x 37 pixels", &input, largest, runs);
    }
    {
        QPlainTextEdit stock;
        stock.setLineWrapMode(QPlainTextEdit::NoWrap);
        standalone(stock);
        MeasureInputBox("a stock QPlainTextEdit as the input box, 198 x 37 pixels", &stock, largest,
                        std::min(runs, 5));
    }
    return 0;
}
