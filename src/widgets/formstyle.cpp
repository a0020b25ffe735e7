#include "formstyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kDesignDotsPerInch = 96;
// The user interface font that the design's places were made for: Qt's own default here and
// the message font of Windows.
constexpr double kDesignUiPoints = 9;
// The smallest size at which Chinese, Japanese and Korean characters can be read.
constexpr double kLegibleHanPoints = 9;
// Room around the client area for the title bar, the borders and a menu bar, in pixels of
// the design, when the window must fit the screen.
constexpr QSize kWindowChrome(16, 64);

// The families that stand for each face, the design's own first, with what Qt asks the
// platform for when none of them is installed.
struct FaceFamilies {
    Face face;
    std::array<const char*, 4> families;
    QFont::StyleHint hint;
};
const FaceFamilies kFaces[] = {
    {Face::Verdana, {"Verdana", "DejaVu Sans"}, QFont::SansSerif},
    {Face::Arial, {"Arial", "Liberation Sans"}, QFont::SansSerif},
    {Face::Fixedsys, {"Fixedsys", "Consolas", "DejaVu Sans Mono", "Monospace"}, QFont::TypeWriter},
};

// The faces of a language whose script the design's faces lack or draw beyond their lines,
// the platform's own first. Han characters, Hangul and kana: fontconfig would otherwise
// choose their face by the character type locale, and draw Chinese in the Japanese forms
// where that locale is English; proportional faces stand behind Verdana and Arial,
// fixed-pitch ones behind Fixedsys. Arabic: DejaVu Sans has its letters, but their marks
// reach above and below its lines, which cut them off; an interface face, whose lines hold
// them, stands before a face that draws Arabic itself, and behind one that lacks it, where
// a Latin text keeps its own face's lines. The number boxes keep their own face.
struct LanguageFaces {
    QLocale::Language language;
    QLocale::Script script;       // AnyScript: any
    QLocale::Territory territory; // AnyTerritory: any
    std::array<const char*, 4> proportional;
    std::array<const char*, 3> fixedPitch;
    bool han = true; // no text smaller than kLegibleHanPoints
    // Stands before a family that draws this itself; Any: always behind.
    QFontDatabase::WritingSystem before = QFontDatabase::Any;
};
const LanguageFaces kLanguageFaces[] = {
    {QLocale::Chinese,
     QLocale::TraditionalHanScript,
     QLocale::HongKong,
     {"Microsoft JhengHei UI", "Noto Sans CJK HK"},
     {"MingLiU_HKSCS", "Noto Sans Mono CJK HK"}},
    {QLocale::Chinese,
     QLocale::TraditionalHanScript,
     QLocale::AnyTerritory,
     {"Microsoft JhengHei UI", "Noto Sans CJK TC"},
     {"MingLiU", "Noto Sans Mono CJK TC"}},
    {QLocale::Chinese,
     QLocale::AnyScript,
     QLocale::AnyTerritory,
     {"Microsoft YaHei UI", "Noto Sans CJK SC"},
     {"NSimSun", "Noto Sans Mono CJK SC"}},
    {QLocale::Japanese,
     QLocale::AnyScript,
     QLocale::AnyTerritory,
     {"Yu Gothic UI", "Meiryo UI", "MS UI Gothic", "Noto Sans CJK JP"},
     {"MS Gothic", "Noto Sans Mono CJK JP"}},
    {QLocale::Korean,
     QLocale::AnyScript,
     QLocale::AnyTerritory,
     {"Malgun Gothic", "Noto Sans CJK KR"},
     {"GulimChe", "Noto Sans Mono CJK KR"}},
    {QLocale::Arabic,
     QLocale::AnyScript,
     QLocale::AnyTerritory,
     {"Noto Sans Arabic UI"},
     {},
     false,
     QFontDatabase::Arabic},
};

bool Installed(const QString& family)
{
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

template <std::size_t N>
QString FirstInstalled(const std::array<const char*, N>& families)
{
    for (const char* family : families) {
        if (family != nullptr && Installed(QLatin1String(family))) return QLatin1String(family);
    }
    return {};
}

bool IsHan(int row) { return row >= 0 && kLanguageFaces[row].han; }

// families with the language's face of row added where it goes, if it is installed and
// not there yet.
void AddLanguageFace(QStringList& families, int row, bool fixedPitch)
{
    if (row < 0) return;
    const LanguageFaces& language = kLanguageFaces[row];
    const QString face =
        fixedPitch ? FirstInstalled(language.fixedPitch) : FirstInstalled(language.proportional);
    if (face.isEmpty() || families.contains(face)) return;
    if (language.before != QFontDatabase::Any && !families.isEmpty()
        && QFontDatabase::writingSystems(families.front()).contains(language.before))
        families.prepend(face);
    else
        families.append(face);
}

// The size of a face drawn from bitmaps of a few sizes (Fixedsys) that stands in for
// points: Qt draws such a face at one of its own sizes whatever is asked, and on Windows a
// size that it lacks first sends Qt through every installed family for another name of it,
// a tenth of a second under Wine. A size from points up to a quarter more counts, as the
// design's Fixedsys 9 is the face's 11.25-point bitmap; 0 when the face has none, and a
// face that can be scaled takes points as they are.
double OwnSize(const QString& family, double points)
{
    if (QFontDatabase::isSmoothlyScalable(family)) return points;
    double nearest = 0;
    for (const int size : QFontDatabase::pointSizes(family)) {
        const bool fits = size >= points - 0.5 && size <= points * 1.25 + 0.5;
        if (fits && (nearest == 0 || std::abs(size - points) < std::abs(nearest - points)))
            nearest = size;
    }
    return nearest;
}

// The language of the windows' texts: that of Corvane's translation, which the loader
// installs as a child of the application, or English.
QLocale ShownLanguage()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return QLocale(QLocale::English);
    for (const QTranslator* translator :
         application->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        if (translator->filePath().contains(QLatin1String("corvane_")))
            return QLocale(translator->language());
    }
    return QLocale(QLocale::English);
}

int LanguageFacesRow(const QLocale& language)
{
    for (std::size_t row = 0; row < std::size(kLanguageFaces); ++row) {
        const LanguageFaces& faces = kLanguageFaces[row];
        if (faces.language != language.language()) continue;
        if (faces.script != QLocale::AnyScript && faces.script != language.script()) continue;
        if (faces.territory != QLocale::AnyTerritory && faces.territory != language.territory())
            continue;
        return static_cast<int>(row);
    }
    return -1;
}

// The user's interface font against the design's.
double UserFontRatio()
{
    const QFont font = QApplication::font();
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72 / kDesignDotsPerInch;
    return points / kDesignUiPoints;
}

double SmallestPoints(std::span<const DesignText> texts)
{
    return std::min_element(
               texts.begin(), texts.end(),
               [](const DesignText& a, const DesignText& b) { return a.points < b.points; })
        ->points;
}

// A wrapped text's place widens in steps of 2 %, by a quarter at most.
constexpr double kWidenStep = 1.02;
constexpr int kWidenSteps = 12;
constexpr int kUnbounded = 1 << 20;

// The letters whose widths make a font's unit across, as Windows measures it.
const QString kDialogUnitLetters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

} // namespace

FormScale FormScale::ForWindow(const QWidget* window, QSize clientTwips,
                               std::span<const DesignText> texts,
                               std::span<const WrappedText> wrapped)
{
    FormScale scale;
    // Twips are a length: on a screen whose fonts Qt draws at more dots per inch (Xft.dpi
    // without Qt's scaling), the places grow with the fonts.
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen != nullptr) scale.dotsPerInch_ = screen->logicalDotsPerInchY();
    scale.languageFaces_ = LanguageFacesRow(ShownLanguage());
    const double user = UserFontRatio();
    double wanted = user;
    if (IsHan(scale.languageFaces_)) {
        wanted = std::max(wanted, kLegibleHanPoints / SmallestPoints(texts));
    }
    if (wanted <= 1) return scale;
    scale.Measure(wanted, texts, wrapped);
    // A window larger than its screen would leave controls out of reach: everything,
    // fonts too, stays at the size that fits; a second measure settles the rounding.
    if (screen != nullptr) {
        for (int pass = 0; pass < 2; ++pass) {
            const QSize needed = scale.Pixels(clientTwips) + kWindowChrome * scale.factor_;
            const QSize room = screen->availableGeometry().size();
            const double fit = std::min(double(room.width()) / needed.width(),
                                        double(room.height()) / needed.height());
            if (fit >= 1 || scale.factor_ <= 1) break;
            scale.Measure(std::max(1.0, scale.factor_ * fit), texts, wrapped);
        }
    }
    if (scale.factor_ < user) scale.fontCap_ = kDesignUiPoints * scale.factor_;
    return scale;
}

int FormScale::WidestClient(const QWidget* window) const
{
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr) return kUnbounded;
    return screen->availableGeometry().width() - (kWindowChrome * factor_).width();
}

void FormScale::Measure(double factor, std::span<const DesignText> texts,
                        std::span<const WrappedText> wrapped)
{
    FormScale design;
    design.languageFaces_ = languageFaces_;
    factor_ = factor;
    across_ = down_ = 1;
    if (factor <= 1) return;
    // The smallest text, whose hinted letters stray furthest from the ratio: each size
    // measured costs the loading of its face at that size, and the design's sizes are
    // otherwise not drawn in a grown window.
    const double smallest = SmallestPoints(texts);
    across_ = down_ = factor;
    for (const DesignText& text : texts) {
        if (text.points != smallest) continue;
        const QFontMetricsF before(design.Font(text.face, text.points, text.bold));
        const QFontMetricsF after(Font(text.face, text.points, text.bold));
        across_ = std::max(across_, after.horizontalAdvance(kDialogUnitLetters)
                                        / before.horizontalAdvance(kDialogUnitLetters));
        down_ = std::max(down_, after.height() / before.height());
    }
    // A text's words may widen more than the letters measured: its lines wrap sooner, and
    // the last would fall below its place.
    for (const WrappedText& text : wrapped) {
        const QFontMetrics metrics(Font(text.design.face, text.design.points, text.design.bold));
        for (int step = 0; step < kWidenSteps; ++step) {
            const QRect place = LeftToRight(text.twips);
            const int needed =
                metrics.boundingRect(0, 0, place.width(), kUnbounded, Qt::TextWordWrap, text.text)
                    .height();
            if (needed <= place.height()) break;
            across_ *= kWidenStep;
        }
    }
}

bool FormScale::IsDesign() const
{
    return dotsPerInch_ == kDesignDotsPerInch && across_ == 1 && down_ == 1;
}

namespace {

// Twips to pixels at dotsPerInch: rounded down at the design, to the nearest when grown,
// where a text that just fits its place at the design size needs that pixel.
int ToPixels(int twips, double dotsPerInch, bool design)
{
    // The product first: at the design's 96 it is a whole number, and the quotient exact.
    const double pixels = twips * dotsPerInch / kTwipsPerInch;
    return static_cast<int>(design ? std::floor(pixels) : std::round(pixels));
}

} // namespace

int FormScale::X(int twips) const { return ToPixels(twips, dotsPerInch_ * across_, IsDesign()); }

int FormScale::Y(int twips) const { return ToPixels(twips, dotsPerInch_ * down_, IsDesign()); }

int FormScale::DesignPixels(int pixels) const
{
    return std::max(
        1, static_cast<int>(std::lround(pixels * factor_ * dotsPerInch_ / kDesignDotsPerInch)));
}

QRect FormScale::Place(const QRect& twips, const QWidget* container) const
{
    return Mirrored(LeftToRight(twips), container);
}

QRect FormScale::LeftToRight(const QRect& twips) const
{
    // Grown, the edges are rounded rather than the sizes, so that controls that touch at
    // the design still touch.
    return IsDesign() ? QRect(X(twips.x()), Y(twips.y()), X(twips.width()), Y(twips.height()))
                      : QRect(QPoint(X(twips.x()), Y(twips.y())),
                              QPoint(X(twips.right() + 1) - 1, Y(twips.bottom() + 1) - 1));
}

QRect FormScale::Mirrored(const QRect& rect, const QWidget* container)
{
    if (container == nullptr || container->layoutDirection() != Qt::RightToLeft) return rect;
    return rect.translated(container->width() - rect.width() - 2 * rect.x(), 0);
}

QFont FormScale::Font(Face face, double points, bool bold) const
{
    const FaceFamilies& faces =
        *std::find_if(std::begin(kFaces), std::end(kFaces),
                      [face](const FaceFamilies& entry) { return entry.face == face; });
    const double size = points * factor_;
    QFont font;
    QStringList families;
    double shownSize = size;
    // The first family installed that draws the size, alone: a face that is missing sends
    // Qt to fontconfig for its substitutes, which costs a start-up more than all the rest
    // of the font's set-up. With none of them the list stays, and the platform picks.
    for (const char* name : faces.families) {
        if (name == nullptr) break;
        const QString family = QLatin1String(name);
        if (!Installed(family)) continue;
        const double own = OwnSize(family, size);
        if (own == 0) continue;
        families = {family};
        shownSize = own;
        break;
    }
    if (families.isEmpty()) {
        for (const char* name : faces.families) {
            if (name != nullptr) families.append(QLatin1String(name));
        }
    }
    // Qt keeps one engine for a face and size whatever stands behind it, so a run of the
    // program draws in one language; it does.
    AddLanguageFace(families, languageFaces_, face == Face::Fixedsys);
    font.setFamilies(families);
    font.setStyleHint(faces.hint);
    if (face == Face::Fixedsys) font.setFixedPitch(true);
    // Whole-pixel glyph widths, as the labels' designed sizes were measured with; without
    // them "Programmed by" runs two pixels wider and into the author's name beside it.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(shownSize);
    font.setBold(bold);
    return font;
}

void FormScale::ApplyToWindow(QWidget* window) const
{
    if (languageFaces_ < 0 && fontCap_ == 0) return;
    // Only what differs from the application's font, so that the rest follows it.
    QFont font;
    if (fontCap_ > 0) font.setPointSizeF(fontCap_);
    if (languageFaces_ >= 0) {
        if (IsHan(languageFaces_)) {
            // No smaller than Han characters can be read (Wine's interface font is 8.25 pt).
            const double points = fontCap_ > 0 ? fontCap_ : QApplication::font().pointSizeF();
            if (points > 0 && points < kLegibleHanPoints) font.setPointSizeF(kLegibleHanPoints);
        }
        QStringList families = QApplication::font().families();
        if (families.isEmpty()) families = {QApplication::font().family()};
        AddLanguageFace(families, languageFaces_, false);
        font.setFamilies(families);
    }
    window->setFont(font);
}

void CountSizeStepsFromFixedSize(QWidget* window) { window->setBaseSize(window->minimumSize()); }
