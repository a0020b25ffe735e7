/*
 * Derives the form's drawing colours from the palette passed in and keeps no state, so a changed
 * palette shows at the next call. Each colour function first asks IsDesignPalette; a match gives a
 * fixed design colour, anything else a palette role. Only link colours then go through ReadableOn,
 * which mixes towards black or white and checks each mix with ContrastRatio.
 */
#include "formcolours.h"

#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace {

const QColor kDesignFace(255, 255, 255);
const QColor kDesignLink(0, 0, 255);
const QColor kDesignLinkPressed(255, 0, 0);
const QColor kDesignEtchDark(128, 128, 128);
const QColor kDesignEtchLight(255, 255, 255);

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF())
           + 0.0722 * Linear(colour.blueF());
}

// share runs from 0 (from) to 1 (to); alpha is dropped, so the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Too near to tell apart at a glance.
bool Alike(const QColor& a, const QColor& b)
{
    // The sum runs from 0 to 765; a difference of exactly 96 already counts as apart.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
               + std::abs(a.blue() - b.blue())
           < 96;
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double one = Luminance(a);
    const double other = Luminance(b);
    // Larger over smaller makes the argument order irrelevant, and the 0.05 keeps the divisor
    // above zero: black against black gives 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

namespace {

// Black or white, whichever stands further apart from colour.
QColor FarthestEnd(const QColor& colour)
{
    return ContrastRatio(Qt::black, colour) >= ContrastRatio(Qt::white, colour) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

} // namespace

QColor ReadableOn(const QColor& wanted, const QColor& background)
{
    const QColor end = FarthestEnd(background);
    constexpr int kSteps = 20;
    // Step 0 tries wanted unchanged, and the first mix that passes stays nearest to it. Pure blue
    // on black starts at about 2.4, reaches 4.3 at step 7 and passes at step 8 as (102, 102, 255).
    for (int step = 0; step < kSteps; ++step) {
        const QColor colour = Mix(wanted, end, double(step) / kSteps);
        if (ContrastRatio(colour, background) >= kReadableContrast) return colour;
    }
    return end;
}

bool IsDesignPalette(const QPalette& palette)
{
    const QColor black(Qt::black);
    return palette.color(QPalette::WindowText) == black
           && palette.color(QPalette::ButtonText) == black && palette.color(QPalette::Text) == black
           && palette.color(QPalette::Link) == kDesignLink;
}

QColor PictureButtonFace(const QPalette& palette)
{
    return IsDesignPalette(palette) ? kDesignFace : palette.color(QPalette::Button);
}

// A tie counts as black, so needs no plate. Among greys, 117 needs one and 118 does not.
bool PictureNeedsPlate(const QColor& face) { return FarthestEnd(face) == QColor(Qt::white); }

QColor LinkColour(const QPalette& palette, bool pressed)
{
    const QColor window = palette.color(QPalette::Window);
    if (IsDesignPalette(palette)) return pressed ? kDesignLinkPressed : kDesignLink;
    const QColor rest = ReadableOn(palette.color(QPalette::Link), window);
    if (!pressed) return rest;
    // Each candidate is made readable before the comparison, since that shift can bring it close
    // to rest.
    for (const QColor& wanted : {kDesignLinkPressed, palette.color(QPalette::WindowText)}) {
        const QColor colour = ReadableOn(wanted, window);
        if (!Alike(colour, rest)) return colour;
    }
    // The window leaves no readable colour apart from rest (a mid grey, say): the
    // feedback turns to the other end, which is at least visible.
    return FarthestEnd(rest);
}

QColor EtchDark(const QPalette& palette)
{
    return IsDesignPalette(palette) ? kDesignEtchDark : palette.color(QPalette::Dark);
}

QColor EtchLight(const QPalette& palette)
{
    return IsDesignPalette(palette) ? kDesignEtchLight : palette.color(QPalette::Light);
}
