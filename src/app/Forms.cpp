/*
 * Creates and owns the five forms; the second and third open help through showHelp, which runs the
 * fourth modally.
 */
#include "Forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

Forms::Forms(UserDialogs &dialogs)
{
    m_form1 = std::make_unique<TForm1>(*this, dialogs);
    m_form2 = std::make_unique<TForm2>(dialogs, [this] { showHelp(); });
    m_form3 = std::make_unique<TForm3>(dialogs, [this] { showHelp(); });
    m_form4 = std::make_unique<TForm4>();
    m_form5 = std::make_unique<TForm5>();
}

// Defined here, after the form headers, so every unique_ptr is destroyed with its type complete.
Forms::~Forms() = default;

void Forms::showHelp() const
{
    m_form4->exec();
}
