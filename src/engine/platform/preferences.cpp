#include "engine/platform/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/files.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

using Json = nlohmann::json;

/// Dragging a slider changes a value every frame.
constexpr double SecondsBetweenSaves = 0.5;
constexpr double SecondsAfterFailure = 30.0;
constexpr int Indent = 2;
/// Far beyond what the game stores, which is one object of plain values. A file beyond either was not written by the
/// game, and a deep one would overflow the stack when written back.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;
constexpr int MaxDepth = 8;

/// None for a file that is damaged or beyond the bounds.
std::optional<Json> ReadStored(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > MaxFileBytes || error) return std::nullopt;
    bool tooDeep = false;
    // The library reads without recursion, so a deep file is safe to read; the callback drops what is too deep.
    const auto bounded = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > MaxDepth;
        return !tooDeep;
    };
    Json stored = Json::parse(ReadFile(path).value_or(""), bounded, false);
    if (tooDeep || !stored.is_object()) return std::nullopt;
    return stored;
}

/// The preferences of this run, as one JSON object whose values keep their type.
class Store : public System {
public:
    Store() : path_(Folders::Config() / "preferences.json") {
        if (!std::filesystem::exists(path_)) return;
        if (std::optional<Json> stored = ReadStored(path_)) {
            values_ = std::move(*stored);
        } else {
            SetFileAside(path_);
        }
    }

    ~Store() override { Save(); }

    void Run(Phase phase) override {
        if (phase != Phase::Send || !changed_ || Time::Real() < nextSave_) return;
        nextSave_ = Time::Real() + (Save() ? SecondsBetweenSaves : SecondsAfterFailure);
    }

    /// Null when absent.
    const Json& Find(std::string_view key) const {
        static const Json absent;
        const auto found = values_.find(key);
        return found == values_.end() ? absent : *found;
    }

    void Set(std::string_view key, Json value) {
        Json& stored = values_[std::string(key)];
        changed_ |= stored != value || stored.is_number_float() != value.is_number_float();
        stored = std::move(value);
    }

    void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

    void DeleteAll() {
        values_.clear();
        changed_ = true;
    }

    bool Save() {
        if (changed_) changed_ = !WriteFile(path_, values_.dump(Indent, ' ', false, Json::error_handler_t::replace));
        return !changed_;
    }

private:
    std::filesystem::path path_;
    Json values_ = Json::object();
    bool changed_ = false;
    double nextSave_ = 0.0;
};

Store& TheStore() {
    return SystemOf<Store>();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = TheStore().Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = TheStore().Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = TheStore().Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

bool Preferences::GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void Preferences::SetInt(std::string_view key, int value) {
    TheStore().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value)) TheStore().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, value);
}

void Preferences::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool Preferences::HasKey(std::string_view key) {
    return !TheStore().Find(key).is_null();
}

void Preferences::DeleteKey(std::string_view key) {
    TheStore().Delete(key);
}

void Preferences::DeleteAll() {
    TheStore().DeleteAll();
}

bool Preferences::Save() {
    return TheStore().Save();
}

}  // namespace engine
