/*
 * Swaps the document's whole settings object: the constructor captures the current settings as the
 * old value, apply sets the new one and revert sets the old.
 */
#include "session/SettingsCommand.h"

#include <QCoreApplication>

SettingsCommand::SettingsCommand(CreditsDocument &document, NodeSelection &selection,
                                 const CreditsSettings &settings)
    : CreditsEditCommand(
          document, selection,
          QCoreApplication::translate("SettingsCommand", "Abspann-Einstellungen ändern")),
      m_oldSettings(document.settings()), m_newSettings(settings)
{
}

void SettingsCommand::apply()
{
    document().setSettings(m_newSettings);
}

void SettingsCommand::revert()
{
    document().setSettings(m_oldSettings);
}
