// The three windows on Qt's Windows platform: the client areas that Windows itself reports
// are the designed ones at 96 dots per inch. Qt draws the main window's menu bar inside
// the client area, so there the designed area is what lies below the menu bar.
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
    void initTestCase();
    void screenHas96DotsPerInch();
    void clientAreaIsTheDesignedOne_data();
    void clientAreaIsTheDesignedOne();

private:
    corvane::platform::NativeServices services_ = corvane::platform::MakeNativeServices();
};

void ClientAreaTest::initTestCase() { Q_INIT_RESOURCE(corvane); }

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

void ClientAreaTest::clientAreaIsTheDesignedOne()
{
    QFETCH(QString, window);
    QFETCH(QSize, designed);
    std::unique_ptr<QWidget> shown;
    QMenuBar* menuBar = nullptr;
    if (window == QLatin1String("frmBases")) {
        auto main = std::make_unique<frmBases>(services_.View());
        menuBar = main->menuBar();
        shown = std::move(main);
    } else if (window == QLatin1String("frmRoman")) {
        shown = std::make_unique<frmRoman>();
    } else {
        shown = std::make_unique<frmAbout>(services_.View());
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    RECT client{};
    QVERIFY(GetClientRect(reinterpret_cast<HWND>(shown->winId()), &client));
    const int menuBarHeight = menuBar != nullptr ? menuBar->height() : 0;
    QCOMPARE(QSize(client.right - client.left, client.bottom - client.top - menuBarHeight),
             designed);
}

QTEST_MAIN(ClientAreaTest)
#include "client_area_test.moc"
