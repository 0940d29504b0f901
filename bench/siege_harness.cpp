#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "bench/siege.h"
#include "wire/account_protocol.h"
#include "wire/server_info.h"

namespace bench::siege {
namespace {

/// No send waits longer, so that a server that stops reading cannot hold an attack past its end.
constexpr timeval kSendPatience = {.tv_sec = 2, .tv_usec = 0};
/// A session is named by a number, as the game names it.
constexpr std::size_t kSessionIdLength = 18;

}  // namespace

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

wire::Address LoopbackAddress(int number, int port) {
    return {.host = htonl(INADDR_LOOPBACK - 1 + static_cast<std::uint32_t>(number)), .port = port};
}

Tcp::Tcp(const Target& target, int from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {LoopbackAddress(from).host}};
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(target.httpPort)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &kSendPatience, sizeof kSendPatience);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        close(socket_);
        socket_ = -1;
    }
}

Tcp::~Tcp() {
    if (socket_ >= 0) close(socket_);
}

Tcp::Tcp(Tcp&& other) noexcept : socket_(std::exchange(other.socket_, -1)), received_(std::move(other.received_)) {}

bool Tcp::IsOpen() {
    if (socket_ < 0) return false;
    char buffer[4096];
    for (;;) {
        const long got = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        close(socket_);
        socket_ = -1;
        return false;
    }
}

bool Tcp::Send(std::string_view text) {
    while (socket_ >= 0 && !text.empty()) {
        const long sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return socket_ >= 0;
}

void Tcp::EndSending() {
    if (socket_ >= 0) shutdown(socket_, SHUT_WR);
}

std::string Tcp::Receive(double seconds) {
    const double end = Now() + seconds;
    const auto isWhole = [&] {
        const std::size_t head = received_.find("\r\n\r\n");
        if (head == std::string::npos) return false;
        const std::size_t length = received_.find("Content-Length: ");
        return length < head && received_.size() >= head + 4 + std::stoul(received_.substr(length + 16));
    };
    while (socket_ >= 0 && !isWhole() && Now() < end) {
        pollfd wanted{.fd = socket_, .events = POLLIN};
        if (poll(&wanted, 1, static_cast<int>((end - Now()) * 1000) + 1) <= 0) continue;
        char buffer[16 * 1024];
        const long got = recv(socket_, buffer, sizeof buffer, 0);
        if (got <= 0) {
            close(socket_);
            socket_ = -1;
            break;
        }
        received_.append(buffer, static_cast<std::size_t>(got));
    }
    return std::exchange(received_, {});
}

int StatusOf(std::string_view reply) {
    int status = 0;
    return std::sscanf(std::string(reply.substr(0, 16)).c_str(), "HTTP/1.%*d %d", &status) == 1 ? status : 0;
}

std::string BodyOf(std::string_view reply) {
    const std::size_t head = reply.find("\r\n\r\n");
    return head == std::string::npos ? std::string() : std::string(reply.substr(head + 4));
}

std::string Request(std::string_view method, std::string_view path, std::string_view body) {
    std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n", method, path);
    if (method == "POST") {
        request +=
            fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", body.size());
    }
    return request + "\r\n" + std::string(body);
}

Target Describe(int httpPort, int udpPort, int from) {
    Target target{.httpPort = httpPort, .udpPort = udpPort};
    Tcp connection(target, from);
    connection.Send(Request("GET", wire::kServerInfoPath));
    if (const auto info = wire::ServerInfo::FromJson(BodyOf(connection.Receive()))) {
        target.publicKey = info->publicKey;
        target.region = info->defaultRegion;
        target.gameVersion = info->gameVersion;
    }
    return target;
}

AccountClient::AccountClient(const Target& target, int from)
    : target_(target),
      from_(from),
      key_(wire::AesKey::Generate()),
      session_(wire::RandomText(kSessionIdLength, "0123456789")) {
    const auto serverKey = wire::RsaKey::FromPublicXml(target.publicKey);
    const auto sealedKey = serverKey ? wire::SealKey(key_, *serverKey) : std::nullopt;
    const wire::Form exchange = {{"set_key", "1"}, {"session_id", session_}, {"data", sealedKey.value_or("")}};
    SendAsIs(Request("POST", fmt::format("{}encrypt.php", wire::kAccountsPath), wire::EncodeForm(exchange)));
}

std::string AccountClient::Ask(std::string_view script, wire::Form form) {
    return SendAsIs(Sealed(script, std::move(form)));
}

std::string AccountClient::Sealed(std::string_view script, wire::Form form) const {
    form.emplace_back("nonce", wire::NewGuid());
    const wire::Form envelope = {{"session_id", session_}, {"data", wire::SealForm(form, key_).value_or("")}};
    return Request("POST", fmt::format("{}{}", wire::kAccountsPath, script), wire::EncodeForm(envelope));
}

std::string AccountClient::SendAsIs(const std::string& request) const {
    Tcp connection(target_, from_);
    connection.Send(request);
    return BodyOf(connection.Receive());
}

wire::Form SignUpForm(const std::string& name, const std::string& password, const std::string& email) {
    wire::Form form = {{"name", name},   {"nick", name},      {"password", password},
                       {"email", email}, {"multiemail", "1"}, {"uIP", "127.0.0.1"}};
    // Without this field the server mails a link to verify the address.
    if (email == "none") form.emplace_back("emailVerification", "1");
    return form;
}

RoomPlayer::RoomPlayer(const Target& target, int from, std::string userId, std::string room, std::string session)
    : client(target.udpPort, LoopbackAddress(from)),
      target_(target),
      userId_(std::move(userId)),
      room_(std::move(room)),
      session_(std::move(session)) {}

bool RoomPlayer::Step() {
    client.Poll(Now());
    if (!client.connected || IsLost()) return false;
    if (!std::exchange(greeted_, true)) {
        client.Send(wire::Hello{.appId = "korvane",
                                .gameVersion = target_.gameVersion,
                                .region = target_.region,
                                .userId = userId_,
                                .session = session_});
    }
    if (!asked_ && !client.Take<wire::Welcome>().empty()) {
        asked_ = true;
        client.Send(wire::EnterRoom{wire::EnterMode::JoinOrCreate, room_, {}, userId_});
    }
    if (!inRoom_) {
        inRoom_ = !client.Take<wire::Entered>().empty();
        refused_ = !client.Take<wire::EnterRefused>().empty();
    }
    return inRoom_;
}

}  // namespace bench::siege
