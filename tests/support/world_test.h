#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "tests/support/temporary_folder.h"

namespace support {

/// Passes if an error containing this text was logged, and forgives those errors. Any other fails the test at its end.
testing::AssertionResult LoggedError(std::string_view text);

/// A World without window or sound over `assets`, `tests/assets` and an empty data folder.
class WorldTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// `adjust` may change the options before the World is made.
    explicit WorldTest(void (*adjust)(engine::RunOptions&) = nullptr);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds, for at most that many game seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10.0);
    /// Makes a live object from YAML written like a template.
    engine::Ref<engine::Object> Spawn(const std::string& yaml);
    /// Adds a content file such as "templates/door.yaml".
    void AddContent(const std::string& file, const std::string& yaml);
    /// Loads the scene and runs its first frame.
    void Open(std::string_view scene);
    /// A new World over the same data folder.
    void Restart();

    TemporaryFolder dataFolder;
    std::optional<engine::World> world;

private:
    int spawned_ = 0;
};

}  // namespace support
