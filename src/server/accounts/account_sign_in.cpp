/*
 * Covers an account's life around its password: sign-up, activation by a mailed link, sign-in,
 * reset by a mailed code, password change and the staff check. SignIn issues the session key that
 * signs later requests; a reset clears it, and so does a password change unless it comes through
 * the envelope session of the last sign-in. Activation tokens and reset codes are mailed as they
 * are but stored as digests, and each is used up by the same UPDATE that checks it.
 */
#include <fmt/core.h>

#include "server/accounts/account_service.h"

namespace server {
namespace {

constexpr std::string_view kCodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kResetCodeLength = 8, kTokenLength = 32, kMaxAddressBytes = 45;
// A code lives 900 seconds and allows five tries, whichever runs out first.
constexpr long long kResetSeconds = 15 * 60, kResetTries = 5;

// The database keeps only this digest, so reading a row does not give a token or code that could
// be used. A secret is checked by digesting what came in and comparing the two.
std::string DigestOf(const std::string& secret) {
    return wire::ToHex(wire::Sha256(secret));
}

/// JSON means the same with these escapes and blanks, and then holds no separator.
std::string AsLastField(const std::string& json) {
    std::string field;
    for (const char symbol : json) {
        if (symbol == '|') {
            field += "\\u007c";
        } else {
            field += symbol == '\n' || symbol == '\r' ? ' ' : symbol;
        }
    }
    return field;
}

}  // namespace

// A banned account signs in too: the game needs its name for the ban screen. Its key then signs nothing.
std::string AccountService::SignIn(const AccountRequest& request) {
    const std::string name = request.Raw("name");
    const auto account = store_.ByName(name);
    Require(CheckGuess("a sign-in", request, account, name, request.Raw("password")), AccountError::WrongLogin);
    // Asked after the password, so that only someone who knows it learns that the account still
    // waits for activation.
    Require(account->Text("verification").empty(), AccountError::NotVerified);

    // Each sign-in makes a new key, so a game that signed in earlier on the same account can no
    // longer sign its requests.
    const std::string key = wire::RandomText(kTokenLength, kCodeAlphabet);
    // AccountOfSession later compares the room player's address with the one written here.
    store_.Change("UPDATE accounts SET session_key = ?, address = ?, last_seen = ? WHERE id = ?",
                  {key, request.address, AccountStore::Now(), account->Number("id")});
    // Remembers the envelope session, one for each account, so that ChangePassword can tell this
    // game from others. It is empty for a plain request.
    store_.Change("INSERT OR REPLACE INTO signed_in_through (account, session) VALUES (?, ?)",
                  {account->Number("id"), request.envelope});
    const auto meta =
        store_.Query("SELECT data FROM account_values WHERE account = ? AND key = 'meta'", {account->Number("id")});
    // The row was read before the update, so the reply's address is the one stored earlier, and
    // the new session key has to be passed separately.
    const auto of = [&](const char* column) -> const std::string& { return account->Text(column); };
    return wire::WriteRecord(wire::SignInReply{.loginName = of("name"),
                                               .nick = of("nick"),
                                               .kills = of("kills"),
                                               .deaths = of("deaths"),
                                               .score = of("score"),
                                               .playTime = of("play_time"),
                                               .role = of("role"),
                                               .id = of("id"),
                                               .friends = of("friends"),
                                               .coins = of("coins"),
                                               .address = of("address"),
                                               .sessionKey = key,
                                               .email = of("email"),
                                               .meta = meta.empty() ? "" : AsLastField(meta[0].Text("data"))});
}

std::string AccountService::SignUp(const AccountRequest& request) {
    // A remembered login is split at ':' and a friend list at '/'.
    const std::string name = request.Name("name", ":"), nick = request.Name("nick", "/"), email = request.Raw("email");
    const bool mustVerify = request.Count("emailVerification") == 0, hasEmail = email != "none";
    // An address given must be well formed, even when no verification is asked for. Without one
    // ("none"), sign-up passes only if no verification is wanted, as there would be nowhere to
    // send the link.
    Require(hasEmail ? IsEmailAddress(email) : !mustVerify, AccountError::InvalidEmail);
    // A ban follows its address: nobody makes a new account there.
    Require(!IsBannedAddress(request.address), AccountError::NotAllowed);
    const std::string token = wire::RandomText(kTokenLength, kCodeAlphabet);
    // A new account starts from the server's own values, whatever the form says.
    const std::vector<base::Database::Value> values = {name,
                                                       nick,
                                                       email,
                                                       request.Word("uIP", kMaxAddressBytes),
                                                       0LL,
                                                       0LL,
                                                       0LL,
                                                       static_cast<long long>(options_.startingCoins),
                                                       AccountStore::Now(),
                                                       mustVerify ? DigestOf(token) : "",
                                                       AccountStore::HashPassword(request.Password("password"))};
    {
        // Keeps the checks for taken names and the insert together, so that two sign-ups for one
        // name cannot both find it free. The lock ends with this block, before the mail is sent.
        const auto lock = store_.Lock();
        Require(!store_.ByName(name) && !store_.ByNick(nick), AccountError::NameTaken);
        if (hasEmail && request.Count("multiemail") == 0) {
            Require(store_.Query("SELECT id FROM accounts WHERE email = ? LIMIT 1", {email}).empty(),
                    AccountError::EmailTaken);
        }
        // Counted only when all else is right, so that a player who tries taken names is not held back.
        limits_.BeforeSignUp(request.address);
        // The mail allowance is asked for only when a mail will go out.
        Require(!mustVerify || limits_.MayMail(request.address, email), AccountError::MailFailed);
        store_.Change(
            "INSERT INTO accounts (name, nick, email, address, kills, deaths, score, coins, last_seen, verification, "
            "password)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
    }
    // EncodeForm escapes the name, which may hold characters that mean something in a link.
    const std::string link = fmt::format("{}{}verify?{}", publicUrl_, wire::kAccountsPath,
                                         wire::EncodeForm({{"name", name}, {"token", token}}));
    // The row is stored before the mail leaves, so the link works as soon as it arrives. If
    // sending fails, the row is deleted and the name is free for another try.
    if (mustVerify &&
        !mailer_.Send(email, "Verify your Korvane account", "Open this link to activate your account:\r\n" + link)) {
        store_.Change("DELETE FROM accounts WHERE name = ?", {name});
        throw Refusal{AccountError::MailFailed};
    }
    return "success";
}

std::string AccountService::Verify(const AccountRequest& request) {
    // Check and change are one statement, so a link works once: the first use empties the column,
    // and a second finds no match.
    const int changed = store_.Change("UPDATE accounts SET verification = '' WHERE name = ? AND verification = ?",
                                      {request.Raw("name"), DigestOf(request.Raw("token"))});
    return changed > 0 ? "Your account is active. You can sign in now." : "This link is not valid, or has been used.";
}

std::string AccountService::MailResetCode(const AccountRequest& request) {
    // The prefix is part of the secret: the digest covers all twelve characters, so the player has
    // to enter the code with "K&V-" in front.
    const std::string code = "K&V-" + wire::RandomText(kResetCodeLength, kCodeAlphabet), email = request.Raw("email");
    Require(IsEmailAddress(email), AccountError::WrongResetPair);
    // A wrong pair sends nothing, so it takes nothing from the mails allowed.
    Require(!store_.Query("SELECT id FROM accounts WHERE name = ? AND email = ?", {request.Raw("name"), email}).empty(),
            AccountError::WrongResetPair);
    Require(limits_.MayMail(request.address, email), AccountError::MailFailed);
    // Asks for the pair again, as no lock is held since the query above and the account may have
    // changed. A new code replaces the old one and sets the tries back to five.
    const int changed = store_.Change(
        "UPDATE accounts SET reset_code = ?, reset_until = ?, reset_tries = ? WHERE name = ? AND email = ?",
        {DigestOf(code), AccountStore::Now() + kResetSeconds, kResetTries, request.Raw("name"), email});
    Require(changed > 0, AccountError::WrongResetPair);
    const std::string text = fmt::format("Your reset code, good for {} minutes:\r\n{}", kResetSeconds / 60, code);
    Require(mailer_.Send(email, "Reset your Korvane password", text), AccountError::MailFailed);
    return "success";
}

std::string AccountService::ResetPassword(const AccountRequest& request) {
    if (request.Count("step") == 1) return MailResetCode(request);
    Require(request.Count("step") == 2);
    const std::string name = request.Raw("name"), password = request.Password("password");
    // The try is taken before the code is compared, in one statement, so guesses sent at the same
    // time cannot share one. After five wrong codes reset_tries is 0, and a sixth finds no row
    // even if it is right. A late, missing or used-up code gives the same refusal as a wrong one.
    const int tried = store_.Change(
        "UPDATE accounts SET reset_tries = reset_tries - 1 WHERE name = ? AND reset_tries > 0 AND reset_until > ?",
        {name, AccountStore::Now()});
    Require(tried > 0, AccountError::WrongResetCode);
    // Whoever knew the old password is signed out as well.
    const int changed = store_.Change(
        "UPDATE accounts SET password = ?, session_key = '', reset_code = '', reset_tries = 0 WHERE name = ? AND "
        "reset_code = ?",
        {AccountStore::HashPassword(password), name, DigestOf(request.Raw("key"))});
    Require(changed > 0, AccountError::WrongResetCode);
    return "success";
}

std::string AccountService::ChangePassword(const AccountRequest& request) {
    const long long id = request.Count("id");
    const auto account = store_.ById(id);
    // The old password is the proof here, not a signature. The id is written as "#42" so that,
    // when no such account exists, guesses are counted under a text that marks it as an id.
    Require(CheckGuess("a password change", request, account, "#" + std::to_string(id), request.Raw("password")),
            AccountError::WrongLogin);
    const std::string hash = AccountStore::HashPassword(request.Password("newpassword"));
    // Whoever else knew the old password is signed out, as by a reset. The game that asks stays signed in when its
    // envelope is the one that it signed in through.
    const auto through = store_.Query("SELECT session FROM signed_in_through WHERE account = ?", {id});
    // Both sides must be there: two plain requests would otherwise match on their empty sessions.
    const bool asker = !request.envelope.empty() && !through.empty() && through[0].Text("session") == request.envelope;
    // With 1 the session key stays as it is; with 0 it is emptied, and proofs made from it no
    // longer pass AccountOfSession.
    store_.Change(
        "UPDATE accounts SET password = ?, session_key = CASE WHEN ? THEN session_key ELSE '' END WHERE id = ?",
        {hash, asker ? 1LL : 0LL, id});
    return "success";
}

std::string AccountService::CheckStaff(const AccountRequest& request) {
    const std::string nick = request.Raw("name");
    // The form's "name" field holds a nick here, unlike at sign-in.
    const auto account = store_.ByNick(nick);
    // The guess is checked and counted before the role matters. A player's right password gets the
    // same WrongLogin as a wrong one, so the form does not confirm passwords of accounts outside
    // the staff.
    const bool right = CheckGuess("the staff form", request, account, "nick " + nick, request.Raw("password"));
    const bool staff = account && (account->Number("role") == Admin || account->Number("role") == Moderator);
    Require(staff && right, AccountError::WrongLogin);
    return std::string(wire::kStaffMatch);
}

}  // namespace server
