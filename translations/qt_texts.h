#pragma once
// Qt's own texts that Corvane's translations carry as well; Corvane's words win over Qt's.
// Only lupdate reads this file.

inline constexpr struct {
    const char* source;
    const char* comment;
} kQtTexts[] = {
    // Qt takes the windows' direction from this text, "LTR" or "RTL", with Qt's own
    // disambiguation; every translation of Corvane's gives it, so that it holds where Qt's
    // own translation is missing.
    QT_TRANSLATE_NOOP3(
        "QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout."),
    //: The input box's menu item, in Qt's own words where they give it an access key that
    //: no other item of the menu has.
    QT_TRANSLATE_NOOP3("QWidgetTextControl", "&Redo", ""),
};
