#pragma once
// Between Qt and the engine: texts in Windows-1252 and the user's locale conventions.
// Qt Core only, so that code without windows (the Linux platform services) uses it too.
#include "charset.h"
#include "numeric.h"

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

// QString to engine text; a character outside Windows-1252 becomes "?".
//   EngineText(u"1\u00e9") -> "1\xE9",  EngineText(u"\u4e00") -> "?"
std::string EngineText(const QString& text);

// Engine text to QString.
QString QtText(std::string_view bytes);

// A text that the Qt-free code marks with CORVANE_TRANSLATE_NOOP, in the user's language:
// its translation where one is installed, else the text itself.
//   ShownText(corvane::kErrorMarker) -> "Fehler" in German, "Error" in English
QString ShownText(std::string_view marked);

// A command's output for the output box: the result as it is, the marker "Error" in the
// user's language.
//   ShownOutput("255.5") -> "255.5",  ShownOutput("Error") -> "Fehler" in German
QString ShownOutput(std::string_view output);

// The locale's decimal point and group separator as Windows-1252 characters. A decimal
// point outside Windows-1252 stands as "."; a group separator outside it as the no-break
// space (a narrow no-break space is the same separator to the user).
corvane::NumberFormat LocaleNumberFormat(const QLocale& locale = QLocale());

// Upper case by the locale for every Windows-1252 letter whose upper case is one
// Windows-1252 character; ASCII a to z always become A to Z (also in a Turkish locale),
// everything else stays as it is (sharp s, micro sign).
corvane::UpperCaseTable LocaleUpperCase(const QLocale& locale = QLocale());
