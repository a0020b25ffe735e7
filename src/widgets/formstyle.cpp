#include "formstyle.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

constexpr int kTwipsPerPixel = 15;

// The first of families that is installed, alone. A face that is missing sends Qt to
// fontconfig for its substitutes, which costs a start-up more than all the rest of the
// font's set-up; with none of them installed the list stays, and the platform picks.
QStringList InstalledFamily(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) return {family};
    }
    return families;
}

} // namespace

int Twips(int twips) { return twips / kTwipsPerPixel; }

QRect Twips(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QRect Twips(const QRect& twips)
{
    return Twips(twips.x(), twips.y(), twips.width(), twips.height());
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
    font.setFamilies(InstalledFamily(families));
    // Whole-pixel glyph widths, as the labels' designed sizes were measured with; without
    // them "Programmed by" runs two pixels wider and into the author's name beside it.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
