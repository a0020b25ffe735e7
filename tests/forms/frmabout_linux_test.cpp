// The About window on the real Linux services, opened from the main window as corvane
// opens it: "System Info" asks the registry stand-in, which looks on PATH, and the
// program starter starts what it names. PATH is a folder of the test's own, so nothing
// but the test's own script can start.
#include "active_window.h"
#include "frmbases.h"
#include "modal.h"
#include "native_platform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class TestAboutOnLinuxServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sysInfoStartsTheToolFoundOnPath();
    void sysInfoWithoutAToolSaysItIsUnavailable();

private:
    // Opens the About window from the main window's menu, as corvane does, lets use click
    // its "System Info" button, and closes the window again.
    void withAboutWindow(const std::function<void(QPushButton* cmdSysInfo)>& use);
    QString addTool(const QString& name);

    QByteArray savedPath_;
    QTemporaryDir tools_;
};

void TestAboutOnLinuxServices::initTestCase()
{
    Q_INIT_RESOURCE(corvane);
    savedPath_ = qgetenv("PATH");
    QVERIFY(tools_.isValid());
}

void TestAboutOnLinuxServices::init()
{
    QVERIFY(QDir(tools_.path()).removeRecursively());
    QVERIFY(QDir().mkpath(tools_.path()));
    qputenv("PATH", QFile::encodeName(tools_.path()));
}

void TestAboutOnLinuxServices::cleanup() { qputenv("PATH", savedPath_); }

// A script that leaves "<its path>.ran" behind when it runs.
QString TestAboutOnLinuxServices::addTool(const QString& name)
{
    const QString path = tools_.filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    script.write("#!/bin/sh\n: > \"$0.ran\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestAboutOnLinuxServices::withAboutWindow(
    const std::function<void(QPushButton* cmdSysInfo)>& use)
{
    const corvane::platform::NativeServices native = corvane::platform::MakeNativeServices();
    frmBases main(native.View());
    main.show();
    QVERIFY(corvane::test::ActivateAndWait(&main));
    ModalAnswer about([&](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmAbout"));
        auto* cmdSysInfo = dialog->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        if (cmdSysInfo != nullptr) use(cmdSysInfo);
        QVERIFY(dialog->isVisible());
        dialog->close();
    });
    main.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(about.answered());
}

void TestAboutOnLinuxServices::sysInfoStartsTheToolFoundOnPath()
{
    const QString tool = addTool(QStringLiteral("hardinfo"));
    withAboutWindow([](QPushButton* cmdSysInfo) {
        const NoDialog none;
        QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
        QVERIFY2(none.clean(), qPrintable(none.seen()));
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(tool + QStringLiteral(".ran")), 15000);
}

void TestAboutOnLinuxServices::sysInfoWithoutAToolSaysItIsUnavailable()
{
    // A tool without the right to run is no tool.
    QFile::setPermissions(addTool(QStringLiteral("kinfocenter")), QFile::ReadOwner);
    QString title;
    QString text;
    withAboutWindow([&](QPushButton* cmdSysInfo) {
        ModalAnswer message([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
        QVERIFY(message.answered());
    });
    QCOMPARE(title, QStringLiteral("Corvane"));
    QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
}

QTEST_MAIN(TestAboutOnLinuxServices)
#include "frmabout_linux_test.moc"
