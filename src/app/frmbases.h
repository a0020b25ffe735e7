#pragma once
#include <QMainWindow>

class frmBases : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBases(QWidget* parent = nullptr);
};
