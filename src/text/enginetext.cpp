#include "enginetext.h"

#include "answer.h"

#include <QCoreApplication>

std::string EngineText(const QString& text)
{
    // Straight from UTF-16, character by character: a character beyond the Basic
    // Multilingual Plane (a surrogate pair) and a stray surrogate have no code.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar unit = text[k];
        if (!unit.isSurrogate()) {
            bytes.push_back(corvane::Cp1252FromCodePoint(unit.unicode()));
            continue;
        }
        if (unit.isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) ++k;
        bytes.push_back(corvane::Cp1252FromCodePoint(QChar::ReplacementCharacter));
    }
    return bytes;
}

QString QtText(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* unit = text.data();
    for (const char byte : bytes)
        *unit++ = QChar(
            static_cast<char16_t>(corvane::CodePointFromCp1252(static_cast<unsigned char>(byte))));
    return text;
}

QString ShownText(std::string_view marked)
{
    // The marked texts are ASCII, and the translations are looked up by their exact bytes.
    const QByteArray source(marked.data(), static_cast<qsizetype>(marked.size()));
    return QCoreApplication::translate("corvane", source.constData());
}

QString ShownOutput(std::string_view output)
{
    return output == corvane::kErrorMarker ? ShownText(output) : QtText(output);
}

namespace {

// The one Windows-1252 character that text stands for, or 0 when it is none.
unsigned char SingleCode(const QString& text)
{
    if (text.size() != 1 || text == QStringLiteral("?")) return 0;
    const std::string code = EngineText(text);
    // A character outside Windows-1252 arrives here as "?", which must count as none.
    if (code.size() != 1 || code[0] == '?') return 0;
    return static_cast<unsigned char>(code[0]);
}

constexpr unsigned char kNoBreakSpace = 0xA0;

} // namespace

corvane::NumberFormat LocaleNumberFormat(const QLocale& locale)
{
    corvane::NumberFormat format;
    const unsigned char point = SingleCode(locale.decimalPoint());
    format.decimalPoint = static_cast<char>(point != 0 ? point : '.');
    unsigned char group = SingleCode(locale.groupSeparator());
    if (group == 0 || group == point) group = kNoBreakSpace;
    format.groupSeparator = static_cast<char>(group);
    return format;
}

corvane::UpperCaseTable LocaleUpperCase(const QLocale& locale)
{
    corvane::UpperCaseTable table{};
    for (int code = 0; code < 256; ++code) {
        auto c = static_cast<unsigned char>(code);
        if (c < 128) {
            table[c] = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
            continue;
        }
        const std::string byte(1, static_cast<char>(c));
        // The upper case of the micro sign is a Greek letter outside Windows-1252, so this gives 0
        // and the byte maps to itself.
        const unsigned char upper = SingleCode(locale.toUpper(QtText(byte)));
        table[c] = upper != 0 ? upper : c;
    }
    return table;
}
