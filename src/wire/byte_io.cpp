/*
 * Writes and reads numbers of varying length and the byte blocks they measure. A reader's failure
 * is lasting, so callers can read several values and check Failed once at the end.
 */
#include "wire/byte_io.h"

namespace wire {
namespace {

constexpr int kGroupBits = 7;
constexpr std::uint8_t kMoreFollows = 1 << kGroupBits;

}  // namespace

void AppendVarint(Bytes& out, std::uint32_t number) {
    // 300 becomes AC 02: the low seven bits (2C) with the top bit set, then 2.
    for (; number >= kMoreFollows; number >>= kGroupBits)
        out.push_back(static_cast<std::uint8_t>(number | kMoreFollows));
    out.push_back(static_cast<std::uint8_t>(number));
}

void AppendBlock(Bytes& out, std::span<const std::uint8_t> block) {
    AppendVarint(out, static_cast<std::uint32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
}

std::uint8_t ByteReader::Byte() {
    if (rest_.empty()) {
        Fail();
        return 0;
    }
    const std::uint8_t byte = rest_.front();
    rest_ = rest_.subspan(1);
    return byte;
}

std::uint32_t ByteReader::Varint() {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += kGroupBits) {
        const std::uint32_t byte = Byte();
        number |= (byte % kMoreFollows) << shift;
        // A number cut short ends here too, as Byte then gives 0: a lone 85 returns 5, with Failed
        // set.
        if (byte < kMoreFollows) return number;
    }
    Fail();
    return 0;
}

std::span<const std::uint8_t> ByteReader::Block() {
    const std::size_t size = Varint();
    if (size > rest_.size()) Fail();
    if (failed_) return {};
    const auto block = rest_.first(size);
    rest_ = rest_.subspan(size);
    return block;
}

void ByteReader::Fail() {
    failed_ = true;
    // Emptying the rest makes each later Byte fail as well.
    rest_ = {};
}

}  // namespace wire
