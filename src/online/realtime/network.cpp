/*
 * Forwards a static interface to the object that Client::Get() returns, so callers need no client
 * of their own. Plain settings are read and written directly as its fields, while connecting, room
 * requests and queue control go through its methods; callback targets go to CallbackTargets and
 * object copies to the client's views. Nothing is cached here, so an answer reflects the client at
 * the moment of the call. Some functions build on others: readiness on State(), the player lists
 * on CurrentRoom(), and the master test on LocalPlayer().
 */
#include "online/realtime/network.h"

#include "online/realtime/callback_targets.h"
#include "online/realtime/client.h"

namespace online {

void Network::AddCallbackTarget(Callbacks& target) {
    CallbackTargets::Add(target);
}

void Network::RemoveCallbackTarget(Callbacks& target) {
    CallbackTargets::Remove(target);
}

ServiceSettings& Network::Settings() {
    return Client::Get().settings;
}

// The handle is a temporary, but the name lies in the shared record behind it, so the reference
// lasts only while something else keeps that record.
const std::string& Network::NickName() {
    return LocalPlayer().NickName();
}

void Network::SetNickName(std::string nickName) {
    Client::Get().SetNickName(std::move(nickName));
}

void Network::SetUserId(std::string userId) {
    Client::Get().userId = std::move(userId);
}

void Network::SetSession(std::string proof) {
    Client::Get().session = std::move(proof);
}

const std::string& Network::GameVersion() {
    return Client::Get().gameVersion;
}

void Network::SetGameVersion(std::string version) {
    Client::Get().gameVersion = std::move(version);
}

// Reads fixedRegion at the moment of the call, so a later change to the settings counts from the
// next Connect on.
bool Network::Connect() {
    return ConnectToRegion(Settings().fixedRegion);
}

bool Network::ConnectToRegion(std::string region) {
    return Client::Get().Connect(std::move(region));
}

void Network::Disconnect() {
    Client::Get().Disconnect();
}

ClientState Network::State() {
    return Client::Get().State();
}

bool Network::IsConnected() {
    return State() != ClientState::Disconnected;
}

// Three settled states pass: on the master, in a lobby and in a room. The states in between still
// count for IsConnected.
bool Network::IsConnectedAndReady() {
    return State() == ClientState::ConnectedToMaster || InLobby() || InRoom();
}

const std::string& Network::Region() {
    return Client::Get().Region();
}

std::string Network::ServerAddress() {
    return Client::Get().ServerAddress();
}

int Network::Ping() {
    // RoundTrip is in seconds, so 0.0456 becomes 45.6 and is rounded to 46.
    return static_cast<int>(std::lround(Client::Get().RoundTrip() * 1000));
}

Traffic Network::TrafficTotals() {
    return Client::Get().TrafficTotals();
}

void Network::SetOfflineMode(bool offline) {
    Client::Get().SetOfflineMode(offline);
}

bool Network::OfflineMode() {
    return Client::Get().IsOffline();
}

bool Network::JoinLobby() {
    return Client::Get().SetInLobby(true);
}

bool Network::LeaveLobby() {
    return Client::Get().SetInLobby(false);
}

bool Network::InLobby() {
    return State() == ClientState::InLobby;
}

bool Network::FindFriends(const std::vector<std::string>& userIds) {
    return Client::Get().FindFriends(userIds);
}

int Network::CountOfRooms() {
    return Client::Get().Counts().rooms;
}

int Network::CountOfPlayers() {
    return CountOfPlayersInRooms() + CountOfPlayersOnMaster();
}

int Network::CountOfPlayersInRooms() {
    return Client::Get().Counts().playersInRooms;
}

int Network::CountOfPlayersOnMaster() {
    return Client::Get().Counts().playersOutsideRooms;
}

bool Network::CreateRoom(std::string name, RoomOptions options) {
    return Client::Get().Enter(wire::EnterMode::Create, std::move(name), std::move(options));
}

bool Network::JoinRoom(std::string name) {
    return Client::Get().Enter(wire::EnterMode::Join, std::move(name), {});
}

bool Network::JoinOrCreateRoom(std::string name, RoomOptions options) {
    return Client::Get().Enter(wire::EnterMode::JoinOrCreate, std::move(name), std::move(options));
}

// No name is given because the service picks the room; the filter travels in the properties of the
// options.
bool Network::JoinRandomRoom(wire::Table filter) {
    return Client::Get().Enter(wire::EnterMode::JoinRandom, {}, {.properties = std::move(filter)});
}

bool Network::LeaveRoom() {
    return Client::Get().Leave();
}

bool Network::InRoom() {
    return Client::Get().InRoom();
}

const Room& Network::CurrentRoom() {
    return Client::Get().CurrentRoom();
}

Player Network::LocalPlayer() {
    return Client::Get().LocalPlayer();
}

// Offline the local player is master even before he has entered a room. Online this can be none,
// since there is no master outside a room.
Player Network::MasterClient() {
    return OfflineMode() ? LocalPlayer() : Client::Get().Master();
}

// The local player is never none, so a none master compares unequal and this is false when online
// outside a room.
bool Network::IsMasterClient() {
    return MasterClient() == LocalPlayer();
}

std::vector<Player> Network::PlayerList() {
    return CurrentRoom().Players();
}

// PlayerList returns a copy, so erasing from it leaves the room's own list as it was.
std::vector<Player> Network::PlayerListOthers() {
    std::vector<Player> others = PlayerList();
    std::erase(others, LocalPlayer());
    return others;
}

// The role is tested first, so a client that is not master sends nothing and gets false.
bool Network::CloseConnection(Player player) {
    return IsMasterClient() && Client::Get().SendToRoom(wire::CloseConnection{player.ActorNumber()});
}

double Network::Time() {
    return Client::Get().RoomTime();
}

bool Network::RaiseEvent(std::uint8_t code, wire::Value content, const EventOptions& options) {
    return Client::Get().SendToRoom(wire::Raise{wire::CustomEvent{code, std::move(content)}, options.receivers,
                                                options.caching, options.targetActors});
}

engine::Ref<engine::Object> Network::Instantiate(std::string_view templateName, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation, wire::Array data) {
    // The last argument is all that differs from InstantiateRoomObject: false for an object of the
    // local player, true for one of the room.
    return Client::Get().views.Instantiate({{}, std::string(templateName), position, rotation, std::move(data)}, false);
}

engine::Ref<engine::Object> Network::InstantiateRoomObject(std::string_view templateName,
                                                           const engine::Vector3& position,
                                                           const engine::Quaternion& rotation, wire::Array data) {
    return Client::Get().views.Instantiate({{}, std::string(templateName), position, rotation, std::move(data)}, true);
}

void Network::Destroy(engine::Ref<engine::Object> object) {
    // The test must come first, because views.Destroy takes a reference and a none handle has no
    // object to refer to.
    if (object) Client::Get().views.Destroy(*object);
}

bool Network::AllocateRoomViewId(NetworkView& view) {
    return Client::Get().views.AllocateRoomViewId(view);
}

void Network::RemoveBufferedCalls(const NetworkView& view) {
    // ViewId() rather than the stored field, so that a scene view without a number can still get
    // one before the request names it.
    Client::Get().SendToRoom(wire::RemoveBufferedCalls{view.ViewId()});
}

void Network::SetMessageQueueRunning(bool running) {
    Client::Get().SetQueueRunning(running);
}

bool Network::IsMessageQueueRunning() {
    return Client::Get().IsQueueRunning();
}

void Network::SetSendRate(int perSecond) {
    Client::Get().sendRate = perSecond;
}

void Network::SetSerializationRate(int perSecond) {
    Client::Get().serializationRate = perSecond;
}

int Network::SerializationRate() {
    return Client::Get().serializationRate;
}

}  // namespace online
