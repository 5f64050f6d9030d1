#pragma once

#include "document/CreditsDocument.h"
#include "document/CreditsPlainText.h"
#include "fonts/FontSet.h"
#include "render/FramedPicture.h"
#include "session/NodeSelection.h"
#include "session/TitleCommand.h"

#include <QObject>
#include <QTimer>
#include <QUndoStack>

// The credits being edited and all the editor holds about them: the document, the four fonts,
// the history of changes, the file they were last saved to or loaded from, the selected node
// and the picture the preview shows. Windows are views of it: they read it, change it only
// through its operations (each change of the credits one step of the history) and redraw when
// it says the picture changed.
//
// Every change schedules one render pass, which runs once control is back in the event loop,
// so one user action costs one pass however many changes it makes; picture() runs a pass that
// is due at once, for whoever needs the picture now.
class CreditsSession : public QObject, public NodeSelection {
    Q_OBJECT

public:
    static inline const QString kDefaultPictureBaseName = QStringLiteral("credits");

    explicit CreditsSession(QObject *parent = nullptr);
    ~CreditsSession() override;

    const CreditsDocument &document() const { return m_document; }
    const FontSet &fonts() const { return m_fonts; }
    // Its clean state is the saved one: undoing back to it leaves no unsaved changes.
    QUndoStack &history() { return m_history; }

    // The file "Speichern" writes; empty before the first save or load.
    const QString &fileName() const { return m_fileName; }
    // Whether the credits differ from those last saved or loaded. Font steps do not count:
    // the fonts have a file of their own.
    bool isModified() const;
    // The base name of the credits file last saved or loaded: the pictures' default name.
    const QString &pictureBaseName() const { return m_pictureBaseName; }

    // Empty credits with the default titles, no file and no history.
    void newCredits();
    // Replaces the credits by those of fileName, with no history. A file that cannot be
    // opened changes nothing. After a read error the credits hold what the file gave so far,
    // with no file to save into, and the error is thrown on.
    void load(const QString &fileName);
    // Writes the credits to fileName, which becomes the file "Speichern" writes.
    void save(const QString &fileName);

    // One keystroke in a title. The keystrokes of a run in one title make one step; any other
    // step, undo, redo or endTitleRun() ends the run.
    void typeTitle(CreditsTitle title, const QString &text);
    void endTitleRun() { m_titleRunOpen = false; }
    // A new section at the end of the list.
    void addSection(const QString &text);
    // A new entry at the end of the section of node, which may be the section or one of its
    // entries; the section expands.
    void addEntry(const CreditsNode *node, const QString &text);
    void setText(const CreditsNode *node, const QString &text);
    // node with its entries directly before destination, at the destination's level.
    void moveBefore(const CreditsNode *node, const CreditsNode *destination);
    // node with its entries to the end: a section last in the list, an entry last in the last
    // section.
    void moveToEnd(const CreditsNode *node);
    // stepName names the step in the history: "Löschen" or "Ausschneiden".
    void remove(const CreditsNode *node, const QString &stepName);
    // Pasted credits at the selected node; the last node pasted becomes the selected one.
    void paste(const CreditsPlainText::Credits &credits);

    // The font file last loaded or saved; empty for the standard fonts.
    const QString &fontFileName() const { return m_fontFileName; }
    // Whether the fonts differ from those of the font file last loaded or saved, or from the
    // standard fonts when there is none.
    bool fontsModified() const { return m_fonts != m_savedFonts; }
    // Changed fonts, one step of the history.
    void setFonts(const FontSet &fonts);
    // The fonts of a font file, one step of the history. A file that cannot be read changes
    // nothing.
    void loadFonts(const QString &fileName);
    // The fonts of a font file as those the credits start with, with no step: the file
    // remembered from the last run.
    void openFonts(const QString &fileName);
    // The standard fonts, one step of the history; no font file is current after it.
    void useStandardFonts();
    // Writes the fonts to fileName, which becomes the current font file.
    void saveFonts(const QString &fileName);
    // fileName holds fonts now, written or read outside the session.
    void fontFileHolds(const QString &fileName, const FontSet &fonts);
    // The split word and the footer line, as one step.
    void setSettings(const CreditsSettings &settings);

    // The selection goes to a neighbour when the selected node is removed: the next sibling,
    // else the section, else the previous sibling.
    const CreditsNode *selectedNode() const override { return m_selectedNode; }
    void setSelectedNode(const CreditsNode *node) override;

    // The picture of the credits as they are now.
    FramedPicture &picture();
    // Number of blocks the picture's used rows touch.
    int blockCount();
    // The chosen block, from 1; 0 until a block is chosen.
    int selectedBlock() const { return m_selectedBlock; }
    // Chooses block and frames it with the dashed white line until the next change.
    void chooseBlock(int block);
    void clearBlockFrame();

signals:
    // The picture changed: a pass ran, or the block frame came or went.
    void pictureChanged();
    void selectedNodeChanged();
    // Other credits took the place of the old ones: new ones, or those of a file, however far
    // it was read.
    void creditsReplaced();
    void fileNameChanged();
    void modifiedChanged(bool modified);
    void fontFileNameChanged();

private:
    void connectDocument();
    void connectHistory();
    void push(CreditsEditCommand *command);
    void pushFonts(const QString &stepName, const FontSet &fonts);
    void applyFonts(const FontSet &fonts);
    void setFontFile(const QString &fileName, const FontSet &fonts);
    void followModified();
    void setFileName(const QString &fileName);
    void selectSuccessorOfRemoved(const CreditsNode *parent, int first, int last);
    void schedulePass();
    void runDuePass();

    CreditsDocument m_document;
    FontSet m_fonts;
    FontSet m_savedFonts;
    QString m_fontFileName;
    bool m_modified = false;
    QString m_fileName;
    QString m_pictureBaseName = kDefaultPictureBaseName;
    const CreditsNode *m_selectedNode = nullptr;
    // The last step is a run of keystrokes in a title that the next keystroke joins.
    bool m_titleRunOpen = false;

    FramedPicture m_picture;
    int m_selectedBlock = 0;
    bool m_passDue = false;
    QTimer m_passTimer;
    // Last, so that it goes first: it clears itself as it goes, and tells the session so.
    QUndoStack m_history;
};
