#pragma once

#include <optional>
#include <span>

#include "wire/value.h"

namespace wire {

constexpr int kMaxValueDepth = 16;
constexpr std::size_t kMaxTableEntries = 512;

/// MessagePack, with extension types for bytes, vectors, rotations, colours and players.
Bytes EncodeValue(const Value& value);

/// Empty for truncated, trailing, malformed or too deeply nested data and for tables over `kMaxTableEntries`. Numbers
/// that are not finite arrive as 0, so that no peer can poison a transform.
std::optional<Value> DecodeValue(std::span<const std::uint8_t> bytes, int maxDepth = kMaxValueDepth);

}  // namespace wire
