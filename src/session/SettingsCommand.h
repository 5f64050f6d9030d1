#pragma once

#include "document/CreditsDocument.h"
#include "session/CreditsEditCommand.h"

// A change of the split word and the footer line, both in one step.
class SettingsCommand : public CreditsEditCommand {
public:
    SettingsCommand(CreditsDocument &document, NodeSelection &selection,
                    const CreditsSettings &settings);

protected:
    void apply() override;
    void revert() override;

private:
    CreditsSettings m_oldSettings;
    CreditsSettings m_newSettings;
};
