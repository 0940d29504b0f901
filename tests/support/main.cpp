/*
 * Runs the tests with a listener that turns errors left in the engine log into failures of the
 * test that just ended.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace {

/// Fails any test that leaves an error in the log.
class LogWatcher : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : engine::Log::TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
        engine::Log::TakeWarnings();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher);
    engine::Log::SetConsoleLevel(engine::Log::Level::Warning);
    return RUN_ALL_TESTS();
}
