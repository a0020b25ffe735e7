#pragma once
// Types text into a widget with the key events that QTest::keyClick sends, as a user at a
// keyboard would: a printable ASCII character is its own key, a line break is Ctrl+Enter
// (the windows' line-break key), and a run of other characters, which QTest's key table
// does not hold, goes in as a user gets it there without an input method: from the
// clipboard, with Ctrl+V.
//   Type(txtNum, QStringLiteral("ff.8"));
//   Type(txtNum, QStringLiteral("x\u4e00i"));   // x, a paste of the ideograph, i
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>

inline void Type(QWidget* target, const QString& text)
{
    const auto hasKey = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\n') {
            QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
            ++i;
        } else if (hasKey(c)) {
            QTest::keyClick(target, char(c.unicode()));
            ++i;
        } else {
            qsizetype end = i + 1;
            while (end < text.size() && text[end] != u'\n' && !hasKey(text[end])) ++end;
            QGuiApplication::clipboard()->setText(text.mid(i, end - i));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            i = end;
        }
    }
}
