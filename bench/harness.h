// SPDX-License-Identifier: MIT
#pragma once
// Measuring an operation in a process of its own: each repetition forks a
// child that prepares its inputs, runs the operation once on freshly mapped
// memory, then at least three times more on memory the earlier runs freed
// (more often for short operations), and reports the first time, the median
// of the later ones as the warm time, and the peak memory of the first run.
// Nothing one operation allocates can then hide in another's figure. The
// child maps all of the program's code before it measures anything, so that
// memory figures hold what an operation allocates, not the code it runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv::bench {

struct Operation {
    std::string name;
    std::function<void()> prepare;       // untimed; its memory counts as the operation's input
    std::function<std::uint64_t()> run;  // timed; returns a value to check
    std::function<void()> clean;         // untimed; releases what run made
    std::uint64_t expected = 0;          // what run must return; 0 accepts anything
    int runs = 2;                        // 1: no warm run (for set-up jobs)
};

struct Measurement {
    bool ok = false;
    std::string failure;       // why not ok: a wrong result, an exception, a signal, the time limit
    double first_seconds = 0;  // medians over the repetitions
    double warm_seconds = 0;
    double peak_bytes = 0;  // resident memory at the peak of the first run, inputs included
    std::uint64_t result = 0;
    double input_bytes = 0;  // resident memory of the inputs alone, as prepared
    // For an operation without warm runs: resident memory after the first
    // run once the allocator has handed back what is free, inputs included.
    double settled_bytes = 0;
};

// The repetitions of one operation, taken one child at a time, so that the
// repetitions of many operations can be interleaved and a slow spell of the
// machine falls on all of them alike. A child that runs longer than
// `limit_seconds` is killed; after a failure no more children are run.
class Series {
public:
    Series(Operation operation, int limit_seconds);
    void run_once();
    Measurement result() const;  // medians of the runs so far
    const Operation& operation() const { return operation_; }

private:
    Operation operation_;
    int limit_seconds_;
    std::vector<double> first_, warm_, peak_, input_, settled_;
    std::uint64_t result_ = 0;
    std::string failure_;
};

// `repetitions` runs of one operation in a row.
Measurement measure(const Operation& operation, int repetitions, int limit_seconds);

// Resident and peak resident bytes of this process, and a reset of the peak.
std::size_t resident_bytes();
std::size_t peak_resident_bytes();
void reset_peak_resident();

std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);

}  // namespace orv::bench
