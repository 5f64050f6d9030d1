// The fixed-size windows in each language: no caption of a button, check box or label is cut.

#include "EditorHarness.h"
#include "editor/CommandListWindow.h"
#include "editor/CreditsSettingsDialog.h"
#include "editor/FontChoiceDialog.h"
#include "editor/FontSettingsWindow.h"
#include "editor/PictureExportWindow.h"
#include "editor/ScrollPreviewWindow.h"
#include "editor/TextEntryDialog.h"
#include "export/Blocks.h"
#include "fonts/FontSet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(Editor &)>;

// A caption as shown: a single & marks the mnemonic and takes no room.
QString shownCaption(const QString &text)
{
    // The copy is needed because remove() works in place, so "&Save" becomes "Save" without
    // touching the button's text.
    return QString(text).remove(QLatin1Char('&'));
}

// The width a button's caption needs beside its decoration.
int captionWidth(const QAbstractButton &button)
{
    const QString caption = shownCaption(button.text());
    int width = button.fontMetrics().horizontalAdvance(caption);
    // Check boxes and radio buttons draw an indicator before the text, so the indicator's width
    // and its gap to the text are added; push buttons are measured by their text alone.
    if (qobject_cast<const QCheckBox *>(&button) || qobject_cast<const QRadioButton *>(&button)) {
        const QStyle *style = button.style();
        width += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                 style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    }
    return width;
}

// Names every visible caption of window that does not fit its widget.
QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    // findChildren searches recursively, so buttons inside nested layouts and group boxes are
    // checked too, and each is compared with its contents rect, which leaves out its margins.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&window) && !button->text().isEmpty() &&
            captionWidth(*button) > button->contentsRect().width())
            cut << button->text();
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // Empty labels, labels hidden relative to the window and rich-text labels are not checked.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText)
            continue;
        // A label narrower than the least it asks for cuts its text.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->width() >= label->minimumSizeHint().width();
        if (!fits)
            cut << label->text();
    }
    for (const QGroupBox *group : window.findChildren<QGroupBox *>()) {
        // A group title is measured against the whole group width, with no room set aside for
        // frame or margins.
        if (group->fontMetrics().horizontalAdvance(group->title()) > group->width())
            cut << group->title();
    }
    return cut;
}

} // namespace

class WindowTextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void captionsFit_data();
    void captionsFit();
};

void WindowTextsFitTest::captionsFit_data()
{
    // Every window gets one row per language, eight windows in two languages giving sixteen rows
    // named like "fonts, de".
    QTest::addColumn<QString>("language");
    QTest::addColumn<WindowMaker>("makeWindow");

    const std::pair<const char *, WindowMaker> windows[] = {
        {"main window", [](Editor &) { return std::unique_ptr<QWidget>(); }},
        {"fonts",
         [](Editor &editor) -> std::unique_ptr<QWidget> {
             return std::make_unique<FontSettingsWindow>(editor.dialogs);
         }},
        {"font choice",
         [](Editor &) -> std::unique_ptr<QWidget> {
             return std::make_unique<FontChoiceDialog>(FontSet::defaultFont(1));
         }},
        {"export",
         [](Editor &editor) -> std::unique_ptr<QWidget> {
             return std::make_unique<PictureExportWindow>(editor.dialogs);
         }},
        {"text entry",
         [](Editor &) -> std::unique_ptr<QWidget> { return std::make_unique<TextEntryDialog>(); }},
        {"credits settings",
         [](Editor &) -> std::unique_ptr<QWidget> {
             return std::make_unique<CreditsSettingsDialog>(CreditsSettings());
         }},
        {"scroll preview",
         [](Editor &) -> std::unique_ptr<QWidget> {
             // The preview gets the same black block for any index it asks for, with three blocks
             // in all.
             const auto black = [](int) {
                 QImage block(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
                 block.fill(Qt::black);
                 return block;
             };
             return std::make_unique<ScrollPreviewWindow>(black, 3);
         }},
        {"commands",
         [](Editor &) -> std::unique_ptr<QWidget> {
             return std::make_unique<CommandListWindow>(
                 QStringList{QStringLiteral("credits01"), QStringLiteral("credits02")});
         }},
    };
    // The "de" rows install no translator, so the widgets keep the texts built into the code.
    for (const char *language : {"de", "en"}) {
        for (const auto &[name, make] : windows)
            QTest::addRow("%s, %s", name, language) << QString::fromLatin1(language) << make;
    }
}

void WindowTextsFitTest::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(WindowMaker, makeWindow);

    // The translator is installed before the Editor is built, so every window is created with the
    // English texts.
    QTranslator english;
    if (language == u"en") {
        QVERIFY(english.load(QStringLiteral(":/i18n/abspannwerk_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    Editor editor;
    std::unique_ptr<QWidget> window = makeWindow(editor);
    // The cast gives both branches of the conditional the same type.
    QWidget &shown = window ? *window : static_cast<QWidget &>(editor.mainWindow);
    shown.show();
    // Waiting until the window is exposed lets the layouts give each widget its real size before
    // it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QStringList cut = cutCaptions(shown);
    // On failure the message names every cut caption, separated by " | ".
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | ")));
    // For "de" rows nothing was installed, so this removal changes nothing.
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(WindowTextsFitTest)
#include "WindowTextsFitTest.moc"
