#pragma once
// Form geometry and fonts as the windows are designed, places in twips (15 twips are one
// pixel at 96 dots per inch) and fonts in the faces of the desktop they come from, made
// into this desktop's pixels and fonts by a FormScale. A window is laid out as a dialog
// in dialog units is: it grows with the user's font, never below its design size, and in
// a right-to-left language each place is mirrored inside its container.
//   const FormScale scale = FormScale::ForWindow(this, {5895, 3405}, {{Face::Arial, 6}, ...});
//   setFixedSize(scale.Pixels(QSize(5895, 3405)));
//   label->setFont(scale.Font(Face::Verdana, 6.75));
//   button->setGeometry(scale.Place({4275, 2385, 1260, 345}, frame));
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

class QWidget;

// The design's faces. Each stands for the nearest face installed here (formstyle.cpp's one
// table of fallbacks); in Chinese, Japanese and Korean the face of the language shown comes
// with it, for the characters that the design's face lacks, and in Arabic before it, for
// letters whose marks stay inside the lines.
enum class Face { Verdana, Arial, Fixedsys };

// A text of a window as designed: its face and size in points.
struct DesignText {
    Face face;
    double points;
    bool bold = false;
};

// A text that wraps inside its place: as designed, its string and its place in twips.
struct WrappedText {
    DesignText design;
    QString text;
    QRect twips;
};

class FormScale {
public:
    // The design as it is: 15 twips to the pixel, every font at its design size, left to
    // right, Latin faces only.
    FormScale() = default;

    // The scale for a window of clientTwips (its client area, in twips) with texts: its
    // fonts grow by the ratio of the user's font to the design's, when that is larger; in
    // Chinese, Japanese and Korean at least as far as draws the smallest text at the
    // smallest size those characters can be read at; and no further than lets the window
    // fit the available part of window's screen, but never below the design. Its places
    // grow as dialog units do, with the fonts as drawn: by the ratio, or by as much as the
    // smallest text's letters widen and its lines grow, when that is more; and wider
    // still where a wrapped text would need more lines than its place holds.
    static FormScale ForWindow(const QWidget* window, QSize clientTwips,
                               std::span<const DesignText> texts,
                               std::span<const WrappedText> wrapped = {});

    // How much larger than designed the fonts are.
    double factor() const { return factor_; }
    // The widest that window's client area may grow to and still fit, with the window's
    // frame at this scale, in the available part of its screen.
    int WidestClient(const QWidget* window) const;

    // Twips across (X) and down (Y) to pixels, rounded down at the design size as the
    // design does (X(2490) -> 166), to the nearest pixel when grown.
    int X(int twips) const;
    int Y(int twips) const;
    QSize Pixels(QSize twips) const { return {X(twips.width()), Y(twips.height())}; }
    // A length that the design gives in pixels (a line's width, a picture's size), at least 1.
    int DesignPixels(int pixels) const;
    // A control's place inside container, from its design place in twips; mirrored when
    // the container lays out right to left. Give the container its size first.
    QRect Place(const QRect& twips, const QWidget* container) const;
    // A place already in pixels (rect), mirrored inside container when that lays out right
    // to left.
    static QRect Mirrored(const QRect& rect, const QWidget* container);

    // The font of a design face at points, grown by the scale.
    QFont Font(Face face, double points, bool bold = false) const;
    // Gives window what its controls' fonts do not carry for the windows that it opens and
    // the menu bar: the face of the language shown and, where the screen held the window
    // back, the user's font at the size the window was laid out for. Nothing at the design.
    void ApplyToWindow(QWidget* window) const;

private:
    bool IsDesign() const;
    // A place in pixels from its place in twips, left to right.
    QRect LeftToRight(const QRect& twips) const;
    // Lays the places out for the fonts at factor: dialog units over texts.
    void Measure(double factor, std::span<const DesignText> texts,
                 std::span<const WrappedText> wrapped);

    double factor_ = 1;
    double dotsPerInch_ = 96; // the screen's logical dots per inch
    double across_ = 1;       // how much the places grow across, and down
    double down_ = 1;
    double fontCap_ = 0;     // the user's font held back to this size, or 0
    int languageFaces_ = -1; // the row of the language's faces in the fallback table, or -1
};

// Counts the size steps of a window of fixed size (call it once the size is fixed) from
// that size. At 1.5 device pixels to the pixel Qt asks X to size a window in steps of 2
// device pixels counted from 0, and the window manager rounds an odd width or height
// down: the window lost its last row or column of pixels, a frame's line among them.
void CountSizeStepsFromFixedSize(QWidget* window);
