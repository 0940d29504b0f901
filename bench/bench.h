#pragma once

#include <string_view>

namespace engine {
class World;
}

/// `korvane-bench NAME` runs one measurement, which prints a `name: value` line for each figure.
namespace bench {

using Measurement = int (*)();

/// Call it from a static initialiser beside the measurement. Its result is the exit code.
bool Register(std::string_view name, Measurement measurement);
void Print(std::string_view name, double value);
/// Resident memory of this process.
double ResidentMegabytes();
/// The most resident memory that this process has had.
double PeakResidentMegabytes();
/// How many times `new` has been called in this process so far.
long Allocations();

struct FrameCost {
    double meanMicroseconds = 0;
    long allocations = 0;
};
/// Steps the world through frames of 1/60 s, first `warmUp` unmeasured ones, and says what the others cost.
FrameCost MeasureFrames(engine::World& world, int warmUp, int frames);

}  // namespace bench
