/*
 * Drives the account service through the same script requests a game client sends and compares its
 * text replies, which are either a short code or fields parted by '|'. Each test works in its own
 * temporary folder, and Restart builds a new service on that folder, so whatever still holds
 * afterwards was stored on disk. Requests go through Ask: Enter yields the session key that Signed
 * needs, and Exchange yields the AES key that Enveloped needs. The limits read a clock that stands
 * still until a test moves it.
 */
#include "server/accounts/account_service.h"

#include <fstream>
#include <regex>

#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using wire::Form;

/// Later fields replace earlier ones of the same name.
Form With(Form form, const Form& changes) {
    // The changes go in front and the old fields stay behind them, so this relies on a lookup that
    // takes the first field of a name.
    form.insert(form.begin(), changes.begin(), changes.end());
    return form;
}

class Accounts : public testing::Test {
protected:
    Accounts() { Restart(); }
    void Restart(server::AccountOptions options = {}) {
        // emplace destroys the running service before it builds the next, so two never have the
        // folder open at once.
        service.emplace(folder.Path(), "1.0", "http://server", server::MailOptions{}, options);
        // The new service brings new limits, so the clock has to be handed over again. The time
        // itself carries on and is not reset.
        service->Limits().clock = [this] { return now; };
    }

    std::string Ask(const std::string& script, Form form, const std::string& address = "10.0.0.1") {
        // value() throws when the service has no answer for a script, so a misspelt script name
        // fails the test at once. The verify page has no .php ending and is therefore asked for
        // directly.
        return service->Answer(script + ".php", {std::move(form), address}).value();
    }
    // Without changes this gives a form the server accepts: the nick is the name plus "nick", and
    // "emailVerification" set to "1" means that no mail has to be confirmed first.
    std::string SignUp(const std::string& name, const Form& changes = {}) {
        return Ask("kx_Register", With({{"name", name},
                                        {"nick", name + "nick"},
                                        {"password", "hunter22"},
                                        {"kills", "0"},
                                        {"deaths", "0"},
                                        {"score", "0"},
                                        {"coins", "1000"},
                                        {"email", name + "@example.org"},
                                        {"multiemail", "0"},
                                        {"emailVerification", "1"},
                                        {"uIP", "10.0.0.1"}},
                                       changes));
    }
    engine::List<std::string> SignIn(const std::string& name, const std::string& password = "hunter22") {
        // A refusal has no '|' and becomes a list of one, so [0] is valid for any reply, while
        // higher indexes need a sign-in that succeeded.
        return engine::Split(Ask("kx_Login", {{"name", name}, {"password", password}}), '|');
    }
    /// Signs up and in, and gives the session key.
    std::string Enter(const std::string& name, server::Role role = server::NormalUser) {
        SignUp(name);
        // The role is stored before the sign-in, so the session starts with it.
        service->Store().SetRole(name, role);
        // Field 15, counted from 0, is the session key. A further sign-in issues a new one and the
        // key returned here stops working.
        return SignIn(name)[15];
    }
    // The name is what the request is about, not always who sends it: a ban of bob carries "bob"
    // signed with the admin's key.
    std::string Signed(const std::string& script, const std::string& name, const std::string& key, const Form& form) {
        return Ask(script, With({{"name", name}, {"hash", wire::Signature(name, key)}}, form));
    }
    // Returns the first capture group of the pattern, or an empty string if no mail matches. It
    // empties the outbox as it goes, whether a mail matches or not, so the next search sees just
    // what was sent since.
    std::string FindInMail(const char* pattern) {
        std::string found;
        for (const auto& mail : std::filesystem::directory_iterator(folder.Path() / "outbox")) {
            const std::string text = engine::ReadFile(mail).value();
            if (std::smatch match; std::regex_search(text, match, std::regex(pattern))) found = match[1];
            std::filesystem::remove(mail);
        }
        return found;
    }

    /// A key exchanged for that session, if the server takes it.
    std::optional<wire::AesKey> Exchange(const std::string& session, const std::string& address = "10.0.0.1") {
        // The AES key is made here and travels sealed with the server's public key. The caller
        // picks the session id, so two exchanges can name the same session.
        const auto key = wire::AesKey::Generate();
        const auto sealed = wire::SealKey(key, wire::RsaKey::FromPublicXml(service->PublicKey()).value()).value();
        if (Ask("encrypt", {{"set_key", "1"}, {"session_id", session}, {"data", sealed}}, address) != "success")
            return {};
        return key;
    }
    std::string Enveloped(const std::string& script, const std::string& session, const wire::AesKey& key, Form form,
                          const std::string& nonce = wire::NewGuid()) {
        // The nonce is sealed in with the form, while the session id stays outside to tell the
        // server which key to use. The default argument makes a new nonce for each call; a test
        // that wants a replay passes its own.
        form.emplace_back("nonce", nonce);
        return Ask(script, {{"session_id", session}, {"data", wire::SealForm(form, key).value()}});
    }

    // Declared before the service so that the folder exists when the service opens it and is
    // removed after the service has closed.
    support::TemporaryFolder folder;
    std::optional<server::AccountService> service;
    // Seconds, as read by the service's limits. Times kept in the database do not follow it.
    double now = 0;
};

TEST_F(Accounts, SavesComeBackAfterARestartAndNoFileHoldsThePassword) {
    const std::string key = Enter("alpha");
    // The restart comes between the sign-in and the first save, so the saves below pass only if
    // the session key was stored too.
    Restart();
    EXPECT_EQ(Signed("kx_DataBase", "alpha", key, {{"typ", "1"}, {"kills", "7"}, {"deaths", "4"}, {"score", "1009"}}),
              "success");
    // Play time adds up: two saves of 300 must come back as 600.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(Signed("kx_DataBase", "alpha", key, {{"typ", "3"}, {"playTime", "300"}}), "successpt");
    EXPECT_EQ(Signed("kx_DataBase", "alpha", key, {{"typ", "4"}, {"nick", "Ace"}}), "successcn");
    EXPECT_EQ(Signed("kx_DataBase", "alpha", key, {{"typ", "5"}, {"flist", "a/b"}}), "save");
    // Coins name the account by its id instead of its name, so the signature covers "1", the id of
    // the first account made.
    EXPECT_EQ(Ask("kx_DataBase", {{"typ", "6"}, {"id", "1"}, {"coins", "500"}, {"hash", wire::Signature("1", key)}}),
              "save");
    // A bare '|' inside the data would split the sign-in reply in the wrong place. It comes back
    // as a JSON escape, which means the same to a JSON reader.
    EXPECT_EQ(Signed("kx_DataBase", "alpha", key, {{"typ", "8"}, {"key", "meta"}, {"data", R"({"a":"x|y"})"}}), "save");
    Restart();

    EXPECT_THAT(SignIn("alpha"),
                testing::ElementsAre("success", "alpha", "Ace", "7", "4", "1009", "600", "0", "1", "a/b", "500",
                                     "10.0.0.1", "", "", "", Not(key), "alpha@example.org", R"({"a":"x\u007cy"})"));
    EXPECT_EQ(Signed("kx_DataBase", "alpha", key, {{"typ", "3"}, {"playTime", "1"}}), "11")
        << "the key of an earlier sign-in";
    EXPECT_EQ(Ask("kx_Ranking", {{"top", "100"}}), "alpha|Ace|7|4|1009|0\n");
    // By now the password has passed through a sign-up and two sign-ins, so a plain copy left by
    // any of them would show. The files must also grant nothing to the group or to others.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_THAT(engine::ReadFile(file).value(), Not(HasSubstr("hunter22")));
        EXPECT_EQ(
            file.status().permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
    }
}

TEST_F(Accounts, ABadSignUpGetsItsCodeAndMakesNoAccount) {
    ASSERT_EQ(SignUp("alpha"), "success");
    // Each case spoils one field of an otherwise good form, so the code can be put down to that
    // field. "ALPHA" counts as taken because names are compared without case. The separators '|',
    // ':' and line breaks are refused, since they could forge reply fields or mail headers, and so
    // is text that is not valid UTF-8.
    const std::pair<Form, const char*> cases[] = {{{{"name", "ALPHA"}}, "3"},
                                                  {{{"nick", "alphanick"}}, "3"},
                                                  {{{"email", "nobody"}}, "4"},
                                                  {{{"email", "a|b@example.org"}}, "4"},
                                                  {{{"email", "a@example.org\r\nBcc: x@example.org"}}, "4"},
                                                  {{{"email", "alpha@example.org"}}, "5"},
                                                  {{{"nick", "x|0|0|0|0|1"}}, "12"},
                                                  {{{"nick", ""}}, "12"},
                                                  {{{"name", "a:b"}}, "12"},
                                                  {{{"name", "a\nb"}}, "12"},
                                                  {{{"nick", "bad \xff\xfe nick"}}, "12"},
                                                  {{{"name", "over\xc0\xaflong"}}, "12"},
                                                  {{{"password", ""}}, "12"}};
    for (const auto& [changes, code] : cases) EXPECT_EQ(SignUp("bravo", changes), code) << changes[0].second;
    // The count is still one account, so no refused sign-up left anything behind.
    EXPECT_EQ(Ask("kx_RequestUser", {{"type", "3"}}), "info|1|1|0|0");
    // Quotes in a name must reach the database as data; this is then just a name nobody has.
    EXPECT_EQ(SignIn("alpha' OR '1'='1")[0], "2");
    EXPECT_EQ(Signed("kx_DataBase", "alpha", "", {{"typ", "4"}, {"nick", "Stolen"}}), "11") << "it never signed in";
}

TEST_F(Accounts, APlayerIsFoundByHisNickAndNobodyByAnotherName) {
    SignUp("alpha");
    EXPECT_EQ(Ask("kx_FindPlayer", {{"nick", "alphanick"}}), "success");
    const std::string unknown = std::to_string(static_cast<int>(wire::AccountError::UnknownUser));
    // "alpha" exists, but as a sign-in name and not as a nick, so it must be reported exactly like
    // a name that does not exist.
    for (const char* name : {"Ghost", "alpha", ""}) EXPECT_EQ(Ask("kx_FindPlayer", {{"nick", name}}), unknown) << name;
}

TEST_F(Accounts, EnvelopesOpenAfterARestartAndBrokenOnesAreRefused) {
    SignUp("alpha");
    EXPECT_EQ(service->PublicKey().size(), 415u);
    const auto key = wire::AesKey::Generate();
    const auto sealedKey = wire::SealKey(key, wire::RsaKey::FromPublicXml(service->PublicKey()).value());
    Ask("encrypt", {{"set_key", "1"}, {"session_id", "42"}, {"data", sealedKey.value()}});
    // A failed exchange for the same session must not disturb the key already held; the sign-in
    // after the restart proves it.
    EXPECT_EQ(Ask("encrypt", {{"set_key", "1"}, {"session_id", "42"}, {"data", "AAAA"}}), "12");
    Restart();

    const std::string data =
        wire::SealForm({{"name", "alpha"}, {"password", "hunter22"}, {"nonce", wire::NewGuid()}}, key).value();
    EXPECT_THAT(Ask("kx_Login", {{"session_id", "42"}, {"data", data}}), StartsWith("success|alpha|"));
    // Session 43 never exchanged a key, so the same envelope cannot be opened there.
    EXPECT_EQ(Ask("kx_Login", {{"session_id", "43"}, {"data", data}}), "12");
    // The envelope is tried cut after 64 characters, without its first four, as nonsense and as
    // nothing. Each must give the ordinary refusal rather than an exception.
    for (const std::string& broken : {data.substr(0, 64), data.substr(4), std::string("%%"), std::string()}) {
        EXPECT_EQ(Ask("kx_Login", {{"session_id", "42"}, {"data", broken}}), "12");
    }
}

TEST_F(Accounts, AnAccountThatMustVerifyWaitsForItsLink) {
    // "0" asks for verification, so the account is made but sign-in answers 7 until the mailed
    // token comes back.
    ASSERT_EQ(SignUp("alpha", {{"emailVerification", "0"}}), "success");
    // An empty token must not pass as the right one.
    service->Answer("verify", {{{"name", "alpha"}, {"token", ""}}});
    EXPECT_EQ(SignIn("alpha")[0], "7");
    // The query part of the mailed link is decoded into a form, just as if the link had been
    // opened.
    service->Answer("verify", {wire::DecodeForm(FindInMail(R"(http://server/accounts/verify\?(\S+))"))});
    EXPECT_EQ(SignIn("alpha")[0], "success");
}

TEST_F(Accounts, AResetCodeWorksOnceForAShortTimeAndFewTries) {
    SignUp("alpha");
    EXPECT_EQ(Ask("kx_ResetPassword", {{"name", "alpha"}, {"email", "other@example.org"}, {"step", "1"}}), "9");
    // Asks for a code and takes it out of the mail. This test uses it three times, which is as
    // many mails as one recipient gets before the clock has to move.
    const auto newCode = [&] {
        Ask("kx_ResetPassword", {{"name", "alpha"}, {"email", "alpha@example.org"}, {"step", "1"}});
        return FindInMail(R"((K&V-\w{8})\s)");
    };
    const auto reset = [&](const std::string& code) {
        return Ask("kx_ResetPassword", {{"name", "alpha"}, {"password", "fresh"}, {"key", code}, {"step", "2"}});
    };
    std::string code = newCode();
    // Five wrong tries use the code up, so even the right one is refused after them. An empty code
    // counts as a try.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(reset(""), "10");
    EXPECT_EQ(reset(code), "10");
    code = newCode();
    // The expiry is kept in the database and does not follow the test's clock, so it is moved back
    // by an hour instead.
    service->Store().Change("UPDATE accounts SET reset_until = reset_until - 3600");
    EXPECT_EQ(reset(code), "10");
    code = newCode();
    EXPECT_EQ(reset(code), "success");
    EXPECT_EQ(reset(code), "10");
    EXPECT_EQ(SignIn("alpha")[0], "2");

    EXPECT_EQ(Ask("kx_ChangePassword", {{"id", "1"}, {"password", "hunter22"}, {"newpassword", "third"}}), "2");
    EXPECT_EQ(Ask("kx_ChangePassword", {{"id", "1"}, {"password", "fresh"}, {"newpassword", "third"}}), "success");
    EXPECT_EQ(SignIn("alpha", "third")[0], "success");
}

TEST_F(Accounts, OnlyStaffBanAndAnAddressIsToldOnlyToItsOwner) {
    const std::string admin = Enter("boss", server::Admin), player = Enter("bob");
    // The reason holds both separators of the ban list, '|' and a line break. Each must come back
    // as a space, or one ban could pose as several fields or rows.
    const Form ban = {{"type", "1"}, {"reason", "cheat|ing\n"}, {"myIP", "10.0.0.2"}, {"mBy", "Admin"}};
    // Bob's key is valid but he is no staff, so he can neither ban the admin, nor raise his own
    // role, nor look the admin up.
    EXPECT_EQ(Signed("kx_Ban", "boss", player, ban), "11");
    EXPECT_EQ(Signed("kx_Ban", "bob", player, {{"type", "3"}, {"status", "1"}}), "11");
    EXPECT_EQ(Signed("kx_RequestUser", "boss", player, {{"type", "2"}}), "11");
    EXPECT_EQ(Ask("kx_BanList", {{"typ", "0"}}), "empty");
    EXPECT_EQ(Ask("kx_Staff", {{"name", "bossnick"}, {"password", "hunter22"}}), "match");
    // The password is right, but a player gets the same reply as for a wrong one.
    EXPECT_EQ(Ask("kx_Staff", {{"name", "bobnick"}, {"password", "hunter22"}}), "2");

    EXPECT_EQ(Signed("kx_Ban", "bob", admin, ban), "success");
    EXPECT_EQ(Ask("kx_BanList", {{"typ", "0"}}), "result\nbob|cheat ing ||Admin\n");
    // The address field is empty for other callers and filled in for a caller who asks from the
    // banned address itself.
    EXPECT_THAT(Ask("kx_BanList", {{"typ", "0"}}, "10.0.0.2"), HasSubstr("|10.0.0.2|"));
    EXPECT_EQ(Ask("kx_BanList", {{"typ", "1"}, {"name", "bob"}}), "yes");
    // Signing in still hands a banned player a key, but a save signed with it is refused.
    EXPECT_EQ(Signed("kx_DataBase", "bob", SignIn("bob")[15], {{"typ", "3"}, {"playTime", "1"}}), "11");

    EXPECT_EQ(Signed("kx_Ban", "bob", admin, {{"type", "2"}}), "success");
    EXPECT_EQ(Signed("kx_RequestUser", "bob", admin, {{"type", "2"}}), "success|bob|0|0|0|10.0.0.1|0|0|bobnick");
}

TEST_F(Accounts, ATicketIsSeenAndClosedOnlyByItsWriterAndAnsweredOnlyByStaff) {
    const std::string staff = Enter("mod", server::Moderator), bob = Enter("bob"), eve = Enter("eve");
    // Support requests carry the nick instead of the account name, so the nick is what gets
    // signed.
    EXPECT_EQ(Signed("kx_Support", "bobnick", bob, {{"type", "1"}, {"title", "Help"}, {"content", "one|two\nthree"}}),
              "success");
    // Eve's key under bob's nick fails as a signature. With her own nick the signature holds, but
    // the ticket is not hers, hence the other code.
    EXPECT_EQ(Signed("kx_Support", "bobnick", eve, {{"type", "2"}}), "11");
    EXPECT_EQ(Signed("kx_Support", "evenick", eve, {{"type", "5"}, {"id", "1"}}), "12");
    // Staff requests sign the fixed word "dev", which is no account here, so the rights must come
    // from the key.
    EXPECT_EQ(Signed("kx_Support", "dev", eve, {{"type", "3"}}), "11");
    EXPECT_EQ(Signed("kx_Support", "dev", staff, {{"type", "3"}}), "Help|one two three||1|bobnick\n");
    EXPECT_EQ(Signed("kx_Support", "dev", staff, {{"type", "4"}, {"id", "1"}, {"reply", "Done"}}), "success");
    EXPECT_EQ(Signed("kx_Support", "bobnick", bob, {{"type", "2"}}), "reply|one two three|Done|1");
    EXPECT_EQ(Signed("kx_Support", "bobnick", bob, {{"type", "5"}, {"id", "1"}}), "success");
    EXPECT_EQ(Signed("kx_Support", "bobnick", bob, {{"type", "2"}}), "none");
}

TEST_F(Accounts, WrongPasswordsWaitLongerAndLongerForTheAccountAndForTheAddress) {
    SignUp("alpha");
    // The sixth wrong guess is still answered as wrong, but it starts the wait that the next
    // attempts run into.
    for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(SignIn("alpha", "guess")[0], "2");
    EXPECT_EQ(SignIn("alpha")[0], "13") << "even the right password waits";
    // Changing a password and the staff check test the same password, so they share the wait;
    // otherwise guessing could go on there.
    EXPECT_EQ(Ask("kx_ChangePassword", {{"id", "1"}, {"password", "hunter22"}, {"newpassword", "x"}}), "13");
    EXPECT_EQ(Ask("kx_Staff", {{"name", "alphanick"}, {"password", "hunter22"}}), "13");
    // The attempts answered with 13 did not lengthen the wait. This guess, made at 1.1, starts the
    // next one: at 2.2 it still holds, and at 3.2 it is over.
    now += 1.1;
    EXPECT_EQ(SignIn("alpha", "guess")[0], "2");
    now += 1.1;
    EXPECT_EQ(SignIn("alpha")[0], "13") << "the second wait is longer";
    now += 1;
    EXPECT_EQ(SignIn("alpha")[0], "success");
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(SignIn("alpha", "guess")[0], "2") << "a success forgets";

    // Guesses at many names from one address hold that address back, and no other.
    SignUp("bravo");
    // An hour lets the wrong guesses made so far from this address lapse, so the 31 below start
    // from nothing.
    now += 3601;
    // Each name is tried once, so no single account reaches its own limit. Only the count for the
    // address can hold bravo back, who has had no wrong guess at all.
    for (int name = 0; name < 31; ++name) EXPECT_EQ(SignIn("nobody" + std::to_string(name))[0], "2");
    EXPECT_EQ(SignIn("bravo")[0], "13");
    EXPECT_THAT(Ask("kx_Login", {{"name", "bravo"}, {"password", "hunter22"}}, "10.0.0.9"), StartsWith("success"));
    // With the address limits off, 40 wrong names do not hold the address back.
    Restart({.perAddressLimits = false});
    for (int name = 0; name < 40; ++name) EXPECT_EQ(SignIn("nobody" + std::to_string(name))[0], "2");
    EXPECT_EQ(SignIn("bravo")[0], "success");
}

TEST_F(Accounts, AMissingNameTakesAsLongAsAWrongPassword) {
    SignUp("alpha");
    // Measured in real time, since the work of checking a password is the thing compared. The
    // expected "2" also makes sure that neither guess was turned away early by a limit.
    const auto seconds = [&](const std::string& name) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(SignIn(name, "guess")[0], "2");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double missing = 0, wrong = 0;
    // Six is as many wrong guesses as one account answers before it starts to refuse. The two
    // kinds alternate, so a slow moment on the machine falls on both sums.
    for (int guess = 0; guess < 6; ++guess) {
        missing += seconds("nobody" + std::to_string(guess));
        wrong += seconds("alpha");
    }
    // If the wrong passwords take 1 second in total, the missing names must take between 0.6 and
    // 1.6. A much quicker reply would tell which names exist.
    EXPECT_GT(missing, wrong * 0.6);
    EXPECT_LT(missing, wrong * 1.6);
}

TEST_F(Accounts, SignUpsStartFromTheServersValuesAndAreLimitedForEachAddress) {
    // Values sent by the client are ignored rather than refused, even a coin count far too large
    // for 32 bits.
    EXPECT_EQ(SignUp("alpha", {{"kills", "500"}, {"score", "99999"}, {"coins", "99999999999"}}), "success");
    const auto account = SignIn("alpha");
    // Kills "0", score "0" and coins "1000" are joined as text, which gives "001000".
    EXPECT_EQ(account[3] + account[5] + account[10], "001000");
    // With alpha these make ten sign-ups from one address, and the eleventh is refused.
    for (int count = 1; count < 10; ++count) EXPECT_EQ(SignUp("user" + std::to_string(count)), "success");
    EXPECT_EQ(SignUp("onetoomany"), "13");
    // Signs up from a chosen address. With "multiemail" set to "1" the email "none" is accepted,
    // and more than once.
    const auto signUpFrom = [&](const std::string& name, const std::string& address) {
        return Ask("kx_Register",
                   {{"name", name},
                    {"nick", name},
                    {"password", "p"},
                    {"email", "none"},
                    {"multiemail", "1"},
                    {"emailVerification", "1"},
                    {"uIP", address}},
                   address);
    };
    EXPECT_EQ(signUpFrom("elsewhere", "10.0.0.2"), "success");
    // Ten minutes make room for one more sign-up.
    now += 600;
    EXPECT_EQ(SignUp("later"), "success");

    // A ban follows its address.
    now += 3600;
    const std::string admin = Enter("boss", server::Admin);
    EXPECT_EQ(Signed("kx_Ban", "alpha", admin,
                     {{"type", "1"}, {"reason", "cheating"}, {"myIP", "10.0.0.7"}, {"mBy", "Admin"}}),
              "success");
    EXPECT_EQ(signUpFrom("again", "10.0.0.7"), "11");
    EXPECT_EQ(signUpFrom("again", "10.0.0.8"), "success");
    EXPECT_EQ(Signed("kx_Ban", "later", admin,
                     {{"type", "1"}, {"reason", "cheating"}, {"myIP", "::ffff:10.0.0.9"}, {"mBy", "Admin"}}),
              "success");
    EXPECT_EQ(signUpFrom("mapped", "10.0.0.9"), "11") << "an address in its IPv6 form names the same one";
}

TEST_F(Accounts, MailsAreLimitedAndTheOutboxIsBounded) {
    SignUp("alpha");
    const Form reset = {{"name", "alpha"}, {"email", "alpha@example.org"}, {"step", "1"}};
    // Five wrong pairs would be more than the three mails allowed, so the successes below show
    // that they are not counted.
    for (int mail = 0; mail < 5; ++mail)
        EXPECT_EQ(Ask("kx_ResetPassword", With(reset, {{"name", "bravo"}})), "9") << "a wrong pair mails nothing";
    for (int mail = 0; mail < 3; ++mail) EXPECT_EQ(Ask("kx_ResetPassword", reset), "success");
    EXPECT_EQ(Ask("kx_ResetPassword", reset, "10.0.0.2"), "6") << "one recipient gets few mails, from anywhere";
    now += 1200;
    EXPECT_EQ(Ask("kx_ResetPassword", reset), "success");

    for (int mail = 0; mail < 1000; ++mail) folder.WriteFile(fmt::format("outbox/{}.eml", mail), "waiting");
    // The hour lifts the limit for the recipient, so the refusals that follow are due to the
    // thousand files waiting in the outbox.
    now += 3600;
    EXPECT_EQ(Ask("kx_ResetPassword", reset), "6");
    EXPECT_EQ(SignUp("bravo", {{"emailVerification", "0"}}), "6");
    EXPECT_EQ(SignIn("bravo")[0], "2") << "an account whose mail is refused is not kept";
}

TEST_F(Accounts, AnEnvelopeOpensOnceAndASecondKeyLeavesTheFirstInPlace) {
    SignUp("alpha");
    const auto owner = wire::AesKey::Generate();
    const std::string sealedOwner =
        wire::SealKey(owner, wire::RsaKey::FromPublicXml(service->PublicKey()).value()).value();
    ASSERT_EQ(Ask("encrypt", {{"set_key", "1"}, {"session_id", "42"}, {"data", sealedOwner}}), "success");
    const std::string nonce = wire::NewGuid();
    const Form signIn = {{"name", "alpha"}, {"password", "hunter22"}};
    EXPECT_THAT(Enveloped("kx_Login", "42", owner, signIn, nonce), StartsWith("success"));
    EXPECT_EQ(Enveloped("kx_Login", "42", owner, signIn, nonce), "12") << "a replay";
    Restart();
    // Spent nonces are stored; if they were kept in memory alone, a restart would let old
    // envelopes open again.
    EXPECT_EQ(Enveloped("kx_Login", "42", owner, signIn, nonce), "12") << "a replay after a restart";
    EXPECT_EQ(Enveloped("kx_Login", "42", owner, signIn, ""), "12");

    EXPECT_EQ(Ask("encrypt", {{"set_key", "1"}, {"session_id", "42"}, {"data", sealedOwner}}), "12")
        << "an exchange sent again would bring its key back without its nonces";
    EXPECT_EQ(Enveloped("kx_Login", "42", owner, signIn, nonce), "12");

    // A second key for the session is added beside the first. Both must work, or anyone who names
    // a session could lock its owner out.
    const auto stranger = Exchange("42").value();
    EXPECT_THAT(Enveloped("kx_Login", "42", owner, signIn), StartsWith("success"));
    EXPECT_THAT(Enveloped("kx_Init", "42", stranger, {}), StartsWith("10.0.0.1|"));
    // With the stranger's this makes four keys accepted since the restart, and the next is
    // refused.
    for (int count = 0; count < 3; ++count) EXPECT_TRUE(Exchange("42"));
    EXPECT_FALSE(Exchange("42")) << "a session exchanges few keys";
    // The count is kept for each address, so another caller can still exchange a key for the same
    // session.
    EXPECT_TRUE(Exchange("42", "10.0.0.2")) << "and a stranger who used them up leaves the owner's own";
    EXPECT_THAT(Enveloped("kx_Login", "42", owner, signIn), StartsWith("success"));
}

TEST_F(Accounts, StaffActOnlyOnLowerRolesAndOnlyAnAdminGivesOrTakesAStaffRole) {
    const std::string admin = Enter("boss", server::Admin), moderator = Enter("mod", server::Moderator);
    // These two are only acted upon, so their keys are not needed.
    Enter("other", server::Moderator);
    Enter("bob");
    // Status "1" makes an admin, "2" a moderator and "0" a plain player.
    const auto role = [&](const std::string& name, const std::string& key, const char* status) {
        return Signed("kx_Ban", name, key, {{"type", "3"}, {"status", status}});
    };
    const Form ban = {{"type", "1"}, {"reason", "r"}, {"myIP", ""}, {"mBy", "Admin"}};
    EXPECT_EQ(role("mod", moderator, "1"), "11") << "no moderator makes himself admin";
    EXPECT_EQ(role("bob", moderator, "2"), "11");
    EXPECT_EQ(role("other", moderator, "0"), "11");
    EXPECT_EQ(Signed("kx_Ban", "boss", moderator, ban), "11") << "nor bans an admin";
    EXPECT_EQ(Signed("kx_Ban", "other", moderator, ban), "11") << "nor another moderator, which takes his role";
    EXPECT_EQ(Signed("kx_Ban", "bob", moderator, ban), "success");
    EXPECT_EQ(Signed("kx_Ban", "bob", moderator, {{"type", "2"}}), "success");
    // The same two changes were refused when the moderator asked, so the signer's role is what
    // decides.
    EXPECT_EQ(role("bob", admin, "2"), "update");
    EXPECT_EQ(role("other", admin, "0"), "update");
    EXPECT_THAT(Signed("kx_RequestUser", "other", admin, {{"type", "2"}}), HasSubstr("|0|0|othernick"));
}

TEST_F(Accounts, AChangedPasswordSignsTheOtherSessionsOut) {
    SignUp("alpha");
    const std::string stolen = SignIn("alpha")[15];
    // Sent outside an envelope, the request belongs to no session that could be spared, so the key
    // taken before it stops working.
    EXPECT_EQ(Ask("kx_ChangePassword", {{"id", "1"}, {"password", "hunter22"}, {"newpassword", "second"}}), "success");
    EXPECT_EQ(Signed("kx_DataBase", "alpha", stolen, {{"typ", "3"}, {"playTime", "1"}}), "11");

    // The game that changes it, through the envelope it signed in with, stays signed in.
    const auto key = Exchange("7").value();
    // Signing in and changing the password go through the same session "7", which is how the
    // server can tell the session to keep.
    const std::string own =
        engine::Split(Enveloped("kx_Login", "7", key, {{"name", "alpha"}, {"password", "second"}}), '|')[15];
    EXPECT_EQ(Enveloped("kx_ChangePassword", "7", key, {{"id", "1"}, {"password", "second"}, {"newpassword", "third"}}),
              "success");
    EXPECT_EQ(Signed("kx_DataBase", "alpha", own, {{"typ", "3"}, {"playTime", "1"}}), "successpt");
}

TEST_F(Accounts, SavesRefuseValuesOutsideTheirRange) {
    const std::string key = Enter("alpha");
    // 2147483647 is the largest signed 32-bit value and passes, while one more is refused instead
    // of wrapping to a negative score.
    const std::pair<Form, const char*> cases[] = {
        {{{"typ", "1"}, {"kills", "-1"}, {"deaths", "0"}, {"score", "0"}}, "12"},
        {{{"typ", "1"}, {"kills", "0"}, {"deaths", "0"}, {"score", "2147483648"}}, "12"},
        {{{"typ", "1"}, {"kills", "0"}, {"deaths", "0"}, {"score", "2147483647"}}, "success"},
        {{{"typ", "3"}, {"playTime", "-60"}}, "12"},
        {{{"typ", "3"}, {"playTime", "99999999"}}, "12"},
        {{{"typ", "3"}, {"playTime", "3600"}}, "successpt"},
    };
    for (const auto& [form, reply] : cases)
        EXPECT_EQ(Signed("kx_DataBase", "alpha", key, form), reply) << form[1].second;
    // "1e9" is a number to a lenient parser, but a count must be written in plain digits.
    for (const char* coins : {"-5", "1e9", "2147483648"}) {
        EXPECT_EQ(
            Ask("kx_DataBase", {{"typ", "6"}, {"id", "1"}, {"coins", coins}, {"hash", wire::Signature("1", key)}}),
            "12");
    }
    // The total equals the one accepted save, so the refused times added nothing. This comes last
    // because signing in again ends the session behind the key.
    EXPECT_EQ(SignIn("alpha")[6], "3600");
}

}  // namespace
