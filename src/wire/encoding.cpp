/*
 * Turns a `Value` into MessagePack and back. Encoding and measuring share `Writer`, which walks
 * the value recursively and sends its output either to a byte buffer or to a counter, so both
 * follow the same path. Decoding runs the other way: the msgpack parser calls `Reader`, which
 * keeps a stack of the containers still open and hands each finished one to the one around it.
 * Extension numbers and payload layouts appear in both classes and must change together.
 */
#include "wire/encoding.h"

#include <msgpack.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "wire/overloaded.h"

namespace wire {
namespace {

static_assert(std::endian::native == std::endian::little, "extension payloads are copied as little-endian");

// These numbers go on the wire, where `Reader` picks the type by them, so reordering the list
// changes what encoded bytes mean.
enum Extension : std::int8_t { kByte = 1, kVector2, kVector3, kQuaternion, kColor, kPlayer };

struct Output {
    Bytes bytes;
    void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

/// Counts what would be written.
struct Counter {
    std::size_t size = 0;
    void write(const char*, std::size_t bytes) { size += bytes; }
};

template <class Output>
class Writer {
public:
    explicit Writer(Output& output) : output_(output), packer_(output) {}

    void Write(const Value& value) {
        std::visit(Overloaded{
                       [&](std::monostate) { packer_.pack_nil(); },
                       [&](bool flag) { flag ? packer_.pack_true() : packer_.pack_false(); },
                       [&](std::uint8_t byte) { WriteExtension(kByte, byte); },
                       [&](int number) { packer_.pack_int32(number); },
                       [&](float number) { WriteFloat(number); },
                       [&](const std::string& text) { WriteText(text); },
                       [&](const glm::vec2& v) {
                           WriteExtension(kVector2, std::array{v.x, v.y});
                       },
                       [&](const glm::vec3& v) {
                           WriteExtension(kVector3, std::array{v.x, v.y, v.z});
                       },
                       [&](const glm::quat& q) {
                           // Stored as x, y, z, w, whereas the `glm::quat` constructor that
                           // `Reader` calls takes w first.
                           WriteExtension(kQuaternion, std::array{q.x, q.y, q.z, q.w});
                       },
                       [&](const Color& c) {
                           WriteExtension(kColor, std::array{c.r, c.g, c.b, c.a});
                       },
                       [&](const PlayerId& player) { WriteExtension(kPlayer, player.actor); },
                       [&](const Bytes& bytes) {
                           packer_.pack_bin(bytes.size());
                           packer_.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                       },
                       [&](const Array& array) {
                           packer_.pack_array(array.size());
                           for (const Value& element : array) Write(element);
                       },
                       [&](const Table& table) {
                           packer_.pack_map(table.Size());
                           for (const auto& [key, element] : table) {
                               WriteText(key);
                               Write(element);
                           }
                       },
                   },
                   value.Stored());
    }

private:
    void WriteText(const std::string& text) { packer_.pack_str(text.size()).pack_str_body(text.data(), text.size()); }

    /// By hand, because the library packs a whole-numbered float as an integer and the type would be lost.
    void WriteFloat(float number) {
        constexpr std::uint8_t kFloat32Marker = 0xca;
        const auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
        // MessagePack numbers are big-endian, so the four bytes go out in reverse. 1.0f is 00 00
        // 80 3f in memory and becomes ca 3f 80 00 00.
        const std::array<char, 1 + sizeof number> marked = {static_cast<char>(kFloat32Marker), bytes[3], bytes[2],
                                                            bytes[1], bytes[0]};
        output_.write(marked.data(), marked.size());
    }

    // Copies the payload's memory as it is, so the type must be free of padding and pointers. A
    // vec3 gives 12 bytes behind a three-byte header, 15 in all.
    template <class Payload>
    void WriteExtension(Extension type, const Payload& payload) {
        packer_.pack_ext(sizeof payload, type).pack_ext_body(reinterpret_cast<const char*>(&payload), sizeof payload);
    }

    Output& output_;
    msgpack::packer<Output> packer_;
};

float Finite(float number) {
    return std::isfinite(number) ? number : 0.0f;
}

/// Builds the value as the parser walks it, so memory follows the bytes received and never a declared length.
class Reader : public msgpack::null_visitor {
public:
    explicit Reader(int maxDepth) : maxDepth_(maxDepth) {}

    Value result;

    bool visit_nil() { return Add({}); }
    bool visit_boolean(bool flag) { return Add(flag); }
    // Integers outside the range of int fail the decoding rather than wrap: 2147483648 is refused.
    bool visit_positive_integer(std::uint64_t number) { return std::in_range<int>(number) && Add(number); }
    bool visit_negative_integer(std::int64_t number) { return std::in_range<int>(number) && Add(number); }
    bool visit_float32(float number) { return Add(Finite(number)); }
    // `Writer` emits floats in the 32-bit form only, so a double is refused instead of being
    // narrowed.
    bool visit_float64(double) { return false; }
    bool visit_str(const char* text, std::uint32_t size) { return Add(std::string(text, text + size)); }
    bool visit_bin(const char* data, std::uint32_t size) { return Add(Bytes(data, data + size)); }

    bool visit_ext(const char* data, std::uint32_t sizeWithType) {
        // The parser counts the type byte in the size and puts it first in the data, so 1 means an
        // empty payload.
        if (sizeWithType < 2) return false;
        const std::size_t size = sizeWithType - 1;
        std::array<float, 4> f{};
        if (size > sizeof f) return false;
        std::memcpy(f.data(), data + 1, size);
        // Taken before `Finite` runs, because an actor number's bits may look like a NaN. -1 is ff
        // ff ff ff, which would turn into 0.
        const int asInt = std::bit_cast<int>(f[0]);
        for (float& number : f) number = Finite(number);
        switch (data[0]) {
            case kByte:
                return size == 1 && Add(static_cast<std::uint8_t>(data[1]));
            case kVector2:
                return size == 2 * sizeof(float) && Add(glm::vec2(f[0], f[1]));
            case kVector3:
                return size == 3 * sizeof(float) && Add(glm::vec3(f[0], f[1], f[2]));
            case kQuaternion:
                return size == sizeof f && Add(glm::quat(f[3], f[0], f[1], f[2]));
            case kColor:
                return size == sizeof f && Add(Color{f[0], f[1], f[2], f[3]});
            case kPlayer:
                return size == sizeof(int) && Add(PlayerId{asInt});
            default:
                return false;
        }
    }

    bool start_array(std::uint32_t size) { return Open(size); }
    bool end_array() { return Add(Close()); }

    // A map is collected as one flat list, so {a: 1, b: 2} opens a container for four elements.
    // Checking the limit first also keeps the doubling from overflowing.
    bool start_map(std::uint32_t size) { return size <= kMaxTableEntries && Open(2 * size); }
    bool end_map() {
        Array keysAndValues = Close();
        Table table;
        for (std::size_t i = 0; i + 1 < keysAndValues.size(); i += 2) {
            const auto* key = keysAndValues[i].Peek<std::string>();
            if (!key) return false;
            table.Set(*key, std::move(keysAndValues[i + 1]));
        }
        return Add(std::move(table));
    }

private:
    bool Open(std::uint32_t declaredSize) {
        constexpr std::uint32_t kTrustedSize = 8;
        // With a limit of 16, sixteen containers may be open at once and the seventeenth is
        // refused. Arrays and maps count alike.
        if (std::ssize(open_) >= maxDepth_) return false;
        open_.emplace_back().reserve(std::min(declaredSize, kTrustedSize));
        return true;
    }

    Array Close() {
        Array elements = std::move(open_.back());
        open_.pop_back();
        return elements;
    }

    // Puts a finished value into the innermost open container, or into `result` when none is open.
    // For [1, [2]] the 1 joins the outer array and the 2 the inner one; `Close` then pops the
    // inner array, and `Add` appends it to the outer.
    bool Add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else {
            open_.back().push_back(std::move(value));
        }
        return true;
    }

    int maxDepth_;
    std::vector<Array> open_;
};

}  // namespace

Bytes EncodeValue(const Value& value) {
    constexpr std::size_t kUsualSize = 96;
    Output output;
    output.bytes.reserve(kUsualSize);
    Writer(output).Write(value);
    // A member of a local is not moved implicitly on return, so without `std::move` the buffer
    // would be copied.
    return std::move(output.bytes);
}

std::size_t EncodedSize(const Value& value) {
    Counter counter;
    Writer(counter).Write(value);
    return counter.size;
}

// `pack_str` writes only the header, so the key's length is added by hand. The key "hp" with the
// value 100 takes 1 + 2 + 1 = 4 bytes.
std::size_t EncodedSize(std::string_view key, const Value& value) {
    Counter counter;
    msgpack::packer(counter).pack_str(key.size());
    return counter.size + key.size() + EncodedSize(value);
}

// 1 byte for up to 15 entries, 3 from 16 on.
std::size_t EncodedTableSize(std::size_t entries) {
    Counter counter;
    msgpack::packer(counter).pack_map(entries);
    return counter.size;
}

std::optional<Value> DecodeValue(std::span<const std::uint8_t> bytes, int maxDepth) {
    Reader reader(maxDepth);
    std::size_t used = 0;
    const bool parsed = msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), used, reader);
    // The parser is content once it has read one whole value, so leftover bytes have to be caught
    // by comparing `used`.
    if (!parsed || used != bytes.size()) return std::nullopt;
    return std::move(reader.result);
}

}  // namespace wire
