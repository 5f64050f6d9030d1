#pragma once

#include "document/CreditsDocument.h"
#include "editor/CreditsTreeHandlers.h"
#include "editor/CreditsTreeModel.h"
#include "editor/ModificationTracker.h"
#include "render/QImageCanvas.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class CreditsTreeView;
class Forms;
class KeyDownFilter;
class PreviewPicture;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;
class UserDialogs;

// The main window: the two titles, the list of sections and entries, the buttons and the
// preview of the credits picture. Every change of the content is followed at once by one
// complete render pass, so the preview always shows the current credits.
class TForm1 : public QWidget, private CreditsTreeHandlers {
    Q_OBJECT

public:
    TForm1(Forms &forms, UserDialogs &dialogs, QWidget *parent = nullptr);
    ~TForm1() override;

    CreditsDocument &document() { return m_document; }
    // The preview picture as last drawn, with the block frame if one is drawn.
    const QImage &picture() { return m_canvas.image(); }
    // Rows of the picture the preview scrolls over: the used height of the last render pass.
    int scrollRange() const { return m_scrollRange; }

    // While set, rendering draws nothing: the window is closing.
    bool Closing = false;
    // The Delete key may delete the selected node.
    bool CanDelete = false;
    // The chosen block of the picture, from 1; 0 until the first press in the preview.
    int SelectedBlock = 0;

    // One complete render pass into the preview.
    void CompileClick();
    // Loads a credits file as "Laden" does after its dialog; errors go to the error box.
    void openCreditsFile(const QString &fileName);

signals:
    // A render pass has drawn the preview.
    void previewRendered();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Layout and wiring.
    void createControls();
    void createTitles();
    void createButtons();
    void createPreview();
    void createPopupMenu();
    void connectDocument();
    void connectHandler(QPushButton *button, void (TForm1::*handler)());
    // Runs a handler through the error box.
    void guarded(const std::function<void()> &handler);
    QPushButton *addButton(const char *name, const QString &caption, QRect geometry);
    void addBevel(const char *name, QRect geometry);
    void arrangeTabOrder();

    // Start-up, frame and preview.
    void FormShow();
    void FormClose();
    void FormKeyDown(int key);
    void Titel1Change();
    void Titel2Change();
    void TreeView1Deletion();
    void Button2Click();
    void Hilfe1Click();
    void Schriftart1Click();
    void setScrollRange(int usedHeight);
    void showPicture();

    // Editing of sections and entries.
    void NewAbsClick();
    void NewEntryClick();
    void Button1Click();
    std::optional<QString> textPrompt(const QString &initialText);
    void TreeView1Change() override;
    void TreeView1Editing(CreditsNode *node) override;
    void TreeView1Edited(CreditsNode *node, const QString &text) override;
    void TreeView1KeyDown(int key) override;
    bool TreeView1DragOver(int x, int y) override;
    void TreeView1DragDrop() override;
    bool TreeView1Collapsing(CreditsNode *node) override;

    // Preview blocks and export.
    void Image1MouseDown(int y);
    void Image1DblClick();
    void Rechteckspeichernunter1Click();

    // The whole set of blocks.
    void AllePicturesexportieren1Click();
    void RPGMakerBefehle1Click();
    void Abspannabspielen1Click();
    std::optional<QString> askPictureBaseName();
    // Renders, then counts the blocks the used height touches.
    int renderedBlockCount();
    void showCommandList(const QStringList &pictureNames);

    // Credits file.
    void SaveBtnClick();
    bool saveCredits();
    void LoadBtnClick();
    void loadCredits(const QString &fileName);
    void finishLoading();
    // Asks about unsaved changes; false when the user keeps them and stays.
    bool mayDiscardChanges();

    Forms &m_forms;
    UserDialogs &m_dialogs;
    CreditsDocument m_document;
    CreditsTreeModel m_model{m_document};
    ModificationTracker m_modification{m_document};
    QImageCanvas m_canvas;
    int m_scrollRange = 0;
    // The base name of the credits file last saved or loaded: the pictures' default name.
    QString m_creditsBaseName = QStringLiteral("credits");
    // The removal under way has been rendered once already.
    bool m_deletionRendered = false;

    QLineEdit *m_titel1 = nullptr;
    QLineEdit *m_titel2 = nullptr;
    CreditsTreeView *m_treeView1 = nullptr;
    QPushButton *m_newAbs = nullptr;
    QPushButton *m_newEntry = nullptr;
    QPushButton *m_button1 = nullptr;
    QPushButton *m_button2 = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_loadBtn = nullptr;
    QScrollArea *m_scrollBox1 = nullptr;
    QWidget *m_scrolledArea = nullptr;
    PreviewPicture *m_image1 = nullptr;
    QScrollBar *m_scrollBar1 = nullptr;
    QMenu *m_popupMenu1 = nullptr;
    KeyDownFilter *m_keyDown = nullptr;
};
