#include "geometry_checks.h"

#include "active_window.h"
#include "picturebutton.h"
#include "textbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace corvane::test {
namespace {

// Two pixels differ when one of their channels differs by this much: text's ink and a
// frame's line against the surface beside them, not the steps of a gradient.
constexpr int kDistinct = 24;
// A frame's line stands apart from the surfaces beside it by this much: a dark palette
// draws them a few shades from its window colour.
constexpr int kLineDistinct = 8;
// A pixel holds a text's ink when the text covers this much of it.
constexpr double kInked = 0.1;

int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

qreal Ratio(const QWidget* window, const QImage& image)
{
    return window->width() > 0 ? qreal(image.width()) / window->width() : 1;
}

// The device pixels of a widget's rect (or of rect in its coordinates) in the window's
// image, rounded as Qt rounds a widget's clip.
QRect DeviceRect(const QWidget* widget, const QWidget* window, qreal ratio, QRect rect = {})
{
    if (rect.isNull()) rect = widget->rect();
    const QPoint origin = widget->mapTo(window, rect.topLeft());
    return {qRound(origin.x() * ratio), qRound(origin.y() * ratio), qRound(rect.width() * ratio),
            qRound(rect.height() * ratio)};
}

QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// How much of a text's ink a pixel holds: its change in lightness, when the text is drawn
// over a surface, against the text colour's. Lightness, not each colour: the edges of a
// coloured text smoothed across a pixel's colours (Windows' font engine) give the same ink
// as smoothed in grey, which no single colour does.
double Coverage(QRgb drawn, QRgb bare, QRgb text)
{
    const int contrast = std::abs(qGray(text) - qGray(bare));
    return contrast < kDistinct
               ? 0
               : std::min(1.0, std::abs(qGray(drawn) - qGray(bare)) / double(contrast));
}

// The texts of a widget as the window draws them: the window's pixels with them and
// without, inside the widget and outside its children.
struct Drawn {
    QImage with, without;
    QRegion area;
    QRgb text = 0;              // the texts' colour
    std::optional<QRgb> hidden; // the colour they were hidden in, if by colour
};

// The pixels of a window where Qt draws it, its backing store's, or none.
const QImage* Store(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(device);
}

bool StoreHoldsWindow(QWidget* window)
{
    const QImage* store = Store(window);
    return store != nullptr && store->width() >= qRound(window->width() * store->devicePixelRatio())
           && store->height() >= qRound(window->height() * store->devicePixelRatio());
}

int FrameWidth(const QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    return widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
}

// Takes a widget's texts away (hide true) and gives them back (false).
using Hide = std::function<void(bool)>;

// The colour that covers most of part of image, of those nearer to surface than to text:
// a widget's surface as it is drawn, which a style that paints its controls from the
// system's theme does not take from the palette. A large text's pixels may outnumber
// those of any one colour of a shaded face.
QColor MostDrawn(const QImage& image, const QRegion& part, QRgb surface, QRgb text)
{
    const int half = std::abs(qGray(surface) - qGray(text)) / 2;
    std::map<QRgb, int> counts;
    for (const QRect& piece : part.intersected(image.rect())) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            for (int x = piece.left(); x <= piece.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (std::abs(qGray(pixel) - qGray(text)) > half) ++counts[pixel];
            }
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// The texts in the colour of the widget's surface as drawn. Not transparent: Windows' font
// engine draws a text in a transparent colour in black.
Hide ClearTextColours(QWidget* widget, const QColor& surface)
{
    return [widget, surface, saved = widget->palette()](bool hide) {
        QPalette clear = saved;
        for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText,
                                               QPalette::Text, QPalette::HighlightedText})
            clear.setColor(text, surface);
        widget->setPalette(hide ? clear : saved);
    };
}

Drawn DrawnTexts(QWidget* window, QWidget* widget, QPalette::ColorRole role, Hide hide = {})
{
    Drawn drawn;
    drawn.text = widget->palette().color(role).rgb();
    const bool byColour = !hide;
    // A change of colours lays a message box out anew, and it takes its size again; a busy
    // window manager may answer that, or the size it was shown at, only later. The two
    // pictures compare only when the window kept one size while they were taken.
    for (int tries = 0; tries < 10; ++tries) {
        const QSize size = window->size();
        drawn.with = Rendered(window);
        if (byColour) {
            // Inside the frame, whose lines may outnumber a shaded face's pixels of any one
            // colour; beside a picture: its colours, and its plate's, are no surface of
            // texts.
            const qreal ratio = Ratio(window, drawn.with);
            const int frame = int(std::ceil((FrameWidth(widget) + 1) * ratio));
            QRegion around(
                DeviceRect(widget, window, ratio).adjusted(frame, frame, -frame, -frame));
            if (auto* button = qobject_cast<PictureButton*>(widget)) {
                const QRect picture = button->pictureRect();
                const int plate = picture.height() / 8 + 1;
                around -= DeviceRect(button, window, ratio,
                                     picture.adjusted(-plate, -plate, plate, plate));
            }
            const QColor palette = widget->palette().color(widget->backgroundRole());
            const QColor surface = MostDrawn(drawn.with, around, palette.rgb(), drawn.text);
            drawn.hidden = (surface.isValid() ? surface : palette).rgb();
            hide = ClearTextColours(widget, QColor::fromRgb(*drawn.hidden));
        }
        const auto settle = [window, size] {
            QCoreApplication::processEvents();
            if (window->size() != size || !StoreHoldsWindow(window)) WaitUntilSettled(window);
        };
        hide(true);
        settle();
        widget->repaint();
        drawn.without = Rendered(window);
        hide(false);
        settle();
        widget->repaint();
        if (drawn.with.size() == drawn.without.size() && window->size() == size) break;
        WaitUntilSettled(window);
    }
    const qreal ratio = Ratio(window, drawn.with);
    drawn.area = QRegion(DeviceRect(widget, window, ratio).intersected(drawn.with.rect()));
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            drawn.area -= DeviceRect(child, window, ratio);
    }
    return drawn;
}

// The ink of the texts inside part of drawn's area, and the pixels that hold any of it.
double Ink(const Drawn& drawn, const QRect& part, QRect* bounds = nullptr)
{
    double ink = 0;
    if (drawn.with.size() != drawn.without.size()) return ink;
    for (const QRect& piece : drawn.area.intersected(part)) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            for (int x = piece.left(); x <= piece.right(); ++x) {
                const double covered =
                    Coverage(drawn.with.pixel(x, y), drawn.without.pixel(x, y), drawn.text);
                ink += covered;
                if (bounds != nullptr && covered > kInked) *bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

QImage::Format StoreFormat(QWidget* window)
{
    const QImage* store = Store(window);
    return store != nullptr ? store->format() : QImage::Format_RGB32;
}

// An image's colours as the screen takes them, whatever their alpha: on Windows the style
// leaves some controls' pixels transparent in the store, and the screen shows their
// colours all the same.
QImage AsShown(const QImage& image, QSize size = {})
{
    if (!size.isValid()) size = image.size();
    if (image.depth() != 32)
        return image.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                  QImage::Format_RGB32)
        .copy(QRect(QPoint(0, 0), size));
}

// The ink of text drawn whole, unclipped, in font at ratio device pixels per pixel, in
// colour on surface, in an image of format; wrapped at width pixels when flags ask for it
// (0: in one line). A label draws it, as the windows' labels and the styles' captions draw
// theirs, with room around it. Where a text falls between device pixels changes its ink a
// little: the least of a few such places.
// A text drawn whole: its ink, and the least extent of the pixels that hold any of it.
struct Whole {
    double ink = 0;
    QSize extent;
};

Whole WholeInk(const QString& text, const QFont& font, int flags, int width, qreal ratio,
               QRgb colour, QRgb surface, QImage::Format format)
{
    constexpr int kMargin = 20;
    QLabel alone(text);
    alone.setTextFormat(Qt::PlainText);
    alone.setFont(font);
    alone.setAlignment(Qt::Alignment(flags & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    alone.setWordWrap((flags & Qt::TextWordWrap) != 0);
    QWidget buddy;
    if ((flags & Qt::TextShowMnemonic) != 0) alone.setBuddy(&buddy); // shows the access key
    alone.setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    if (width > 0) {
        alone.setFixedWidth(width + 2 * kMargin);
        alone.setFixedHeight(alone.heightForWidth(width + 2 * kMargin));
    } else {
        alone.adjustSize();
    }
    QPalette palette = alone.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(surface));
    const auto drawn = [&](QRgb ink, QPointF shift) {
        palette.setColor(QPalette::WindowText, QColor::fromRgb(ink));
        alone.setPalette(palette);
        QImage image(QSizeF(QSizeF(alone.size()) * ratio).toSize(), format);
        image.setDevicePixelRatio(ratio);
        image.fill(surface);
        QPainter painter(&image);
        painter.translate(shift / ratio);
        alone.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        return AsShown(image);
    };
    Whole least{std::numeric_limits<double>::infinity(),
                {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const QPointF shift : {QPointF(0, 0), QPointF(0.5, 0), QPointF(0, 0.5), QPointF(0.5, 0.5),
                                QPointF(0.25, 0.75), QPointF(0.75, 0.25)}) {
        const QImage shown = drawn(colour, shift);
        const QImage plain = drawn(surface, shift);
        double ink = 0;
        QRect bounds;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const double covered = Coverage(shown.pixel(x, y), plain.pixel(x, y), colour);
                ink += covered;
                if (covered > kInked) bounds |= QRect(x, y, 1, 1);
            }
        }
        least.ink = std::min(least.ink, ink);
        least.extent = least.extent.boundedTo(bounds.size());
    }
    return least;
}

// A text is clipped, or drawn over, when the window shows less of its ink than the text
// drawn whole has: the same text in the same face gives the same ink wherever it falls
// on the pixels, to within a few hundredths.
// A last line of a few letters holds less ink than that: the text's extent tells, to
// within a device pixel at either edge.
constexpr double kWholeInk = 0.96;

void CheckInk(QStringList& faults, const QString& what, double shown, const QRect& bounds,
              const Whole& whole)
{
    if (shown <= 0) {
        faults.append(QStringLiteral("%1 draws no text").arg(what));
    } else if (shown < whole.ink * kWholeInk) {
        faults.append(QStringLiteral("%1 is clipped: it shows %2 % of its text's ink")
                          .arg(what)
                          .arg(qRound(100 * shown / whole.ink)));
    } else if (bounds.width() + 2 < whole.extent.width()
               || bounds.height() + 2 < whole.extent.height()) {
        faults.append(
            QStringLiteral("%1 is clipped: its text spans %2 x %3 device pixels of %4 x %5")
                .arg(what)
                .arg(bounds.width())
                .arg(bounds.height())
                .arg(whole.extent.width())
                .arg(whole.extent.height()));
    }
}

int Mnemonics(const QWidget* widget)
{
    return widget->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, widget)
               ? Qt::TextShowMnemonic
               : Qt::TextHideMnemonic;
}

// The surface under a text: the window's pixel without it at the middle of part.
QRgb Surface(const Drawn& drawn, const QRect& part)
{
    // Windows' font engine leaves a trace of a text drawn in its surface's colour: the
    // whole text is measured against the same trace.
    if (drawn.hidden) return *drawn.hidden;
    const QPoint middle = part.center();
    return drawn.without.rect().contains(middle) ? drawn.without.pixel(middle)
                                                 : qRgb(255, 255, 255);
}

QRect GroupBoxTitle(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}

// Whether row (or column) at of the image, between from and to along it, is a line: nearly
// all its pixels stand apart from the surface gap pixels further in and, where the image
// has them, gap pixels further out.
bool IsLine(const QImage& image, bool row, int at, int from, int to, int inward, int gap)
{
    int line = 0;
    int all = 0;
    for (int along = from; along <= to; ++along) {
        const auto pixel = [&](int across) {
            return row ? QPoint(along, across) : QPoint(across, along);
        };
        const QPoint here = pixel(at);
        const QPoint in = pixel(at + inward * gap);
        const QPoint out = pixel(at - inward * gap);
        if (!image.rect().contains(here) || !image.rect().contains(in)) continue;
        ++all;
        const QRgb colour = image.pixel(here);
        const bool apartIn = Distance(colour, image.pixel(in)) >= kLineDistinct;
        const bool apartOut =
            !image.rect().contains(out) || Distance(colour, image.pixel(out)) >= kLineDistinct;
        if (apartIn && apartOut) ++line;
    }
    return all > 0 && line * 10 >= all * 9;
}

// The faults of the four lines of a frame: each is found in band (device pixels from the
// edge inwards) over the part of its side that along gives.
struct Side {
    const char* name;
    bool row;
    int edge;   // the outermost row or column
    int inward; // +1 or -1
    int band;
    int from, to;
};

bool HasLine(const QImage& image, const Side& side, int gap)
{
    // From one pixel outside: the clip's rounding may put the last row there.
    for (int step = -1; step < side.band; ++step) {
        if (IsLine(image, side.row, side.edge + side.inward * step, side.from, side.to, side.inward,
                   gap))
            return true;
    }
    return false;
}

// The sides of widget's frame where its lines run, in the device pixels d of an image at
// ratio device pixels per pixel; none for a widget without such a frame.
std::vector<Side> FrameSides(QWidget* widget, const QRect& d, qreal ratio)
{
    const int pixel = int(std::ceil(ratio));
    const int band = 2 * pixel + 1;
    const int corner = 4 * pixel;
    if (auto* box = qobject_cast<TextBox*>(widget)) {
        // Beside the scroll bar the sides run over its arrows: only the text's part.
        const int text = qRound(box->viewport()->height() * ratio);
        const int middle = d.width() / 5;
        return {{"top", true, d.top(), 1, band, d.left() + corner, d.right() - corner},
                {"bottom", true, d.bottom(), -1, band, d.left() + middle, d.right() - middle},
                {"left", false, d.left(), 1, band, d.top() + corner, d.top() + text},
                {"right", false, d.right(), -1, band, d.top() + corner, d.top() + text}};
    }
    auto* group = qobject_cast<QGroupBox*>(widget);
    if (group == nullptr) return {};
    // The top line runs through the caption, beside it: on the longer side of it.
    const QRect title = group->title().isEmpty() ? QRect() : GroupBoxTitle(group);
    const int top = qRound((std::max(title.bottom(), group->contentsRect().top()) + 2) * ratio);
    int from = d.left() + corner;
    int to = d.right() - corner;
    if (!title.isEmpty()) {
        const int left = qRound((title.left() - 4) * ratio);
        const int right = qRound((title.right() + 4) * ratio);
        if (left > d.width() - right)
            to = d.left() + left;
        else
            from = d.left() + right;
    }
    return {{"top", true, d.top(), 1, top, from, to},
            {"bottom", true, d.bottom(), -1, band, d.left() + corner, d.right() - corner},
            {"left", false, d.left(), 1, band, d.top() + top, d.bottom() - corner},
            {"right", false, d.right(), -1, band, d.top() + top, d.bottom() - corner}};
}

// The drawings of a picture, by their sides, as the resources hold them.
std::map<int, QString> Drawings(const QString& name)
{
    std::map<int, QString> drawings{{32, QStringLiteral(":/icons/%1.png").arg(name)}};
    for (int side = 8; side <= 512; ++side) {
        const QString path = QStringLiteral(":/icons/%1-%2.png").arg(name).arg(side);
        if (side != 32 && QFile::exists(path)) drawings[side] = path;
    }
    return drawings;
}

// What a picture of side device pixels must look like: the smallest drawing at least that
// large, scaled down smoothly; a null image when there is none.
QImage Expected(const QString& name, int side, QString& drawing)
{
    const std::map<int, QString> drawings = Drawings(name);
    const auto larger = drawings.lower_bound(side);
    if (larger == drawings.end()) return {};
    drawing = larger->second;
    QPixmap picture(larger->second);
    if (picture.width() != side)
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The smallest mean difference of expected's opaque pixels from the image's at origin,
// origin rounded either way (a picture at a fractional device offset lands on one of them).
double Mismatch(const QImage& image, const QImage& expected, QPointF origin)
{
    double best = 255;
    for (const int x : {int(std::floor(origin.x())), int(std::ceil(origin.x()))}) {
        for (const int y : {int(std::floor(origin.y())), int(std::ceil(origin.y()))}) {
            double sum = 0;
            int count = 0;
            for (int v = 0; v < expected.height(); ++v) {
                for (int u = 0; u < expected.width(); ++u) {
                    const QRgb want = expected.pixel(u, v);
                    if (qAlpha(want) != 255 || !image.rect().contains(x + u, y + v)) continue;
                    sum += Distance(want, image.pixel(x + u, y + v));
                    ++count;
                }
            }
            if (count > 0) best = std::min(best, sum / count);
        }
    }
    return best;
}

// The picture a window shows: its name among the drawings.
QString PictureName(const QWidget* window)
{
    if (window->objectName() == QLatin1String("frmRoman")) return QStringLiteral("roman");
    if (window->objectName() == QLatin1String("frmBases")) return QStringLiteral("convert");
    return QStringLiteral("corvane");
}

void CheckPicture(QStringList& faults, const QString& what, const QImage& image,
                  const QString& name, QPointF origin, int side)
{
    QString drawing;
    const QImage expected = Expected(name, side, drawing);
    if (expected.isNull()) {
        faults.append(
            QStringLiteral("%1: no drawing of %2 as large as %3 px").arg(what, name).arg(side));
        return;
    }
    const double mismatch = Mismatch(image, expected, origin);
    // At the design's own size the picture is the design's file, pixel for pixel.
    const double allowed = side == 32 ? 0 : 2;
    if (mismatch > allowed)
        faults.append(QStringLiteral("%1 is not %2 at %3 px: its pixels differ by %4 on average")
                          .arg(what, drawing)
                          .arg(side)
                          .arg(mismatch, 0, 'f', 1));
}

} // namespace

QImage Rendered(QWidget* window)
{
    // What the window's backing store holds, which is what goes to the screen: a grab
    // from the screen takes the window's size for device pixels on some platforms. Read
    // once it no longer changes, as a window that the window manager resizes draws anew.
    // Painted first: a message box that lays itself out anew waits for the X server's
    // expose before it paints, and a busy machine may not have sent it yet.
    window->repaint();
    QImage shown;
    for (int tries = 0; tries < 100; ++tries) {
        QCoreApplication::processEvents();
        const QImage* image = Store(window);
        if (image == nullptr) return {};
        QImage now = AsShown(*image, (QSizeF(window->size()) * image->devicePixelRatio()).toSize());
        if (now == shown) break;
        shown = now;
    }
    return shown;
}

bool WaitUntilSettled(QWidget* window)
{
    QSize last;
    int same = 0;
    return QTest::qWaitFor(
        [&] {
            same = window->size() == last ? same + 1 : 0;
            last = window->size();
            // And its store holds it whole at its new size.
            return same >= 3 && StoreHoldsWindow(window);
        },
        kWindowPatienceMs);
}

QStringList MenuBarFaults(QWidget* window)
{
    QStringList faults;
    auto* main = qobject_cast<QMainWindow*>(window);
    if (main == nullptr) return faults;
    QMenuBar* bar = main->menuBar();
    if (auto* more = bar->findChild<QToolButton*>(); more != nullptr && more->isVisible())
        faults.append(
            QStringLiteral("the menu bar shows a \u00bb button for items it has no room for"));
    // Without the items: the bar's surface on each row, as it shows beside them. A style
    // that draws the items in the system's colours (Windows') ignores a palette that
    // would take their texts away, and a bar without their texts is laid out anew.
    QList<QPair<QAction*, QRect>> items;
    QRect all;
    for (QAction* item : bar->actions()) {
        items.append({item, bar->actionGeometry(item)});
        all |= items.last().second;
    }
    Drawn drawn;
    drawn.with = Rendered(window);
    drawn.without = drawn.with.copy();
    drawn.text = bar->palette().color(QPalette::ButtonText).rgb();
    {
        const qreal ratio = Ratio(window, drawn.with);
        const QRect device = DeviceRect(bar, window, ratio, all);
        const int beside = bar->layoutDirection() == Qt::RightToLeft
                               ? DeviceRect(bar, window, ratio, {all.right() + 3, 0, 1, 1}).x()
                               : DeviceRect(bar, window, ratio, {all.left() - 3, 0, 1, 1}).x();
        for (int y = device.top(); y <= device.bottom() && y < drawn.with.height(); ++y) {
            const QRgb surface = drawn.with.pixel(beside, y);
            for (int x = device.left(); x <= device.right(); ++x)
                drawn.without.setPixel(x, y, surface);
        }
        drawn.area = QRegion(device);
    }
    const qreal ratio = Ratio(window, drawn.with);
    for (const auto& [item, place] : items) {
        const QString what = QStringLiteral("menu item \"%1\"").arg(item->text());
        if (place.isEmpty() || !bar->rect().contains(place)) {
            faults.append(QStringLiteral("%1 is not inside the menu bar").arg(what));
            continue;
        }
        const QRect device = DeviceRect(bar, window, ratio, place);
        QRect bounds;
        const double ink = Ink(drawn, device, &bounds);
        CheckInk(faults, what, ink, bounds,
                 WholeInk(item->text(), bar->font(), Mnemonics(bar), 0, ratio, drawn.text,
                          Surface(drawn, device), StoreFormat(window)));
    }
    return faults;
}

QStringList ClippedCaptions(QWidget* window)
{
    QStringList faults;
    const qreal ratio = Ratio(window, Rendered(window));
    const auto check = [&](QWidget* widget, const QString& what, QPalette::ColorRole role,
                           const QString& text, int flags, int width, Hide hide = {}) {
        const Drawn drawn = DrawnTexts(window, widget, role, std::move(hide));
        if (drawn.with.size() != drawn.without.size()) {
            faults.append(QStringLiteral("%1: the window kept changing its size").arg(what));
            return QRect();
        }
        const QRect device = DeviceRect(widget, window, ratio);
        QRect bounds;
        const double ink = Ink(drawn, device, &bounds);
        CheckInk(faults, what, ink, bounds,
                 WholeInk(text, widget->font(), flags, width, ratio, drawn.text,
                          Surface(drawn, bounds), StoreFormat(window)));
        return bounds;
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) continue;
        const QString name = Name(widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const bool wraps = label->wordWrap();
            check(label, QStringLiteral("label %1").arg(name), label->foregroundRole(),
                  label->text(), int(label->alignment()) | (wraps ? Qt::TextWordWrap : 0),
                  wraps ? label->contentsRect().width() : 0);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            const QRect bounds =
                check(button, QStringLiteral("button %1").arg(name), QPalette::ButtonText,
                      button->text(), Mnemonics(button) | Qt::AlignCenter, 0);
            // Inside the button's frame: a caption on the frame, or its access key's
            // underline there, cannot be read.
            const int frame = int(std::ceil(FrameWidth(button) * ratio));
            const QRect inside =
                DeviceRect(button, window, ratio).adjusted(frame, frame, -frame, -frame);
            if (!bounds.isEmpty() && !inside.contains(bounds))
                faults.append(QStringLiteral("button %1's caption %2 runs into its frame %3")
                                  .arg(name, Describe(bounds), Describe(inside)));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty()) continue;
            check(group, QStringLiteral("caption of %1").arg(name), QPalette::WindowText,
                  group->title(), Mnemonics(group), 0);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (list->count() == 0) continue;
            // Each item in the field, where the list shows its choice.
            const int chosen = list->currentIndex();
            // The field left empty takes the text away, in any style.
            for (const int item : {0, list->count() - 1}) {
                list->setCurrentIndex(item);
                check(list, QStringLiteral("list %1's \"%2\"").arg(name, list->itemText(item)),
                      QPalette::ButtonText, list->itemText(item), 0, 0,
                      [list, item](bool hide) { list->setCurrentIndex(hide ? -1 : item); });
            }
            list->setCurrentIndex(chosen);
        }
    }
    return faults;
}

QStringList MissingFrameLines(QWidget* window)
{
    QStringList faults;
    const QImage image = Rendered(window);
    const qreal ratio = Ratio(window, image);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) continue;
        const std::vector<Side> sides =
            FrameSides(widget, DeviceRect(widget, window, ratio), ratio);
        if (sides.empty()) continue;
        // The lines that the frame shows drawn at one device pixel to the pixel: those
        // the style draws in this palette (a high-contrast palette may give a line the
        // colour of the surfaces beside it). With what lies around it in the window, so
        // that a line is told from the surface outside it as in the window itself.
        constexpr int margin = 4;
        const QRect around(widget->mapTo(window, QPoint(-margin, -margin)),
                           widget->size() + QSize(2 * margin, 2 * margin));
        QImage design(around.size(), QImage::Format_ARGB32_Premultiplied);
        design.fill(window->palette().color(QPalette::Window));
        window->render(&design, QPoint(), QRegion(around),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        const QImage shown = AsShown(design);
        const std::vector<Side> designSides =
            FrameSides(widget, QRect(QPoint(margin, margin), widget->size()), 1);
        for (std::size_t i = 0; i < sides.size(); ++i) {
            if (HasLine(shown, designSides[i], 3)
                && !HasLine(image, sides[i], 2 * int(std::ceil(ratio)) + 1))
                faults.append(QStringLiteral("frame of %1 has no %2 line")
                                  .arg(Name(widget), QLatin1String(sides[i].name)));
        }
    }
    return faults;
}

QStringList ScaledUpPictures(QWidget* window)
{
    QStringList faults;
    const QImage image = Rendered(window);
    const qreal ratio = Ratio(window, image);
    const QString name = PictureName(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) continue;
        QRect place;
        if (auto* button = qobject_cast<PictureButton*>(widget))
            place = button->pictureRect();
        else if (widget->objectName() == QLatin1String("picIcon"))
            place = widget->rect();
        else
            continue;
        const QPointF origin = QPointF(widget->mapTo(window, place.topLeft())) * ratio;
        CheckPicture(faults, QStringLiteral("the picture of %1").arg(Name(widget)), image, name,
                     origin, qRound(place.width() * ratio));
    }
    // The window's icon at the sizes of a title bar, a task bar and a task switcher.
    const QIcon icon = window->windowIcon();
    if (!icon.isNull() && window->objectName() == QLatin1String("frmBases")) {
        for (const int side : {16, 20, 24, 32, 40, 48, 64}) {
            const QImage drawn = icon.pixmap(QSize(side, side), ratio)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            const QString what = QStringLiteral("the window icon at %1 px").arg(side);
            if (drawn.width() != qRound(side * ratio)) {
                faults.append(QStringLiteral("%1 is %2 px wide").arg(what).arg(drawn.width()));
                continue;
            }
            CheckPicture(faults, what, drawn, QStringLiteral("corvane"), {0, 0}, drawn.width());
        }
    }
    return faults;
}

QStringList UnreachableControls(QWidget* window)
{
    QStringList faults;
    const QRect inside = window->rect();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) continue;
        const bool control = widget->focusPolicy() != Qt::NoFocus
                             || qobject_cast<const QLabel*>(widget) != nullptr
                             || qobject_cast<const QGroupBox*>(widget) != nullptr;
        if (!control) continue;
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(place))
            faults.append(QStringLiteral("%1 at %2 is outside its window %3")
                              .arg(Name(widget), Describe(place), Describe(inside)));
    }
    if (const QScreen* screen = window->screen()) {
        const QSize room = screen->availableGeometry().size();
        if (window->frameGeometry().width() > room.width()
            || window->frameGeometry().height() > room.height())
            faults.append(
                QStringLiteral("the window %1 is larger than the screen's room %2")
                    .arg(Describe(window->frameGeometry()), Describe(screen->availableGeometry())));
    }
    return faults;
}

} // namespace corvane::test
