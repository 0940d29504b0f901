/*
 * Checks and applies what players ask of one room, and tells the others through encoded replies.
 * `Enter` does not check admission itself, so `RefusalFor` must come first; `Handle` then passes
 * each request to the `Apply` overload for its type, until `Leave` frees the seat. The seat map
 * decides who is master, so a departure alone can move the master's rights. Later property writes
 * share one path, which makes all its checks before it changes anything and keeps running byte
 * counts. Changes that the lobby can see set a flag for `TakeListingChange`.
 */
#include "wire/room/room_logic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wire/encoding.h"
#include "wire/text.h"
#include "wire/view_id.h"

namespace wire {
namespace {

constexpr std::size_t kMaxProperties = 256;
constexpr std::size_t kMaxRoomPropertyBytes = 32 * 1024;
constexpr std::size_t kMaxPlayerPropertyBytes = 8 * 1024;
constexpr std::size_t kMaxListedPropertyBytes = 2 * 1024;
constexpr std::size_t kMaxLobbyKeys = 64;
constexpr std::size_t kMaxStateBytes = 16 * 1024;
/// Later actors' view ids would not fit an int.
constexpr int kLastActor = std::numeric_limits<int>::max() / kViewIdsPerActor - 1;

// The clock starts well above the length of any round, so that 0 always reads as long ago, and starts over before a
// float of its seconds gets coarser than a sixteenth.
constexpr double kClockStartSeconds = 10'000;
constexpr double kClockPeriodSeconds = 1'000'000;

bool Fits(const Table& properties, std::size_t maxBytes) {
    // The count is tested first, so a table with too many entries is never encoded.
    return properties.Size() <= kMaxProperties && EncodeValue(properties).size() <= maxBytes;
}

Table Listed(const Table& properties, const std::vector<std::string>& lobbyKeys) {
    Table listed;
    for (const std::string& key : lobbyKeys) {
        if (properties.Has(key)) listed.Set(key, properties.At(key));
    }
    return listed;
}

bool FitsRoom(const Table& properties, const std::vector<std::string>& lobbyKeys) {
    return Fits(properties, kMaxRoomPropertyBytes) && Fits(Listed(properties, lobbyKeys), kMaxListedPropertyBytes);
}

/// The count and encoded size of a table once the changes are merged into it. Only the changed entries are measured.
std::pair<std::size_t, std::size_t> SizeAfter(const Table& properties, std::size_t bytes, const Table& changes) {
    // `bytes` must be the exact encoded size of `properties`, or these unsigned subtractions could
    // wrap. The table's own overhead depends on the count, so it is taken off for the old count
    // and added back for the new one.
    std::size_t count = properties.Size();
    bytes -= EncodedTableSize(count);
    for (const auto& [key, value] : changes) {
        if (properties.Has(key)) {
            bytes -= EncodedSize(key, properties.At(key));
            --count;
        }
        // A none value removes its key. With 3 entries, changes that remove one and add two give 3
        // - 1 + 2 = 4.
        if (!value.IsNone()) {
            bytes += EncodedSize(key, value);
            ++count;
        }
    }
    return {count, bytes + EncodedTableSize(count)};
}

/// The room's listed properties once the changes are merged.
Table ListedAfter(const Table& properties, const Table& changes, const std::vector<std::string>& lobbyKeys) {
    Table listed = Listed(properties, lobbyKeys);
    listed.Merge(Listed(changes, lobbyKeys));
    return listed;
}

}  // namespace

bool RoomLogic::IsValid(const EnterRoom& request) {
    const RoomOptions& options = request.options;
    // Only a random join may leave the name empty, since it names no particular room.
    return (request.mode == EnterMode::JoinRandom || !request.name.empty()) && request.name.size() <= kMaxNameLength &&
           request.nickName.size() <= kMaxNameLength && options.maxPlayers >= 0 && options.maxPlayers <= kMaxPlayers &&
           options.lobbyKeys.size() <= kMaxLobbyKeys && options.masterKeys.size() <= kMaxLobbyKeys &&
           FitsRoom(options.properties, options.lobbyKeys) && Fits(request.playerProperties, kMaxPlayerPropertyBytes);
}

// The size is measured on `options_`, because the parameter has been moved from by then. This
// relies on `options_` being declared before `roomPropertyBytes_`.
RoomLogic::RoomLogic(std::string name, RoomOptions options, double now)
    : name_(std::move(name)),
      options_(std::move(options)),
      roomPropertyBytes_(EncodedSize(options_.properties)),
      createdAt_(now) {}

int RoomLogic::TimeAt(double now) const {
    // Milliseconds since creation, offset by the start: 2.5 s into the room gives 10'002'500. The
    // highest value is about 1'010'000'000, which fits an int.
    return static_cast<int>(
        std::lround((kClockStartSeconds + std::fmod(now - createdAt_, kClockPeriodSeconds)) * 1000));
}

RoomInfo RoomLogic::Listing() const {
    return {.name = name_,
            .playerCount = static_cast<int>(seats_.size()),
            .maxPlayers = options_.maxPlayers,
            .isOpen = options_.isOpen,
            .isVisible = options_.isVisible,
            .properties = Listed(options_.properties, options_.lobbyKeys)};
}

std::optional<RoomError> RoomLogic::RefusalFor(const std::string& userId) const {
    // Actor numbers are never reused, so a room that has used them all up counts as closed.
    if (!options_.isOpen || nextActor_ > kLastActor) return RoomError::Closed;
    // `>=` matters because the master may lower the limit below the present number of players:
    // nobody is put out, but nobody gets in either.
    if (std::ssize(seats_) >= (options_.maxPlayers > 0 ? options_.maxPlayers : kMaxPlayers)) return RoomError::Full;
    for (const auto& [actor, seat] : seats_) {
        if (seat.userId == userId) return RoomError::UserAlreadyInside;
    }
    return std::nullopt;
}

int RoomLogic::Enter(RoomMember& member, const std::string& userId, const EnterRoom& request, double now) {
    const int actor = nextActor_++;
    // The seat is taken before the reply is built, so the newcomer is in his own player list and,
    // in an empty room, is already the master.
    seats_[actor] = {&member, userId, ValidUtf8(request.nickName), request.playerProperties,
                     EncodedSize(request.playerProperties)};
    listingChanged_ = true;

    Entered entered{actor == 1, name_, options_, actor, Master(), TimeAt(now)};
    for (const auto& [number, seat] : seats_) entered.players.push_back(Describe(number));
    member.Deliver(EncodeReply(std::move(entered)), Delivery::Reliable);
    // The cached messages follow the `Entered` reply, so the newcomer knows the room and its
    // players before he replays them. The others hear of him last.
    for (const RoomCache::Item& item : cache_.Items()) member.Deliver(item.message, Delivery::Reliable);
    Broadcast(EncodeReply(Describe(actor)), actor);
    return actor;
}

void RoomLogic::Leave(int actor) {
    // Taking the seat out first means that `Master()` below already names the successor and that
    // the leaver gets no broadcast. The extracted node keeps his `abusive` flag readable. A second
    // call for the same actor does nothing.
    const auto seat = seats_.extract(actor);
    if (!seat) return;
    listingChanged_ = true;
    Forget([&](const RoomCache::Item& item) {
        return item.sender == actor &&
               (item.type == RoomCache::Type::Takeover || (options_.cleanUpOnLeave && !item.lasting));
    });
    // Whatever the first pass spared is adopted by the room, or dropped as well if it does not fit
    // or the leaver was abusive.
    if (seat.mapped().abusive || !cache_.Adopt(actor)) {
        Forget([&](const RoomCache::Item& item) { return item.sender == actor; });
    }
    Broadcast(EncodeReply(PlayerLeft{actor, Master()}));
}

void RoomLogic::Handle(int actor, Request request, double now) {
    if (!seats_.contains(actor)) return;
    // Set once for each request, so that the `Apply` methods need no clock; `States` is stamped
    // with it.
    time_ = TimeAt(now);
    std::visit(
        [&](auto& message) {
            // A message type without an `Apply` overload compiles to nothing here, which is how
            // requests that are not about a room are ignored.
            if constexpr (requires { this->Apply(actor, message); }) Apply(actor, message);
        },
        request);
}

PlayerEntered RoomLogic::Describe(int actor) const {
    const Seat& seat = seats_.at(actor);
    return {actor, seat.nickName, options_.publishUserIds ? seat.userId : "", seat.properties};
}

void RoomLogic::Broadcast(const Bytes& reply, int except, Delivery delivery) const {
    for (const auto& [actor, seat] : seats_) {
        // Actor numbers start at 1, so the default `except` of 0 leaves nobody out.
        if (actor != except) seat.member->Deliver(reply, delivery);
    }
}

Table* RoomLogic::WritableProperties(int actor, int& target) {
    if (target == kRoomItself) return &options_.properties;
    // The number is written back because the reply carries `target`, and each receiver would take
    // "the sender itself" differently.
    if (target == kSenderItself) target = actor;
    const auto seat = seats_.find(target);
    // A player may write his own properties, and the master those of anybody seated.
    return seat != seats_.end() && (target == actor || actor == Master()) ? &seat->second.properties : nullptr;
}

void RoomLogic::Apply(int actor, SetProperties& request) {
    Table* properties = WritableProperties(actor, request.target);
    if (!properties) return;
    const auto mastersOnly = [&](const Entry& change) {
        return std::ranges::count(options_.masterKeys, change.key) > 0;
    };
    if (request.target == kRoomItself && actor != Master() && std::ranges::any_of(request.changes, mastersOnly)) return;
    // One mismatch drops the whole request. When two players expect the same old value and both
    // replace it, only the first to arrive succeeds.
    for (const auto& [key, value] : request.expected) {
        if (properties->At(key) != value) return;
    }
    std::size_t& bytes = PropertyBytes(request.target);
    const auto [count, bytesAfter] = SizeAfter(*properties, bytes, request.changes);
    const bool forRoom = request.target == kRoomItself;
    if (count > kMaxProperties || bytesAfter > (forRoom ? kMaxRoomPropertyBytes : kMaxPlayerPropertyBytes)) return;
    // The listed part has a smaller limit of its own, so it is measured only when a change touches
    // a lobby key.
    if (forRoom && !Listed(request.changes, options_.lobbyKeys).Empty()) {
        if (!Fits(ListedAfter(*properties, request.changes, options_.lobbyKeys), kMaxListedPropertyBytes)) return;
        listingChanged_ = true;
    }
    // The table and its byte count must change together, since the next write starts from the
    // stored count. The changes are moved into the reply only after the merge has read them.
    properties->Merge(request.changes);
    bytes = bytesAfter;
    Broadcast(EncodeReply(PropertiesChanged{request.target, std::move(request.changes)}));
}

void RoomLogic::Apply(int actor, AddToProperty& request) {
    const Table* properties = WritableProperties(actor, request.target);
    if (!properties) return;
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and then clamped, so 2'147'483'647 plus 1 stays 2'147'483'647 instead of
    // overflowing.
    const auto sum = std::clamp<std::int64_t>(std::int64_t{properties->Get<int>(request.key)} + request.amount,
                                              Limits::min(), Limits::max());
    SetProperties write{request.target, {{request.key, sum}}};
    // Going through `SetProperties` applies the master keys, the limits and the byte count here
    // too, and sends everybody the sum instead of the amount.
    Apply(actor, write);
}

void RoomLogic::Apply(int actor, SetRoomOption& request) {
    if (actor != Master()) return;
    if (request.option == RoomOption::Open) {
        options_.isOpen = request.value != 0;
    } else if (request.option == RoomOption::Visible) {
        options_.isVisible = request.value != 0;
    } else if (request.option == RoomOption::MaxPlayers) {
        // The clamped value goes back into the request, so the broadcast tells what was stored:
        // 300 becomes 255, and -1 becomes 0.
        options_.maxPlayers = request.value = std::clamp(request.value, 0, kMaxPlayers);
    } else {
        return;
    }
    listingChanged_ = true;
    Broadcast(EncodeReply(request));
}

void RoomLogic::Apply(int actor, SetNickName& request) {
    if (request.nickName.size() > kMaxNameLength) return;
    // The length is checked before the cleaning, which can turn one ill-formed byte into three.
    // The sender gets the broadcast too, and so learns the cleaned name.
    request.nickName = ValidUtf8(request.nickName);
    seats_.at(actor).nickName = request.nickName;
    Broadcast(EncodeReply(SetNickName{actor, std::move(request.nickName)}));
}

void RoomLogic::Apply(int actor, CloseConnection& request) {
    const auto seat = seats_.find(request.actor);
    // The seat stays taken until the host calls `Leave`.
    if (actor == Master() && seat != seats_.end()) seat->second.member->Expel(DisconnectCause::ClosedByMaster);
}

void RoomLogic::Apply(int actor, States& request) {
    if (request.packed.size() > kMaxStateBytes) return;
    // The sender's number and the time come from the room, not from the request. The packed states
    // are passed on unread.
    Broadcast(EncodeReply(States{actor, time_, std::move(request.packed)}), actor, Delivery::Latest);
}

}  // namespace wire
