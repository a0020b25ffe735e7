/*
 * Carries text between Qt's strings and the engine's Windows-1252 bytes, with UTF-8 as the step
 * between, and derives the engine's number format and upper-case table from a locale. Marked texts
 * go through Qt's translation lookup instead. Both locale functions rely on a helper that gives 0
 * when no single byte can stand for a text, and each then picks its own fallback.
 */
#include "enginetext.h"

#include "base_command.h"

#include <QCoreApplication>

std::string EngineText(const QString& text)
{
    return corvane::Cp1252FromUtf8(text.toUtf8().toStdString());
}

QString QtText(std::string_view bytes)
{
    return QString::fromStdString(corvane::Utf8FromCp1252(bytes));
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
