#pragma once
// The application's style and palette as the desktop scheme asks, at once and again on
// each change of it. Nothing asked leaves both as the platform gives them, so the default
// look stays the design's; a palette that is dark already (KDE's, qt6ct's) is kept as the
// user set it.
//   corvane::looks::DesktopLooks looks(corvane::looks::MakeDesktopScheme());
#include "desktopscheme.h"

#include <QObject>
#include <QPalette>
#include <QString>

#include <memory>

namespace corvane::looks {

// The dark palette the windows take where the desktop is dark and the platform gives a
// light one: Fusion's dark shades, with a link that reads on them.
QPalette DarkPalette();

class DesktopLooks : public QObject {
    Q_OBJECT
public:
    explicit DesktopLooks(std::unique_ptr<DesktopScheme> scheme, QObject* parent = nullptr);

    // What was last applied.
    ColourScheme applied() const { return applied_; }

private:
    void Apply();
    // style in place of the platform's where that one draws from the system's theme
    // rather than from the palette.
    void UsePaletteStyle(const QString& style);

    std::unique_ptr<DesktopScheme> scheme_;
    ColourScheme applied_ = ColourScheme::Default;
    QColor appliedLink_;
    QString platformStyle_;    // the style before a change of ours, empty while unchanged
    QPalette platformPalette_; // the palette before a change of ours
};

} // namespace corvane::looks
