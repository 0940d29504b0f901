// The siege's attacks on the HTTP port: clients that hold connections open, and requests of a form that the server
// must refuse.
#include <fmt/core.h>

#include <list>
#include <thread>

#include "bench/siege.h"

namespace bench::siege {
namespace {

/// Beyond what the server allows one address, so that the limit is reached.
constexpr std::size_t kHeldConnections = 48;
constexpr int kManyHeaderLines = 100'000;

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Keeps up to `kHeldConnections` open, each begun with `opening` and then fed one byte a second, and opens another
/// as soon as one is closed.
long Trickle(const Target& target, int from, double until, const std::string& opening) {
    long opened = 0;
    std::list<Tcp> held;
    while (Now() < until) {
        held.remove_if([](Tcp& connection) { return !connection.IsOpen() || !connection.Send("a"); });
        while (held.size() < kHeldConnections) {
            Tcp& connection = held.emplace_back(target, from);
            ++opened;
            if (!connection.Send(opening)) break;
        }
        Pause(1);
    }
    return opened;
}

long SlowHeaders(const Target& target, int from, double until) {
    return Trickle(target, from, until, "GET /server.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
}

long SlowBody(const Target& target, int from, double until) {
    return Trickle(target, from, until,
                   "POST /accounts/kx_Login.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                   "application/x-www-form-urlencoded\r\nContent-Length: 4000\r\n\r\nname=");
}

/// Two connections a second that ask once and then keep quiet.
long IdleKeepAlive(const Target& target, int from, double until) {
    long opened = 0;
    std::list<Tcp> held;
    while (Now() < until) {
        held.remove_if([](Tcp& connection) { return !connection.IsOpen(); });
        for (int count = 0; count < 2 && held.size() < kHeldConnections; ++count, ++opened) {
            Tcp& connection = held.emplace_back(target, from);
            connection.Send("GET /server.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            connection.Receive(1);
        }
        Pause(1);
    }
    return opened;
}

long ManyHeaders(const Target& target, int from, double until) {
    std::string request = "GET /server.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int line = 0; line < kManyHeaderLines; ++line) request += fmt::format("X-{}: 1\r\n", line);
    request += "\r\n";
    long sent = 0;
    for (; Now() < until; ++sent) {
        Tcp connection(target, from);
        connection.Send(request);
        connection.Receive(2);
    }
    return sent;
}

/// Two lengths in one request, then a length far longer than the body that follows.
long BadLengths(const Target& target, int from, double until) {
    const std::string twoLengths =
        "POST /accounts/kx_Login.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nContent-Length: "
        "50\r\n\r\nname=";
    const std::string lying =
        "POST /accounts/kx_Login.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 900000000\r\n\r\nname=";
    long sent = 0;
    for (; Now() < until; sent += 2) {
        Tcp first(target, from), second(target, from);
        first.Send(twoLengths);
        second.Send(lying);
        first.Receive(2);
        second.Receive(6);
    }
    return sent;
}

/// Each request ends its sending side at once and waits for the answer.
long HalfClosed(const Target& target, int from, double until) {
    long sent = 0;
    for (; Now() < until; ++sent) {
        Tcp connection(target, from);
        connection.Send("GET /server.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        connection.EndSending();
        connection.Receive(6);
    }
    return sent;
}

}  // namespace

std::vector<Attack> HttpAttacks() {
    return {{"slow_headers", SlowHeaders}, {"slow_body", SlowBody},     {"idle_keep_alive", IdleKeepAlive},
            {"many_headers", ManyHeaders}, {"bad_lengths", BadLengths}, {"half_closed", HalfClosed}};
}

}  // namespace bench::siege
