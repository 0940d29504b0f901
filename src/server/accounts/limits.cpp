/*
 * Slows down repeated password guesses and caps sign-ups, mails and key exchanges. AccountLimits
 * builds the keys and asks a FailureLimit, which makes waits grow with failures, or a RateLimit,
 * which spends from a refilling bucket. BeforeGuess belongs before the password check and
 * AfterGuess after it, since BeforeGuess counts nothing itself. The counts live in maps in memory,
 * each behind its limit's own mutex, and start afresh with the process.
 */
#include "server/accounts/limits.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "server/accounts/request.h"

namespace server {
namespace {

// Reaching kMostKeys starts a sweep of the map before the next key goes in; what the sweep must
// keep stays, even above this number.
constexpr std::size_t kMostKeys = 100'000, kLongestKey = 64;
constexpr double kMinute = 60, kHour = 60 * kMinute;

// A player who mistypes his password a few times never waits; a guesser soon waits a quarter of an hour a guess.
constexpr FailureLimit::Policy kAccountGuesses{
    .freeFailures = 5, .firstWaitSeconds = 1, .longestWaitSeconds = 15 * kMinute, .forgetSeconds = kHour};
// Many players may share one address.
constexpr FailureLimit::Policy kAddressGuesses{
    .freeFailures = 30, .firstWaitSeconds = 1, .longestWaitSeconds = 15 * kMinute, .forgetSeconds = kHour};
constexpr RateLimit::Policy kSignUps{.burst = 10, .perSecond = 1 / (10 * kMinute)};
constexpr RateLimit::Policy kMailsFromAddress{.burst = 10, .perSecond = 1 / (5 * kMinute)};
// Three mails at once, then one every 20 minutes, whichever address asks for them.
constexpr RateLimit::Policy kMailsToRecipient{.burst = 3, .perSecond = 1 / (20 * kMinute)};
// A game exchanges a key when it starts and again in the lobby.
constexpr RateLimit::Policy kExchangesPerSession{.burst = 4, .perSecond = 1 / (15 * kMinute)};

/// Names compare without case; a name longer than any account's still makes a short key.
std::string KeyOf(std::string_view name) {
    // Names alike in their first 64 bytes share one key, and so one count.
    std::string key(name.substr(0, kLongestKey));
    // The parameter is unsigned because tolower is undefined for the negative values that a plain
    // char may hold.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

}  // namespace

double SteadySeconds() {
    // The clock's starting point is unspecified, so only differences between two readings mean
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double FailureLimit::WaitFor(const std::string& key, double now) {
    const std::lock_guard lock(mutex_);
    // Looks up with find because operator[] would add a record for each key that is merely asked
    // about.
    const auto found = records_.find(key);
    return found == records_.end() ? 0 : std::max(0.0, found->second.heardAgainAt - now);
}

void FailureLimit::Failed(const std::string& key, double now) {
    const std::lock_guard lock(mutex_);
    if (records_.size() >= kMostKeys) Forget(now);
    Record& record = records_[key];
    // A long quiet wipes the old failures before this one is counted. For a record just created
    // this changes nothing.
    if (now - record.lastFailure > policy_.forgetSeconds) record = {};
    record.lastFailure = now;
    // With 5 free failures, the fifth gives 0 and no wait. The sixth gives 1 and waits 1 second,
    // the seventh 2 seconds, the fifteenth 512; the sixteenth would wait 1024 and is held to 900.
    const int beyond = ++record.failures - policy_.freeFailures;
    if (beyond <= 0) return;
    // The bound on the exponent keeps the power finite however long the failures go on; 2^30
    // seconds is already far beyond the longest wait.
    const double wait = policy_.firstWaitSeconds * std::exp2(std::min(beyond - 1, 30));
    record.heardAgainAt = now + std::min(wait, policy_.longestWaitSeconds);
}

void FailureLimit::Succeeded(const std::string& key) {
    const std::lock_guard lock(mutex_);
    records_.erase(key);
}

// Keys that wait now are kept above all, so that a flood of new keys cannot free an old one.
void FailureLimit::Forget(double now) {
    // The caller holds mutex_, which is not recursive, so locking here would deadlock. This pass
    // costs nothing: Failed would reset these records anyway.
    std::erase_if(records_, [&](const auto& entry) { return now - entry.second.lastFailure > policy_.forgetSeconds; });
    // Still too many keys: those not waiting go as well, and get their free failures back.
    if (records_.size() >= kMostKeys)
        std::erase_if(records_, [&](const auto& entry) { return entry.second.heardAgainAt <= now; });
}

bool RateLimit::Take(const std::string& key, double now) {
    const std::lock_guard lock(mutex_);
    if (buckets_.size() >= kMostKeys) {
        // A bucket that has refilled by now can go, because a new one for the same key would start
        // just as full.
        std::erase_if(buckets_, [&](const auto& entry) {
            return entry.second.left + (now - entry.second.at) * policy_.perSecond >= policy_.burst;
        });
    }
    const auto [found, isNew] = buckets_.try_emplace(key, Bucket{policy_.burst, now});
    Bucket& bucket = found->second;
    // Refills for the time passed, up to the burst. For sign-ups, 0.4 left and 900 seconds at
    // 1/600 a second make 1.9; taking one leaves 0.9.
    bucket.left = std::min(policy_.burst, bucket.left + (now - bucket.at) * policy_.perSecond);
    // Moves on even when the request is refused, or the same seconds would be credited again next
    // time.
    bucket.at = now;
    if (bucket.left < 1) return false;
    bucket.left -= 1;
    return true;
}

// With perAddress false, the limits on accounts, mail recipients and key exchanges still apply,
// the last although its key contains the address.
AccountLimits::AccountLimits(bool perAddress, std::function<double()> clock)
    : clock(std::move(clock)),
      perAddress_(perAddress),
      accountGuesses_(kAccountGuesses),
      addressGuesses_(kAddressGuesses),
      signUps_(kSignUps),
      mailsFromAddress_(kMailsFromAddress),
      mailsToRecipient_(kMailsToRecipient),
      exchanges_(kExchangesPerSession) {}

void AccountLimits::BeforeGuess(std::string_view what, const std::string& account, const std::string& address) {
    const double now = clock();
    const bool accountWaits = accountGuesses_.WaitFor(KeyOf(account), now) > 0;
    if (!accountWaits && !(perAddress_ && addressGuesses_.WaitFor(address, now) > 0)) return;
    log_.Warning(address, "guesses", "Refused {} for '{}' from {}: too many wrong passwords {}", what,
                 account.substr(0, kLongestKey), address, accountWaits ? "for the account" : "from the address");
    throw Refusal{AccountError::TooManyAttempts};
}

void AccountLimits::AfterGuess(std::string_view what, bool right, const std::string& account,
                               const std::string& address) {
    if (right) {
        // Only the account's count is cleared. The address keeps its failures, so signing in to
        // one account does not wipe those made on others.
        accountGuesses_.Succeeded(KeyOf(account));
        return;
    }
    const double now = clock();
    accountGuesses_.Failed(KeyOf(account), now);
    if (perAddress_) addressGuesses_.Failed(address, now);
    log_.Warning(address, "wrong password", "A wrong password in {} for '{}' from {}", what,
                 account.substr(0, kLongestKey), address);
}

void AccountLimits::BeforeSignUp(const std::string& address) {
    if (!perAddress_ || signUps_.Take(address, clock())) return;
    log_.Warning(address, "sign-ups", "Refused a sign-up from {}: too many accounts made lately", address);
    throw Refusal{AccountError::TooManyAttempts};
}

bool AccountLimits::MayMail(const std::string& address, const std::string& recipient) {
    const double now = clock();
    // The address pays first. If it is refused, the recipient's bucket stays untouched; if the
    // recipient is refused, the address has already spent one.
    if ((!perAddress_ || mailsFromAddress_.Take(address, now)) && mailsToRecipient_.Take(KeyOf(recipient), now))
        return true;
    log_.Warning(address, "mails", "Refused a mail to {} asked from {}: too many mails lately", recipient, address);
    return false;
}

// Counted for the session at each address, so that whoever learnt a session's id cannot use up its owner's exchanges.
void AccountLimits::BeforeKeyExchange(const std::string& session, const std::string& address) {
    if (exchanges_.Take(session + "@" + address, clock())) return;
    log_.Warning(address, "key exchanges", "Refused a key exchange from {}: session {} exchanged too many lately",
                 address, session);
    throw Refusal{AccountError::TooManyAttempts};
}

}  // namespace server
