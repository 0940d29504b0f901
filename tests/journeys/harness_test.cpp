#include <gtest/gtest-spi.h>

#include <chrono>
#include <thread>

#include "base/log.h"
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
            base::ServerLog::Error("a planned fault");
            base::ServerLog::Warning("a warning");
            base::ServerLog::Error("a surprise");
        }).join();
    });
    EXPECT_THAT(failures, ElementsAre(HasSubstr("The server logged: a surprise")));
}

TEST(Checks, AKilledGameAnswersForWhatItLogged) {
    Journey room;
    // A game that finds no server at its login logs that.
    room.Server().Stop();
    Client& alpha = room.Start("Alpha");
    ASSERT_TRUE(room.WaitUntil([&] { return !alpha.Do("state")["errors"].Items().empty(); }));
    EXPECT_THAT(FailuresOf([&] { alpha.Kill(); }), ElementsAre(HasSubstr("Alpha logged:")));
}

TEST(Checks, AGameThatSaysNothingIsGivenUpOn) {
    constexpr double PatienceSeconds = 0.5;
    Process game({(engine::ProgramFolder() / "korvane-pilot").string(), "--lockstep", "--empty"});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(game.Receive(PatienceSeconds), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace journey
