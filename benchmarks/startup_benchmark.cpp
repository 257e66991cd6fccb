#include "against_floor.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Starts a program offscreen with the first-paint library preloaded, so that it ends right after
// its first paint, and waits for its end. Returns its peak resident memory in kilobytes.
long runToFirstPaint(const char *program)
{
    std::vector<std::string> variables = {"LD_PRELOAD=" QUIT_AT_FIRST_PAINT, "QT_QPA_PLATFORM=offscreen"};
    for (char **variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LD_PRELOAD=", 11) != 0 && std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)
            variables.emplace_back(*variable);
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    char *arguments[] = {const_cast<char *>(program), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, program, &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    if (failure != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not run to its first paint and a clean exit\n", program);
        std::exit(1);
    }
    return usage.ru_maxrss;
}

// A program from its start to its first paint and exit, against the bare window's process. The
// counters peak_MB and floor_peak_MB are the median peak memories.
void StartToFirstPaint(benchmark::State &state, const char *program)
{
    std::vector<long> peaks, floorPeaks;
    bench::againstFloor(
        state, benchmark::kMillisecond, 1, [&] { peaks.push_back(runToFirstPaint(program)); },
        [&] { floorPeaks.push_back(runToFirstPaint(BARE_WINDOW)); });
    state.counters["peak_MB"] = double(bench::median(peaks)) / 1024;
    state.counters["floor_peak_MB"] = double(bench::median(floorPeaks)) / 1024;
}
BENCHMARK_CAPTURE(StartToFirstPaint, Stalmera3, STALMERA3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(StartToFirstPaint, kladomer3, KLADOMER3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

} // namespace

BENCHMARK_MAIN();
