// The bridge between Qt texts and the engine: code page, locale number format, upper case.
#include "enginetext.h"
#include "formcontrols.h"

#include <QTest>

#include <string>

using Bytes = std::string;
// Lets a table column hold std::string, which carries the code page bytes, while QString carries
// the Qt text.
Q_DECLARE_METATYPE(Bytes)

class TestEngineText : public QObject {
    Q_OBJECT

private slots:
    void textCrossesToTheCodePage_data();
    void textCrossesToTheCodePage();
    void numberFormatFollowsTheLocale_data();
    void numberFormatFollowsTheLocale();
    void upperCaseFollowsTheLocale_data();
    void upperCaseFollowsTheLocale();
};

void TestEngineText::textCrossesToTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Bytes>("bytes");
    // Differs from the first text where a character has no place in the code page: the "?" that
    // stood in for it comes back as a plain "?".
    QTest::addColumn<QString>("back");
    QTest::newRow("ascii") << "ff.8" << Bytes("ff.8") << "ff.8";
    QTest::newRow("latin letter") << "1\u00e9" << Bytes("1\xE9") << "1\u00e9";
    // The byte is not the character's number here, as it is for 0xE9 above, so cutting U+20AC down
    // to its low byte would give the wrong one.
    QTest::newRow("euro sign") << "\u20ac" << Bytes("\x80") << "\u20ac";
    QTest::newRow("outside the code page") << "1\u4e00" << Bytes("1?") << "1?";
    QTest::newRow("line break and tab") << "1\n\t2" << Bytes("1\n\t2") << "1\n\t2";
    // The code page gives 0x81 no character, yet it must survive both ways as the control
    // character of the same number.
    QTest::newRow("undefined code") << "\u0081" << Bytes("\x81") << "\u0081";
    // The character takes two UTF-16 units in a QString but must give one "?", not two.
    QTest::newRow("beyond the basic plane") << "1\U0001F600" << Bytes("1?") << "1?";
    // A low surrogate first and a high one last, so neither has a partner, and each becomes a "?"
    // of its own.
    QTest::newRow("stray surrogates")
        << QString(QChar(0xDC00)) + "2" + QChar(0xD800) << Bytes("?2?") << "?2?";
}

void TestEngineText::textCrossesToTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(Bytes, bytes);
    QFETCH(QString, back);
    QCOMPARE(EngineText(text), bytes);
    // Starts from the expected bytes and not from what EngineText() gave, so each direction is
    // checked by itself.
    QCOMPARE(QtText(bytes), back);
}

void TestEngineText::numberFormatFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("decimalPoint");
    QTest::addColumn<char>("groupSeparator");
    QTest::newRow("C") << "C" << '.' << ',';
    QTest::newRow("en_US") << "en_US" << '.' << ',';
    QTest::newRow("de_DE") << "de_DE" << ',' << '.';
    QTest::newRow("de_CH") << "de_CH" << '.' << '\x92'; // right single quotation mark
    // The narrow no-break space is not in the code page, so the ordinary no-break space, 0xA0,
    // stands in for it.
    QTest::newRow("fr_FR narrow no-break space") << "fr_FR" << ',' << '\xA0';
    // With separators that the code page lacks, the format falls back to a point and a no-break
    // space.
    QTest::newRow("ar_EG outside the code page") << "ar_EG" << '.' << '\xA0';
}

void TestEngineText::numberFormatFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(char, decimalPoint);
    QFETCH(char, groupSeparator);
    const corvane::NumberFormat format = LocaleNumberFormat(QLocale(locale));
    QCOMPARE(format.decimalPoint, decimalPoint);
    QCOMPARE(format.groupSeparator, groupSeparator);
}

void TestEngineText::upperCaseFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("upper");
    const QString en = QStringLiteral("en_US");
    QTest::newRow("a") << en << int('a') << int('A');
    QTest::newRow("z") << en << int('z') << int('Z');
    QTest::newRow("digit stays") << en << int('7') << int('7');
    QTest::newRow("capital stays") << en << int('Q') << int('Q');
    QTest::newRow("e acute") << en << 0xE9 << 0xC9;
    // The distance to the capital varies: 0x20 for e acute, 0x10 here and 0x60 for y diaeresis. No
    // single offset would pass all three rows.
    QTest::newRow("s caron") << en << 0x9A << 0x8A;
    QTest::newRow("y diaeresis") << en << 0xFF << 0x9F;
    // The usual upper case is two letters, "SS", which one table entry cannot hold.
    QTest::newRow("sharp s stays") << en << 0xDF << 0xDF;
    // Its upper case is the Greek capital Mu, which is not in the code page.
    QTest::newRow("micro sign stays") << en << 0xB5 << 0xB5;
    QTest::newRow("multiplication sign stays") << en << 0xD7 << 0xD7;
    const QString tr = QStringLiteral("tr_TR");
    QTest::newRow("Turkish i stays ASCII") << tr << int('i') << int('I');
    QTest::newRow("Turkish c cedilla") << tr << 0xE7 << 0xC7;
}

void TestEngineText::upperCaseFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, code);
    QFETCH(int, upper);
    const corvane::UpperCaseTable table = LocaleUpperCase(QLocale(locale));
    // The cast keeps the index within 0 to 255, and comparing as int makes a failure show numbers.
    QCOMPARE(int(table[static_cast<unsigned char>(code)]), upper);
}

QTEST_MAIN(TestEngineText)
#include "enginetext_test.moc"
