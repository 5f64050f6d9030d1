#include "BenchDocuments.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"
#include "fonts/FontSet.h"
#include "render/FramedPicture.h"
#include "render/RenderPass.h"

#include <QPainter>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

// The editor's preview with its first screenful in view: every change of the document runs a
// pass and repaints the 506 rows the preview shows, drawing those of their blocks that
// changed, as the main window and its preview widget do.
class EditorPreview {
public:
    static constexpr QRect kVisibleRows{0, 0, RenderPass::kPictureWidth, 506};

    explicit EditorPreview(const CreditsDocument &document) : m_document(document)
    {
        m_screen.fill(Qt::black);
        update();
    }

    void update()
    {
        m_preview.render(m_document, m_fonts);
        QPainter painter(&m_screen);
        m_preview.paint(painter, kVisibleRows);
    }
    const QImage &screen() const { return m_screen; }

private:
    const CreditsDocument &m_document;
    const FontSet m_fonts;
    FramedPicture m_preview;
    QImage m_screen{kVisibleRows.size(), QImage::Format_RGB32};
};

} // namespace

// One keystroke in the first title as the editor handles it: the document takes the new title,
// the pass lays the credits out and the preview repaints what is in view. Typing and erasing
// alternate, so the title keeps its length.
static void BM_TitleKeystroke(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    EditorPreview preview(document);
    QObject::connect(&document, &CreditsDocument::title1Changed, [&preview] { preview.update(); });

    const QString title = document.title1();
    bool typeNext = true;
    for (auto _ : state) {
        document.setTitle1(typeNext ? title + QLatin1Char('x') : title);
        benchmark::DoNotOptimize(preview.screen().constBits());
        typeNext = !typeNext;
    }
}
BENCHMARK(BM_TitleKeystroke)->Arg(100)->Arg(10000)->Arg(200000);

// One character typed into the last entry, far below the rows in view: the pass runs, but no
// block in view changes.
static void BM_EntryKeystroke(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    EditorPreview preview(document);
    QObject::connect(&document, &CreditsDocument::textChanged, [&preview] { preview.update(); });

    CreditsNode *last = document.nodeAt(document.count() - 1);
    const QString text = last->text();
    bool typeNext = true;
    for (auto _ : state) {
        last->setText(typeNext ? text + QLatin1Char('x') : text);
        benchmark::DoNotOptimize(preview.screen().constBits());
        typeNext = !typeNext;
    }
}
BENCHMARK(BM_EntryKeystroke)->Arg(100)->Arg(10000)->Arg(200000);

// Opening a credits file in the editor: the file is read into a fresh document, laid out, and
// the blocks of the first screenful are drawn.
static void BM_LoadAndFirstPaint(benchmark::State &state)
{
    CreditsDocument source;
    fillTypicalCredits(source, int(state.range(0)));
    QTemporaryFile file;
    file.open();
    CreditsFile::write(source, file);
    file.close();
    for (auto _ : state) {
        CreditsDocument document;
        CreditsFile::load(file.fileName(), document);
        EditorPreview preview(document);
        benchmark::DoNotOptimize(preview.screen().constBits());
    }
}
BENCHMARK(BM_LoadAndFirstPaint)->Arg(100)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
