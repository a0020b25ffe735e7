#pragma once
// What the desktop asks of the windows' colours, read from the operating system: the
// settings portal on Linux (linux/), the registry and the system settings on Windows
// (windows/). Changed() follows each change of it while the program runs.
//   auto scheme = corvane::looks::MakeDesktopScheme();
//   scheme->Current().scheme -> ColourScheme::Dark on a desktop set to dark
#include <QColor>
#include <QObject>

#include <memory>

namespace corvane::looks {

enum class ColourScheme {
    Default,      // nothing asked: the platform's palette as it comes
    Dark,         // light text on dark backgrounds
    HighContrast, // the system's own high-contrast colours
};

struct DesktopColours {
    ColourScheme scheme = ColourScheme::Default;
    QColor link; // the system's link colour in high contrast, where it has one
};

class DesktopScheme : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual DesktopColours Current() = 0;

signals:
    void Changed();
};

// The operating system's; call it after the QApplication is made.
std::unique_ptr<DesktopScheme> MakeDesktopScheme();

} // namespace corvane::looks
