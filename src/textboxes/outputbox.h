#pragma once
// The read-only output box of both converter windows (see TextBox): the user can select
// and copy the text, but not change it. The background is the button face.
//   OutputBox box;  box.setPlainText(QStringLiteral("MCMXCIX"));
//   box.selectAll();  box.selectedText() -> "MCMXCIX"
#include "textbox.h"

class OutputBox : public TextBox {
    Q_OBJECT
public:
    explicit OutputBox(QWidget* parent = nullptr);

    // Always true: only the program writes the text.
    bool isReadOnly() const override { return true; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void TakeFaceAsBase();
};
