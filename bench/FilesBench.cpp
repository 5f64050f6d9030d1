/*
 * Times the file and export paths without any window. One part turns a generated document into
 * credits-file bytes and back through an in-memory QBuffer. The other draws one block of a
 * laid-out picture and encodes it as bitmap bytes. Building the documents and the layout stays
 * outside the timed loops.
 */
#include "BenchDocuments.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"
#include "export/BmpWriter.h"
#include "fonts/FontSet.h"
#include "render/CreditsPicture.h"
#include "render/PreparedFonts.h"
#include "render/QImageCanvas.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

// Reading a credits file into a fresh document, from memory so that the disk does not count.
static void BM_LoadRba(benchmark::State &state)
{
    CreditsDocument source;
    fillTypicalCredits(source, int(state.range(0)));
    QByteArray bytes = CreditsFile::toBytes(source);
    for (auto _ : state) {
        // A new buffer in each iteration starts reading at position zero. A reused buffer would
        // sit at its end after the first read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CreditsDocument document;
        CreditsFile::read(buffer, document);
        benchmark::DoNotOptimize(document.count());
    }
    // Throughput counts the whole file once per iteration.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoadRba)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_SaveRba(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CreditsFile::write(document, buffer);
        // The size is copied out because the bytes live only inside the loop. Every iteration
        // writes the same document, so any iteration's size will do.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_SaveRba)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One block of a laid out picture, drawn from its operations and turned into the bytes of its
// bitmap file.
static void BM_ExportBlock(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, 40);
    const auto fonts = std::make_shared<PreparedFonts>();
    CreditsPicture picture(fonts);
    picture.render(document, FontSet());
    const PictureLayout &layout = picture.layout();
    QImage black(RenderPass::kPictureWidth, RenderPass::kBlockHeight, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (auto _ : state) {
        // The canvas is built inside the loop, so its setup is part of the measured time along
        // with drawing and encoding.
        QImageCanvas block(black, RenderPass::kBlockHeight, layout.pictureHeight(), fonts);
        layout.drawBlock(2, block);
        const QByteArray bytes = BmpWriter::toBytes(block.image());
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_ExportBlock)->Unit(benchmark::kMicrosecond);
