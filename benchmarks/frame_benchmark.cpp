#include <metal/editions/stalmera3.h>
#include <metal/frame/tform5.h>
#include <platform/fonts.h>

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Stalmera3's main window from construction until its first paint, offscreen.
void BuildAndShowMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        PaintWatcher watcher;
        auto form = std::make_unique<metal::TForm5>(metal::stalmera3());
        form->installEventFilter(&watcher);
        form->show();
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildAndShowMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::installFontSubstitutes();
    Q_INIT_RESOURCE(stalmera3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
