#include <platform/numbers.h>

#include <QLocale>
#include <benchmark/benchmark.h>

// One calculation's number work: the input text converted, multiplied by a factor, the result formatted.
static void ConvertAndFormatOneResult(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString input = QStringLiteral("2,5");
    for (auto _ : state) {
        const QString result = platform::formatGeneral(platform::fp::mul(platform::parseInput(input), 27.9L), 15);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ConvertAndFormatOneResult);

BENCHMARK_MAIN();
