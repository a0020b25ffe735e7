// The freedesktop settings portal as a desktop runs it, for the dark-desktop run: it owns
// org.freedesktop.portal.Desktop on the session bus and answers Read for
// org.freedesktop.appearance color-scheme with the value it was started with. Each line
// on its standard input is a new value, announced with SettingChanged as the desktop's
// portal does when the user switches.
//   fake_portal 1 < fifo      (1: prefer dark, 2: prefer light, 0: no preference)
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
} // namespace

class Settings : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    Settings(QObject* owner, uint scheme) : QDBusAbstractAdaptor(owner), scheme_(scheme) {}

    void Set(uint scheme)
    {
        scheme_ = scheme;
        emit SettingChanged(kNamespace, kKey, QDBusVariant(scheme_));
    }

public slots:
    // The portal's Read wraps the value in a second variant.
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message)
    {
        if (group != kNamespace || key != kKey) {
            QDBusConnection::sessionBus().send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), key));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    uint scheme_;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QObject root;
    auto* settings = new Settings(&root, argc > 1 ? QString::fromLatin1(argv[1]).toUInt() : 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kPath, &root)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::cerr << "fake_portal: cannot serve on the session bus\n";
        return 1;
    }
    std::cout << "ready" << std::endl;
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [settings, &input] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        settings->Set(QString::fromStdString(line).toUInt());
    });
    return QCoreApplication::exec();
}

#include "fake_portal.moc"
