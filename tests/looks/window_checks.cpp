/*
 * Finds the texts that a window shows and measures from rendered pixels how well they read.
 * TextsOf walks the widget tree and gives the place of each text by the kind of its widget;
 * DrawnTextContrast takes two grabs of such a place through Drawn and compares them pixel by
 * pixel; TextContrast turns ratios that are too low into report lines. WindowChecks lists this
 * check ahead of the geometry checks. Measuring changes a widget's font and palette for a while
 * and then puts them back.
 */
#include "window_checks.h"

#include "geometry_checks.h"
#include "textbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double kReadable = 4.5; // WCAG AA

// Written here apart from the program's own, so that the two check each other.
double Luminance(QRgb pixel)
{
    // Undoes the sRGB curve for a channel of 0 to 255: values up to 10 (10 / 255 is 0.039) take
    // the straight part, higher ones the power. 0 gives 0, 255 gives 1 and 128 about 0.216.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
           + 0.0722 * linear(qBlue(pixel));
}

// The colours may come in either order, since the lighter one always goes on top. Black on white
// gives 1.05 / 0.05 = 21, equal colours give 1, and grey 128 on white gives about 3.95, which is
// below kReadable.
double Contrast(QRgb a, QRgb b)
{
    const double one = Luminance(a);
    const double other = Luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The widget still belongs to its window, so an entry is good only while that window lives.
struct Text {
    QWidget* widget;
    QRect rect; // in the widget's coordinates
    QString what;
};

QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

// The first kind that fits a widget decides where its text is. Empty texts are left out, and so is
// a widget of a kind that has no branch here: a new kind goes unmeasured until it gets one.
QList<Text> TextsOf(QWidget* window)
{
    QList<Text> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A dialog or popup menu is a descendant too, but a window of its own, which a grab of
        // this window does not draw.
        if (!widget->isVisibleTo(window) || widget->window() != window) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                texts.append({label, label->contentsRect(), label->text()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty()) texts.append({button, button->rect(), button->text()});
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (frame->title().isEmpty()) continue;
            // QGroupBox keeps its initStyleOption() protected, so the option is filled by hand.
            // The style needs the title in it to work out how wide the label is.
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            texts.append({frame,
                          frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame),
                          frame->title()});
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (list->currentText().isEmpty()) continue;
            QStyleOptionComboBox option;
            option.initFrom(list);
            texts.append({list,
                          list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list),
                          list->currentText()});
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            // An entry that has no place in the bar, or only behind its chevron, is not
            // drawn there; the menu bar's own check reports it.
            QRect shown = bar->rect();
            // Any visible child of the bar counts as the chevron. A QRect's right edge is its last
            // column inside, hence the 1: with a chevron at x = 180, entries may reach column 179.
            for (const QWidget* chevron : bar->findChildren<QWidget*>()) {
                if (chevron->isVisibleTo(bar))
                    shown.setRight(std::min(shown.right(), chevron->x() - 1));
            }
            for (QAction* item : bar->actions()) {
                const QRect place = bar->actionGeometry(item);
                if (item->isVisible() && !item->isSeparator() && !item->text().isEmpty()
                    && !place.isEmpty() && shown.contains(place))
                    texts.append({bar, place, item->text()});
            }
        } else if (auto* box = qobject_cast<TextBox*>(widget)) {
            // The viewport's geometry is in the box's own coordinates, as rect has to be.
            if (!box->toPlainText().isEmpty())
                texts.append({box, box->viewport()->geometry(), box->toPlainText().left(20)});
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (!line->text().isEmpty()) texts.append({line, line->rect(), line->text()});
        }
    }
    return texts;
}

QImage Drawn(QWidget* window, QWidget* widget, const QRect& rect)
{
    Q_ASSERT(!rect.isEmpty()); // grab() takes an empty rectangle for the whole window
    // Grabbing from the window brings in the backgrounds that parents paint behind the widget. The
    // image is in device pixels: a 100 by 20 rectangle at a ratio of 2 gives 200 by 40.
    return window->grab(QRect(widget->mapTo(window, rect.topLeft()), rect.size())).toImage();
}

} // namespace

double DrawnTextContrast(QWidget* window, QWidget* widget, const QRect& rect)
{
    // Without anti-aliasing every glyph pixel is the text's colour, however thin the
    // strokes of a small size are: this measures the colours, not the size.
    const QFont font = widget->font();
    QFont solid = font;
    solid.setStyleStrategy(QFont::NoAntialias);
    // This font stays on for both grabs, so that they differ in the text's colours alone; the old
    // one comes back after the second.
    widget->setFont(solid);
    const QImage with = Drawn(window, widget, rect);
    const QPalette own = widget->palette();
    QPalette clear = own;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Which role and group a text is drawn with depends on the widget and its state, so all of
        // these are cleared. Backgrounds keep their colours.
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                QPalette::BrightText, QPalette::HighlightedText}) {
            QColor colour = clear.color(group, role);
            colour.setAlpha(0);
            clear.setColor(group, role, colour);
        }
    }
    widget->setPalette(clear);
    const QImage without = Drawn(window, widget, rect);
    widget->setPalette(own);
    widget->setFont(font);
    // 1 is the ratio of equal colours, so it stays the result when no pixel differs. Otherwise the
    // highest ratio among the differing pixels counts.
    double best = 1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb glyph = with.pixel(x, y);
            const QRgb ground = without.pixel(x, y);
            if (glyph != ground) best = std::max(best, Contrast(glyph, ground));
        }
    }
    return best;
}

QStringList TextContrast(QWidget* window)
{
    QStringList failures;
    for (const Text& text : TextsOf(window)) {
        const double contrast = DrawnTextContrast(window, text.widget, text.rect);
        // Exactly 4.5 passes. The report rounds to two decimals, so a failing 4.499 is printed as
        // 4.50.
        if (contrast < kReadable) {
            failures << QStringLiteral("%1 \"%2\": contrast %3")
                            .arg(Name(text.widget), text.what)
                            .arg(contrast, 0, 'f', 2);
        }
    }
    return failures;
}

const QList<WindowCheck>& WindowChecks()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<WindowCheck> checks{
        {"text contrast", TextContrast},
        {"menu bar", corvane::test::MenuBarFaults},
        {"captions whole", corvane::test::ClippedCaptions},
        {"frame lines", corvane::test::MissingFrameLines},
        {"pictures", corvane::test::ScaledUpPictures},
        {"in reach", corvane::test::UnreachableControls},
    };
    return checks;
}
