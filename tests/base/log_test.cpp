/*
 * Checks where logged lines end up: with the listeners of their own part, and in the program's
 * kept errors and warnings.
 */
#include "base/log.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using base::Log::Part;
using testing::ElementsAre;

/// The errors that each part's listener heard.
struct Heard {
    // Declared before the listeners, so that these are destroyed first and cannot write to a
    // vector that is gone.
    std::vector<std::string> program, server;
    base::Log::ErrorListener programListener{Part::Program,
                                             [this](const std::string& line) { program.push_back(line); }};
    base::Log::ErrorListener serverListener{Part::Server, [this](const std::string& line) { server.push_back(line); }};
};

TEST(Log, EachPartsErrorsReachItsOwnListenersAndOnlyTheProgramsAreKept) {
    Heard heard;
    // The join ends the thread before the vectors are read, so they need no lock.
    std::thread([] {
        base::ServerLog::Error("'{}' failed", "GET /level");
        base::ServerLog::Warning("slow");
    }).join();
    base::Log::Error("no {}", "sound card");
    base::Log::Warning("a warning");

    EXPECT_THAT(heard.server, ElementsAre("'GET /level' failed"));
    EXPECT_THAT(heard.program, ElementsAre("no sound card"));
    EXPECT_THAT(base::Log::TakeErrors(), ElementsAre("no sound card"));
    EXPECT_THAT(base::Log::TakeWarnings(), ElementsAre("a warning"));
}

TEST(Log, ANameFromOutsideCannotStartALineOfItsOwn) {
    Heard heard;
    // The line feed and the carriage return each turn into a space, which keeps the message on one
    // line.
    base::ServerLog::Error("'{}' is gone", "Alpha\n12:00:00 error: forged\r");
    EXPECT_THAT(heard.server, ElementsAre("'Alpha 12:00:00 error: forged ' is gone"));
}

}  // namespace
