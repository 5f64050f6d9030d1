#include "editor/EditorWindows.h"

#include "editor/FontSettingsWindow.h"
#include "editor/HelpWindow.h"
#include "editor/MainWindow.h"
#include "editor/PictureExportWindow.h"
#include "editor/TextEntryDialog.h"

Forms::Forms(UserDialogs &dialogs)
{
    m_form1 = std::make_unique<TForm1>(*this, dialogs);
    m_form2 = std::make_unique<TForm2>(dialogs, [this] { showHelp(); });
    m_form3 = std::make_unique<TForm3>(dialogs, [this] { showHelp(); });
    m_form4 = std::make_unique<TForm4>();
    m_form5 = std::make_unique<TForm5>();
}

Forms::~Forms() = default;

void Forms::showHelp() const
{
    m_form4->exec();
}
