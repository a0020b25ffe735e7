// The windows in each language that Corvane has a translation for, in the fonts of the
// platform that the test runs on: the loader picks the user's language, the windows show
// the translated texts, and every text fits its control with access keys that stay unique.
#include "active_window.h"
#include "fake_platform.h"
#include "languages.h"
#include "modal.h"
#include "picturebutton.h"
#include "textbox.h"
#include "widentotext.h"
#include "window_by_name.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

const QString kEnglish = QStringLiteral("en");
// A language's texts in the windows laid out right to left, as Arabic and Hebrew lay them
// out: English, and the languages whose lists and About button widen the most.
const QString kMirroredSuffix = QStringLiteral("_mirrored");
const QString kMirrored = kEnglish + kMirroredSuffix;
const QStringList kMirroredTranslations{QStringLiteral("ru") + kMirroredSuffix,
                                        QStringLiteral("es") + kMirroredSuffix};
const QStringList kWindows{QStringLiteral("frmBases"), QStringLiteral("frmRoman"),
                           QStringLiteral("frmAbout")};

// Corvane's .qm files as the build made them, and Qt's own (beside them in a Windows build).
QStringList Folders()
{
    return {QStringLiteral(CORVANE_TRANSLATIONS_BUILD_DIR),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// The languages of Corvane's .qm files, "de" to "zh_CN".
QStringList Languages()
{
    QStringList languages;
    const QDir folder(QStringLiteral(CORVANE_TRANSLATIONS_BUILD_DIR));
    for (QString name : folder.entryList({QStringLiteral("corvane_*.qm")}, QDir::Files))
        languages.append(name.remove(QStringLiteral("corvane_")).remove(QStringLiteral(".qm")));
    return languages;
}

void RemoveTranslations()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QString Size(QSize size)
{
    return QStringLiteral("%1 x %2 px").arg(size.width()).arg(size.height());
}

// What a row of showsTranslations reads: a control's text (a menu item's too), its tool
// tip, the name that screen readers read for it, the window's title, a list's items, the first item
// of a text box's context menu (Qt's words); what the output box shows after a conversion to
// "Error"; the text of the message box that a click on the control brings up; the prompt of the
// dialog that the menu item opens.
enum class Shows {
    Text,
    ToolTip,
    AccessibleName,
    WindowTitle,
    Items,
    ContextMenu,
    Output,
    Message,
    Prompt
};

const char* ShowsName(Shows shows)
{
    switch (shows) {
    case Shows::Text: return "text";
    case Shows::ToolTip: return "tool tip";
    case Shows::AccessibleName: return "accessible name";
    case Shows::WindowTitle: return "window title";
    case Shows::Items: return "items";
    case Shows::ContextMenu: return "context menu";
    case Shows::Output: return "output";
    case Shows::Message: return "message";
    case Shows::Prompt: return "prompt";
    }
    return "";
}

struct ShownRow {
    const char* language;
    const char* window;
    const char* control; // the window's own name for the window itself
    Shows shows;
    const char* expected;
};

// In each language: the main window's title, a label, the button's tool tip, a list's
// accessible name (its label's text), a menu item, "Error" in the output box, the
// input-error message, the precision prompt and Qt's own words in the input box's menu;
// the Roman window's title, notations and tool tip (its own words: "convert the number");
// the About window's button, a separator's accessible name, and the button's message when
// there is no system-information tool; in German the About frame's accessible name.
const ShownRow kShownRows[] = {
    {"de", "frmBases", "frmBases", Shows::WindowTitle, "Corvane: Umrechner für Zahlensysteme"},
    {"de", "frmBases", "Label1_2", Shows::Text, "Basis:"},
    {"de", "frmBases", "cmdConvert", Shows::ToolTip, "Zahl in die neue Basis umrechnen"},
    {"de", "frmBases", "lstTo", Shows::AccessibleName, "Zielbasis:"},
    {"de", "frmBases", "mnuPrecision", Shows::Text, "&Genauigkeit"},
    {"de", "frmBases", "txtNewNum", Shows::Output, "Fehler"},
    {"de", "frmBases", "cmdConvert", Shows::Message,
     "Es ist ein Fehler aufgetreten.\nSie müssen eine vollständige Zahl eingeben sowie die Basis "
     "und die Zielbasis wählen."},
    {"de", "frmBases", "mnuPrecision", Shows::Prompt,
     "Bitte geben Sie die Anzahl der Nachkommastellen für die Ausgabe ein:"},
    {"de", "frmBases", "txtNum", Shows::ContextMenu, "&Rückgängig"},
    {"de", "frmRoman", "frmRoman", Shows::WindowTitle, "Umrechner für römische Zahlen"},
    {"de", "frmRoman", "lstFrom", Shows::Items, "arabisch|römisch"},
    {"de", "frmRoman", "cmdConvert", Shows::ToolTip, "Zahl umrechnen"},
    {"de", "frmAbout", "Frame1", Shows::AccessibleName, "Über"},
    {"de", "frmAbout", "cmdSysInfo", Shows::Text, "&Systeminfo…"},
    {"de", "frmAbout", "Line1_1", Shows::AccessibleName, "Trennlinie"},
    {"de", "frmAbout", "cmdSysInfo", Shows::Message,
     "Systeminformationen sind zurzeit nicht verfügbar"},
    {"fr", "frmBases", "frmBases", Shows::WindowTitle,
     "Corvane\u00a0: convertisseur de bases numériques"},
    {"fr", "frmBases", "Label1_2", Shows::Text, "de base :"},
    {"fr", "frmBases", "cmdConvert", Shows::ToolTip, "Convertir le nombre dans la nouvelle base"},
    {"fr", "frmBases", "lstTo", Shows::AccessibleName, "en base :"},
    {"fr", "frmBases", "mnuPrecision", Shows::Text, "&Précision"},
    {"fr", "frmBases", "txtNewNum", Shows::Output, "Erreur"},
    {"fr", "frmBases", "cmdConvert", Shows::Message,
     "Une erreur s’est produite.\nVous devez saisir un nombre complet et choisir la base de départ "
     "et la base d’arrivée."},
    {"fr", "frmBases", "mnuPrecision", Shows::Prompt,
     "Veuillez saisir le nombre de décimales en sortie\u00a0:"},
    {"fr", "frmBases", "txtNum", Shows::ContextMenu, "&Annuler"},
    {"fr", "frmRoman", "frmRoman", Shows::WindowTitle, "Convertisseur de chiffres romains"},
    {"fr", "frmRoman", "lstFrom", Shows::Items, "arabe|romain"},
    {"fr", "frmRoman", "cmdConvert", Shows::ToolTip, "Convertir le nombre"},
    {"fr", "frmAbout", "cmdSysInfo", Shows::Text, "Infos &système…"},
    {"fr", "frmAbout", "Line1_1", Shows::AccessibleName, "Séparateur"},
    {"fr", "frmAbout", "cmdSysInfo", Shows::Message,
     "Les informations système ne sont pas disponibles pour le moment"},
    {"es", "frmBases", "frmBases", Shows::WindowTitle, "Corvane: conversor de bases numéricas"},
    {"es", "frmBases", "Label1_2", Shows::Text, "de base:"},
    {"es", "frmBases", "cmdConvert", Shows::ToolTip, "Convertir el número a la nueva base"},
    {"es", "frmBases", "lstTo", Shows::AccessibleName, "a base:"},
    {"es", "frmBases", "mnuPrecision", Shows::Text, "&Precisión"},
    {"es", "frmBases", "txtNewNum", Shows::Output, "Error"},
    {"es", "frmBases", "cmdConvert", Shows::Message,
     "Se ha producido un error.\nDebe introducir un número completo y elegir la base de origen y "
     "la base de destino."},
    {"es", "frmBases", "mnuPrecision", Shows::Prompt,
     "Introduzca el número de cifras decimales de la salida:"},
    {"es", "frmBases", "txtNum", Shows::ContextMenu, "&Deshacer"},
    {"es", "frmRoman", "frmRoman", Shows::WindowTitle, "Conversor de números romanos"},
    {"es", "frmRoman", "lstFrom", Shows::Items, "arábigo|romano"},
    {"es", "frmRoman", "cmdConvert", Shows::ToolTip, "Convertir el número"},
    {"es", "frmAbout", "cmdSysInfo", Shows::Text, "Información del &sistema…"},
    {"es", "frmAbout", "Line1_1", Shows::AccessibleName, "Separador"},
    {"es", "frmAbout", "cmdSysInfo", Shows::Message,
     "La información del sistema no está disponible en este momento"},
    {"it", "frmBases", "frmBases", Shows::WindowTitle, "Corvane: convertitore di basi numeriche"},
    {"it", "frmBases", "Label1_2", Shows::Text, "da base:"},
    {"it", "frmBases", "cmdConvert", Shows::ToolTip, "Converti il numero nella nuova base"},
    {"it", "frmBases", "lstTo", Shows::AccessibleName, "a base:"},
    {"it", "frmBases", "mnuPrecision", Shows::Text, "&Precisione"},
    {"it", "frmBases", "txtNewNum", Shows::Output, "Errore"},
    {"it", "frmBases", "cmdConvert", Shows::Message,
     "Si è verificato un errore.\nÈ necessario immettere un numero completo e indicare la base di "
     "partenza e quella di arrivo."},
    {"it", "frmBases", "mnuPrecision", Shows::Prompt,
     "Immettere il numero di cifre decimali del risultato:"},
    {"it", "frmBases", "txtNum", Shows::ContextMenu, "Ann&ulla"},
    {"it", "frmRoman", "frmRoman", Shows::WindowTitle, "Convertitore di numeri romani"},
    {"it", "frmRoman", "lstFrom", Shows::Items, "arabo|romano"},
    {"it", "frmRoman", "cmdConvert", Shows::ToolTip, "Converti il numero"},
    {"it", "frmAbout", "cmdSysInfo", Shows::Text, "Info &sistema…"},
    {"it", "frmAbout", "Line1_1", Shows::AccessibleName, "Separatore"},
    {"it", "frmAbout", "cmdSysInfo", Shows::Message,
     "Le informazioni di sistema non sono al momento disponibili"},
    {"pt_BR", "frmBases", "frmBases", Shows::WindowTitle, "Corvane: conversor de bases numéricas"},
    {"pt_BR", "frmBases", "Label1_2", Shows::Text, "origem:"},
    {"pt_BR", "frmBases", "cmdConvert", Shows::ToolTip, "Converter o número para a nova base"},
    {"pt_BR", "frmBases", "lstTo", Shows::AccessibleName, "destino:"},
    {"pt_BR", "frmBases", "mnuPrecision", Shows::Text, "&Precisão"},
    {"pt_BR", "frmBases", "txtNewNum", Shows::Output, "Erro"},
    {"pt_BR", "frmBases", "cmdConvert", Shows::Message,
     "Ocorreu um erro.\nVocê deve informar um número completo e escolher a base de origem e a base "
     "de destino."},
    {"pt_BR", "frmBases", "mnuPrecision", Shows::Prompt,
     "Informe o número de casas decimais da saída:"},
    {"pt_BR", "frmBases", "txtNum", Shows::ContextMenu, "&Desfazer"},
    {"pt_BR", "frmRoman", "frmRoman", Shows::WindowTitle, "Conversor de números romanos"},
    {"pt_BR", "frmRoman", "lstFrom", Shows::Items, "arábico|romano"},
    {"pt_BR", "frmRoman", "cmdConvert", Shows::ToolTip, "Converter o número"},
    {"pt_BR", "frmAbout", "cmdSysInfo", Shows::Text, "Informações do &sistema…"},
    {"pt_BR", "frmAbout", "Line1_1", Shows::AccessibleName, "Separador"},
    {"pt_BR", "frmAbout", "cmdSysInfo", Shows::Message,
     "As informações do sistema não estão disponíveis no momento"},
    {"ru", "frmBases", "frmBases", Shows::WindowTitle, "Corvane: конвертер систем счисления"},
    {"ru", "frmBases", "Label1_2", Shows::Text, "из:"},
    {"ru", "frmBases", "cmdConvert", Shows::ToolTip, "Перевести число в новую систему счисления"},
    {"ru", "frmBases", "lstTo", Shows::AccessibleName, "в:"},
    {"ru", "frmBases", "mnuPrecision", Shows::Text, "&Точность"},
    {"ru", "frmBases", "txtNewNum", Shows::Output, "Ошибка"},
    {"ru", "frmBases", "cmdConvert", Shows::Message,
     "Произошла ошибка.\nНеобходимо ввести число полностью и указать исходное и новое основания."},
    {"ru", "frmBases", "mnuPrecision", Shows::Prompt,
     "Введите число знаков дробной части результата:"},
    {"ru", "frmBases", "txtNum", Shows::ContextMenu, "&Отменить действие"},
    {"ru", "frmRoman", "frmRoman", Shows::WindowTitle, "Конвертер римских чисел"},
    {"ru", "frmRoman", "lstFrom", Shows::Items, "арабское|римское"},
    {"ru", "frmRoman", "cmdConvert", Shows::ToolTip, "Перевести число"},
    {"ru", "frmAbout", "cmdSysInfo", Shows::Text, "&О системе…"},
    {"ru", "frmAbout", "Line1_1", Shows::AccessibleName, "Разделитель"},
    {"ru", "frmAbout", "cmdSysInfo", Shows::Message, "Сведения о системе сейчас недоступны"},
    {"zh_CN", "frmBases", "frmBases", Shows::WindowTitle, "Corvane：进制转换器"},
    {"zh_CN", "frmBases", "Label1_2", Shows::Text, "原进制："},
    {"zh_CN", "frmBases", "cmdConvert", Shows::ToolTip, "将数字转换为新的进制"},
    {"zh_CN", "frmBases", "lstTo", Shows::AccessibleName, "目标进制："},
    {"zh_CN", "frmBases", "mnuPrecision", Shows::Text, "精度(&P)"},
    {"zh_CN", "frmBases", "txtNewNum", Shows::Output, "错误"},
    {"zh_CN", "frmBases", "cmdConvert", Shows::Message,
     "发生错误。\n您必须输入完整的数字，并选择原进制和目标进制。"},
    {"zh_CN", "frmBases", "mnuPrecision", Shows::Prompt, "请输入结果的小数位数："},
    {"zh_CN", "frmBases", "txtNum", Shows::ContextMenu, "撤消(&U)"},
    {"zh_CN", "frmRoman", "frmRoman", Shows::WindowTitle, "罗马数字转换器"},
    {"zh_CN", "frmRoman", "lstFrom", Shows::Items, "阿拉伯|罗马"},
    {"zh_CN", "frmRoman", "cmdConvert", Shows::ToolTip, "转换数字"},
    {"zh_CN", "frmAbout", "cmdSysInfo", Shows::Text, "系统信息(&S)…"},
    {"zh_CN", "frmAbout", "Line1_1", Shows::AccessibleName, "分隔线"},
    {"zh_CN", "frmAbout", "cmdSysInfo", Shows::Message, "系统信息当前不可用"},
    {"ja", "frmBases", "frmBases", Shows::WindowTitle, "Corvane: 基数変換ツール"},
    {"ja", "frmBases", "Label1_2", Shows::Text, "入力基数:"},
    {"ja", "frmBases", "cmdConvert", Shows::ToolTip, "数値を新しい基数に変換"},
    {"ja", "frmBases", "lstTo", Shows::AccessibleName, "出力基数:"},
    {"ja", "frmBases", "mnuPrecision", Shows::Text, "精度(&P)"},
    {"ja", "frmBases", "txtNewNum", Shows::Output, "エラー"},
    {"ja", "frmBases", "cmdConvert", Shows::Message,
     "エラーが発生しました。\n数値をすべて入力し、入力基数と出力基数を選択してください。"},
    {"ja", "frmBases", "mnuPrecision", Shows::Prompt, "出力する小数部の桁数を入力してください:"},
    {"ja", "frmBases", "txtNum", Shows::ContextMenu, "元に戻す(&U)"},
    {"ja", "frmRoman", "frmRoman", Shows::WindowTitle, "ローマ数字変換"},
    {"ja", "frmRoman", "lstFrom", Shows::Items, "アラビア|ローマ"},
    {"ja", "frmRoman", "cmdConvert", Shows::ToolTip, "数値を変換"},
    {"ja", "frmAbout", "cmdSysInfo", Shows::Text, "システム情報(&S)..."},
    {"ja", "frmAbout", "Line1_1", Shows::AccessibleName, "区切り線"},
    {"ja", "frmAbout", "cmdSysInfo", Shows::Message, "システム情報は現在利用できません"},
};

// The access keys among texts: those of a window (its buttons, frames and menu bar) or of
// a menu.
QList<QKeySequence> AccessKeys(const QStringList& texts)
{
    QList<QKeySequence> keys;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys.append(key);
    }
    return keys;
}

QStringList WindowTexts(QWidget* window)
{
    QStringList texts;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts.append(button->text());
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) texts.append(frame->title());
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* item : main->menuBar()->actions()) texts.append(item->text());
    }
    return texts;
}

// The room for controls inside a container: within a frame's border.
QRect Inside(const QWidget* container)
{
    if (const auto* frame = qobject_cast<const QFrame*>(container)) {
        const int border = frame->frameWidth();
        return frame->frameRect().adjusted(border, border, -border, -border);
    }
    if (qobject_cast<const QGroupBox*>(container)) return container->rect().adjusted(1, 1, -1, -1);
    return container->rect();
}

// Where a control that sizes itself to its text leaves its container or runs into a
// control beside it: it keeps at least the 2 pixels to its left and right that the design
// leaves between "Programmed by" and the author's name.
QStringList PlaceProblems(const QWidget* widget, const QString& text)
{
    constexpr int kGap = 2;
    QStringList problems;
    const QRect place = widget->geometry().adjusted(-kGap, 0, kGap, 0);
    const QWidget* container = widget->parentWidget();
    if (!Inside(container).contains(place))
        problems.append(QStringLiteral("\"%1\" at %2,%3, %4, runs out of %5")
                            .arg(text)
                            .arg(widget->x())
                            .arg(widget->y())
                            .arg(Size(widget->size()), container->objectName()));
    for (const QObject* sibling : container->children()) {
        const auto* other = qobject_cast<const QWidget*>(sibling);
        if (other == nullptr || other == widget || other->isWindow() || !other->isVisible())
            continue;
        if (other->geometry().intersects(place))
            problems.append(QStringLiteral("\"%1\" runs into %2").arg(text, other->objectName()));
    }
    return problems;
}

// Every way in which control's text does not fit it or its access key is lost or taken
// twice in window; englishText is the text that the English window shows.
QStringList Problems(QObject* control, const QString& englishText, QWidget* window)
{
    QStringList problems;
    const auto fits = [&problems](const QString& text, QSize needed, QSize room) {
        if (needed.width() > room.width() || needed.height() > room.height())
            problems.append(
                QStringLiteral("\"%1\" needs %2, has %3").arg(text, Size(needed), Size(room)));
    };
    const auto keyOnce = [&problems](const QString& text, const QStringList& all) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty() && AccessKeys(all).count(key) > 1)
            problems.append(QStringLiteral("the access key %1 of \"%2\" is not the only one")
                                .arg(key.toString(QKeySequence::NativeText), text));
    };
    // Qt draws a character that the control's font lacks in any installed font that has it,
    // and the missing-glyph box where none has.
    const auto drawn = [&problems](const QString& text, const QFont& font) {
        QTextLayout layout(QString(text).remove(u'&'), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0)) {
                problems.append(
                    QStringLiteral("\"%1\" has characters that no font draws").arg(text));
                return;
            }
        }
    };
    // Qt lays out each text in the direction of its first letter that has one, whatever the
    // window's: in a right-to-left window a text that begins with a Latin name, such as
    // "Corvane", runs from the left, and its lines read in the wrong order.
    const auto readsRightToLeft = [&problems, window](const QString& text) {
        const bool hasRightToLeft = std::any_of(text.begin(), text.end(), [](QChar c) {
            return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
        });
        if (window->isRightToLeft() && hasRightToLeft && !text.isRightToLeft())
            problems.append(QStringLiteral("\"%1\" runs from the left").arg(text));
    };
    const auto drawnAndRead = [&](const QString& text, const QFont& font) {
        drawn(text, font);
        readsRightToLeft(text);
    };
    const QString text = control->property("text").toString();
    if (!QKeySequence::mnemonic(englishText).isEmpty() && QKeySequence::mnemonic(text).isEmpty())
        problems.append(QStringLiteral("\"%1\" has no access key").arg(text));

    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label wraps within its rectangle, or sizes itself to its text without running
        // into its neighbours.
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        fits(text, QFontMetrics(label->font()).boundingRect(room, flags, text).size(), room.size());
        drawnAndRead(text, label->font());
        problems += PlaceProblems(label, text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        QSize room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        QSize caption = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, text);
        if (qobject_cast<PictureButton*>(button)) {
            // The picture and the caption below it stand inside the button's frame.
            caption.rheight() += button->iconSize().height() + 2;
            const int frame =
                button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
            room.setHeight(button->height() - 2 * frame);
        }
        fits(text, caption, room);
        drawnAndRead(text, button->font());
        // A button that widens for its caption runs into nothing beside it.
        if (!qobject_cast<PictureButton*>(button)) problems += PlaceProblems(button, text);
        keyOnce(text, WindowTexts(window));
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        // The caption runs from its start towards the far side of the frame: to the right,
        // or to the left in a right-to-left window.
        const QRect inside = Inside(frame);
        const int room = frame->isRightToLeft() ? caption.right() - inside.left() + 1
                                                : inside.right() - caption.left() + 1;
        fits(frame->title(), caption.size(), {room, caption.height()});
        drawnAndRead(frame->title(), frame->font());
        keyOnce(frame->title(), WindowTexts(window));
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // The chosen item shows in the list's field, which clips it.
        const int room = RoomForText(list).room;
        for (int i = 0; i < list->count(); ++i) {
            const QString item = list->itemText(i);
            fits(item, {QFontMetrics(list->font()).horizontalAdvance(item), 0}, {room, 0});
            drawnAndRead(item, list->font());
        }
        problems += PlaceProblems(list, list->objectName());
    } else if (auto* item = qobject_cast<QAction*>(control)) {
        // A menu bar that has no room for every item hides the last ones behind an arrow.
        QMenuBar* bar = qobject_cast<QMainWindow*>(window)->menuBar();
        const QRect place = bar->actionGeometry(item);
        if (place.isEmpty() || !bar->rect().contains(place))
            problems.append(QStringLiteral("\"%1\" is not shown whole in the menu bar: %2 in %3")
                                .arg(text, Size(place.size()), Size(bar->size())));
        if (auto* more = bar->findChild<QToolButton*>(); more && more->isVisible())
            problems.append(QStringLiteral("the menu bar has no room for all its items"));
        drawnAndRead(text, bar->font());
        keyOnce(text, WindowTexts(window));
    } else if (auto* box = qobject_cast<TextBox*>(control)) {
        // The context menu, in Qt's own words: its access keys are unique within it.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList items;
        for (QAction* action : menu->actions()) items.append(action->text().section(u'\t', 0, 0));
        for (const QString& entry : items) {
            keyOnce(entry, items);
            drawnAndRead(entry, menu->font());
        }
    }
    return problems;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void choosesLanguage_data();
    void choosesLanguage();
    void givesQtTexts_data();
    void givesQtTexts();
    void setsDirection_data();
    void setsDirection();
    void showsTranslations_data();
    void showsTranslations();
    void fitsWithUniqueKeys_data();
    void fitsWithUniqueKeys();
    void widensAsFarAsTheTextNeeds_data();
    void widensAsFarAsTheTextNeeds();

private:
    void useLanguage(const QString& language);
    QWidget* openWindow(const QString& language, const QString& name);

    corvane::test::FakeServices services_;
    // The language installed and the window open; rows of one language and window share them.
    QString language_ = kEnglish;
    QString windowName_;
    std::unique_ptr<QWidget> window_;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(Languages().size() >= 8, qPrintable(Languages().join(u' ')));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestTranslations::cleanup()
{
    // A failed row leaves no dialog up for the next one.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_.get())
        modal->close();
}

void TestTranslations::useLanguage(const QString& language)
{
    if (language == language_) return;
    window_.reset();
    windowName_.clear();
    RemoveTranslations();
    language_ = kEnglish;
    const bool mirrored = language.endsWith(kMirroredSuffix);
    const QString translation = mirrored ? language.chopped(kMirroredSuffix.size()) : language;
    QApplication::setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    // As the desktop names the language: "pt_BR" as "pt-BR".
    if (translation != kEnglish)
        QCOMPARE(InstallTranslations({QString(translation).replace(u'_', u'-')}, Folders()),
                 translation);
    language_ = language;
}

QWidget* TestTranslations::openWindow(const QString& language, const QString& name)
{
    useLanguage(language);
    if (window_ && windowName_ == name) return window_.get();
    window_.reset();
    window_ = corvane::test::MakeWindow(name, services_);
    windowName_ = name;
    window_->show();
    if (!corvane::test::WaitUntilExposed(window_.get()))
        qWarning("%s was not shown", qPrintable(name));
    return window_.get();
}

// The loader: the first of the user's languages that Corvane has, and Qt's translation
// with it; none for English.

void TestTranslations::choosesLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("qtCancel"); // Qt's own dialog button in that language

    const QString cancel = QStringLiteral("Cancel");
    QTest::newRow("German") << QStringList{"de-DE"} << "de" << QStringLiteral("Abbrechen");
    QTest::newRow("German of Austria, then French")
        << QStringList{"de-AT", "fr"} << "de" << QStringLiteral("Abbrechen");
    QTest::newRow("French of Canada, then German")
        << QStringList{"fr-CA", "de"} << "fr" << QStringLiteral("Annuler");
    QTest::newRow("Spanish of Mexico")
        << QStringList{"es-MX"} << "es" << QStringLiteral("Cancelar");
    QTest::newRow("British English, then German") << QStringList{"en-GB", "de"} << "" << cancel;
    QTest::newRow("American English") << QStringList{"en-US"} << "" << cancel;
    QTest::newRow("C locale") << QStringList{"C"} << "" << cancel;
    QTest::newRow("no language") << QStringList{} << "" << cancel;
    QTest::newRow("Brazilian Portuguese")
        << QStringList{"pt-BR"} << "pt_BR" << QStringLiteral("Cancelar");
    QTest::newRow("Portuguese of Portugal, then Russian")
        << QStringList{"pt-PT", "ru-RU"} << "ru" << QStringLiteral("Отмена");
    QTest::newRow("Simplified Chinese with its script")
        << QStringList{"zh-Hans-CN"} << "zh_CN" << QStringLiteral("取消");
    QTest::newRow("Traditional Chinese, then English")
        << QStringList{"zh-Hant-TW", "en"} << "" << cancel;
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja" << QStringLiteral("キャンセル");
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar" << QStringLiteral("ألغِ");
    QTest::newRow("Dutch of Belgium")
        << QStringList{"nl-BE"} << "nl" << QStringLiteral("Annuleren");
    QTest::newRow("Spanish of Latin America")
        << QStringList{"es-419"} << "es" << QStringLiteral("Cancelar");
    // Portuguese and Chinese without a territory take Brazil's and the mainland's texts,
    // but not where the desktop has named another territory for them.
    QTest::newRow("Portuguese") << QStringList{"pt"} << "pt_BR" << QStringLiteral("Cancelar");
    QTest::newRow("Portuguese, then of Brazil")
        << QStringList{"pt", "pt-BR"} << "pt_BR" << QStringLiteral("Cancelar");
    QTest::newRow("Portuguese of Portugal, then Portuguese")
        << QStringList{"pt-PT", "pt"} << "" << cancel;
    QTest::newRow("Portuguese, then of Portugal") << QStringList{"pt", "pt-PT"} << "" << cancel;
    QTest::newRow("Portuguese of Portugal, then Portuguese, then Russian")
        << QStringList{"pt-PT", "pt", "ru"} << "ru" << QStringLiteral("Отмена");
    QTest::newRow("Chinese") << QStringList{"zh"} << "zh_CN" << QStringLiteral("取消");
    QTest::newRow("Chinese in Simplified script")
        << QStringList{"zh-Hans"} << "zh_CN" << QStringLiteral("取消");
    QTest::newRow("Chinese in Traditional script") << QStringList{"zh-Hant"} << "" << cancel;
    QTest::newRow("Chinese of Taiwan, then Chinese") << QStringList{"zh-TW", "zh"} << "" << cancel;
    QTest::newRow("Chinese of Hong Kong in Traditional script, then Chinese")
        << QStringList{"zh-Hant-HK", "zh"} << "" << cancel;
    QTest::newRow("an unknown language, then Italian")
        << QStringList{"xx-YY", "it-IT"} << "it" << QStringLiteral("Annulla");
}

void TestTranslations::choosesLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, installed);
    QFETCH(QString, qtCancel);
    window_.reset();
    RemoveTranslations();
    language_.clear(); // the next row installs its language afresh

    QCOMPARE(InstallTranslations(uiLanguages, Folders()), installed);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    // Nothing at all for English: the windows keep their own texts.
    if (installed.isEmpty()) QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
}

// The Qt texts that Corvane's translations give as well: the direction of the windows, also
// where Qt's translation is missing, and the input box's Redo, where Corvane's words win over
// Qt's (whose Czech gives Undo and Redo the same access key).

void TestTranslations::givesQtTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("withQt"); // Qt's translation found beside Corvane's
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("redo");
    QTest::newRow("Arabic") << "ar" << true << Qt::RightToLeft << QStringLiteral("أ&عد");
    QTest::newRow("Arabic without Qt's")
        << "ar" << false << Qt::RightToLeft << QStringLiteral("أ&عد");
    QTest::newRow("Hebrew without Qt's")
        << "he" << false << Qt::RightToLeft << QStringLiteral("בצע &שוב");
    QTest::newRow("Czech") << "cs" << true << Qt::LeftToRight << QStringLiteral("Z&novu");
    // Qt's Turkish translates the direction's key itself, which reads as left to right.
    QTest::newRow("Turkish") << "tr" << true << Qt::LeftToRight << QStringLiteral("&Yinele");
    QTest::newRow("German") << "de" << true << Qt::LeftToRight
                            << QStringLiteral("Wieder&herstellen");
    QTest::newRow("English") << "en" << true << Qt::LeftToRight << QStringLiteral("&Redo");
}

void TestTranslations::givesQtTexts()
{
    QFETCH(QString, language);
    QFETCH(bool, withQt);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, redo);
    window_.reset();
    RemoveTranslations();
    language_.clear(); // the next row installs its language afresh

    QStringList folders = Folders();
    QTemporaryDir corvaneOnly; // a Windows build keeps Qt's files beside Corvane's
    if (!withQt) {
        const QString name = QStringLiteral("corvane_%1.qm").arg(language);
        QVERIFY(QFile::copy(folders.first() + u'/' + name, corvaneOnly.filePath(name)));
        folders = {corvaneOnly.path()};
    }
    QCOMPARE(InstallTranslations({language}, folders), language == kEnglish ? QString() : language);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Redo"), redo);
    RemoveTranslations();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Each translation sets the direction in which its language is written, on its own (Qt's
// may be missing), and the windows take it: mirrored in Arabic and Hebrew.

void TestTranslations::setsDirection_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringList{kEnglish} + Languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::setsDirection()
{
    QFETCH(QString, language);
    const Qt::LayoutDirection direction = QLocale(language).textDirection();
    window_.reset();
    RemoveTranslations();
    language_.clear();
    if (language != kEnglish) {
        auto* own = new QTranslator(qApp);
        QVERIFY(own->load(QStringLiteral("corvane_") + language,
                          QStringLiteral(CORVANE_TRANSLATIONS_BUILD_DIR)));
        QCoreApplication::installTranslator(own);
    }
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(openWindow(language, QStringLiteral("frmBases"))->layoutDirection(), direction);
}

// A few texts of each window, and of what its commands show, in each language.

void TestTranslations::showsTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Shows>("shows");
    QTest::addColumn<QString>("expected");
    for (const ShownRow& row : kShownRows) {
        QTest::addRow("%s/%s/%s %s", row.language, row.window, row.control, ShowsName(row.shows))
            << QString::fromLatin1(row.language) << QString::fromLatin1(row.window)
            << QString::fromLatin1(row.control) << row.shows << QString::fromUtf8(row.expected);
    }
}

void TestTranslations::showsTranslations()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Shows, shows);
    QFETCH(QString, expected);
    QWidget* form = openWindow(language, window);
    QObject* object = control == window ? form : form->findChild<QObject*>(control);
    QVERIFY(object != nullptr);

    QString seen;
    const auto readDialog = [&seen](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) seen = box->text();
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) seen = input->labelText();
        dialog->close();
    };
    switch (shows) {
    case Shows::Text: seen = object->property("text").toString(); break;
    case Shows::ToolTip: seen = qobject_cast<QWidget*>(object)->toolTip(); break;
    case Shows::AccessibleName: seen = qobject_cast<QWidget*>(object)->accessibleName(); break;
    case Shows::WindowTitle: seen = form->windowTitle(); break;
    case Shows::Items: {
        auto* list = qobject_cast<QComboBox*>(object);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
        seen = items.join(u'|');
        break;
    }
    case Shows::ContextMenu: {
        auto* box = qobject_cast<TextBox*>(object);
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        seen = menu->actions().constFirst()->text().section(u'\t', 0, 0);
        break;
    }
    case Shows::Output: {
        // 2 is no digit of base 2.
        auto* input = form->findChild<TextBox*>(QStringLiteral("txtNum"));
        input->setFocus();
        QTest::keyClick(input, Qt::Key_2);
        form->findChild<QComboBox*>(QStringLiteral("lstFrom"))->setCurrentIndex(0);
        form->findChild<QComboBox*>(QStringLiteral("lstTo"))->setCurrentIndex(8);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdConvert")),
                          Qt::LeftButton);
        seen = qobject_cast<TextBox*>(object)->toPlainText();
        break;
    }
    case Shows::Message: {
        // With no base picked the convert button brings up the input-error message; with
        // no system-information tool the About window's button brings up its message.
        const ModalAnswer answer(readDialog);
        QTest::mouseClick(qobject_cast<QWidget*>(object), Qt::LeftButton);
        QTRY_VERIFY(answer.answered());
        break;
    }
    case Shows::Prompt: {
        const ModalAnswer answer(readDialog);
        qobject_cast<QAction*>(object)->trigger();
        QTRY_VERIFY(answer.answered());
        break;
    }
    }
    QCOMPARE(seen, expected);
    // A command changed the window: the next row gets a new one.
    if (shows == Shows::Output || shows == Shows::Message || shows == Shows::Prompt)
        window_.reset();
}

// Every text of every window fits its control, and no two access keys of a window or of a
// menu are the same; the row's message shows the text that does not fit.

void TestTranslations::fitsWithUniqueKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("englishText");

    // The controls that show a text, by name and English text, found in the English
    // windows: every language has the same controls.
    QList<QPair<QString, QList<QPair<QString, QString>>>> windows;
    for (const QString& name : kWindows) {
        QWidget* window = openWindow(kEnglish, name);
        QList<QPair<QString, QString>> controls;
        for (QObject* object : window->findChildren<QObject*>()) {
            const QString text = object->property("text").toString();
            const auto* frame = qobject_cast<QGroupBox*>(object);
            const auto* list = qobject_cast<QComboBox*>(object);
            const bool item =
                qobject_cast<QAction*>(object) && qobject_cast<QMenuBar*>(object->parent());
            const bool captioned =
                qobject_cast<QLabel*>(object) || qobject_cast<QAbstractButton*>(object) || item;
            if ((captioned && !text.isEmpty()) || (frame && !frame->title().isEmpty())
                || (list && list->count() > 0) || qobject_cast<TextBox*>(object))
                controls.append({object->objectName(), text});
        }
        windows.append({name, controls});
    }
    for (const QString& language :
         QStringList{kEnglish, kMirrored} + Languages() + kMirroredTranslations) {
        for (const auto& [window, controls] : windows) {
            for (const auto& [control, englishText] : controls) {
                QTest::addRow("%s/%s/%s", qPrintable(language), qPrintable(window),
                              qPrintable(control))
                    << language << window << control << englishText;
            }
        }
    }
}

void TestTranslations::fitsWithUniqueKeys()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, englishText);
    QWidget* form = openWindow(language, window);
    QObject* object = form->findChild<QObject*>(control);
    QVERIFY(object != nullptr);
    const QStringList problems = Problems(object, englishText, form);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// A list or button whose text is longer than its place widens by as much as the text needs,
// and the window by the same, with what lies beside it moved along; right to left, the
// window is the mirror image of the one left to right. In the languages whose texts the
// window is laid out at the design size for: Chinese, Japanese and Korean grow it whole.

void TestTranslations::widensAsFarAsTheTextNeeds_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : Languages() + kMirroredTranslations) {
        const QLocale::Script script = QLocale(language.section(u'_', 0, 0)).script();
        if (script == QLocale::SimplifiedHanScript || script == QLocale::JapaneseScript
            || script == QLocale::KoreanScript)
            continue;
        for (const QString& window : {QStringLiteral("frmRoman"), QStringLiteral("frmAbout")})
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(window)) << language << window;
    }
}

void TestTranslations::widensAsFarAsTheTextNeeds()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // The places of the controls that widen for their texts, and of the rest.
    const auto places = [](const QWidget* form) {
        QHash<QString, QRect> controls;
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
                controls.insert(control->objectName(), control->geometry());
        }
        return controls;
    };
    const QWidget* english = openWindow(kEnglish, window);
    const int englishWidth = english->width();
    const QHash<QString, QRect> designed = places(english);
    const bool mirrored = language.endsWith(kMirroredSuffix);
    QHash<QString, QRect> leftToRight;
    if (mirrored)
        leftToRight = places(openWindow(language.chopped(kMirroredSuffix.size()), window));

    const QWidget* form = openWindow(language, window);
    int widened = 0;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        const bool forText = (qobject_cast<const QComboBox*>(control) != nullptr
                              || qobject_cast<const QPushButton*>(control) != nullptr)
                             && qobject_cast<const PictureButton*>(control) == nullptr;
        if (!forText) continue;
        const int growth = control->width() - designed.value(control->objectName()).width();
        const TextRoom text = RoomForText(control);
        QVERIFY2(growth == 0 || text.needed == text.room,
                 qPrintable(QStringLiteral("%1 widened by %2 px for a text that needs %3 px of %4")
                                .arg(control->objectName())
                                .arg(growth)
                                .arg(text.needed)
                                .arg(text.room)));
        QVERIFY2(growth >= 0, qPrintable(control->objectName()));
        widened += growth;
    }
    QCOMPARE(form->width(), englishWidth + widened);
    for (auto place = leftToRight.cbegin(); place != leftToRight.cend(); ++place) {
        const QWidget* control = form->findChild<QWidget*>(place.key());
        const int across = control->parentWidget()->width();
        QCOMPARE(
            control->geometry(),
            place.value().translated(across - place.value().width() - 2 * place.value().x(), 0));
    }
}

QTEST_MAIN(TestTranslations)
#include "translations_test.moc"
