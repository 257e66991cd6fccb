#include "against_floor.h"

#include <platform/numbers.h>

#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

using namespace Qt::Literals::StringLiterals;

// One calculation's number work, against the C library calls it stands on, on the same number:
// the project reads "2,5" under a Russian locale, the C library "2.5" in its own locale.

namespace {

const locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
const QString Input = u"2,5"_s;
constexpr long double Factor = 27.9L;
constexpr int Calls = 1000;

void projectParse() { benchmark::DoNotOptimize(platform::parseInput(Input)); }
void cParse() { benchmark::DoNotOptimize(strtold_l("2.5", nullptr, CLocale)); }

void projectFormat()
{
    long double value = 2.5L * Factor;
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(platform::formatGeneral(value, 15));
}
void cFormat()
{
    long double value = 2.5L * Factor;
    benchmark::DoNotOptimize(value);
    char text[64];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
    benchmark::DoNotOptimize(text);
}

void projectResult()
{
    benchmark::DoNotOptimize(platform::formatGeneral(platform::fp::mul(platform::parseInput(Input), Factor), 15));
}
void cResult()
{
    char text[64];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", strtold_l("2.5", nullptr, CLocale) * Factor));
    benchmark::DoNotOptimize(text);
}

// parseInput against strtold_l.
void ParseInput(benchmark::State &state)
{
    bench::againstFloor(state, benchmark::kNanosecond, Calls, projectParse, cParse);
}
// formatGeneral(15) against snprintf("%.15Lg").
void FormatGeneral(benchmark::State &state)
{
    bench::againstFloor(state, benchmark::kNanosecond, Calls, projectFormat, cFormat);
}
// The input converted, multiplied by a factor and the product formatted, against both C calls.
void OneResult(benchmark::State &state)
{
    bench::againstFloor(state, benchmark::kNanosecond, Calls, projectResult, cResult);
}

} // namespace

BENCHMARK(ParseInput)->UseManualTime()->Iterations(500);
BENCHMARK(FormatGeneral)->UseManualTime()->Iterations(500);
BENCHMARK(OneResult)->UseManualTime()->Iterations(500);

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
