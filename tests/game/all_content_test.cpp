#include "tests/support/world_test.h"

using AllContent = support::WorldTest;

TEST_F(AllContent, EveryFileLoads) {
    for (const std::string& error : engine::CheckAllContent()) ADD_FAILURE() << error;
}

/// Every registered component, alone on an object in an empty world, comes to life, runs a few frames and goes. What it
/// lacks there may be logged, as a reference to nothing or in its own words, but no other fault may escape its hooks.
TEST_F(AllContent, EveryComponentComesToLifeAloneAndGoes) {
    int made = 0;
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        if (!type->makeComponent) continue;
        auto object = engine::Object::Create("Lone " + type->name);
        object->Attach(type->makeComponent());
        Step(3);
        engine::Destroy(object);
        Step();
        ++made;
        for (const std::string& error : engine::Log::TakeErrors()) {
            if (error.starts_with("Failure in")) {
                EXPECT_THAT(error, testing::HasSubstr("used a reference to a missing or destroyed")) << type->name;
            }
        }
    }
    EXPECT_GT(made, 200);
}
