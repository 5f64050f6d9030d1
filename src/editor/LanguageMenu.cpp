/*
 * Builds the language menu as three checkable actions in one group, the checked one matching the
 * stored choice. Picking one stores it and shows a note in both languages, as the change only
 * applies at the next start.
 */
#include "editor/LanguageMenu.h"

#include "core/InterfaceLanguage.h"
#include "editor/UserDialogs.h"

#include <QActionGroup>

#include <optional>

namespace {

// One row per action; an empty language stands for following the system.
struct LanguageItem {
    const char *objectName;
    QString caption;
    std::optional<InterfaceLanguage> language;
};

} // namespace

LanguageMenu::LanguageMenu(UserDialogs &dialogs, QWidget *parent)
    : QMenu(QStringLiteral("&Sprache / Language"), parent)
{
    setObjectName(QStringLiteral("languageMenu"));
    const LanguageItem items[] = {
        {"systemLanguageAction", tr("Wie das System"), std::nullopt},
        {"germanAction", QStringLiteral("Deutsch"), InterfaceLanguage::German},
        {"englishAction", QStringLiteral("English"), InterfaceLanguage::English},
    };
    // A QActionGroup is exclusive by default, so checking one action unchecks the others.
    auto *group = new QActionGroup(this);
    const std::optional<InterfaceLanguage> chosen = InterfaceLanguages::chosen();
    for (const LanguageItem &item : items) {
        QAction *action = addAction(item.caption);
        action->setObjectName(QLatin1StringView(item.objectName));
        action->setCheckable(true);
        // Two empty optionals compare equal, so with no stored choice "Wie das System" is checked;
        // a stored German checks only "Deutsch".
        action->setChecked(item.language == chosen);
        group->addAction(action);
        // Each action keeps its own copy of the language. The dialogs are held by reference, so
        // they have to outlive the menu.
        connect(action, &QAction::triggered, this, [&dialogs, parent, language = item.language] {
            InterfaceLanguages::choose(language);
            dialogs.showMessage(parent, QStringLiteral("Die Sprache wechselt beim nächsten Start.\n"
                                                       "The language changes at the next start."));
        });
    }
}
