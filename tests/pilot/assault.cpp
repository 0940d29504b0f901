#include "engine/base/options.h"
#include "game/ground/network/property_keys.h"
#include "online/realtime/client.h"
#include "online/realtime/network_behaviour.h"
#include "tests/pilot/pilot.h"
#include "wire/view_id.h"
#include "wire/view_states.h"

namespace pilot {
namespace {

using online::Network;
using wire::Value;

constexpr int Attempts = 8, MessagesPerFrame = 4;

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
                   wire::kViewIdsPerActor,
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
                   Quaternion(3e38f, 3e38f, 0, 0),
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

    template <class Fits>
    Value Fitting(const Fits& fits) {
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

    /// Mostly a value of the same kind, sometimes any at all.
    Value Like(const Value& original) {
        if (random_.Range(0, 4) == 0) return Any();
        return Fitting([&](const Value& value) { return value.GetKind() == original.GetKind(); });
    }

    wire::Array Several() {
        wire::Array values(random_.Range(0, 4));
        for (Value& value : values) value = Any();
        return values;
    }

    int Range(int from, int to) { return random_.Range(from, to); }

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

void AssaultCalls(Ref<online::NetworkView> view, const engine::TypeInfo& type, Mischief& mischief) {
    for (const auto& [name, handler] : type.calls) {
        for (int attempt = 0; attempt < Attempts && view; ++attempt) {
            wire::Array arguments;
            for (const auto fits : std::any_cast<const online::CallHandler&>(handler).parameters) {
                if (fits) arguments.push_back(attempt == 0 ? mischief.Any() : mischief.Fitting(fits));
            }
            if (attempt == 1) arguments.resize(arguments.size() / 2);
            // Buffered ones reach whoever joins later too.
            view->CallPacked(name, attempt % 2 ? online::Target::OthersBuffered : online::Target::Others,
                             std::move(arguments));
            mischief.Sent();
        }
    }
}

/// The templates that anybody may make on the network: every template file whose root has a NetworkView.
List<std::string> NetworkTemplates() {
    List<std::string> names;
    const std::filesystem::path folder = engine::InstallFolder() / "assets" / "templates";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = entry.path().lexically_relative(folder).replace_extension().string();
        try {
            const Ref<engine::Object> original = engine::FindTemplate(name);
            if (original && original->GetComponent<online::NetworkView>()) names.Add(name);
        } catch (const std::exception&) {
            // A piece that only makes sense inside the template that uses it.
        }
    }
    return names;
}

/// Objects made from every network template with nonsense in their data, place and view ids.
void AssaultInstantiations(Mischief& mischief) {
    const int actor = Network::LocalPlayer().ActorNumber();
    int next = wire::kPlayerObjectIds.First(actor) + wire::kPlayerObjectIds.count / 2;
    for (const std::string& name : NetworkTemplates()) {
        const int views =
            engine::FindTemplate(name)->GetComponentsInChildren<online::NetworkView>(engine::Inactive::Include).Count();
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            wire::Instantiation made{
                .templateName = name,
                .position = mischief.Fitting([](const Value& v) { return v.Is<Vector3>(); }).As<Vector3>(),
                .rotation = mischief.Fitting([](const Value& v) { return v.Is<Quaternion>(); }).As<Quaternion>(),
                .data = mischief.Several()};
            // Now and then the ids of views that exist already, of the room's range, or one too few.
            const int first = attempt == 1 ? wire::kRoomObjectIds.First(actor) : attempt == 2 ? 1 : next;
            for (int view = 0; view < views - (attempt == 3); ++view) made.views.push_back(first + view);
            if (first == next) next += views;
            online::Client::Get().SendToRoom(wire::Raise{made});
            mischief.Sent();
        }
    }
}

/// States with values of the right kinds but any size, and of wrong kinds, for the sender's own views.
void AssaultStates(Mischief& mischief) {
    for (const Ref<online::NetworkView>& view : engine::FindAll<online::NetworkView>()) {
        if (!view || !view->IsMine() || view->ViewId() == 0) continue;
        online::StateStream stream;
        for (const auto& observer : view->GetComponents<online::StateObserver>())
            observer->OnSerializeView(stream, {Network::LocalPlayer(), Network::IsMasterClient(), Network::Time()});
        for (int attempt = 0; attempt < 4 * Attempts && view; ++attempt) {
            wire::Array values = stream.Values();
            for (Value& value : values) value = mischief.Like(value);
            if (attempt % 4 == 1) values.resize(mischief.Range(0, values.size() + 1));
            wire::Bytes batch;
            wire::AppendViewState(batch, view->ViewId(), wire::PackState(values));
            online::Client::Get().SendToRoom(wire::States{.packed = batch}, wire::Delivery::Latest);
            mischief.Sent();
        }
    }
}

/// Destroys and takes over every view, which the service and the owners must refuse, and spoils the room's properties
/// and the sender's name. A master may rightly destroy the room's objects, so he only takes them over.
void AssaultRoom(Mischief& mischief) {
    online::Client& client = online::Client::Get();
    for (const Ref<online::NetworkView>& view : engine::FindAll<online::NetworkView>(engine::Inactive::Include)) {
        if (!view || view->IsMine() || view->ViewId() == 0) continue;
        if (!Network::IsMasterClient()) client.SendToRoom(wire::Raise{wire::Destruction{view->ViewId()}});
        client.SendToRoom(wire::Raise{wire::Takeover{view->ViewId()}});
        mischief.Sent();
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        for (const char* key :
             {RoomKeys::RoundTime,   RoomKeys::Mode,       RoomKeys::Scene,      RoomKeys::Style,
              RoomKeys::AutoTeam,    RoomKeys::MapName,    RoomKeys::Goal,       RoomKeys::FriendlyFire,
              RoomKeys::MaxPing,     RoomKeys::Password,   RoomKeys::WithBots,   RoomKeys::AutoFire,
              RoomKeys::SnipersOnly, RoomKeys::ServerMode, RoomKeys::ModId,      RoomKeys::TimeState,
              RoomKeys::StartTime,   RoomKeys::Team1Score, RoomKeys::Team2Score, RoomKeys::RoundsPlayed}) {
            client.SendToRoom(wire::SetProperties{wire::kRoomItself, {{key, mischief.Any()}}});
            client.SendToRoom(wire::AddToProperty{wire::kRoomItself, key, mischief.Range(-99, 99)});
            mischief.Sent();
        }
        client.SendToRoom(wire::SetNickName{
            0, mischief.Fitting([](const Value& v) { return v.Is<std::string>(); }).As<std::string>()});
        client.SendToRoom(wire::RemoveBufferedCalls{mischief.Any().Get<int>()});
        mischief.Sent();
    }
    client.SendToRoom(wire::SetNickName{0, Network::NickName()});
}

/// Sends the others every remote call of every view, every custom event and every other action of the room, with
/// missing, wrongly typed and out-of-range arguments; then spoils the sender's own properties.
Answer Assault(const Node& request) {
    Mischief mischief(Option(request, "seed", 1));
    std::set<std::string> reached;
    for (const auto& component : engine::FindAll<engine::Component>(engine::Inactive::Include)) {
        if (!component || !component->Description() || component->Description()->calls.empty()) continue;
        reached.insert(component->Description()->name);
        AssaultCalls(component->GetComponent<online::NetworkView>(), *component->Description(), mischief);
    }
    List<std::string> unreached;
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        if (!type->calls.empty() && !reached.contains(type->name)) unreached.Add(type->name);
    }
    // The game's codes, and some of nobody's.
    for (const int code : {0, 101, 102, 103, 104, 105, 106, 107, 108, 120, 121, 122, 123, 124, 190, 255}) {
        // A master may rightly throw the others out, which would end the trial.
        if (code == EventCodes::Kick && Network::IsMasterClient()) continue;
        for (int attempt = 0; attempt < 4 * Attempts; ++attempt) {
            Network::RaiseEvent(static_cast<std::uint8_t>(code), attempt % 2 ? Value(mischief.Table()) : mischief.Any(),
                                {.caching = attempt % 3 ? online::Caching::DoNotCache : online::Caching::Room});
            mischief.Sent();
        }
    }
    AssaultInstantiations(mischief);
    AssaultStates(mischief);
    AssaultRoom(mischief);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        for (const char* key : {PlayerKeys::Team, PlayerKeys::Kills, PlayerKeys::Deaths, PlayerKeys::Score,
                                PlayerKeys::UserRole, PlayerKeys::TotalScore}) {
            Network::LocalPlayer().SetProperties({{key, mischief.Any()}});
            mischief.Sent();
        }
    }
    // The calls of components that this scene lacks could not be tried.
    return {{"sent", engine::Write(mischief.SentCount())},
            {"inRoom", engine::Write(Network::InRoom())},
            {"unreached", engine::Write(unreached)}};
}

const bool registered = Register("assault", Assault);

}  // namespace
}  // namespace pilot
