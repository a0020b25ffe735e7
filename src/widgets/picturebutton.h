#pragma once
// A push button that shows its picture above its caption, like a toolbar button, yet
// stays a QPushButton: it can be a default button, takes focus and keeps the Alt access
// key of its "&" caption. Set the picture with setIcon() and the caption with setText().
// Its face is white on the design's palette and the button face on others
// (formcolours.h), with a white plate behind the picture where that face is dark.
#include <QPushButton>

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the picture is drawn while the button is up.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int gap() const;
    int captionHeight() const;
};
