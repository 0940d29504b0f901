#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace journey {

/// Fails the test once for each error that contains none of the expected texts; "" lets every error pass.
inline void FailOnUnexpected(const std::string& source, const std::vector<std::string>& errors,
                             const std::vector<std::string>& expected) {
    for (const std::string& error : errors) {
        const auto excuses = [&](const std::string& text) { return engine::Contains(error, text); };
        if (std::ranges::none_of(expected, excuses)) ADD_FAILURE() << source << " logged: " << error;
    }
}

}  // namespace journey
