#pragma once

#include <QString>

#include <exception>
#include <optional>

// Failures that end a user action. Each carries the German message the user is shown;
// userMessage() turns any of them into the final text of the error box.
class AbspannwerkError : public std::exception {
public:
    explicit AbspannwerkError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// What went wrong with a file, under the numbers the error box has always shown for it. A
// system error that is none of these keeps its own number as its kind, and the box shows it.
enum class FileErrorKind : int {
    FileNotFound = 2,
    // Also a missing folder on the file's way.
    InvalidName = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    ReadPastEnd = 100,
    // Also a write that the device took only part of.
    DiskFull = 101,
    InvalidNumber = 106,
};

// A file could not be opened, read or written.
class FileError : public AbspannwerkError {
public:
    explicit FileError(FileErrorKind kind);
    // A file that could not be saved: the message names it before the kind's text, since
    // the user saved it long after choosing the name, or from a folder of many.
    FileError(FileErrorKind kind, const QString &fileName);
    FileErrorKind kind() const { return m_kind; }

    // The text of kind alone, as the message of the first constructor.
    static QString messageFor(FileErrorKind kind);

private:
    FileErrorKind m_kind;
};

// A file could not be opened or read: the message names the file before the reason, whatever
// failed, so that the user knows which file to look at.
class FileReadError : public AbspannwerkError {
public:
    FileReadError(const QString &fileName, const AbspannwerkError &reason);
    // The kind of the system's failure; nothing when the content was at fault.
    std::optional<FileErrorKind> kind() const { return m_kind; }

private:
    std::optional<FileErrorKind> m_kind;
};

// A node was looked up by an index outside the list.
class InvalidIndexError : public AbspannwerkError {
public:
    InvalidIndexError();
};

// A picture file could not be created.
class FileCreateError : public AbspannwerkError {
public:
    FileCreateError(const QString &fileName, const QString &reason);
};

// A text holds a character that the credits file cannot keep: one without a byte in the code
// page, or one whose byte the reader takes as a terminator or as the end of the data.
class UnstorableCharacterError : public AbspannwerkError {
public:
    UnstorableCharacterError(char32_t character, const QString &text);
    // The code point, also outside the Basic Multilingual Plane.
    char32_t character() const { return m_character; }

private:
    char32_t m_character;
};

// The text for the application's error box: the message with a full stop appended when
// its last character sorts after the full stop.
QString userMessage(const QString &message);
QString userMessage(const std::exception &error);
