/*
 * Sets up a World for a test and drives it in whole frames of fixed length, so that waits count
 * game time, not real time. Content can be added as text while the World runs, and the World can
 * be replaced over the same data folder.
 */
#include "tests/support/world_test.h"

#include "engine/assets/library.h"

namespace support {

testing::AssertionResult LoggedError(std::string_view text) {
    bool found = false;
    for (const std::string& error : engine::Log::TakeErrors()) {
        if (engine::Contains(error, text)) {
            found = true;
        } else {
            // Errors that do not match go back into the log, so they still count against the test.
            engine::Log::Write(engine::Log::Level::Error, error);
        }
    }
    return found ? testing::AssertionSuccess() : testing::AssertionFailure() << "no logged error contains " << text;
}

WorldTest::WorldTest(void (*adjust)(engine::RunOptions&)) {
    const auto root = engine::InstallFolder();
    engine::Options() = {
        .dataFolder = dataFolder.Path(), .assetFolders = {root / "assets", root / "tests/assets"}, .seed = 1};
    // Runs after the defaults and before the World is made, so it can override any of them.
    if (adjust) adjust(engine::Options());
    world.emplace();
}

void WorldTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world->Step(FrameSeconds);
}

void WorldTest::Wait(double seconds) {
    // Rounded, because a quotient just below a whole number would lose a frame if truncated.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool WorldTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (; seconds > 0; seconds -= FrameSeconds) {
        if (condition()) return true;
        Step();
    }
    // The last step may have met the condition, so it is checked once more.
    return condition();
}

engine::Ref<engine::Object> WorldTest::Spawn(const std::string& yaml) {
    const std::string name = fmt::format("spawned{}", ++spawned_);
    // The counter gives each call its own template file, so a second spawn does not reuse the
    // first.
    AddContent("templates/" + name + ".yaml", yaml);
    const auto original = engine::FindTemplate(name);
    return engine::Instantiate(original, {.prepare = [&](engine::Object& copy) { copy.SetName(original->Name()); }});
}

void WorldTest::AddContent(const std::string& file, const std::string& yaml) {
    engine::Library::Get().AddText(file, yaml);
}

void WorldTest::Open(std::string_view scene) {
    engine::LoadScene(scene);
    Step(2);
}

void WorldTest::Restart() {
    world.reset();
    world.emplace();
}

}  // namespace support
