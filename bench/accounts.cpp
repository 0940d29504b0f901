// korvane-bench accounts: what the account service answers on one core, with every check in place. Requests come as
// the game sends them, inside the envelope; the HTTP port is left out.
#include <fmt/core.h>

#include <chrono>

#include "bench/bench.h"
#include "server/accounts/account_service.h"
#include "tests/support/temporary_folder.h"

namespace bench {
namespace {

// In a sign-in reply the key comes after 15 '|' marks, so 15 fields are cut off to reach it.
constexpr int kAccounts = 8, kKeyField = 15;
constexpr double kMeasuredSeconds = 3;
const std::string kPassword = "hunter22";

class Client {
public:
    // The service cannot open a sealed form before it holds this client's key, so the key goes
    // first, sealed with the service's public key and outside the usual envelope. All members are
    // initialised before this body runs, so session_ already has its value here.
    explicit Client(server::AccountService& service) : service_(service), key_(wire::AesKey::Generate()) {
        const auto serverKey = wire::RsaKey::FromPublicXml(service.PublicKey()).value();
        Ask("encrypt.php",
            {{"set_key", "1"}, {"session_id", session_}, {"data", wire::SealKey(key_, serverKey).value()}}, false);
    }

    std::string Ask(std::string_view script, wire::Form form, bool sealed = true) {
        if (sealed) {
            // The nonce is added before sealing, so it travels inside the sealed data and a
            // request differs from the last even when its fields repeat. The outer form then
            // carries just the session and the sealed data.
            form.emplace_back("nonce", wire::NewGuid());
            form = {{"session_id", session_}, {"data", wire::SealForm(form, key_).value()}};
        }
        // No answer becomes an empty string, which the comparisons with "success" in Measure count
        // as a failure.
        return service_.Answer(script, {std::move(form), "10.0.0.1"}).value_or("");
    }

private:
    server::AccountService& service_;
    wire::AesKey key_;
    std::string session_ = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
};

/// How many times a second `act` runs, on this thread alone.
template <class Act>
double PerSecond(Act act) {
    const auto start = std::chrono::steady_clock::now();
    long count = 0;
    std::chrono::duration<double> spent{};
    while ((spent = std::chrono::steady_clock::now() - start).count() < kMeasuredSeconds) {
        act(count);
        ++count;
    }
    // The last call may end past the limit, so the division uses the time really spent: 1000 calls
    // in 3.2 s give 312.5 a second.
    return static_cast<double>(count) / spent.count();
}

int Measure() {
    const support::TemporaryFolder folder;
    server::AccountService service(folder.Path(), "1.0", "http://bench", {}, {.perAddressLimits = false});
    Client client(service);
    std::vector<std::string> keys;
    for (int account = 0; account < kAccounts; ++account) {
        const std::string name = fmt::format("player{}", account);
        client.Ask("kx_Register.php", {{"name", name},
                                       {"nick", name},
                                       {"password", kPassword},
                                       {"email", "none"},
                                       {"multiemail", "1"},
                                       {"emailVerification", "1"},
                                       {"uIP", "10.0.0.1"}});
    }
    int failures = 0;
    Print("sign-ins per second", PerSecond([&](long count) {
              // The accounts take turns: call 10 signs in player2.
              const std::string name = fmt::format("player{}", count % kAccounts);
              const std::string reply = client.Ask("kx_Login.php", {{"name", name}, {"password", kPassword}});
              if (!reply.starts_with("success")) ++failures;
          }));
    // Each sign-in makes a new key; the saves sign with the latest.
    for (int account = 0; account < kAccounts; ++account) {
        std::string reply =
            client.Ask("kx_Login.php", {{"name", fmt::format("player{}", account)}, {"password", kPassword}});
        // Each pass cuts the text up to and including the first '|', so two passes over "a|b|c"
        // leave "c". When no '|' is left, find gives npos, npos + 1 wraps to 0 and nothing is
        // erased.
        for (int field = 0; field < kKeyField; ++field) reply.erase(0, reply.find('|') + 1);
        keys.push_back(reply.substr(0, reply.find('|')));
    }
    Print("saves per second", PerSecond([&](long count) {
              // Save 9 is for player1 and is signed with keys[1], so the keys have to be stored in
              // account order.
              const std::size_t account = count % kAccounts;
              const std::string name = fmt::format("player{}", account);
              const std::string reply = client.Ask("kx_DataBase.php", {{"kills", std::to_string(count)},
                                                                       {"deaths", "1"},
                                                                       {"score", "10"},
                                                                       {"name", name},
                                                                       {"typ", "1"},
                                                                       {"hash", wire::Signature(name, keys[account])}});
              if (reply != "success") ++failures;
          }));
    Print("failed requests", failures);
    return failures == 0 ? 0 : 1;
}

const bool registered = Register("accounts", Measure);

}  // namespace
}  // namespace bench
