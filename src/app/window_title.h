#pragma once
// The main window's title: desktops show it in their window lists, and the smoke runs,
// scripts and benchmarks find the running program by it.
#include "translatable.h"

namespace corvane {
// In English; the window shows it in the user's language (ShownText).
inline constexpr char kMainWindowTitle[] =
    CORVANE_TRANSLATE_NOOP("corvane", "Corvane: Numerical Base Converter");
} // namespace corvane
