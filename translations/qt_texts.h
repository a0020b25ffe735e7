#pragma once
// Qt's own texts that Corvane's translations carry as well; Corvane's words win over Qt's.
// Only lupdate reads this file.

inline constexpr const char* kQtTexts[] = {
    //: RTL in a language written from right to left, LTR in every other: Qt lays out and
    //: mirrors the windows by it, also on a desktop without Qt's translations.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
    //: The input box's menu item, in Qt's own words where they give it an access key that
    //: no other item of the menu has.
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
};
