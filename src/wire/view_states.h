#pragma once

#include <optional>
#include <span>
#include <vector>

#include "wire/value.h"

// The encoding of state streams, which make up most of the traffic. It trades precision for size: vectors are rounded
// to 1/512 and rotations to about a hundredth of a degree. Everything else arrives exactly.
namespace wire {

Bytes PackState(const Array& values);
/// Empty for malformed data.
std::optional<Array> UnpackState(std::span<const std::uint8_t> packed);

struct ViewState {
    int view = 0;
    Bytes packed;
};

/// Adds one view's state to the batch that a `States` message carries.
void AppendViewState(Bytes& batch, int view, std::span<const std::uint8_t> packed);
/// Nothing for a malformed batch.
std::vector<ViewState> SplitViewStates(std::span<const std::uint8_t> batch);

}  // namespace wire
