#include <sys/wait.h>

#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace {

struct Outcome {
    std::vector<std::string> errorLines;
    int exitCode = -1;
};

/// Runs the shipped game for at most `seconds`, then asks it to stop as a desktop would.
Outcome Play(const std::string& environment, double seconds) {
    const support::TemporaryFolder data;
    // A server address where none listens, so that the game starts no server of its own.
    const std::string command = fmt::format(
        "{} timeout --preserve-status -s TERM {} '{}' --data '{}' --server http://127.0.0.1:9 2>&1 >/dev/null",
        environment, seconds, (engine::ProgramFolder() / "korvane").string(), data.Path().string());
    FILE* output = popen(command.c_str(), "r");
    std::string text;
    for (char buffer[512]; std::fgets(buffer, sizeof buffer, output);) text += buffer;
    const int status = pclose(output);
    Outcome outcome{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string& line : engine::Split(text, '\n'))
        if (!line.empty()) outcome.errorLines.push_back(line);
    return outcome;
}

TEST(WindowProgram, WithoutADisplayTheGameSaysSoInOneLine) {
    const Outcome outcome = Play("env -u DISPLAY -u WAYLAND_DISPLAY", 20);
    EXPECT_THAT(outcome.errorLines, testing::ElementsAre(testing::HasSubstr("Cannot open a window")));
    EXPECT_NE(outcome.exitCode, 0);
}

TEST(WindowProgram, WithoutASoundCardTheGameRunsSilentSaysSoOnceAndStopsCleanly) {
    // The sound library's usual backend with a configuration that names no device: a computer without a sound card.
    const Outcome outcome = Play("ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null", 4);
    EXPECT_THAT(outcome.errorLines, testing::Contains(testing::HasSubstr("the game runs silent")));
    EXPECT_THAT(outcome.errorLines, testing::Each(testing::MatchesRegex("[0-9:.]+ (warning|error): .*")))
        << "only the game's own log, no noise from the libraries below it";
    EXPECT_EQ(outcome.exitCode, 0);
}

}  // namespace
