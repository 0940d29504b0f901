/*
 * Turns the text fields of an account request into checked values and throws a Refusal, by way of
 * Require, when one does not fit. The readers fetch a field with Raw, and Name adds its rules on
 * top of Word. Word and Name refuse separators, Prose turns them into blanks, and Password leaves
 * them in. The two free functions check an email address and bring an IP address into one
 * spelling.
 */
#include "server/accounts/request.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <regex>

#include "wire/text.h"

namespace server {
namespace {

constexpr std::size_t kMaxNameBytes = 48, kMaxPasswordBytes = 256, kMaxEmailBytes = 254;

bool IsSeparator(unsigned char symbol) {
    return symbol == '|' || symbol < ' ' || symbol == 0x7F;
}

}  // namespace

long long AccountRequest::Count(std::string_view name) const {
    const std::string text = Raw(name);
    // An int bounds the range: "2147483648" overflows and is refused, as are "", "12a" and "-1".
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(error == std::errc() && end == text.data() + text.size() && number >= 0);
    return number;
}

std::string AccountRequest::Word(std::string_view name, std::size_t maxBytes) const {
    std::string text = Raw(name);
    Require(text.size() <= maxBytes && std::ranges::none_of(text, IsSeparator));
    return text;
}

std::string AccountRequest::Name(std::string_view name, std::string_view forbidden) const {
    std::string text = Word(name, kMaxNameBytes);
    // Names reach the ranking, the rooms and the log as they are, so only well-formed text is taken.
    Require(!text.empty() && text.front() != ' ' && text.back() != ' ' && text.find_first_of(forbidden) == text.npos &&
            wire::ValidUtf8(text) == text);
    return text;
}

std::string AccountRequest::Prose(std::string_view name, std::size_t maxBytes) const {
    std::string text = Raw(name);
    Require(!text.empty() && text.size() <= maxBytes);
    // One byte replaces one byte, so the size checked above still holds here.
    std::ranges::replace_if(text, IsSeparator, ' ');
    return wire::ValidUtf8(text);
}

std::string AccountRequest::Password(std::string_view name) const {
    std::string text = Raw(name);
    Require(!text.empty() && text.size() <= kMaxPasswordBytes);
    return text;
}

bool AccountRequest::IsSigned(std::string_view text, std::string_view key) const {
    // An empty key verifies nothing, or a server without a key would accept signatures that anyone
    // can compute.
    return !key.empty() && wire::SecretsEqual(Raw("hash"), wire::Signature(text, key));
}

bool IsEmailAddress(const std::string& text) {
    static const std::regex pattern(
        R"([-!#$%&'*+/0-9=?A-Z^_a-z{}~.]+@[a-zA-Z0-9][-a-zA-Z0-9]*(\.[a-zA-Z0-9][-a-zA-Z0-9]*)+)");
    return text.size() <= kMaxEmailBytes && std::regex_match(text, pattern);
}

std::string CanonicalAddress(const std::string& text) {
    in_addr v4{};
    in6_addr v6{};
    char written[INET6_ADDRSTRLEN] = {};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return inet_ntop(AF_INET, &v4, written, sizeof written);
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return text;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) return inet_ntop(AF_INET, &v6.s6_addr[12], written, sizeof written);
    return inet_ntop(AF_INET6, &v6, written, sizeof written);
}

}  // namespace server
