#include "editor/MainWindow.h"

#include "editor/CreditsTreeView.h"
#include "editor/EditorWindows.h"
#include "editor/FontSettingsWindow.h"
#include "editor/HandlerGuard.h"
#include "editor/PreviewPicture.h"
#include "editor/UserDialogs.h"
#include "render/RenderPass.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

TForm1::TForm1(Forms &forms, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_forms(forms), m_dialogs(dialogs),
      m_canvas(RenderPass::kPictureWidth, RenderPass::kMinimumPictureHeight)
{
    createControls();
    connectDocument();
}

TForm1::~TForm1()
{
    Closing = true;
    // The list goes before the model it shows and the handlers it calls.
    delete m_treeView1;
}

void TForm1::guarded(const std::function<void()> &handler)
{
    runHandler(m_dialogs, this, handler);
}

void TForm1::connectDocument()
{
    connect(&m_document, &CreditsDocument::titel1Changed, this,
            [this] { guarded([this] { Titel1Change(); }); });
    connect(&m_document, &CreditsDocument::titel2Changed, this,
            [this] { guarded([this] { Titel2Change(); }); });
    connect(&m_document, &CreditsDocument::deletion, this,
            [this] { guarded([this] { TreeView1Deletion(); }); });
    connect(&m_document, &CreditsDocument::nodesRemoved, this,
            [this] { m_deletionRendered = false; });
    connect(&m_document, &CreditsDocument::cleared, this, [this] { m_deletionRendered = false; });
}

void TForm1::connectHandler(QPushButton *button, void (TForm1::*handler)())
{
    connect(button, &QPushButton::clicked, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    guarded([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    guarded([this, &mayClose] { mayClose = mayDiscardChanges(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event->key());
    QWidget::keyPressEvent(event);
}

void TForm1::FormShow()
{
    Closing = false;
    CompileClick();
}

void TForm1::FormClose()
{
    Closing = true;
}

void TForm1::FormKeyDown(int key)
{
    if (key == Qt::Key_F1)
        m_forms.showHelp();
}

void TForm1::Titel1Change()
{
    // A title set by the file reader reaches the edit box here; a typed one is there already.
    if (m_titel1->text() != m_document.Titel1())
        m_titel1->setText(m_document.Titel1());
    CompileClick();
}

void TForm1::Titel2Change()
{
    if (m_titel2->text() != m_document.Titel2())
        m_titel2->setText(m_document.Titel2());
    CompileClick();
}

void TForm1::TreeView1Change()
{
    guarded([this] { CompileClick(); });
}

void TForm1::TreeView1Deletion()
{
    // One removal notifies once per node it takes away. The first pass still shows the whole
    // list; further passes for the same removal would show nothing new, but would cost a pass
    // per entry (a load clears every node) and repeat any "Fehler im Script!" box as often.
    if (m_deletionRendered)
        return;
    m_deletionRendered = true;
    CompileClick();
}

void TForm1::Button2Click()
{
    m_forms.showHelp();
}

void TForm1::Hilfe1Click()
{
    m_forms.showHelp();
}

void TForm1::Schriftart1Click()
{
    if (m_forms.Form3()->exec() == QDialog::Accepted)
        CompileClick();
}

void TForm1::CompileClick()
{
    // Once closing, the font settings window may be gone already.
    if (Closing)
        return;
    RenderPass pass(m_document, m_forms.Form3()->fonts(), m_canvas,
                    [this](const QString &message) { m_dialogs.showMessage(this, message); });
    if (const std::optional<int> usedHeight = pass.CompileClick())
        setScrollRange(*usedHeight);
    showPicture();
    emit previewRendered();
}

void TForm1::setScrollRange(int usedHeight)
{
    m_scrollRange = usedHeight;
    // The scroll area keeps the picture at least as high as the box itself.
    m_scrolledArea->setMinimumHeight(usedHeight);
}

void TForm1::showPicture()
{
    m_image1->showPicture(&m_canvas.image());
}
