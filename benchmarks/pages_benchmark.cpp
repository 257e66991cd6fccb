#include <metal/editions/stalmera3.h>
#include <metal/pattern/pattern_page.h>
#include <platform/fonts.h>
#include <platform/style.h>

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pages ask their window for nothing while they are built and shown.
class IdleHost : public metal::PageHost {
public:
    void setInfoText(const QString &) override {}
    void showNoDataWarning() override {}
    metal::PatternPage *pageBuiltBy(metal::PageBuilder) const override { return nullptr; }
    void showDialog(metal::DialogMaker) override {}
};

// One calculator page of Stalmera3 from its creation through its first showing, when it builds its
// controls and lists, and its first paint, offscreen, in the page frame's size and font.
void BuildAndShowPage(benchmark::State &state, const metal::PageEntry &entry)
{
    const metal::UnitWords &units = metal::stalmera3().units;
    IdleHost host;
    for (auto _ : state) {
        std::unique_ptr<metal::CalcPage> page(metal::createPage(entry, units, host));
        page->setFont(platform::font(u"Arial"_s, 8));
        page->resize(369, 377);
        page->ensureBuilt();
        page->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::installStyle(); // as the programs' mains do
    for (const metal::PageEntry &entry : metal::stalmera3().pages) {
        const std::string name = "BuildAndShowPage/abcPage" + std::to_string(entry.number);
        benchmark::RegisterBenchmark(name.c_str(), BuildAndShowPage, entry)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
