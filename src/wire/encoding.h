#pragma once

#include <optional>
#include <span>

#include "wire/value.h"

namespace wire {

constexpr int kMaxValueDepth = 16;
constexpr std::size_t kMaxTableEntries = 512;

/// MessagePack, with extension types for bytes, vectors, rotations, colours and players.
Bytes EncodeValue(const Value& value);

/// What `EncodeValue` would make, in bytes, found without making it.
std::size_t EncodedSize(const Value& value);
/// A table's encoding is the size of its count, then of each entry's key and value.
std::size_t EncodedSize(std::string_view key, const Value& value);
std::size_t EncodedTableSize(std::size_t entries);

/// Empty for truncated, trailing, malformed or too deeply nested data and for tables over `kMaxTableEntries`. Numbers
/// that are not finite arrive as 0, so that no peer can poison a transform.
std::optional<Value> DecodeValue(std::span<const std::uint8_t> bytes, int maxDepth = kMaxValueDepth);

}  // namespace wire
