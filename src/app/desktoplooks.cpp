#include "desktoplooks.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace corvane::looks {
namespace {

const QString kFusion = QStringLiteral("Fusion");
// The classic look that Windows itself shows in high contrast, drawn from the system's
// colours.
const QString kClassic = QStringLiteral("Windows");

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness()
           < palette.color(QPalette::WindowText).lightness();
}

// Styles that draw their controls from the system's theme rather than from the palette.
bool DrawsItsOwnColours(const QStyle* style)
{
    return style->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0;
}

} // namespace

QPalette DarkPalette()
{
    const QColor text(240, 240, 240);
    const QColor window(50, 50, 50);
    const QColor base = window.darker(140);
    const QColor disabledText(130, 130, 130);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(130),
                     text, base);
    palette.setColor(QPalette::Midlight, window.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, window.darker(150).darker(135));
    // Darker than Fusion's own blue, so that selected text reads on it.
    palette.setColor(QPalette::Highlight, QColor(38, 100, 160));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(108, 170, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

DesktopLooks::DesktopLooks(std::unique_ptr<DesktopScheme> scheme, QObject* parent)
    : QObject(parent), scheme_(std::move(scheme))
{
    connect(scheme_.get(), &DesktopScheme::Changed, this, &DesktopLooks::Apply);
    Apply();
}

void DesktopLooks::Apply()
{
    const DesktopColours wanted = scheme_->Current();
    if (wanted.scheme == applied_ && wanted.link == appliedLink_) return;
    // Back to the platform's own first, so that each scheme starts from it.
    if (!platformStyle_.isEmpty()) {
        QApplication::setStyle(QStyleFactory::create(platformStyle_));
        platformStyle_.clear();
    }
    if (applied_ != ColourScheme::Default)
        QApplication::setPalette(platformPalette_);
    else
        platformPalette_ = QApplication::palette();
    applied_ = wanted.scheme;
    appliedLink_ = wanted.link;

    switch (wanted.scheme) {
    case ColourScheme::Default: break;
    case ColourScheme::Dark:
        if (IsDark(QApplication::palette())) break;
        UsePaletteStyle(kFusion);
        QApplication::setPalette(DarkPalette());
        break;
    case ColourScheme::HighContrast:
        // The platform's palette holds the system's colours already; only the link
        // colour is its own there.
        UsePaletteStyle(kClassic);
        if (wanted.link.isValid()) {
            QPalette link;
            link.setColor(QPalette::Link, wanted.link);
            QApplication::setPalette(link);
        }
        break;
    }
}

void DesktopLooks::UsePaletteStyle(const QString& style)
{
    if (!DrawsItsOwnColours(QApplication::style())) return;
    platformStyle_ = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(style));
}

} // namespace corvane::looks
