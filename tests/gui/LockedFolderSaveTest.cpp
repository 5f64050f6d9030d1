// Saving over an existing file in a folder the user may not write to, as in a shared project
// folder: a writable file is written in place, a read-only one is refused with its name.

#include "EditorHarness.h"
#include "FileTestSupport.h"
#include "document/CreditsFile.h"
#include "editor/FileNameEdit.h"
#include "editor/FontSettingsWindow.h"
#include "editor/PictureExportWindow.h"
#include "export/BmpWriter.h"
#include "fonts/FontFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// kOpenFolder and kLockedFolder differ only in WriteOwner, so a locked folder can still be listed
// and entered, but no entry can be created, removed or renamed in it.
constexpr auto kOpenFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr auto kLockedFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
// A writable file allows writing in place inside the locked folder; the read-only file keeps only
// read bits, so writing it fails even though it already exists.
constexpr auto kWritableFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadOther | QFileDevice::WriteOther;
constexpr auto kReadOnlyFile = QFileDevice::ReadOwner | QFileDevice::ReadOther;

// Content the file holds before the save; read-only rows compare against it to show that the
// failed save left the file untouched.
const QByteArray kOldContent = QByteArrayLiteral("alter Inhalt");

// A folder closed to writing with one file in it, opened again at the end so that it can be
// removed.
class LockedFolder {
public:
    // Order matters: the root is opened and the subfolder made while writable, the file is
    // written, closed and given its permissions, and the folder is locked last, since locking
    // first would stop the file from being created. A failed write only warns, so the later
    // comparisons show it.
    LockedFolder(const QString &fileName, QFileDevice::Permissions filePermissions)
    {
        QFile::setPermissions(m_dir.path(), kOpenFolder);
        QDir(m_dir.path()).mkdir(QStringLiteral("gemeinsam"));
        m_file = folder() + u'/' + fileName;
        QFile file(m_file);
        if (!file.open(QIODevice::WriteOnly) || file.write(kOldContent) != kOldContent.size())
            qWarning("cannot write %s", qPrintable(m_file));
        file.close();
        file.setPermissions(filePermissions);
        QFile::setPermissions(folder(), kLockedFolder);
    }
    // Only the subfolder is reopened; m_dir is destroyed after this body runs, so QTemporaryDir
    // can then remove the unlocked subfolder with its file.
    ~LockedFolder() { QFile::setPermissions(folder(), kOpenFolder); }

    QString folder() const { return m_dir.filePath(QStringLiteral("gemeinsam")); }
    const QString &file() const { return m_file; }
    QByteArray content() const
    {
        // Gives an empty array when the file cannot be opened for reading.
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

// The block is built once for the window and once for the expected bytes, so both sides encode the
// same 300 by 400 red pixels.
QImage redBlock()
{
    QImage block(300, 400, QImage::Format_RGB32);
    block.fill(Qt::red);
    return block;
}

// Saves through "Sichern" of the main window; returns the bytes it should write.
QByteArray saveCredits(Editor &editor, const QString &fileName)
{
    // The outline gives the document content to write, and the queued file name answers the file
    // dialog the click opens; the expected bytes come from the document after the save.
    setOutline(editor.session, QStringLiteral("Grafik(Anna,Ben)"));
    editor.dialogs.fileNames = {fileName};
    QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);
    return CreditsFile::toBytes(editor.document);
}

// Saves through "Sichern" of the font settings window.
QByteArray saveFonts(Editor &editor, const QString &fileName)
{
    FontSettingsWindow &window = *editor.fontSettingsWindow();
    editor.dialogs.fileNames = {fileName};
    // The window runs modally, so the click has to happen in a callback run once it is shown;
    // reject then ends exec so the test goes on.
    const WhenShown<FontSettingsWindow> inside([&](FontSettingsWindow *) {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("saveButton")),
                          Qt::LeftButton);
        window.reject();
    });
    window.exec();
    return FontFile::toBytes(window.fonts());
}

// Saves through "Speichern" of the picture export window.
QByteArray exportPicture(Editor &editor, const QString &fileName)
{
    PictureExportWindow &window = *editor.pictureExportWindow();
    window.setPicture(redBlock(), 1);
    const WhenShown<PictureExportWindow> inside([&](PictureExportWindow *) {
        // The export window takes its target from its file name box rather than a file dialog;
        // reject is called only while the window is still visible after the save.
        window.findChild<FileNameEdit *>(QStringLiteral("fileNameEdit"))->setText(fileName);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("saveButton")),
                          Qt::LeftButton);
        if (window.isVisible())
            window.reject();
    });
    window.exec();
    return BmpWriter::toBytes(redBlock());
}

} // namespace

class LockedFolderSaveTest : public QObject {
    Q_OBJECT

private slots:
    void saveOverExistingFile_data();
    void saveOverExistingFile();
};

void LockedFolderSaveTest::saveOverExistingFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("errorStart");

    // %1 takes the file's path; the picture export reports that the file cannot be created, the
    // credits and font saves that it cannot be saved. The extension of each row's file name picks
    // which window saves.
    const QString notSaved = QStringLiteral("Datei \"%1\" kann nicht gespeichert werden. "
                                            "Dateizugriff verweigert.");
    const QString notCreated =
        QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Zugriff verweigert.");
    QTest::newRow("credits, writable file") << "liste.rba" << true << QString();
    QTest::newRow("credits, read-only file") << "liste.rba" << false << notSaved;
    QTest::newRow("fonts, writable file") << "schrift.rbs" << true << QString();
    QTest::newRow("fonts, read-only file") << "schrift.rbs" << false << notSaved;
    QTest::newRow("picture, writable file") << "teil1.bmp" << true << QString();
    QTest::newRow("picture, read-only file") << "teil1.bmp" << false << notCreated;
}

void LockedFolderSaveTest::saveOverExistingFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, writable);
    QFETCH(QString, errorStart);

    // The folder is prepared before the editor and outside UnprivilegedScope; only the saves run
    // inside the scope, which ends at the closing brace before the checks.
    const LockedFolder folder(fileName, writable ? kWritableFile : kReadOnlyFile);
    Editor editor;
    QByteArray expected;
    {
        const UnprivilegedScope unprivileged;
        // .rba saves through the main window, .rbs through the font settings window, any other
        // name through the picture export.
        if (fileName.endsWith(u".rba"))
            expected = saveCredits(editor, folder.file());
        else if (fileName.endsWith(u".rbs"))
            expected = saveFonts(editor, folder.file());
        else
            expected = exportPicture(editor, folder.file());
    }

    // A writable file ends up with exactly the bytes the window should write and no error; a
    // read-only one gives exactly one error naming its path and keeps its old content.
    if (writable) {
        QCOMPARE(editor.dialogs.errors, QStringList());
        QCOMPARE(folder.content(), expected);
    } else {
        QCOMPARE(editor.dialogs.errors, QStringList{errorStart.arg(folder.file())});
        QCOMPARE(folder.content(), kOldContent);
    }
    // Nothing was left beside the file.
    QCOMPARE(QDir(folder.folder()).entryList(QDir::Files), QStringList{fileName});
}

QTEST_MAIN(LockedFolderSaveTest)
#include "LockedFolderSaveTest.moc"
