/*
 * Implements a value that holds one of several types, among them arrays and tables of further
 * values, and the table that maps text keys to such values. A table is a plain run of entries in
 * the order they were added, searched from the front. Lookups that find nothing return one shared
 * none value instead of failing, so they can be chained through nested data.
 */
#include "wire/value.h"

#include <fmt/format.h>

#include <algorithm>

#include "wire/overloaded.h"

namespace wire {
namespace {

// Has recognises a missing key by this object's address, so every failed lookup must return this
// very object and not another none.
const Value& Nothing() {
    static const Value nothing;
    return nothing;
}

}  // namespace

Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

// Going through Set keeps keys unique: for a, b and a again, the last value of a wins but stays in
// first place.
Table::Table(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

// Compares addresses, not contents, so a key that is present with a none value still counts.
bool Table::Has(std::string_view key) const {
    return &At(key) != &Nothing();
}

const Value& Table::At(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) return entry.value;
    }
    return Nothing();
}

std::string Table::Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
}

// A missing key is added with a none value, even if the caller then assigns nothing. Adding
// another key may move the entries, so the reference must not be kept across that.
Value& Table::operator[](std::string_view key) {
    for (Entry& entry : entries_) {
        if (entry.key == key) return entry.value;
    }
    entries_.push_back({std::string(key), {}});
    return entries_.back().value;
}

// The value is taken by copy, so it may come from this same table: it is complete before a new
// entry can move the old ones.
Table& Table::Set(std::string_view key, Value value) {
    (*this)[key] = std::move(value);
    return *this;
}

bool Table::Remove(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; }) > 0;
}

// A none in the changes deletes the key: {a: 1, b: 2} merged with {b: none, c: 3} gives {a: 1, c:
// 3}. Nested tables are replaced whole, not merged.
void Table::Merge(const Table& changes) {
    for (const auto& [key, value] : changes) {
        if (value.IsNone()) {
            Remove(key);
        } else {
            Set(key, value);
        }
    }
}

std::size_t Table::Size() const {
    return entries_.size();
}

bool Table::Empty() const {
    return entries_.empty();
}

const Entry* Table::begin() const {
    return entries_.data();
}

const Entry* Table::end() const {
    return entries_.data() + entries_.size();
}

// Order does not matter. As keys are unique, equal sizes and a match for each entry here leave no
// extra key in the other. Has is needed because At alone would make {a: none} equal {b: none}.
bool Table::operator==(const Table& other) const {
    return Size() == other.Size() && std::all_of(begin(), end(), [&](const Entry& entry) {
               return other.Has(entry.key) && other.At(entry.key) == entry.value;
           });
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(std::uint8_t byte) : storage_(byte) {}
Value::Value(int number) : storage_(number) {}
Value::Value(float number) : storage_(number) {}
// Doubles are narrowed to float, so digits beyond its precision are lost.
Value::Value(double number) : storage_(static_cast<float>(number)) {}
// The text must not be null, which std::string does not accept.
Value::Value(const char* text) : storage_(std::string(text)) {}
Value::Value(std::string_view text) : storage_(std::string(text)) {}
Value::Value(std::string text) : storage_(std::move(text)) {}
Value::Value(glm::vec2 vector) : storage_(vector) {}
Value::Value(glm::vec3 vector) : storage_(vector) {}
Value::Value(glm::quat rotation) : storage_(rotation) {}
Value::Value(Color color) : storage_(color) {}
Value::Value(PlayerId player) : storage_(player) {}
Value::Value(Bytes bytes) : storage_(std::in_place_type<Bytes>, std::move(bytes)) {}
Value::Value(Array array) : storage_(std::in_place_type<Array>, std::move(array)) {}
Value::Value(Table table) : storage_(std::in_place_type<Table>, std::move(table)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Anything but an array, and any index past its end, gives none.
const Value& Value::At(std::size_t index) const {
    const auto* array = Peek<Array>();
    return array && index < array->size() ? (*array)[index] : Nothing();
}

const Value& Value::At(std::string_view key) const {
    const auto* table = Peek<Table>();
    return table ? table->At(key) : Nothing();
}

// The held types must match too: the int 1 and the float 1 are not equal.
bool Value::operator==(const Value& other) const {
    return storage_ == other.storage_;
}

// Meant for people, not for reading back: text is not quoted, so "1" and the number 1 look alike,
// and bytes show only their count. Arrays and tables call this again for what they hold.
std::string Value::ToString() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string("none"); },
                          [](const std::string& text) { return text; },
                          [](const glm::vec2& v) { return fmt::format("({}, {})", v.x, v.y); },
                          [](const glm::vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); },
                          [](const glm::quat& q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); },
                          [](const Color& c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); },
                          [](const PlayerId& player) { return fmt::format("player {}", player.actor); },
                          [](const Bytes& bytes) { return fmt::format("{} bytes", bytes.size()); },
                          [](const Array& array) {
                              std::vector<std::string> parts;
                              for (const Value& element : array) parts.push_back(element.ToString());
                              return fmt::format("[{}]", fmt::join(parts, ", "));
                          },
                          [](const Table& table) {
                              std::vector<std::string> parts;
                              for (const auto& [key, value] : table) parts.push_back(key + ": " + value.ToString());
                              // Doubled braces stand for literal ones, so the result looks like
                              // {a: 1, b: 2}.
                              return fmt::format("{{{}}}", fmt::join(parts, ", "));
                          },
                          [](const auto& number) { return fmt::format("{}", number); },
                      },
                      storage_);
}

// An empty key means that there is no name to report. A missing value arrives as none and is shown
// so; longer text is cut to its first 80 bytes to keep the message short.
void ThrowTypeError(std::string_view key, const Value& found) {
    constexpr std::size_t kShownLength = 80;
    const std::string shown = found.ToString().substr(0, kShownLength);
    if (key.empty()) throw TypeError(fmt::format("A network value has an unexpected type: {}", shown));
    throw TypeError(fmt::format("The network value '{}' is missing or has an unexpected type: {}", key, shown));
}

}  // namespace wire
