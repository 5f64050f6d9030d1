#include "BenchDocuments.h"
#include "Forms.h"
#include "Unit1.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// The typical credits ask nothing; a script message would only be counted, not shown.
class SilentDialogs : public UserDialogs {
public:
    void showMessage(QWidget *, const QString &) override {}
    void showError(QWidget *, const QString &) override {}
    Answer askSaveChanges(QWidget *) override { return Answer::No; }
    std::optional<QString> chooseFile(QWidget *, const FileDialog &) override { return {}; }
    std::optional<QString> chooseFolder(QWidget *, const QString &) override { return {}; }
    std::optional<QString> askText(QWidget *, const QString &, const QString &) override
    {
        return {};
    }
    bool confirm(QWidget *, const QString &) override { return false; }
};

// A key pressed and released in widget, as the window system delivers it.
void keyStroke(QWidget *widget, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// One keystroke in the first title through the real edit box, until the render pass has put
// the new picture into the preview. Typing and erasing alternate, so the title keeps its length.
static void BM_TitleKeystroke(benchmark::State &state)
{
    SilentDialogs dialogs;
    Forms forms(dialogs);
    TForm1 &form = *forms.Form1();
    fillTypicalCredits(form.document(), int(state.range(0)));
    form.show();
    auto *title = form.findChild<QLineEdit *>(QStringLiteral("Titel1"));
    title->setFocus();
    keyStroke(title, Qt::Key_End, QString());

    bool typeNext = true;
    for (auto _ : state) {
        if (typeNext)
            keyStroke(title, Qt::Key_X, QStringLiteral("x"));
        else
            keyStroke(title, Qt::Key_Backspace, QString());
        benchmark::DoNotOptimize(form.picture().constBits());
        typeNext = !typeNext;
    }
    form.close();
}
BENCHMARK(BM_TitleKeystroke)->Arg(100)->Arg(1000);
