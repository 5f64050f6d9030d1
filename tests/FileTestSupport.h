#pragma once

#include "document/CreditsDocument.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <vector>

// A device that takes the first capacity bytes written and then fails, as a full disk does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 capacity) : m_capacity(capacity) { open(WriteOnly); }
    const QByteArray &written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 taken = std::min(length, m_capacity - m_written.size());
        if (taken <= 0)
            return -1;
        m_written.append(data, taken);
        return taken;
    }

private:
    qint64 m_capacity;
    QByteArray m_written;
};

// The document in one comparable list: the titles, then one line per node in display order,
// "level:text", with a "+" after an expanded section.
inline QStringList describe(const CreditsDocument &document)
{
    QStringList lines{document.title1(), document.title2()};
    for (int index = 0; index < document.count(); ++index) {
        const CreditsNode *node = document.nodeAt(index);
        lines.append(QStringLiteral("%1:%2%3")
                         .arg(node->level())
                         .arg(node->text(), node->expanded() ? QStringLiteral("+") : QString()));
    }
    return lines;
}

// The literal's bytes, embedded zeros included.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Lines written as UTF-8 literals.
inline QStringList lines(const std::vector<const char *> &texts)
{
    QStringList result;
    for (const char *text : texts)
        result.append(QString::fromUtf8(text));
    return result;
}

// Takes away root's right to ignore file permissions for as long as it lives, so that access
// checks really fail when the tests run as root.
class UnprivilegedScope {
public:
    static constexpr uid_t kNobody = 65534;

    UnprivilegedScope() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot && (setegid(kNobody) != 0 || seteuid(kNobody) != 0))
            m_wasRoot = false;
    }
    ~UnprivilegedScope()
    {
        if (m_wasRoot && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
    }
    UnprivilegedScope(const UnprivilegedScope &) = delete;
    UnprivilegedScope &operator=(const UnprivilegedScope &) = delete;

private:
    bool m_wasRoot;
};
