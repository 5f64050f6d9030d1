#pragma once

#include <QStringList>

#include <optional>

class QCoreApplication;

// The language of the program's texts. German is the language they are written in; English
// comes from the embedded translation.
enum class InterfaceLanguage { German, English };

namespace InterfaceLanguages {

// German where the system's first interface language is German, and where the system names
// none (the C locale): the program's own language. English everywhere else.
InterfaceLanguage forSystem(const QStringList &uiLanguages);

// The language the user chose in the menu, kept in the settings; nothing means the system's.
std::optional<InterfaceLanguage> chosen();
void choose(std::optional<InterfaceLanguage> language);

// The chosen language, or the system's.
InterfaceLanguage current();

// Installs the translators of the program's texts and of Qt's own dialogs and buttons into
// application, which owns them.
void install(QCoreApplication &application, InterfaceLanguage language);

} // namespace InterfaceLanguages
