#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class UserDialogs;

// The five windows of a run: made in their fixed order (main window, picture export, font
// settings, help, text entry), each a single instance that lives until the end, destroyed in
// the reverse order. A window reaches the others through this set when it needs them, never
// while it is being made.
class Forms {
public:
    explicit Forms(UserDialogs &dialogs);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    TForm1 *Form1() const { return m_form1.get(); }
    TForm2 *Form2() const { return m_form2.get(); }
    TForm3 *Form3() const { return m_form3.get(); }
    TForm4 *Form4() const { return m_form4.get(); }
    TForm5 *Form5() const { return m_form5.get(); }

    // Shows the help window modally above whatever window is active.
    void showHelp() const;

private:
    // Declared in creation order, so they are destroyed in the reverse.
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
};
