#include <gtest/gtest-spi.h>

#include <thread>

#include "server/log.h"
#include "tests/journeys/harness/journey.h"

// The checks that every journey leans on: an error that nobody expected fails the test, wherever it was logged.
namespace journey {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the checks report while this runs, instead of failing the test.
std::vector<std::string> FailuresOf(const std::function<void()>& act) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        act();
    }
    std::vector<std::string> messages;
    for (int index = 0; index < results.size(); ++index) messages.push_back(results.GetTestPartResult(index).message());
    return messages;
}

TEST(Checks, TheServersErrorsFromAnyThreadFailTheJourneyUnlessExpected) {
    const auto failures = FailuresOf([] {
        Journey room;
        room.Server().ExpectError("a planned fault");
        std::thread([] {
            server::Log::Error("a planned fault");
            server::Log::Warning("a warning");
            server::Log::Error("a surprise");
        }).join();
    });
    EXPECT_THAT(failures, ElementsAre(HasSubstr("The server logged: a surprise")));
}

}  // namespace
}  // namespace journey
