// The main window's controls: positions, names, captions and tab order of the original layout.

#include "editor/MainWindow.h"

#include "core/Version.h"
#include "editor/CreditsTreeView.h"
#include "editor/KeyDownFilter.h"
#include "editor/PreviewPicture.h"
#include "editor/TextLengthLimit.h"
#include "editor/WindowFont.h"
#include "render/RenderPass.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr QSize kClientSize(631, 521);
// Below the preview, in a strip by which the window is taller than the original.
constexpr QRect kScriptErrorLineGeometry(309, 518, 316, 18);
constexpr int kScriptErrorStripHeight = 20;
constexpr int kPreviewScrollStep = 40;

} // namespace

void MainWindow::createControls()
{
    setObjectName(QStringLiteral("mainWindow"));
    // The original's own caption was empty and its taskbar button showed the application
    // title; here one title serves both.
    setWindowTitle(QStringLiteral("Abspannwerk %1").arg(QLatin1String(kAbspannwerkVersion)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize + QSize(0, kScriptErrorStripHeight));
    setFont(windowFont());

    m_keyFilter = new KeyDownFilter([this](int key) { handleHelpKey(key); }, this);
    createTitles();
    m_sectionTree = new CreditsTreeView(m_model, *this, this);
    m_sectionTree->setGeometry(8, 72, 289, 370);
    createButtons();
    createPreview();
    createPreviewMenu();
    createScriptErrorLine();
    arrangeTabOrder();
}

void MainWindow::createTitles()
{
    m_title1Edit = new QLineEdit(m_document.title1(), this);
    m_title1Edit->setObjectName(QStringLiteral("title1Edit"));
    m_title1Edit->setGeometry(8, 8, 289, 21);
    m_title2Edit = new QLineEdit(m_document.title2(), this);
    m_title2Edit->setObjectName(QStringLiteral("title2Edit"));
    m_title2Edit->setGeometry(8, 40, 289, 21);

    for (QLineEdit *title : {m_title1Edit, m_title2Edit}) {
        liftTextLengthLimit(title);
        m_keyFilter->watch(title);
    }
    // Only typing goes from the edit boxes to the document; titles set by loading come back
    // through showTitle1 and showTitle2.
    connect(m_title1Edit, &QLineEdit::textEdited, &m_document, &CreditsDocument::setTitle1);
    connect(m_title2Edit, &QLineEdit::textEdited, &m_document, &CreditsDocument::setTitle2);
}

void MainWindow::createButtons()
{
    addBevel("addSectionFrame", {6, 449, 97, 32});
    addBevel("addEntryFrame", {6, 484, 97, 32});
    addBevel("editTextFrame", {107, 449, 97, 32});
    addBevel("helpFrame", {107, 484, 97, 32});
    addBevel("saveFrame", {208, 449, 93, 32});
    addBevel("loadFrame", {208, 484, 93, 32});

    m_addSectionButton =
        addButton("addSectionButton", QStringLiteral("Neuer Abschnitt"), {10, 453, 89, 25});
    m_addEntryButton =
        addButton("addEntryButton", QStringLiteral("Neuer Eintrag"), {10, 488, 89, 25});
    m_editTextButton =
        addButton("editTextButton", QStringLiteral(" Text ändern..."), {111, 453, 89, 25});
    m_helpButton = addButton("helpButton", QStringLiteral("Hilfe"), {111, 488, 89, 25});
    m_saveButton = addButton("saveButton", QStringLiteral("Sichern"), {212, 453, 85, 25});
    m_loadButton = addButton("loadButton", QStringLiteral("Laden"), {212, 488, 85, 25});

    connectHandler(m_addSectionButton, [this] { addSection(); });
    connectHandler(m_addEntryButton, [this] { addEntry(); });
    connectHandler(m_editTextButton, [this] { editSelectedText(); });
    connectHandler(m_helpButton, [this] { showHelp(); });
    connectHandler(m_saveButton, [this] { saveCreditsAs(); });
    connectHandler(m_loadButton, [this] { openCredits(); });
}

QPushButton *MainWindow::addButton(const char *name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(name));
    button->setGeometry(geometry);
    m_keyFilter->watch(button);
    return button;
}

void MainWindow::addBevel(const char *name, QRect geometry)
{
    auto *bevel = new QFrame(this);
    bevel->setObjectName(QLatin1StringView(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
}

void MainWindow::createPreview()
{
    m_previewScrollArea = new QScrollArea(this);
    m_previewScrollArea->setObjectName(QStringLiteral("previewScrollArea"));
    m_previewScrollArea->setGeometry(309, 8, 316, 506);
    m_previewScrollArea->setFrameShape(QFrame::NoFrame);
    m_previewScrollArea->setFocusPolicy(Qt::NoFocus);
    m_previewScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_previewScrollArea->verticalScrollBar()->setSingleStep(kPreviewScrollStep);
    m_previewScrollArea->setWidgetResizable(true);

    m_scrolledArea = new QWidget;
    m_preview = new PreviewPicture(m_scrolledArea);
    m_preview->setFixedWidth(RenderPass::kPictureWidth);
    auto *layout = new QHBoxLayout(m_scrolledArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    layout->addStretch();

    m_previewScrollBar = new QScrollBar(Qt::Vertical, m_scrolledArea);
    m_previewScrollBar->setObjectName(QStringLiteral("previewScrollBar"));
    m_previewScrollBar->setGeometry(302, 0, 14, 506);
    m_previewScrollBar->setRange(0, 0);
    m_previewScrollBar->setEnabled(false);
    m_keyFilter->watch(m_previewScrollBar);
    m_previewScrollArea->setWidget(m_scrolledArea);

    connect(m_preview, &PreviewPicture::pressed, this,
            [this](int y) { guarded([this, y] { chooseBlockAt(y); }); });
    connect(m_preview, &PreviewPicture::doubleClicked, this,
            [this] { guarded([this] { exportSelectedBlock(); }); });
}

void MainWindow::createPreviewMenu()
{
    m_previewMenu = new QMenu(this);
    m_previewMenu->setObjectName(QStringLiteral("previewMenu"));
    const auto addItem = [this](const char *name, const QString &caption,
                                void (MainWindow::*handler)()) {
        QAction *item = m_previewMenu->addAction(caption);
        item->setObjectName(QLatin1StringView(name));
        connect(item, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return item;
    };
    addItem("editFontsAction", QStringLiteral("Schriftarten ändern..."), &MainWindow::editFonts);
    addItem("exportBlockAction", QStringLiteral("Picture exportieren..."),
            &MainWindow::exportSelectedBlock);
    // Beyond the original: the whole set of blocks at once.
    addItem("exportAllBlocksAction", QStringLiteral("Alle Pictures exportieren..."),
            &MainWindow::exportAllBlocks);
    addItem("installIntoGameAction", QStringLiteral("Ins Spiel schreiben..."),
            &MainWindow::installIntoGame);
    addItem("rpgMakerCommandsAction", QStringLiteral("RPG-Maker-Befehle..."),
            &MainWindow::showRpgMakerCommands);
    addItem("playCreditsAction", QStringLiteral("Abspann abspielen..."), &MainWindow::playCredits);
    m_previewMenu->addSeparator()->setObjectName(QStringLiteral("helpSeparator"));
    addItem("helpAction", QStringLiteral("Hilfe"), &MainWindow::showHelp)
        ->setShortcut(QKeySequence(Qt::Key_F1));

    // The press that comes first has chosen the block under the pointer.
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        m_previewMenu->popup(m_preview->mapToGlobal(position));
    });
}

void MainWindow::createScriptErrorLine()
{
    m_scriptErrorLine = new QLabel(this);
    m_scriptErrorLine->setObjectName(QStringLiteral("scriptErrorLine"));
    m_scriptErrorLine->setGeometry(kScriptErrorLineGeometry);
    QPalette palette = m_scriptErrorLine->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    m_scriptErrorLine->setPalette(palette);
    m_scriptErrorLine->hide();
}

void MainWindow::arrangeTabOrder()
{
    QWidget *const order[] = {m_title1Edit,       m_title2Edit,     m_sectionTree,
                              m_addSectionButton, m_addEntryButton, m_saveButton,
                              m_loadButton,       m_editTextButton, m_helpButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
