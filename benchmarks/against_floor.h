#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <vector>

namespace bench {

// Seconds that `calls` calls of `work` take. What a call returns (a window, say) is destroyed
// after the clock has stopped, so that only the making is timed.
template <class Work>
double secondsOf(Work &work, int calls)
{
    using Clock = std::chrono::steady_clock;
    using Result = decltype(work());
    if constexpr (std::is_void_v<Result>) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    } else {
        std::vector<Result> made;
        made.reserve(calls);
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            made.push_back(work());
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
}

// The middle value (the upper one of an even count); the values are reordered.
template <class T>
T median(std::vector<T> &values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

inline double perSecond(benchmark::TimeUnit unit)
{
    switch (unit) {
        case benchmark::kNanosecond: return 1e9;
        case benchmark::kMicrosecond: return 1e6;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1;
    }
    return 1;
}

// Times a subject and its floor (the least that the same job can cost) in turn, `calls` calls of
// each per iteration, so that a change of the machine's speed during the run touches both alike.
// The case's time is the subject's, per call; the counter "floor" is the floor's per call in the
// same unit, "ratio" the median over the iterations of subject / floor. Register the case with
// UseManualTime() and the same Unit().
template <class Subject, class Floor>
void againstFloor(benchmark::State &state, benchmark::TimeUnit unit, int calls, Subject subject, Floor floor)
{
    secondsOf(subject, 1); // warm-up: first loads, caches
    secondsOf(floor, 1);
    std::vector<double> ratios;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double subjectTime = secondsOf(subject, calls);
        const double floorTime = secondsOf(floor, calls);
        state.SetIterationTime(subjectTime / calls);
        floorSeconds += floorTime / calls;
        ratios.push_back(subjectTime / floorTime);
    }
    state.counters["floor"] = floorSeconds / double(state.iterations()) * perSecond(unit);
    state.counters["ratio"] = median(ratios);
}

} // namespace bench
