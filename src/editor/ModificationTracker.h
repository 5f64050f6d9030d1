#pragma once

#include <QObject>

class CreditsDocument;

// Remembers whether a document changed since it was last saved or loaded, so that no work is
// lost without a question.
class ModificationTracker : public QObject {
    Q_OBJECT

public:
    explicit ModificationTracker(const CreditsDocument &document, QObject *parent = nullptr);

    bool isModified() const { return m_modified; }
    // After a save or a load the document matches its file.
    void markSaved() { m_modified = false; }

private:
    void markModified() { m_modified = true; }

    bool m_modified = false;
};
