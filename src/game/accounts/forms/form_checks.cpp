/*
 * Checks form input: PassesChecks logs and shows the first failure, and the two validators test
 * the form of an email address and a name.
 */
#include "game/accounts/forms/form_checks.h"

#include <regex>

#include "game/accounts/login/keystile.h"

bool PassesChecks(std::initializer_list<FormCheck> checks) {
    // Finds the first failure in list order, so the order of the checks decides which message is
    // shown.
    const auto failure = std::ranges::find(checks, true, &FormCheck::failed);
    if (failure == checks.end()) return true;
    Log::Info("{}", failure->logged.empty() ? failure->shown : failure->logged);
    kx_Keystile::Instance()->SetLogText(failure->shown);
    return false;
}

bool IsValidEmail(const std::string& text) {
    constexpr std::size_t LongestAddress = 254;
    // Static, so the pattern is compiled only on the first call. Dots may not start, end or double
    // up before the @, and the domain needs at least one dot.
    static const std::regex Pattern(
        R"(^[-!#$%&'*+/0-9=?A-Z^_a-z{|}~](\.?[-!#$%&'*+/0-9=?A-Z^_a-z{|}~])*@[a-zA-Z](-?[a-zA-Z0-9])*(\.[a-zA-Z](-?[a-zA-Z0-9])*)+$)");
    return text.size() <= LongestAddress && std::regex_match(text, Pattern);
}

bool IsValidName(const std::string& text) {
    return !text.empty() &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ ") == text.npos;
}
