#include "formstyle.h"

#include <QFontDatabase>
#include <QStringList>

#include <limits>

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

// The size nearest points that family has, when it is drawn from bitmaps of a few sizes
// (Fixedsys): Qt draws such a face at one of its own sizes whatever is asked, and on
// Windows a size that it lacks first sends Qt through every installed family for another
// name of it, a tenth of a second under Wine. A scalable family takes points as they are.
double OwnSize(const QString& family, double points)
{
    if (QFontDatabase::isSmoothlyScalable(family)) return points;
    double nearest = points;
    double distance = std::numeric_limits<double>::infinity();
    for (const int size : QFontDatabase::pointSizes(family)) {
        // A larger size on a tie, as Qt picks it.
        const double away = size < points ? points - size + 0.5 : size - points;
        if (away < distance) {
            distance = away;
            nearest = size;
        }
    }
    return nearest;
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
    const QStringList installed = InstalledFamily(families);
    font.setFamilies(installed);
    // Whole-pixel glyph widths, as the labels' designed sizes were measured with; without
    // them "Programmed by" runs two pixels wider and into the author's name beside it.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(installed.size() == 1 ? OwnSize(installed.first(), points) : points);
    font.setBold(bold);
    return font;
}
