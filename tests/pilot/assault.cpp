#include "game/core/network/property_keys.h"
#include "online/realtime/network_behaviour.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

using online::Network;
using wire::Value;

constexpr int Attempts = 8, MostArguments = 12, MessagesPerFrame = 4;

/// What a modified client might send: extreme, empty and malformed values of every type.
class Mischief {
public:
    explicit Mischief(int seed) : random_(seed) {
        constexpr int Largest = std::numeric_limits<int>::max();
        values_ = {Value(),
                   true,
                   false,
                   std::uint8_t{255},
                   -1,
                   0,
                   1,
                   2,
                   3,
                   5,
                   8,
                   99,
                   1001,
                   Largest,
                   -Largest - 1,
                   -1e30f,
                   1e30f,
                   0.5f,
                   "",
                   "|",
                   "0|9|-1|x",
                   "1,2,3,4,5",
                   "-1,99,x&&",
                   "<size=1e9>{9}",
                   "HUD",
                   "Team1",
                   Network::NickName(),
                   std::string(600, 'W'),
                   Vector2(1e30f),
                   Vector3(0.0f),
                   Vector3(3e38f),
                   Vector3(-1e9f, 5, 1e9f),
                   Quaternion(0, 0, 0, 0),
                   Quaternion(),
                   Network::LocalPlayer(),
                   Network::MasterClient(),
                   wire::Bytes{1, 2},
                   wire::Array{},
                   wire::Array{-1, Largest},
                   wire::Array{"", ""}};
        for (const auto& view : engine::FindAll<online::NetworkView>()) values_.Add(view->ViewId());
    }

    Value Any() { return random_.Range(0, 8) == 0 ? Value(Table()) : Plain(); }

    Value Fitting(bool (*fits)(const Value&)) {
        Value value = Any();
        for (int attempt = 0; attempt < 500 && !fits(value); ++attempt) value = Any();
        return value;
    }

    /// Every key that a message of the game uses, often with a small number so that it gets past the first checks.
    wire::Table Table() {
        wire::Table table;
        for (const std::string& key : engine::Split("c d dr f gi vi killer killed gunid team headshot message mt "
                                                    "carrierID finalType position rotation time "
                                                    "type viewID winner zone playerID state list chat player",
                                                    ' ')) {
            if (random_.Range(0, 8) > 0)
                table.Set(key, random_.Range(0, 2) == 0 ? Value(random_.Range(-1, 9)) : Plain());
        }
        return table;
    }

    /// Keeps below the server's rate limit.
    void Sent() {
        if (++sent_ % MessagesPerFrame == 0) Step();
    }
    int SentCount() const { return sent_; }

private:
    Value Plain() { return values_[random_.Range(0, values_.Count())]; }

    engine::RandomGenerator random_;
    List<Value> values_;
    int sent_ = 0;
};

template <class... Taken>
void Call(online::NetworkView& view, const std::string& name, const wire::Array& arguments, const Taken&... taken) {
    if constexpr (sizeof...(taken) < MostArguments) {
        if (sizeof...(taken) < arguments.size())
            return Call(view, name, arguments, taken..., arguments[sizeof...(taken)]);
    }
    view.Call(name, online::Target::Others, taken...);
}

void AssaultCalls(Ref<online::NetworkView> view, const engine::TypeInfo& type, Mischief& mischief) {
    for (const auto& [name, handler] : type.calls) {
        for (int attempt = 0; attempt < Attempts && view; ++attempt) {
            wire::Array arguments;
            for (const auto fits : std::any_cast<const online::CallHandler&>(handler).parameters) {
                if (fits) arguments.push_back(attempt == 0 ? mischief.Any() : mischief.Fitting(fits));
            }
            if (attempt == 1) arguments.resize(arguments.size() / 2);
            Call(*view, name, arguments);
            mischief.Sent();
        }
    }
}

/// Sends the others every remote call of every view, and every custom event, with missing, wrongly typed and
/// out-of-range arguments; then spoils the sender's own properties.
Answer Assault(const Node& request) {
    Mischief mischief(Option(request, "seed", 1));
    for (const auto& component : engine::FindAll<engine::Component>(engine::Inactive::Include)) {
        if (!component || !component->Description() || component->Description()->calls.empty()) continue;
        AssaultCalls(component->GetComponent<online::NetworkView>(), *component->Description(), mischief);
    }
    for (const int code : {101, 102, 103, 105, 106, 107, 108, 120, 121, 122, 123, 124, 190}) {
        // A master may rightly throw the others out, which would end the trial.
        if (code == EventCodes::Kick && Network::IsMasterClient()) continue;
        for (int attempt = 0; attempt < 4 * Attempts; ++attempt) {
            Network::RaiseEvent(static_cast<std::uint8_t>(code),
                                attempt % 2 ? Value(mischief.Table()) : mischief.Any());
            mischief.Sent();
        }
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        for (const char* key : {PlayerKeys::Team, PlayerKeys::Kills, PlayerKeys::Deaths, PlayerKeys::Score,
                                PlayerKeys::UserRole, PlayerKeys::TotalScore}) {
            Network::LocalPlayer().SetProperties({{key, mischief.Any()}});
            mischief.Sent();
        }
    }
    return {{"sent", engine::Write(mischief.SentCount())}, {"inRoom", engine::Write(Network::InRoom())}};
}

const bool registered = Register("assault", Assault);

}  // namespace
}  // namespace pilot
