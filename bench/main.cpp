/*
 * Holds the table of measurements, the helpers they share and the program's entry point.
 * Measurements enter the table during static initialisation, and main then runs the one named on
 * the command line and returns its result. The replaced operator new feeds the counter from which
 * MeasureFrames takes its allocation figure.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "bench/bench.h"
#include "engine/scene/world.h"

namespace bench {
namespace {

std::atomic<long> allocations = 0;

// The map is a local static because Register is called from static initialisers in other source
// files, whose order is not fixed; the first call builds it.
std::map<std::string, Measurement, std::less<>>& Measurements() {
    static std::map<std::string, Measurement, std::less<>> measurements;
    return measurements;
}

}  // namespace

bool Register(std::string_view name, Measurement measurement) {
    // A name that is already taken keeps its first measurement, and the result is false.
    return Measurements().emplace(name, measurement).second;
}

void Print(std::string_view name, double value) {
    fmt::print("{}: {:.3f}\n", name, value);
    std::fflush(stdout);
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give
    // 100.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB, hence the single division by 1024.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_not_of(' ', 6))) / 1024;
    }
    return 0;
}

long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

FrameCost MeasureFrames(engine::World& world, int warmUp, int frames) {
    constexpr double FrameSeconds = 1.0 / 60;
    for (int frame = 0; frame < warmUp; ++frame) world.Step(FrameSeconds);
    const long before = Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) world.Step(FrameSeconds);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return {.meanMicroseconds = spent.count() / frames, .allocations = Allocations() - before};
}

}  // namespace bench

// Counts for the whole program.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Only the total matters and no other data depends on it, so relaxed order is enough.
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a lack of memory here, so a size of 0 asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    const auto& measurements = bench::Measurements();
    const auto found = argc == 2 ? measurements.find(argv[1]) : measurements.end();
    if (found != measurements.end()) return found->second();
    fmt::print(stderr, "Usage: korvane-bench NAME, one of:");
    for (const auto& [name, measurement] : measurements) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
    return 2;
}
