#pragma once
// The read-only output box of both converter windows.
#include <QPlainTextEdit>

class OutputBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit OutputBox(QWidget* parent = nullptr);
};
