#pragma once
// The checks that every row of the looks table runs on a window as it is drawn: each a
// function over the shown window (its widget tree, which it may render again in parts)
// that returns what it found wrong, one line each, or nothing. A new check is one more
// entry in WindowChecks().
//   for (const WindowCheck& check : WindowChecks()) failures << check.run(window);
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct WindowCheck {
    const char* name;
    std::function<QStringList(QWidget* window)> run;
};

// Every check, in the order they run: the contrast here, the geometry of
// geometry_checks.h.
const QList<WindowCheck>& WindowChecks();

// Every text in window reads at 4.5:1 or more against what it is drawn on: each text is
// drawn once as it is and once with its colours made transparent, both without
// anti-aliasing, and the pixels that differ are its glyphs, over its own background.
QStringList TextContrast(QWidget* window);

// The contrast of the text that widget draws in rect (its own coordinates), measured so;
// 1 where nothing of it shows.
double DrawnTextContrast(QWidget* window, QWidget* widget, const QRect& rect);
