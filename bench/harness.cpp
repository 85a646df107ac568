// SPDX-License-Identifier: MIT
#include "bench/harness.h"

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orv::bench {

namespace {

// A line such as "VmRSS:  5120 kB" gives 5120, since strtoull skips the blanks and stops at the
// unit. An unreadable file or a missing field gives 0.
std::size_t status_kilobytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    std::size_t kilobytes = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, length) == 0) {
            kilobytes = std::strtoull(line + length, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

struct ChildReport {
    int ok;
    double first_seconds, warm_seconds, peak_bytes, input_bytes, settled_bytes;
    std::uint64_t result;
    char failure[200];
};

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value. Sorted copies of {3, 1, 2} and {4, 1, 3, 2} give 2 and 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Maps every page of the program's files (its code, read-only data and
// libraries) into this process. A fork child maps the code it runs only when
// it first runs it, and those pages count as resident: without this an
// operation's figure would hold whatever part of the program's code it
// happened to run first, and two children measuring the same work would
// disagree by the code each had run before it started.
void map_program_files() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr) return;
    const long page = sysconf(_SC_PAGESIZE);
    char line[4096];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long begin = 0, end = 0;
        char permissions[8] = {};
        int path_at = 0;
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &begin, &end, permissions, &path_at) < 3) continue;
        if (permissions[0] != 'r' || line[path_at] != '/') continue;  // files only, not the heap or stack
        auto* const first = reinterpret_cast<char*>(begin);
        const std::size_t length = end - begin;
#if defined(MADV_POPULATE_READ)
        if (madvise(first, length, MADV_POPULATE_READ) == 0) continue;
#endif
        for (std::size_t at = 0; at < length; at += static_cast<std::size_t>(page))
            static_cast<void>(*static_cast<volatile const char*>(first + at));
    }
    std::fclose(maps);
}

[[noreturn]] void run_child(const Operation& operation, int fd) {
    ChildReport report{};
    try {
        map_program_files();
        const std::size_t baseline = resident_bytes();
        operation.prepare();
        malloc_trim(0);
        report.input_bytes = static_cast<double>(resident_bytes()) - static_cast<double>(baseline);
        reset_peak_resident();
        auto start = std::chrono::steady_clock::now();
        report.result = operation.run();
        report.first_seconds = seconds_since(start);
        report.peak_bytes = static_cast<double>(peak_resident_bytes()) - static_cast<double>(baseline);
        if (operation.runs == 1) {
            // No warm run follows that a trimmed heap would slow down.
            malloc_trim(0);
            report.settled_bytes = static_cast<double>(resident_bytes()) - static_cast<double>(baseline);
        }
        operation.clean();
        std::uint64_t again = report.result;
        report.warm_seconds = report.first_seconds;
        if (operation.runs > 1) {
            // At least three later runs, and short operations again until a
            // few tenths of a second have passed, so that one disturbance does
            // not make their figure. One later run alone measured mostly
            // whether the allocator had handed the first run's memory back
            // to the system (then the run faults it in again) or kept it.
            std::vector<double> warm;
            double spent = 0;
            while (warm.size() < 3 || (spent < 0.3 && warm.size() < 200)) {
                start = std::chrono::steady_clock::now();
                again = operation.run();
                warm.push_back(seconds_since(start));
                spent += warm.back();
                operation.clean();
                if (again != report.result) break;
            }
            report.warm_seconds = median(warm);
        }
        if (operation.expected != 0 && (report.result != operation.expected || again != operation.expected)) {
            std::snprintf(report.failure, sizeof report.failure, "result %llu, expected %llu",
                          static_cast<unsigned long long>(report.result),
                          static_cast<unsigned long long>(operation.expected));
        } else {
            report.ok = 1;
        }
    } catch (const std::exception& e) {
        std::snprintf(report.failure, sizeof report.failure, "exception: %s", e.what());
    }
    const ssize_t written = write(fd, &report, sizeof report);
    // _exit skips the exit handlers and the flushing of stdio buffers inherited from the parent.
    _exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 1);
}

}  // namespace

std::size_t resident_bytes() { return status_kilobytes("VmRSS:") * 1024; }
std::size_t peak_resident_bytes() { return status_kilobytes("VmHWM:") * 1024; }

void reset_peak_resident() {
    // Writing 5 to clear_refs sets the peak back to the current resident size.
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (file == nullptr) throw std::runtime_error("cannot reset the peak resident size");
    std::fputs("5", file);
    std::fclose(file);
}

Series::Series(Operation operation, int limit_seconds)
    : operation_(std::move(operation)), limit_seconds_(limit_seconds) {}

void Series::run_once() {
    if (!failure_.empty()) return;
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(fds[0]);
        alarm(static_cast<unsigned>(limit_seconds_));
        run_child(operation_, fds[1]);
    }
    close(fds[1]);
    ChildReport report{};
    std::size_t got = 0;
    while (got < sizeof report) {
        const ssize_t n = read(fds[0], reinterpret_cast<char*>(&report) + got, sizeof report - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof report) {
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            failure_ = "> " + std::to_string(limit_seconds_) + " s";
        else if (WIFSIGNALED(status))
            failure_ = std::string("killed by ") + strsignal(WTERMSIG(status));
        else
            failure_ = "child failed";
        return;
    }
    if (report.ok == 0) {
        failure_ = report.failure;
        return;
    }
    first_.push_back(report.first_seconds);
    warm_.push_back(report.warm_seconds);
    peak_.push_back(report.peak_bytes);
    input_.push_back(report.input_bytes);
    settled_.push_back(report.settled_bytes);
    result_ = report.result;
}

Measurement Series::result() const {
    Measurement m;
    m.failure = failure_;
    m.ok = failure_.empty() && !first_.empty();
    if (!m.ok) return m;
    m.first_seconds = median(first_);
    m.warm_seconds = median(warm_);
    m.peak_bytes = median(peak_);
    m.input_bytes = median(input_);
    m.settled_bytes = median(settled_);
    m.result = result_;
    return m;
}

Measurement measure(const Operation& operation, int repetitions, int limit_seconds) {
    Series series(operation, limit_seconds);
    for (int r = 0; r < repetitions; ++r) series.run_once();
    return series.result();
}

std::string read_file(const std::string& path) {
    // Plain system calls, as the document reads: an input's memory is then
    // its bytes, with no stream buffers or locale tables beside them.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        close(fd);
        throw std::runtime_error("cannot stat " + path);
    }
    // Sized once from fstat: a file that shrinks meanwhile ends the loop early and throws, and
    // bytes appended later are not read.
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    if (got != bytes.size()) throw std::runtime_error("short read of " + path);
    return bytes;
}

void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace orv::bench
