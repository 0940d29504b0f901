#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/wire/raw_client.h"
#include "wire/crypto/crypto.h"
#include "wire/form.h"
#include "wire/messages.h"
#include "wire/transport/address.h"

/// What the siege's attacks and its normal client share. The attacks send only to the server on loopback, each from
/// a loopback address of its own, and all stop by themselves at a time they are given.
namespace bench::siege {

/// Seconds on a clock that only goes forward.
double Now();

/// 127.0.0.`number`. The normal client is 1; each attack has one of its own from 2 up.
wire::Address LoopbackAddress(int number, int port = 0);

/// The server under siege, as /server.json describes it.
struct Target {
    int httpPort = 0, udpPort = 0;
    std::string publicKey, region, gameVersion;
};

/// A TCP connection to the server's HTTP port from a loopback address. No call blocks for more than a few seconds.
class Tcp {
public:
    Tcp(const Target& target, int from);
    ~Tcp();
    Tcp(Tcp&& other) noexcept;
    Tcp& operator=(Tcp&&) = delete;

    /// False when the connection was refused, or has been closed or reset.
    bool IsOpen();
    /// False when it could not all be sent.
    bool Send(std::string_view text);
    void EndSending();
    /// One whole reply, or what came until the server closed or the time ran out.
    std::string Receive(double seconds = 5);

private:
    int socket_ = -1;
    std::string received_;
};

/// The status code at the start of a reply, or 0.
int StatusOf(std::string_view reply);
/// The body of a whole reply.
std::string BodyOf(std::string_view reply);
/// An HTTP/1.1 request as the game sends it, with `Connection: close`.
std::string Request(std::string_view method, std::string_view path, std::string_view body = {});

/// What /server.json says, or an empty region when it did not answer.
Target Describe(int httpPort, int udpPort, int from);

/// An envelope session with the account service, as the game opens one: a key of its own, then every form sealed
/// with a fresh nonce, each on a connection of its own.
class AccountClient {
public:
    AccountClient(const Target& target, int from);

    /// The reply's body; empty when none came.
    std::string Ask(std::string_view script, wire::Form form);
    /// The request that `Ask` would send, for sending again as it stands.
    std::string Sealed(std::string_view script, wire::Form form) const;
    std::string SendAsIs(const std::string& request) const;

private:
    const Target& target_;
    int from_;
    wire::AesKey key_;
    std::string session_;
};

/// A sign-up form. Without an email address, no mail goes out.
wire::Form SignUpForm(const std::string& name, const std::string& password, const std::string& email = "none");

/// A realtime client that greets the server and enters a room of that name, a step at a time, so that one thread can
/// play many.
class RoomPlayer {
public:
    /// `session` proves a signed-in player's account (see wire::RoomsProof); a guest has none.
    RoomPlayer(const Target& target, int from, std::string userId, std::string room, std::string session = {});

    /// Polls the connection and takes the next step. True while in the room.
    bool Step();
    bool IsInRoom() const { return inRoom_; }
    /// Thrown out, refused, or never let in.
    bool IsLost() const { return client.lost.has_value() || refused_; }

    support::RawClient client;

private:
    const Target& target_;
    std::string userId_, room_, session_;
    bool greeted_ = false, asked_ = false, inRoom_ = false, refused_ = false;
};

/// One kind of attack. It returns how many requests, connections or messages it sent.
struct Attack {
    std::string_view name;
    long (*run)(const Target& target, int from, double until);
};

std::vector<Attack> HttpAttacks();
std::vector<Attack> AccountAttacks();
std::vector<Attack> ConnectionAttacks();
std::vector<Attack> RoomAttacks();

}  // namespace bench::siege
