#pragma once
// What the tests of the two converter windows share: the window under test, opened in
// the locale the tests expect, and its controls found by their object names.
//   class TestFrmRoman : public QObject, protected FormFixture<frmRoman> { ... };
//   void TestFrmRoman::init() { QVERIFY(openWindow()); }
#include "active_window.h"
#include "fake_platform.h"
#include "inputbox.h"
#include "keyboard.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <type_traits>

template <class Form>
class FormFixture {
protected:
    // A new window, shown and active, with the default locale set to US English first.
    // A window that takes platform services gets services_.
    bool openWindow()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if constexpr (std::is_constructible_v<Form, const corvane::platform::Services&>)
            window_ = std::make_unique<Form>(services_.View());
        else
            window_ = std::make_unique<Form>();
        window_->show();
        return corvane::test::ActivateAndWait(window_.get());
    }

    template <class T>
    T* control(const char* name) const
    {
        T* found = window_->template findChild<T*>(QLatin1String(name));
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }
    InputBox* txtNum() const { return control<InputBox>("txtNum"); }
    QComboBox* lstFrom() const { return control<QComboBox>("lstFrom"); }
    QComboBox* lstTo() const { return control<QComboBox>("lstTo"); }
    QPushButton* cmdConvert() const { return control<QPushButton>("cmdConvert"); }
    void clickConvert() { QTest::mouseClick(cmdConvert(), Qt::LeftButton); }
    // Types text into the input box key by key, as keyboard.h's Type does.
    void type(const QString& text)
    {
        txtNum()->setFocus();
        Type(txtNum(), text);
    }

    corvane::test::FakeServices services_;
    std::unique_ptr<Form> window_;
};
