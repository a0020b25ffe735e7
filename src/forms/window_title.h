#pragma once
// The main window's title: desktops show it in their window lists. The tests, smoke runs,
// scripts and benchmarks find the running program by their own copy of it
// (tests/support/main_window_title.txt), so that a changed title fails a test.
#include "translatable.h"

namespace corvane {
// In English; the window shows it in the user's language (ShownText).
inline constexpr char kMainWindowTitle[] =
    CORVANE_TRANSLATE_NOOP("corvane", "Corvane: Numerical Base Converter");
} // namespace corvane
