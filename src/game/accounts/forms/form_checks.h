#pragma once

#include <initializer_list>
#include <string>

/// One test of a login form's input.
struct FormCheck {
    bool failed;
    std::string shown;
    /// Empty: the same as `shown`.
    std::string logged = {};
};

/// Shows and logs the first check that failed; true if none did.
bool PassesChecks(std::initializer_list<FormCheck> checks);

bool IsValidEmail(const std::string& text);
/// Letters, digits, '_' and blanks, at least one.
bool IsValidName(const std::string& text);
