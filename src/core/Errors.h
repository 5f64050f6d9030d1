#pragma once

#include <QString>

#include <exception>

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

// A file operation failed. code is the operating-system style error number
// (2 missing file, 3 bad name, 4 too many files, 5 no access, 100 short read, 101 short write).
class EInOutError : public AbspannwerkError {
public:
    explicit EInOutError(int code);
    // A file that could not be saved: the message names it before the code's text, since
    // the user saved it long after choosing the name, or from a folder of many.
    EInOutError(int code, const QString &fileName);
    int code() const { return m_code; }

    static QString messageForCode(int code);

private:
    int m_code;
};

// A node was looked up by an index outside the list.
class ETreeViewError : public AbspannwerkError {
public:
    explicit ETreeViewError(QString message);
};

// A picture file could not be created.
class EFCreateError : public AbspannwerkError {
public:
    EFCreateError(const QString &fileName, const QString &reason);
};

// A text holds a character that the credits file cannot keep: one without a byte in the code
// page, or one whose byte the reader takes as a terminator or as the end of the data.
class EUnstorableCharError : public AbspannwerkError {
public:
    EUnstorableCharError(char32_t character, const QString &text);
    // The code point, also outside the Basic Multilingual Plane.
    char32_t character() const { return m_character; }

private:
    char32_t m_character;
};

// The text for the application's error box: the message with a full stop appended when
// its last character sorts after the full stop.
QString userMessage(const QString &message);
QString userMessage(const std::exception &error);
