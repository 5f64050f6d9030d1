#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

// Fonts, images and the editor's widgets need an application object; the benchmarks run
// headless.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A running editor keeps the memory it freed and reuses it for the next document. Without
    // this, glibc returns large freed blocks after every iteration and the next one
    // page-faults them back in, which measures the kernel instead of the code.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
