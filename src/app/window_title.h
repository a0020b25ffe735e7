#pragma once
// The main window's title: desktops show it in their window lists, and the smoke runs,
// scripts and benchmarks find the running program by it.
namespace corvane {
inline constexpr char kMainWindowTitle[] = "Corvane: Numerical Base Converter";
} // namespace corvane
