#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "server/address_log.h"

namespace server {

/// Seconds on a clock that only goes forward.
double SteadySeconds();

/// Failed attempts counted for each key. The first few are free; after them each failure doubles the wait before the
/// key is heard again, up to a longest wait. A success, or a long quiet, forgets the key. Any thread may use it.
class FailureLimit {
public:
    struct Policy {
        int freeFailures;
        double firstWaitSeconds, longestWaitSeconds;
        /// A key that failed no more for this long starts afresh.
        double forgetSeconds;
    };

    explicit FailureLimit(Policy policy) : policy_(policy) {}

    /// 0 when the key may try now.
    double WaitFor(const std::string& key, double now);
    void Failed(const std::string& key, double now);
    void Succeeded(const std::string& key);

private:
    struct Record {
        int failures = 0;
        double lastFailure = 0, heardAgainAt = 0;
    };

    void Forget(double now);

    Policy policy_;
    std::mutex mutex_;
    std::map<std::string, Record> records_;
};

/// A burst, then a steady rate, for each key. Any thread may use it.
class RateLimit {
public:
    struct Policy {
        double burst, perSecond;
    };

    explicit RateLimit(Policy policy) : policy_(policy) {}

    /// Takes one if the key has one left.
    bool Take(const std::string& key, double now);

private:
    struct Bucket {
        double left = 0, at = 0;
    };

    Policy policy_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};

/// What the account service allows each account, address and envelope session: guesses at passwords, sign-ups, mails
/// and key exchanges. The limits are far above what a player reaches.
class AccountLimits {
public:
    /// `perAddress` false leaves the addresses unlimited, for tests that bring many clients from one address.
    explicit AccountLimits(bool perAddress = true, std::function<double()> clock = SteadySeconds);

    /// Refuses with TooManyAttempts while the account or the address must wait after failed guesses. `what` names
    /// the form in the log.
    void BeforeGuess(std::string_view what, const std::string& account, const std::string& address);
    void AfterGuess(std::string_view what, bool right, const std::string& account, const std::string& address);
    /// Refuses with TooManyAttempts when the address made too many accounts lately.
    void BeforeSignUp(const std::string& address);
    /// False when the address or the recipient had too many mails lately.
    bool MayMail(const std::string& address, const std::string& recipient);
    /// Refuses with TooManyAttempts when the envelope's session exchanged too many keys lately from the address.
    void BeforeKeyExchange(const std::string& session, const std::string& address);

    std::function<double()> clock;

private:
    bool perAddress_;
    FailureLimit accountGuesses_, addressGuesses_;
    RateLimit signUps_, mailsFromAddress_, mailsToRecipient_, exchanges_;
    AddressLog log_;
};

}  // namespace server
