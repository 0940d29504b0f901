#include "tests/support/world_test.h"

using AllContent = support::WorldTest;

TEST_F(AllContent, EveryFileLoads) {
    for (const std::string& error : engine::CheckAllContent()) ADD_FAILURE() << error;
}
