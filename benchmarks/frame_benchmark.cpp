/*
 * Times each program's main window, from its construction to its first offscreen paint, against
 * the floor window built for it, one call per iteration, in milliseconds. Shown carries a window
 * through showing and waiting for a paint. Its destructor deletes the window and flushes the
 * deferred deletions, which secondsOf runs only after its clock stops. main selects the offscreen
 * platform before the application exists, and installs the style and registers the resources
 * before any case runs.
 */
#include "against_floor.h"
#include "window_floors.h"

#include <construction/form1.h>
#include <metal/editions/stalmera.h>
#include <metal/editions/stalmera3.h>
#include <metal/frame/tform5.h>
#include <platform/style.h>

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Notes any paint event of the objects it watches and lets every event through unchanged.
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

// A window shown offscreen; destroyed with what it left for deferred deletion.
struct Shown {
    std::unique_ptr<QWidget> window;

    explicit Shown(std::unique_ptr<QWidget> made) : window(std::move(made))
    {
        PaintWatcher watcher;
        window->installEventFilter(&watcher);
        window->show();
        // WaitForMoreEvents sleeps until events arrive, so the wait between the show and the paint
        // does not spin.
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The watcher lives only in this stack frame, so it is removed before the constructor
        // returns.
        window->removeEventFilter(&watcher);
    }
    Shown(Shown &&) = default;
    ~Shown()
    {
        // A Shown that was moved from holds no window and has nothing to delete.
        if (!window)
            return;
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A main window from its construction until its first paint, offscreen, against its floor's.
template <class Window, class Floor>
void againstItsFloor(benchmark::State &state, Window window, Floor floor)
{
    bench::againstFloor(
        state, benchmark::kMillisecond, 1, [&] { return Shown(window()); }, [&] { return Shown(floor()); });
}

void Stalmera3MainWindow(benchmark::State &state)
{
    againstItsFloor(
        state, [] { return std::make_unique<metal::TForm5>(metal::stalmera3()); },
        [] { return bench::metalWindowFloor(metal::stalmera3()); });
}
BENCHMARK(Stalmera3MainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void StalmeraMainWindow(benchmark::State &state)
{
    againstItsFloor(
        state, [] { return std::make_unique<metal::TForm5>(metal::stalmera()); },
        [] { return bench::metalWindowFloor(metal::stalmera()); });
}
BENCHMARK(StalmeraMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void Kladomer3MainWindow(benchmark::State &state)
{
    againstItsFloor(
        state, [] { return std::make_unique<construction::TForm1>(); }, bench::kladomer3WindowFloor);
}
BENCHMARK(Kladomer3MainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::installStyle(); // as the programs' mains do
    Q_INIT_RESOURCE(stalmera3);
    Q_INIT_RESOURCE(stalmera);
    Q_INIT_RESOURCE(construction);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
