#include "formstyle.h"

#include <QStringList>

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

int Twips(int twips) { return twips / kTwipsPerPixel; }

QRect Twips(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QFont FormFont(const QString& face, double points, bool bold)
{
    QFont font(face);
    QStringList families{face};
    if (face == QLatin1String("Fixedsys")) {
        families << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Monospace");
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else if (face == QLatin1String("Verdana")) {
        families << QStringLiteral("DejaVu Sans");
        font.setStyleHint(QFont::SansSerif);
    } else if (face == QLatin1String("Arial")) {
        families << QStringLiteral("Liberation Sans");
        font.setStyleHint(QFont::SansSerif);
    }
    font.setFamilies(families);
    // Whole-pixel glyph widths, as the labels' designed sizes were measured with; without
    // them "Programmed by" runs two pixels wider and into the author's name beside it.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
