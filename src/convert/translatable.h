#pragma once
// Marks a fixed text of the Qt-free code that the windows show in the user's language. It
// stands for the text itself, so the command line, which stays English, prints it as it
// is; Qt's lupdate collects it for translation in the context "corvane", where the
// windows look it up (ShownText in src/text):
//   inline constexpr std::string_view kInputErrorTitle =
//       CORVANE_TRANSLATE_NOOP("corvane", "Input Error");
//   ShownText(kInputErrorTitle) -> "Eingabefehler" with the German translation installed
#define CORVANE_TRANSLATE_NOOP(context, text) text
