// The desktop's colour scheme from the freedesktop settings portal, which GNOME, KDE and
// the other desktops with a portal answer alike: org.freedesktop.appearance color-scheme,
// 1 for dark. Without a session bus nothing is asked, and nothing changes.
#include "desktopscheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>

namespace corvane::looks {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
constexpr uint kPreferDark = 1;
// A portal that is up answers within milliseconds; one that hangs must not hold the start.
constexpr int kReplyTimeoutMs = 1000;

// Whether the session has a bus. Without one, libdbus would try to start one through X11.
bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The portal wraps the value in one variant or, in its older Read, two.
QVariant Unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

ColourScheme FromPortal(const QVariant& value)
{
    bool ok = false;
    const uint scheme = Unwrapped(value).toUInt(&ok);
    return ok && scheme == kPreferDark ? ColourScheme::Dark : ColourScheme::Default;
}

class PortalScheme : public DesktopScheme {
    Q_OBJECT
public:
    PortalScheme()
    {
        if (!HasSessionBus()) return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        QDBusMessage read =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
        read << kNamespace << kKey;
        const QDBusMessage reply = bus.call(read, QDBus::Block, kReplyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            current_ = FromPortal(reply.arguments().constFirst());
        bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(SettingChanged(QString, QString, QDBusVariant)));
    }

    DesktopColours Current() override { return {current_, {}}; }

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
    {
        if (group != kNamespace || key != kKey) return;
        current_ = FromPortal(value.variant());
        emit Changed();
    }

private:
    ColourScheme current_ = ColourScheme::Default;
};

} // namespace

std::unique_ptr<DesktopScheme> MakeDesktopScheme() { return std::make_unique<PortalScheme>(); }

} // namespace corvane::looks

#include "portalscheme.moc"
