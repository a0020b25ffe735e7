// The three windows on Qt's Windows platform: the client areas that Windows itself reports
// are the designed ones at 96 dots per inch, and their frames are the fixed ones, without
// a resizing border. Qt draws the main window's menu bar inside the client area, so there
// the designed area is what lies below the menu bar.
#include "active_window.h"
#include "frmabout.h"
#include "frmbases.h"
#include "frmroman.h"
#include "native_platform.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <windows.h>

#include <memory>

class ClientAreaTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared, so the resources are there before any
    // window is made, and the screen is checked before any size is.
    void initTestCase();
    void screenHas96DotsPerInch();
    void clientAreaIsTheDesignedOne_data();
    void clientAreaIsTheDesignedOne();
    void frameIsFixed_data();
    void frameIsFixed();

private:
    // Shows the window named by the row; menuBar is the main window's, or null.
    std::unique_ptr<QWidget> Show(const QString& window, QMenuBar** menuBar = nullptr);

    // Two of the windows are given a view of these services. The tests hold their windows in local
    // variables, so the windows go before this does.
    corvane::platform::NativeServices services_ = corvane::platform::MakeNativeServices();
};

// Registers the resources by name, which Qt needs when they come from a static library, where the
// linker may otherwise drop them.
void ClientAreaTest::initTestCase() { Q_INIT_RESOURCE(corvane); }

// The designed sizes are in pixels and hold only at this scale. With a device pixel ratio other
// than 1, the pixels that Windows counts would also differ from those in which Qt gives the menu
// bar's height.
void ClientAreaTest::screenHas96DotsPerInch()
{
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

void ClientAreaTest::clientAreaIsTheDesignedOne_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("designed");
    QTest::newRow("frmBases") << QStringLiteral("frmBases") << QSize(298, 158);
    QTest::newRow("frmRoman") << QStringLiteral("frmRoman") << QSize(330, 158);
    QTest::newRow("frmAbout") << QStringLiteral("frmAbout") << QSize(393, 227);
}

// Writes to menuBar for frmBases only, so the caller must set it to null first. The menu bar
// belongs to the window and is valid only while the returned pointer holds it. Any name but the
// first two gives frmAbout. The window may not be on the screen yet on return, so callers wait for
// that themselves.
std::unique_ptr<QWidget> ClientAreaTest::Show(const QString& window, QMenuBar** menuBar)
{
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("frmBases")) {
        auto main = std::make_unique<frmBases>(services_.View());
        // Taken before the move below, after which main is null and the window is known only as a
        // QWidget.
        if (menuBar != nullptr) *menuBar = main->menuBar();
        shown = std::move(main);
    } else if (window == QLatin1String("frmRoman")) {
        shown = std::make_unique<frmRoman>();
    } else {
        shown = std::make_unique<frmAbout>(services_.View());
    }
    shown->show();
    return shown;
}

void ClientAreaTest::clientAreaIsTheDesignedOne()
{
    QFETCH(QString, window);
    QFETCH(QSize, designed);
    QMenuBar* menuBar = nullptr;
    const std::unique_ptr<QWidget> shown = Show(window, &menuBar);
    QVERIFY(corvane::test::WaitUntilExposed(shown.get()));

    RECT client{};
    QVERIFY(GetClientRect(reinterpret_cast<HWND>(shown->winId()), &client));
    // Null for the two windows without a menu bar, which then take nothing off.
    const int menuBarHeight = menuBar != nullptr ? menuBar->height() : 0;
    // With a menu bar 22 pixels high, for example, frmBases must report a client area 180 high, as
    // 180 - 22 = 158.
    QCOMPARE(QSize(client.right - client.left, client.bottom - client.top - menuBarHeight),
             designed);
}

void ClientAreaTest::frameIsFixed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimizeBox");
    QTest::addColumn<bool>("toolWindow");
    // The only row with a minimize box; frmRoman alone is a tool window, and frmAbout is neither.
    QTest::newRow("frmBases") << QStringLiteral("frmBases") << true << false;
    QTest::newRow("frmRoman") << QStringLiteral("frmRoman") << false << true;
    QTest::newRow("frmAbout") << QStringLiteral("frmAbout") << false << false;
}

void ClientAreaTest::frameIsFixed()
{
    QFETCH(QString, window);
    QFETCH(bool, minimizeBox);
    QFETCH(bool, toolWindow);
    const std::unique_ptr<QWidget> shown = Show(window);
    QVERIFY(corvane::test::WaitUntilExposed(shown.get()));

    const HWND handle = reinterpret_cast<HWND>(shown->winId());
    // Read from Windows and not from Qt's window flags, so the test sees the frame that the flags
    // really led to.
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    QVERIFY2((style & WS_THICKFRAME) == 0, "the frame has a resizing border");
    // Like the resizing border, this must be absent from all three windows, so neither has a
    // column in the table.
    QVERIFY((style & WS_MAXIMIZEBOX) == 0);
    QCOMPARE((style & WS_MINIMIZEBOX) != 0, minimizeBox);
    QCOMPARE((extended & WS_EX_TOOLWINDOW) != 0, toolWindow);
}

QTEST_MAIN(ClientAreaTest)
#include "client_area_test.moc"
