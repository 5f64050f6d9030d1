/*
 * Keeps the user's interface language under one settings key as "de" or "en", and falls back to
 * the system's first UI language when none is stored. install then loads the matching translator
 * into the application.
 */
#include "core/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString kLanguageKey = QStringLiteral("sprache");
const QString kGermanCode = QStringLiteral("de");
const QString kEnglishCode = QStringLiteral("en");

// Loads one translation into a translator owned by application; a missing file leaves the
// source texts, which are always complete.
void installTranslation(QCoreApplication &application, const QString &fileName,
                        const QString &folder)
{
    // Parented to the application so that it lives as long as the program; a failed load is
    // deleted at once.
    auto *translator = new QTranslator(&application);
    if (translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

namespace InterfaceLanguages {

InterfaceLanguage forSystem(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return InterfaceLanguage::German;
    const QString &first = uiLanguages.constFirst();
    // Only the first entry counts: ["en-US", "de-DE"] gives English, while "de-AT" and "C" give
    // German.
    if (first == u"C" || first.startsWith(kGermanCode))
        return InterfaceLanguage::German;
    return InterfaceLanguage::English;
}

std::optional<InterfaceLanguage> chosen()
{
    // A missing key or any value other than the two codes reads as no choice.
    const QString code = QSettings().value(kLanguageKey).toString();
    if (code == kGermanCode)
        return InterfaceLanguage::German;
    if (code == kEnglishCode)
        return InterfaceLanguage::English;
    return std::nullopt;
}

void choose(std::optional<InterfaceLanguage> language)
{
    QSettings settings;
    // Removing the key, rather than storing a value, makes current() follow the system again.
    if (!language)
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey,
                          *language == InterfaceLanguage::German ? kGermanCode : kEnglishCode);
}

InterfaceLanguage current()
{
    // forSystem is evaluated even when a choice exists, since value_or takes its argument eagerly.
    return chosen().value_or(forSystem(QLocale::system().uiLanguages()));
}

void install(QCoreApplication &application, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::German) {
        // The program's texts are German already; Qt's own dialogs need their translation.
        installTranslation(application, QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
    // English comes from the embedded resource folder rather than Qt's installation.
    installTranslation(application, QStringLiteral("abspannwerk_en"), QStringLiteral(":/i18n"));
}

} // namespace InterfaceLanguages
