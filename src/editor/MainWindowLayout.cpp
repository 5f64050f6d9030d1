// The main window's controls: positions, names, captions and tab order of the original layout.

#include "editor/MainWindow.h"

#include "core/Version.h"
#include "editor/CreditsTreeView.h"
#include "editor/KeyDownFilter.h"
#include "editor/PreviewPicture.h"
#include "editor/WindowFont.h"
#include "render/RenderPass.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>

namespace {

constexpr QSize kClientSize(631, 521);
constexpr int kPreviewScrollStep = 40;

} // namespace

void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    // The original's own caption was empty and its taskbar button showed the application
    // title; here one title serves both.
    setWindowTitle(QStringLiteral("Abspannwerk %1").arg(QLatin1String(kAbspannwerkVersion)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(windowFont());

    m_keyDown = new KeyDownFilter([this](int key) { FormKeyDown(key); }, this);
    createTitles();
    m_treeView1 = new CreditsTreeView(m_model, *this, this);
    m_treeView1->setGeometry(8, 72, 289, 370);
    createButtons();
    createPreview();
    createPopupMenu();
    arrangeTabOrder();
}

void TForm1::createTitles()
{
    m_titel1 = new QLineEdit(m_document.Titel1(), this);
    m_titel1->setObjectName(QStringLiteral("Titel1"));
    m_titel1->setGeometry(8, 8, 289, 21);
    m_titel2 = new QLineEdit(m_document.Titel2(), this);
    m_titel2->setObjectName(QStringLiteral("Titel2"));
    m_titel2->setGeometry(8, 40, 289, 21);

    for (QLineEdit *title : {m_titel1, m_titel2}) {
        // A loaded title may be longer than Qt's default limit; the edit must not cut it.
        title->setMaxLength(std::numeric_limits<int>::max());
        m_keyDown->watch(title);
    }
    // Only typing goes from the edit boxes to the document; titles set by loading come back
    // through Titel1Change and Titel2Change.
    connect(m_titel1, &QLineEdit::textEdited, &m_document, &CreditsDocument::setTitel1);
    connect(m_titel2, &QLineEdit::textEdited, &m_document, &CreditsDocument::setTitel2);
}

void TForm1::createButtons()
{
    addBevel("Bevel1", {6, 449, 97, 32});
    addBevel("Bevel2", {6, 484, 97, 32});
    addBevel("Bevel5", {107, 449, 97, 32});
    addBevel("Bevel6", {107, 484, 97, 32});
    addBevel("Bevel3", {208, 449, 93, 32});
    addBevel("Bevel4", {208, 484, 93, 32});

    m_newAbs = addButton("NewAbs", QStringLiteral("Neuer Abschnitt"), {10, 453, 89, 25});
    m_newEntry = addButton("NewEntry", QStringLiteral("Neuer Eintrag"), {10, 488, 89, 25});
    m_button1 = addButton("Button1", QStringLiteral(" Text ändern..."), {111, 453, 89, 25});
    m_button2 = addButton("Button2", QStringLiteral("Hilfe"), {111, 488, 89, 25});
    m_saveBtn = addButton("SaveBtn", QStringLiteral("Sichern"), {212, 453, 85, 25});
    m_loadBtn = addButton("LoadBtn", QStringLiteral("Laden"), {212, 488, 85, 25});

    connectHandler(m_newAbs, &TForm1::NewAbsClick);
    connectHandler(m_newEntry, &TForm1::NewEntryClick);
    connectHandler(m_button1, &TForm1::Button1Click);
    connectHandler(m_button2, &TForm1::Button2Click);
    connectHandler(m_saveBtn, &TForm1::SaveBtnClick);
    connectHandler(m_loadBtn, &TForm1::LoadBtnClick);
}

QPushButton *TForm1::addButton(const char *name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(name));
    button->setGeometry(geometry);
    m_keyDown->watch(button);
    return button;
}

void TForm1::addBevel(const char *name, QRect geometry)
{
    auto *bevel = new QFrame(this);
    bevel->setObjectName(QLatin1StringView(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
}

void TForm1::createPreview()
{
    m_scrollBox1 = new QScrollArea(this);
    m_scrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox1->setGeometry(309, 8, 316, 506);
    m_scrollBox1->setFrameShape(QFrame::NoFrame);
    m_scrollBox1->setFocusPolicy(Qt::NoFocus);
    m_scrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox1->verticalScrollBar()->setSingleStep(kPreviewScrollStep);
    m_scrollBox1->setWidgetResizable(true);

    m_scrolledArea = new QWidget;
    m_image1 = new PreviewPicture(m_scrolledArea);
    m_image1->setFixedWidth(RenderPass::kPictureWidth);
    auto *layout = new QHBoxLayout(m_scrolledArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image1);
    layout->addStretch();

    m_scrollBar1 = new QScrollBar(Qt::Vertical, m_scrolledArea);
    m_scrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    m_scrollBar1->setGeometry(302, 0, 14, 506);
    m_scrollBar1->setRange(0, 0);
    m_scrollBar1->setEnabled(false);
    m_keyDown->watch(m_scrollBar1);
    m_scrollBox1->setWidget(m_scrolledArea);

    connect(m_image1, &PreviewPicture::pressed, this,
            [this](int y) { guarded([this, y] { Image1MouseDown(y); }); });
    connect(m_image1, &PreviewPicture::doubleClicked, this,
            [this] { guarded([this] { Image1DblClick(); }); });
}

void TForm1::createPopupMenu()
{
    m_popupMenu1 = new QMenu(this);
    m_popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto addItem = [this](const char *name, const QString &caption,
                                void (TForm1::*handler)()) {
        QAction *item = m_popupMenu1->addAction(caption);
        item->setObjectName(QLatin1StringView(name));
        connect(item, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return item;
    };
    addItem("Schriftart1", QStringLiteral("Schriftarten ändern..."), &TForm1::Schriftart1Click);
    addItem("Rechteckspeichernunter1", QStringLiteral("Picture exportieren..."),
            &TForm1::Rechteckspeichernunter1Click);
    // Beyond the original: the whole set of blocks at once.
    addItem("AllePicturesexportieren1", QStringLiteral("Alle Pictures exportieren..."),
            &TForm1::AllePicturesexportieren1Click);
    addItem("RPGMakerBefehle1", QStringLiteral("RPG-Maker-Befehle..."),
            &TForm1::RPGMakerBefehle1Click);
    addItem("Abspannabspielen1", QStringLiteral("Abspann abspielen..."),
            &TForm1::Abspannabspielen1Click);
    m_popupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    addItem("Hilfe1", QStringLiteral("Hilfe"), &TForm1::Hilfe1Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));

    // The press that comes first has chosen the block under the pointer.
    m_image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_image1, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        m_popupMenu1->popup(m_image1->mapToGlobal(position));
    });
}

void TForm1::arrangeTabOrder()
{
    QWidget *const order[] = {m_titel1,  m_titel2,  m_treeView1, m_newAbs, m_newEntry,
                              m_saveBtn, m_loadBtn, m_button1,   m_button2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
