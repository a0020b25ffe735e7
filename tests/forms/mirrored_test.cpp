// The three windows laid out right to left, as in Arabic and Hebrew: each control where
// the left-to-right window has it, mirrored inside its container; the menu bar from the
// right; the number boxes still left to right; and the accessible tree in the same order,
// so that a screen reader reads the mirrored window from its right.
#include "active_window.h"
#include "fake_platform.h"
#include "frmbases.h"
#include "textbox.h"
#include "window_by_name.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace corvane::test;

namespace {

std::unique_ptr<QWidget> Open(const QString& name, Qt::LayoutDirection direction,
                              FakeServices& services)
{
    QApplication::setLayoutDirection(direction);
    std::unique_ptr<QWidget> window = MakeWindow(name, services);
    window->show();
    if (!WaitUntilExposed(window.get())) qWarning("%s was not shown", qPrintable(name));
    return window;
}

// The accessible tree below window, depth first, each node as its name and where it is
// inside the window.
QList<QPair<QString, QRect>> AccessibleTree(QWidget* window)
{
    QList<QPair<QString, QRect>> nodes;
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child == nullptr || child->state().invisible) continue;
            nodes.append({child->text(QAccessible::Name), child->rect().translated(-origin)});
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

QRect MirroredIn(const QRect& rect, int width)
{
    return {width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()};
}

} // namespace

class TestMirrored : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setLayoutDirection(Qt::LayoutDirectionAuto); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"frmBases", "frmRoman", "frmAbout"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void controlsStandMirrored_data() { windows_data(); }
    void controlsStandMirrored()
    {
        QFETCH(QString, window);
        const auto leftToRight = Open(window, Qt::LeftToRight, services_);
        const auto rightToLeft = Open(window, Qt::RightToLeft, services_);
        QCOMPARE(rightToLeft->size(), leftToRight->size());
        int compared = 0;
        for (const QWidget* control : leftToRight->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
                continue;
            const auto* mirrored = rightToLeft->findChild<QWidget*>(control->objectName());
            QVERIFY2(mirrored != nullptr, qPrintable(control->objectName()));
            QCOMPARE(mirrored->geometry(),
                     MirroredIn(control->geometry(), control->parentWidget()->width()));
            // Numerals in any base read from left to right; every other control mirrors.
            const bool numbers = qobject_cast<const TextBox*>(control) != nullptr;
            QCOMPARE(mirrored->layoutDirection(), numbers ? Qt::LeftToRight : Qt::RightToLeft);
            ++compared;
        }
        QVERIFY(compared >= 10);
    }

    void menuBarReadsFromTheRight()
    {
        const auto window = Open(QStringLiteral("frmBases"), Qt::RightToLeft, services_);
        QMenuBar* bar = static_cast<frmBases*>(window.get())->menuBar();
        const QList<QAction*> items = bar->actions();
        QCOMPARE(items.size(), 3);
        for (qsizetype i = 1; i < items.size(); ++i)
            QVERIFY(bar->actionGeometry(items[i]).right()
                    < bar->actionGeometry(items[i - 1]).left());
        QVERIFY(bar->actionGeometry(items.first()).right() > bar->width() / 2);
    }

    // The same nodes in the same order, each where the mirrored window shows it: the
    // first of them, the number's label, at the right.
    void accessibleTreeReadsFromTheRight_data() { windows_data(); }
    void accessibleTreeReadsFromTheRight()
    {
        QFETCH(QString, window);
        const auto leftToRight = Open(window, Qt::LeftToRight, services_);
        const QList<QPair<QString, QRect>> ltr = AccessibleTree(leftToRight.get());
        const auto rightToLeft = Open(window, Qt::RightToLeft, services_);
        const QList<QPair<QString, QRect>> rtl = AccessibleTree(rightToLeft.get());
        QCOMPARE(rtl.size(), ltr.size());
        const int width = leftToRight->width();
        for (qsizetype i = 0; i < ltr.size(); ++i) {
            QCOMPARE(rtl[i].first, ltr[i].first);
            QCOMPARE(rtl[i].second, MirroredIn(ltr[i].second, width));
        }
    }

private:
    FakeServices services_;
};

QTEST_MAIN(TestMirrored)
#include "mirrored_test.moc"
