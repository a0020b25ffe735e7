#pragma once
// The main window's controls written plainly with Qt's stock widgets, in the same places and
// with the same texts: a menu bar of three entries, three group boxes, three labels, two
// QPlainTextEdit, two QComboBox of the 35 bases and a button with the convert picture. What
// the start-up of a window of these controls costs when Qt's own widgets make it.
//   std::unique_ptr<QMainWindow> window = MakeStockWindow();  window->show();
#include <QMainWindow>

#include <memory>

std::unique_ptr<QMainWindow> MakeStockWindow();
