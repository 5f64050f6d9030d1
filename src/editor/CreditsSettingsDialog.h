#pragma once

#include "document/CreditsDocument.h"

#include <QDialog>

class QLineEdit;

// "Abspann-Einstellungen": the word that splits an entry into name and role, and the line at
// the foot of the picture. Its layout sizes it to its texts in any language.
class CreditsSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit CreditsSettingsDialog(const CreditsSettings &settings, QWidget *parent = nullptr);

    // What the boxes hold now; the split word without blanks around it, which would keep it
    // from ever matching a whole word.
    CreditsSettings settings() const;

private:
    void fill(const CreditsSettings &settings);

    QLineEdit *m_splitWordEdit;
    QLineEdit *m_footerEdit;
};
