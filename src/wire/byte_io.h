#pragma once

#include <cstdint>
#include <span>

#include "wire/value.h"

namespace wire {

/// Appends a number in seven-bit groups, the lowest first.
void AppendVarint(Bytes& out, std::uint32_t number);

/// Appends the length and then the bytes.
void AppendBlock(Bytes& out, std::span<const std::uint8_t> block);

/// Reads from untrusted bytes. A read past the end gives zeros or nothing and sets `Failed`.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Failed() const { return failed_; }

    std::uint8_t Byte();
    std::uint32_t Varint();
    std::span<const std::uint8_t> Block();
    void Fail();

private:
    std::span<const std::uint8_t> rest_;
    bool failed_ = false;
};

}  // namespace wire
