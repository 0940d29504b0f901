#pragma once

#include "wire/account_protocol.h"
#include "wire/account_replies.h"

namespace server {

using wire::AccountError;

/// Thrown to answer with an error code.
struct Refusal {
    AccountError code;
};

inline void Require(bool condition, AccountError code = AccountError::BadRequest) {
    if (!condition) throw Refusal{code};
}

/// An account request, out of its envelope. Each reader refuses a field that is not what it should be. Replies are
/// split at '|' and at line breaks, so no stored text may hold either.
struct AccountRequest {
    std::string Raw(std::string_view name) const { return wire::FieldOf(form, name); }
    /// From 0 to the largest int.
    long long Count(std::string_view name) const;
    /// Refused if it holds a separator.
    std::string Word(std::string_view name, std::size_t maxBytes) const;
    /// A login name or nick: a Word with no blank at either end, not empty, and with none of `forbidden`.
    std::string Name(std::string_view name, std::string_view forbidden) const;
    /// Not empty. Separators become blanks.
    std::string Prose(std::string_view name, std::size_t maxBytes) const;
    std::string Password(std::string_view name) const;
    bool IsSigned(std::string_view text, std::string_view key) const;

    wire::Form form;
    /// As the server sees it.
    std::string address;
    /// The session of the envelope that it came in; empty for a plain form.
    std::string envelope = {};
};

bool IsEmailAddress(const std::string& text);
/// An IP address as the server writes the addresses that it sees, so that two spellings of one address compare
/// equal: an IPv4 address mapped into IPv6 becomes plain IPv4. Text that is no address stays as it is.
std::string CanonicalAddress(const std::string& text);

}  // namespace server
