// The picture export window on its own: the file-name edit and writing the block.

#include "EditorHarness.h"
#include "editor/FileNameEdit.h"
#include "editor/HelpKeyFilter.h"
#include "editor/PictureExportWindow.h"
#include "export/BmpWriter.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Members are built in declaration order: helpShown and helpKey exist before the window, and the
// window records its file dialogs and errors in dialogs. edit dereferences findChild, so the
// window must contain a FileNameEdit named "fileNameEdit".
struct ExportWindow {
    ScriptedDialogs dialogs;
    int helpShown = 0;
    HelpKeyFilter helpKey{[this] { ++helpShown; }, nullptr};
    PictureExportWindow window{dialogs};
    FileNameEdit &edit = *window.findChild<FileNameEdit *>(QStringLiteral("fileNameEdit"));

    QPushButton *button(const char *name) const
    {
        return window.findChild<QPushButton *>(QLatin1StringView(name));
    }
    // Shows the window modally and runs action inside; returns once the window has closed
    // or, if it stays open, after closing it with "Abbrechen".
    bool showAndCloses(const std::function<void()> &action)
    {
        bool closedByAction = false;
        const WhenShown<PictureExportWindow> answer([&](PictureExportWindow *) {
            action();
            // Read right after the action: an accepting or rejecting click hides the window before
            // control returns here.
            closedByAction = !window.isVisible();
            if (!closedByAction)
                QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
        });
        // exec blocks until the window closes; WhenShown's timer fires inside it.
        window.exec();
        // True only if the callback ran and the action itself closed the window, not the fallback
        // click on "cancelButton".
        return answer.answered() && closedByAction;
    }
};

QImage testBlock()
{
    // A 300x400 black block with a red band across rows 100 to 119 and columns 50 to 249, which is
    // 200x20 red pixels, so a wrong orientation or offset in the written file shows.
    QImage block(300, 400, QImage::Format_RGB32);
    block.fill(Qt::black);
    for (int y = 100; y < 120; ++y)
        for (int x = 50; x < 250; ++x)
            block.setPixel(x, y, qRgb(255, 0, 0));
    return block;
}

} // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void browse_data();
    void browse();
    void save_data();
    void save();
    void cancelWritesNothing();
    void escapeDoesNotClose();
    void helpFromEveryControl();
    void focusReturnsToTheFileName();

private:
    // A single temporary directory for the whole test object, so rows of save write next to each
    // other.
    QTemporaryDir m_dir;
};

void ExportWindowTest::browse_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");

    // Columns: text in the edit before, the dialog's answer, and the edit's shown text and file
    // name after. A name with a blank is quoted in the text but not in fileName.
    QTest::newRow("extension replaced") << "" << true << "/tmp/bild.png"
                                        << "/tmp/bild.bmp"
                                        << "/tmp/bild.bmp";
    QTest::newRow("extension appended") << "" << true << "/tmp/teil1"
                                        << "/tmp/teil1.bmp"
                                        << "/tmp/teil1.bmp";
    QTest::newRow("capital extension") << "" << true << "/tmp/teil1.BMP"
                                       << "/tmp/teil1.bmp"
                                       << "/tmp/teil1.bmp";
    QTest::newRow("a name with a blank is quoted") << "" << true << "/tmp/mein bild.png"
                                                   << "\"/tmp/mein bild.bmp\""
                                                   << "/tmp/mein bild.bmp";
    QTest::newRow("cancelled keeps the text") << "alt.bmp" << false << ""
                                              << "alt.bmp"
                                              << "alt.bmp";
}

void ExportWindowTest::browse()
{
    QFETCH(QString, before);
    QFETCH(bool, accepted);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    QFETCH(QString, fileName);

    ExportWindow form;
    form.edit.setText(before);
    // One queued answer for the browse dialog; nullopt stands for the user cancelling it.
    form.dialogs.fileNames = {accepted ? std::optional(chosen) : std::nullopt};

    QTest::mouseClick(form.edit.browseButton(), Qt::LeftButton);

    const UserDialogs::FileDialog &dialog = form.dialogs.fileDialogs.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Dateinamen wählen"));
    QCOMPARE(dialog.filter, QStringLiteral("Bitmap (BMP) (*.bmp)"));
    // The dialog gets no default suffix; the rows show the edit forcing ".bmp" itself.
    QCOMPARE(dialog.defaultSuffix, QString());
    QVERIFY(!dialog.save);
    QCOMPARE(form.edit.text(), text);
    QCOMPARE(form.edit.fileName(), fileName);
}

void ExportWindowTest::save_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("errorStart");

    QTest::newRow("typed without extension is written so") << "teil1" << true << QString();
    QTest::newRow("quoted name") << "\"mein teil.bmp\"" << true << QString();
    QTest::newRow("empty name") << "" << false << "Datei \"";
    QTest::newRow("missing folder") << "fehlt/teil.bmp" << false << "Datei \"";
}

void ExportWindowTest::save()
{
    QFETCH(QString, typed);
    QFETCH(bool, written);
    QFETCH(QString, errorStart);

    ExportWindow form;
    form.window.setPicture(testBlock(), 1);
    const QString fileName = typed.isEmpty() ? QString() : m_dir.filePath(typed);
    // Relative typed names resolve against the temporary directory.
    QDir::setCurrent(m_dir.path());

    const bool closed = form.showAndCloses([&] {
        QTest::keyClicks(form.edit.lineEdit(), typed);
        QTest::mouseClick(form.button("saveButton"), Qt::LeftButton);
    });

    QVERIFY(closed);
    const QString target = m_dir.filePath(form.edit.fileName());
    // For an empty name, target is the directory itself, which exists, so a non-empty name is
    // required for the file to count as written.
    QCOMPARE(QFile::exists(target) && !typed.isEmpty(), written);
    if (written) {
        // Converted because the format read back from the file need not be RGB32.
        QCOMPARE(QImage(target).convertToFormat(QImage::Format_RGB32), testBlock());
        QCOMPARE(form.dialogs.errors, QStringList());
    } else {
        // Each failing row reports exactly one error, beginning with errorStart.
        QCOMPARE(form.dialogs.errors.size(), 1);
        QVERIFY2(form.dialogs.errors.constFirst().startsWith(errorStart),
                 qPrintable(form.dialogs.errors.constFirst()));
    }
}

void ExportWindowTest::cancelWritesNothing()
{
    ExportWindow form;
    QDir::setCurrent(m_dir.path());

    const bool closed = form.showAndCloses([&] {
        QTest::keyClicks(form.edit.lineEdit(), QStringLiteral("abgebrochen.bmp"));
        QTest::mouseClick(form.button("cancelButton"), Qt::LeftButton);
    });

    QVERIFY(closed);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("abgebrochen.bmp"))));
    // Cancelling keeps the typed text in the edit.
    QCOMPARE(form.edit.text(), QStringLiteral("abgebrochen.bmp"));
}

void ExportWindowTest::escapeDoesNotClose()
{
    ExportWindow form;

    const bool closed =
        form.showAndCloses([&] { QTest::keyClick(form.edit.lineEdit(), Qt::Key_Escape); });

    // Esc in the edit does not close the window, so the fixture's cancel click is what ends exec.
    QVERIFY(!closed);
}

void ExportWindowTest::helpFromEveryControl()
{
    ExportWindow form;

    form.showAndCloses([&] {
        QTest::keyClick(form.edit.lineEdit(), Qt::Key_F1);
        QTest::keyClick(form.button("saveButton"), Qt::Key_F1, Qt::ControlModifier);
        QTest::keyClick(form.button("cancelButton"), Qt::Key_F1);
    });

    // One call each: plain F1 on the edit and on "Abbrechen", and Ctrl+F1 on the save button.
    QCOMPARE(form.helpShown, 3);
}

void ExportWindowTest::focusReturnsToTheFileName()
{
    ExportWindow form;
    form.showAndCloses([&] {
        form.button("cancelButton")->setFocus();
        QTest::mouseClick(form.button("cancelButton"), Qt::LeftButton);
    });

    // Even though "Abbrechen" had the focus when clicked, the line edit is the focus widget
    // afterwards.
    QCOMPARE(form.window.focusWidget(), form.edit.lineEdit());
}

QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
