/*
 * Checks how failed file operations are sorted into error kinds: the direct errno mapping, real
 * loads and saves against prepared files and folders, a lowered descriptor limit and a lowered
 * file size limit. Fixtures are created in a temporary folder, and each operation is run through
 * kindOf, which reports the kind carried by a FileError or FileReadError, or nothing if no error
 * was thrown. Access checks run inside an UnprivilegedScope, so they also fail when the tests run
 * as root. The last two tests check the extension helpers from core/FileNames.h.
 */
#include "core/FileErrors.h"

#include "FileTestSupport.h"
#include "core/Errors.h"
#include "core/FileNames.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"
#include "fonts/FontFile.h"
#include "fonts/FontSet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

using enum FileErrorKind;

// Lowers one resource limit of this process for as long as it lives.
class LimitScope {
public:
    // Only the soft limit (rlim_cur) is lowered and the hard limit is left as read, so the process
    // may raise it back later; the saved pair is kept for the destructor.
    LimitScope(int resource, rlim_t limit) : m_resource(resource)
    {
        getrlimit(resource, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        setrlimit(resource, &lowered);
    }
    // Restores the pair read in the constructor, so the lowered limit ends with the scope and
    // later tests see the original limit.
    ~LimitScope() { setrlimit(m_resource, &m_saved); }

private:
    int m_resource;
    rlimit m_saved{};
};

// dup returns the lowest descriptor not in use, and closing it frees it again. A descriptor limit
// of that number makes the next open fail, while every descriptor already open stays valid.
int lowestFreeDescriptor()
{
    const int fd = dup(0);
    close(fd);
    return fd;
}

// A folder the tests can fill with fixtures, open to other users so that an unprivileged
// scope meets only the permissions of the fixture itself.
struct Folder {
    Folder()
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The two bytes are written while the file still has the permissions it was created with; the
    // requested permissions are applied only afterwards, so a read-only or write-only fixture can
    // still be filled.
    QString file(const char *name, QFileDevice::Permissions permissions) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write("A\x02", 2);
        file.close();
        file.setPermissions(permissions);
        return file.fileName();
    }
    QString folder(const char *name, QFileDevice::Permissions permissions) const
    {
        QDir(dir.path()).mkdir(QString::fromUtf8(name));
        QFile::setPermissions(path(name), permissions);
        return path(name);
    }
    QTemporaryDir dir;
};

// kNoWrite lets a folder be listed and entered but not written into; kWriteOnly makes a file that
// cannot be opened for reading.
constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
constexpr auto kWriteOnly = QFileDevice::WriteOwner | QFileDevice::WriteOther;
constexpr auto kNoWrite =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;

void loadCredits(const QString &fileName)
{
    CreditsDocument document;
    CreditsFile::load(fileName, document);
}

void saveCredits(const QString &fileName)
{
    CreditsDocument document;
    CreditsFile::save(document, fileName);
}

void loadFonts(const QString &fileName)
{
    FontSet fonts;
    FontFile::load(fileName, fonts);
}

// Any other exception passes through to the test. std::nullopt means the operation finished
// without a file error, which is what a case expecting success compares against.
std::optional<FileErrorKind> kindOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const FileError &error) {
        return error.kind();
    } catch (const FileReadError &error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(FileErrorsTest, SystemErrorsMapOntoKinds)
{
    // EIO has no kind of its own here, so it is expected to come back as the kind with the same
    // numeric value as the errno.
    const std::pair<int, FileErrorKind> cases[] = {
        {ENOENT, FileNotFound},     {ENOTDIR, InvalidName},     {ENAMETOOLONG, InvalidName},
        {EMFILE, TooManyOpenFiles}, {ENFILE, TooManyOpenFiles}, {EACCES, AccessDenied},
        {EPERM, AccessDenied},      {EROFS, AccessDenied},      {EISDIR, AccessDenied},
        {ENOSPC, DiskFull},         {EFBIG, DiskFull},          {EIO, FileErrorKind(EIO)},
    };
    for (const auto &[errnoValue, kind] : cases)
        EXPECT_EQ(FileErrors::kindForErrno(errnoValue), kind) << errnoValue;
}

TEST(FileErrorsTest, FailingFileOperationsGiveTheirKinds)
{
    const Folder folder;
    struct Case {
        const char *name;
        std::function<void()> operation;
        std::optional<FileErrorKind> kind;
        bool unprivileged = false;
    };
    // All fixtures are created before any case runs, as the test's own user, so that an
    // unprivileged case meets only the permissions set on the fixture.
    const QString plainFile = folder.file("liste.rba", kReadOnly);
    const QString lockedFolder = folder.folder("gesperrt", kNoWrite);
    const QString unreadableFile = folder.file("geheim.rba", kWriteOnly);
    const std::vector<Case> cases = {
        {"missing file", [&] { loadCredits(folder.path("fehlt.rba")); }, FileNotFound},
        {"missing font file", [&] { loadFonts(folder.path("fehlt.rbs")); }, FileNotFound},
        {"missing folder", [&] { loadCredits(folder.path("fehlt/liste.rba")); }, InvalidName},
        {"save into a missing folder", [&] { saveCredits(folder.path("fehlt/liste.rba")); },
         InvalidName},
        {"file used as a folder", [&] { saveCredits(plainFile + QStringLiteral("/x.rba")); },
         InvalidName},
        {"empty name", [&] { loadCredits(QString()); }, InvalidName},
        {"load a folder", [&] { loadCredits(folder.dir.path()); }, AccessDenied},
        {"save over a folder", [&] { saveCredits(folder.dir.path()); }, AccessDenied},
        {"file without read access", [&] { loadCredits(unreadableFile); }, AccessDenied, true},
        {"folder without write access",
         [&] { saveCredits(lockedFolder + QStringLiteral("/liste.rba")); }, AccessDenied, true},
        {"read-only file saved", [&] { saveCredits(plainFile); }, AccessDenied, true},
        {"read-only file loaded", [&] { loadCredits(plainFile); }, std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The scope is built anew for each unprivileged case and ends with the loop body, so later
        // cases run with the original identity again.
        std::optional<UnprivilegedScope> unprivileged;
        if (c.unprivileged)
            unprivileged.emplace();
        EXPECT_EQ(kindOf(c.operation), c.kind);
    }
}

TEST(FileErrorsTest, TooManyOpenFiles)
{
    const Folder folder;
    const QString fileName = folder.file("liste.rba", kReadOnly);
    // Under UndefinedBehaviorSanitizer each new dynamic type is checked through a pipe, which
    // needs descriptors; the types of a failing load are met once while there are some.
    kindOf([&] { loadCredits(folder.path("fehlt.rba")); });
    // After this, opening the fixture needs one descriptor more than the limit allows, so the load
    // is expected to report TooManyOpenFiles.
    const LimitScope limit(RLIMIT_NOFILE, rlim_t(lowestFreeDescriptor()));
    EXPECT_EQ(kindOf([&] { loadCredits(fileName); }), TooManyOpenFiles);
}

TEST(FileErrorsTest, FullDiskKeepsTheOldFile)
{
    const Folder folder;
    const QString fileName = folder.path("liste.rba");
    // Saving an empty document first leaves an old file whose bytes the end of the test compares
    // against.
    saveCredits(fileName);
    CreditsDocument document;
    // A 1000-character title makes the saved file larger than the 100-byte limit set below, so the
    // write has to fail partway.
    document.setTitle1(QString(1000, QLatin1Char('x')));

    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
    {
        // The limit is held only within this block, so the read-back below is not restricted by
        // it.
        const LimitScope limit(RLIMIT_FSIZE, 100);
        EXPECT_EQ(kindOf([&] { CreditsFile::save(document, fileName); }), DiskFull);
    }
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old file must still hold the empty document's bytes, so a failed save may not have
    // replaced or truncated it.
    EXPECT_EQ(file.readAll(), CreditsFile::toBytes(CreditsDocument()));
}

// The cases show that only the extension of the last name part is replaced, that dots in folder
// names are ignored, that a name starting with a dot counts wholly as extension (".versteckt"
// becomes ".rba"), and that a trailing dot is replaced.
TEST(FileErrorsTest, ChangeFileExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"liste.txt", "liste.rba"},
        {"liste", "liste.rba"},
        {"liste.RBA", "liste.rba"},
        {"/home/a.b/liste", "/home/a.b/liste.rba"},
        {"/home/a.b/liste.alt.txt", "/home/a.b/liste.alt.rba"},
        {"ordner/.versteckt", "ordner/.rba"},
        {"liste.", "liste.rba"},
    };
    for (const auto &[name, expected] : cases) {
        EXPECT_EQ(changeFileExt(QString::fromUtf8(name), QStringLiteral(".rba")),
                  QString::fromUtf8(expected));
    }
}

// An extension that already matches is kept, even in another case ("liste.RBA"). Any other last
// extension is replaced ("liste.rba.txt" becomes "liste.rba.rba"), and a dot inside a folder name
// ("v1.0") is not treated as an extension.
TEST(FileErrorsTest, DialogExtensionKeepsOnlyItsOwn)
{
    const std::pair<const char *, const char *> cases[] = {
        {"liste.rba", "liste.rba"},       {"liste.RBA", "liste.RBA"},
        {"liste.txt", "liste.rba"},       {"liste.rba.txt", "liste.rba.rba"},
        {"v1.0/liste", "v1.0/liste.rba"},
    };
    for (const auto &[name, expected] : cases) {
        EXPECT_EQ(withDialogExtension(QString::fromUtf8(name), QStringLiteral(".rba")),
                  QString::fromUtf8(expected));
    }
}
