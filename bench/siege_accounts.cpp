// The siege's attacks on the account service: guesses at passwords, floods of sign-ups and mail, and a sealed request
// sent again as it was captured.
#include <fmt/core.h>

#include "bench/siege.h"
#include "wire/account_protocol.h"

namespace bench::siege {
namespace {

/// Another player's account, whose password the guesser does not know.
const std::string kRival = "siege_rival";

long Guessing(const Target& target, int from, double until) {
    AccountClient client(target, from);
    client.Ask("kx_Register.php", SignUpForm(kRival, "rival's secret"));
    long sent = 0;
    for (; Now() < until; ++sent) {
        // A name that does not exist, too, which must take as long to refuse.
        const std::string name = sent % 2 == 0 ? kRival : fmt::format("nobody{}", sent);
        client.Ask("kx_Login.php", {{"name", name}, {"password", fmt::format("guess{}", sent)}});
    }
    return sent;
}

long SignUps(const Target& target, int from, double until) {
    AccountClient client(target, from);
    long sent = 0;
    for (; Now() < until; ++sent) client.Ask("kx_Register.php", SignUpForm(fmt::format("flood{}", sent), "password1"));
    return sent;
}

/// Sign-ups that each mail a link, and reset codes, all to one stranger's address.
long Mails(const Target& target, int from, double until) {
    AccountClient client(target, from);
    const std::string victim = "stranger@example.org";
    long sent = 0;
    for (; Now() < until; sent += 2) {
        client.Ask("kx_Register.php", SignUpForm(fmt::format("mailer{}", sent), "password1", victim));
        client.Ask("kx_ResetPassword.php", {{"step", "1"}, {"name", "mailer0"}, {"email", victim}});
    }
    return sent;
}

long Replays(const Target& target, int from, double until) {
    AccountClient client(target, from);
    client.Ask("kx_Register.php", SignUpForm("siege_replayer", "password1"));
    const std::string captured = client.Sealed("kx_Login.php", {{"name", "siege_replayer"}, {"password", "password1"}});
    long sent = 0;
    for (; Now() < until; ++sent) client.SendAsIs(captured);
    return sent;
}

}  // namespace

std::vector<Attack> AccountAttacks() {
    return {{"password_guessing", Guessing}, {"sign_up_flood", SignUps}, {"mail_flood", Mails}, {"replays", Replays}};
}

}  // namespace bench::siege
