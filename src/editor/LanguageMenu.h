#pragma once

#include <QMenu>

class UserDialogs;

// "Sprache / Language": the system's language, German or English for the next start. Its
// title and the note it shows are in both languages, so that whoever cannot read the one
// finds the other.
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    LanguageMenu(UserDialogs &dialogs, QWidget *parent);
};
