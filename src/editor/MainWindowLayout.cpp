// The main window's controls: positions, names, captions and tab order of the original layout,
// in a client area below the menu bar.

#include "editor/MainWindow.h"

#include "editor/CreditsFileCommands.h"
#include "editor/CreditsListEditing.h"
#include "editor/CreditsTreeView.h"
#include "editor/HandlerGuard.h"
#include "editor/PictureExportCommands.h"
#include "editor/PreviewScrollArea.h"
#include "editor/PreviewWidget.h"
#include "editor/TextLengthLimit.h"
#include "editor/WindowFont.h"
#include "export/Blocks.h"
#include "session/CreditsSession.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Size of the client area without the error strip. The preview, 316 wide from x 309, ends at x 625
// of the 631 pixels and at y 514 of the 521.
constexpr QSize kClientSize(631, 521);
// Below the preview, in a strip by which the window is taller than the original.
constexpr QRect kScriptErrorLineGeometry(309, 518, 316, 18);
// createControls adds this to the client height, giving 521 + 20 = 541, so the error line from y
// 518 to 536 fits inside.
constexpr int kScriptErrorStripHeight = 20;

} // namespace

// The order of the calls matters. The client area exists before any child is placed in it. The
// actions exist before the menu bar and the preview menu add them. The preview exists before its
// menu hooks into it. Every control exists before the tab order links them. arrangeWindow comes
// last because it sizes the window from the finished layout.
void MainWindow::createControls()
{
    setObjectName(QStringLiteral("mainWindow"));
    // There is no maximize button, which fits the fixed size that arrangeWindow sets.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Set on the window so that child widgets with no font of their own inherit it.
    setFont(windowFont());

    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    m_clientArea->setFixedSize(kClientSize + QSize(0, kScriptErrorStripHeight));
    createTitles();
    m_sectionTree = new CreditsTreeView(*m_model, m_session, *m_listEditing, m_clientArea);
    // Placed below the two title boxes, which end at y 61, and above the button bevels, which
    // start at y 449.
    m_sectionTree->setGeometry(8, 72, 289, 370);
    createButtons();
    createPreview();
    createActions();
    createMenuBar();
    createPreviewMenu();
    createScriptErrorLine();
    arrangeTabOrder();
    arrangeWindow();
}

void MainWindow::arrangeWindow()
{
    // The menu bar given through setMenuBar sits above the client area and outside its fixed size,
    // with no margins or spacing around either.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_clientArea);
    // The window is as large as the client area and the menu bar above it, and no larger.
    setFixedSize(sizeHint());
}

void MainWindow::createTitles()
{
    const CreditsDocument &document = m_session.document();
    m_title1Edit = new QLineEdit(document.title1(), m_clientArea);
    m_title1Edit->setObjectName(QStringLiteral("title1Edit"));
    m_title1Edit->setGeometry(8, 8, 289, 21);
    m_title2Edit = new QLineEdit(document.title2(), m_clientArea);
    m_title2Edit->setObjectName(QStringLiteral("title2Edit"));
    m_title2Edit->setGeometry(8, 40, 289, 21);

    for (QLineEdit *title : {m_title1Edit, m_title2Edit}) {
        liftTextLengthLimit(title);
        // Undo and redo in a title go to the history of the whole credits.
        title->installEventFilter(this);
        // editingFinished comes with Return or when the box loses focus; the session then ends the
        // current title run.
        connect(title, &QLineEdit::editingFinished, this, [this] { m_session.endTitleRun(); });
    }
    // Only typing goes from the edit boxes to the session; titles set by loading or by the
    // history come back through showTitles().
    connect(m_title1Edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        guarded([&] { m_session.typeTitle(CreditsTitle::First, text); });
    });
    connect(m_title2Edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        guarded([&] { m_session.typeTitle(CreditsTitle::Second, text); });
    });
}

void MainWindow::createButtons()
{
    // Each bevel surrounds one button at 4 pixels from its left, top and right edges and 3 from
    // its bottom; for example, 6,449,97,32 surrounds 10,453,89,25. The bevels are made first, so
    // the buttons, as later siblings, are drawn above them.
    addBevel("addSectionFrame", {6, 449, 97, 32});
    addBevel("addEntryFrame", {6, 484, 97, 32});
    addBevel("editTextFrame", {107, 449, 97, 32});
    addBevel("helpFrame", {107, 484, 97, 32});
    addBevel("saveFrame", {208, 449, 93, 32});
    addBevel("loadFrame", {208, 484, 93, 32});

    m_addSectionButton = addButton("addSectionButton", tr("Neuer Abschnitt"), {10, 453, 89, 25},
                                   [this] { m_listEditing->addSection(); });
    m_addEntryButton = addButton("addEntryButton", tr("Neuer Eintrag"), {10, 488, 89, 25},
                                 [this] { m_listEditing->addEntry(); });
    m_editTextButton = addButton("editTextButton", tr(" Text ändern..."), {111, 453, 89, 25},
                                 [this] { m_listEditing->editSelectedText(); });
    m_helpButton = addButton("helpButton", tr("Hilfe"), {111, 488, 89, 25}, [this] { showHelp(); });
    // This button saves through saveCreditsAs, while the menu's Speichern calls saveCredits.
    m_saveButton = addButton("saveButton", tr("Sichern"), {212, 453, 85, 25},
                             [this] { m_fileCommands->saveCreditsAs(); });
    m_loadButton = addButton("loadButton", tr("Laden"), {212, 488, 85, 25},
                             [this] { m_fileCommands->openCredits(); });
}

// The handler is copied into the slot, and each click runs it through guarded.
QPushButton *MainWindow::addButton(const char *name, const QString &caption, QRect geometry,
                                   const std::function<void()> &handler)
{
    auto *button = new QPushButton(caption, m_clientArea);
    button->setObjectName(QLatin1StringView(name));
    button->setGeometry(geometry);
    connect(button, &QPushButton::clicked, this, [this, handler] { guarded(handler); });
    return button;
}

void MainWindow::addBevel(const char *name, QRect geometry)
{
    auto *bevel = new QFrame(m_clientArea);
    bevel->setObjectName(QLatin1StringView(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
}

void MainWindow::createPreview()
{
    m_previewScrollArea = new PreviewScrollArea(m_session, m_clientArea);
    m_previewScrollArea->setGeometry(309, 8, 316, 506);
    const PreviewWidget *preview = m_previewScrollArea->preview();
    // Block numbers start at 1: a press with y from 0 to kBlockHeight - 1 chooses block 1, and the
    // next kBlockHeight pixels choose block 2.
    connect(preview, &PreviewWidget::pressed, this,
            [this](int y) { guarded([this, y] { m_session.chooseBlock(y / kBlockHeight + 1); }); });
    connect(preview, &PreviewWidget::doubleClicked, this,
            [this] { guarded([this] { m_pictureExport->exportSelectedBlock(); }); });
}

void MainWindow::createScriptErrorLine()
{
    m_scriptErrorLine = new QLabel(m_clientArea);
    m_scriptErrorLine->setObjectName(QStringLiteral("scriptErrorLine"));
    m_scriptErrorLine->setGeometry(kScriptErrorLineGeometry);
    QPalette palette = m_scriptErrorLine->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    m_scriptErrorLine->setPalette(palette);
    m_scriptErrorLine->setCursor(Qt::PointingHandCursor);
    m_scriptErrorLine->setToolTip(tr("Klicken wählt die erste Zeile mit Fehler"));
    // Events for the label reach the window's eventFilter before the label gets them.
    m_scriptErrorLine->installEventFilter(this);
    m_scriptErrorLine->hide();
}

void MainWindow::arrangeTabOrder()
{
    // This is not the order on screen. After the first button column the focus goes to the third
    // column, Sichern and Laden, and only then to the middle column.
    QWidget *const order[] = {m_title1Edit,       m_title2Edit,     m_sectionTree,
                              m_addSectionButton, m_addEntryButton, m_saveButton,
                              m_loadButton,       m_editTextButton, m_helpButton};
    // Each call links a widget to the one before it, so the nine widgets need eight calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
