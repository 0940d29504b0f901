/*
 * Turns YAML and JSON text into live components and assets and compares the result with what the
 * text said. Two small described types give the loader fields to fill, and the fixture adds the
 * same three documents before each test. The template takes a colour constant and a tuning from
 * the two settings documents, so a change to one document can fail several tests. Tests then spawn
 * from the template, copy the result, or add a faulty template and read the errors.
 */
#include "tests/support/world_test.h"

namespace {

using namespace engine;

// Cross is the second name but has the value 5, so a loader that stored a name's index would give
// 1 and fail the mood check.
NAMED_ENUM(Mood, Calm, Cross = 5);

struct SampleTuning : Asset {
    static void Describe(Type<SampleTuning>& type) {
        type.Field("speed", &SampleTuning::speed).Field("tags", &SampleTuning::tags);
    }

    float speed = 1;
    List<std::string> tags;
};
REGISTER_ASSET(SampleTuning);

struct SampleDoor : Component {
    static void Describe(Type<SampleDoor>& type) {
        type.Field("hinge", &SampleDoor::hinge, Required)
            .Field("label", &SampleDoor::label)
            .Field("mood", &SampleDoor::mood)
            .Field("tint", &SampleDoor::tint)
            .Field("tuning", &SampleDoor::tuning)
            .Field("opened", &SampleDoor::opened)
            .Action("Rename", &SampleDoor::Rename);
    }
    void Rename(const std::string& text) { label = text; }

    Ref<Object> hinge;
    std::string label;
    Mood mood = Mood::Calm;
    Color tint;
    AssetRef<SampleTuning> tuning;
    Event<std::string> opened;
};
REGISTER_COMPONENT(SampleDoor);

class Content : public support::WorldTest {
protected:
    Content() : WorldTest([](RunOptions& options) { options.assetFolders.clear(); }) {
        AddContent("settings/paint.yaml", "constants: {red: '#ff0000', faint: [$paint.red, 0.5]}");
        // The tags sit beside the items and are shared by them, while copy takes its speed from
        // slow, so tunings/copy ends up with speed 0.5 and the tag "all".
        AddContent("settings/tunings.yaml",
                   "{type: SampleTuning, tags: [all], items: {slow: {speed: 0.5}, copy: {use: tunings/slow}}}");
        // Label and hinge are defaults that a user of the template may replace; with label Door,
        // "The ${label}" gives "The Door".
        AddContent("templates/props/steel_door.yaml", R"(
params: {label: Door, hinge: Leaf}
name: Door
components:
  SampleDoor: {hinge: $hinge, label: "The ${label}", tint: $paint.faint, tuning: tunings/copy}
children: [{name: Leaf}])");
    }
};

TEST_F(Content, TemplatesTakeParametersAndOverridesAndResolveInTheFileThatWroteTheReference) {
    const auto house = Spawn(R"(
name: House
children:
  - {name: Leaf}
  - {name: Front, use: props/steel_door, override: {Leaf: {active: false}}}
  - {name: Back, use: Props/SteelDoor, with: {label: Gate, hinge: Leaf}, components: {SampleDoor: {mood: Cross}}})");
    const auto front = house->Find("Front")->GetComponent<SampleDoor>(),
               back = house->Find("Back")->GetComponent<SampleDoor>();
    // Front keeps the default hinge, which the template wrote, so Leaf means the template's own
    // child.
    EXPECT_TRUE(front->hinge == house->Find("Front/Leaf"));
    EXPECT_FALSE(front->hinge->ActiveSelf());
    // Here the name Leaf was written in the house's text, so it means the house's child, although
    // the door has a Leaf too.
    EXPECT_TRUE(back->hinge == house->Find("Leaf"));
    EXPECT_EQ(back->label, "The Gate");
    EXPECT_EQ(back->mood, Mood::Cross);
    EXPECT_EQ(back->tint, (Color{1, 0, 0, 0.5f}));
    // Names match regardless of capitals, and Props/SteelDoor above also finds steel_door without
    // its underscore.
    EXPECT_EQ(back->tuning, LoadAsset<SampleTuning>("Tunings/Copy"));
    EXPECT_EQ(back->tuning->speed, 0.5f);
    EXPECT_THAT(back->tuning->tags, testing::ElementsAre("all"));
    EXPECT_FALSE(FindTemplate("../settings/paint"));
}

TEST_F(Content, ActionsActOnTheCopyWithTheirOwnOrTheEventsArgument) {
    // Rename is bound without an argument and so receives the event's "Open"; SetActive carries
    // its own false and ignores the event's text.
    const auto door = Spawn(
        "{use: props/steel_door, components: {SampleDoor: {opened: [SampleDoor.Rename, './Leaf:SetActive(false)']}}}");
    const auto copy = Instantiate(door);
    copy->GetComponent<SampleDoor>()->opened("Open");
    EXPECT_EQ(copy->GetComponent<SampleDoor>()->label, "Open");
    EXPECT_FALSE(copy->Child(0).ActiveSelf());
    // The original must stay untouched: bindings that still pointed at its objects after copying
    // would rename it and hide its leaf.
    EXPECT_EQ(door->GetComponent<SampleDoor>()->label, "The Door");
    EXPECT_TRUE(door->Child(0).ActiveSelf());
}

TEST_F(Content, EachMistakeIsReportedWithFileAndLine) {
    // The fixture's own content has to pass first, or the errors found below could not be put down
    // to the added line.
    ASSERT_THAT(CheckAllContent(), testing::IsEmpty());
    const std::pair<const char*, const char*> mistakes[] = {
        {"SampleDor: {}", "no component \"SampleDor\""},
        {"SampleDoor: {hinge: ., lable: x}", "no field \"lable\""},
        {"SampleDoor: {hinge: ./Missing}", "no object \"./Missing\""},
        {"SampleDoor: {label: x}", "needs a value for \"hinge\""},
        {"SampleDoor: {hinge: ., mood: Sad}", "none of Calm, Cross"},
        {"SampleDoor: {hinge: ., tuning: fast}", "SampleTuning \"fast\""},
        {"SampleDoor: {hinge: ., opened: SampleDoor.Slam}", "no action"},
        {"SampleDoor: {hinge: ., label: $nothing}", "no parameter or constant"},
        {"SampleDoor: {hinge: ., hinge: .}", "given twice"},
    };
    int number = 0;
    for (const auto& [line, message] : mistakes) {
        const std::string file = fmt::format("templates/bad{}.yaml", ++number);
        std::vector<std::string> errors;
        try {
            // The faulty line is the third of the file, which is why the expected prefix ends in
            // ":3:". A mistake may surface as an exception or in the returned list, and both end
            // up in errors.
            AddContent(file, fmt::format("name: Bad\ncomponents:\n  {}\n", line));
            errors = CheckAllContent();
        } catch (const ContentError& error) {
            errors = {error.what()};
        }
        // Templates from earlier rounds are not removed here, so the list may hold their errors
        // too; the numbered file name picks out this round's.
        EXPECT_THAT(errors,
                    testing::Contains(testing::AllOf(testing::StartsWith(file + ":3:"), testing::HasSubstr(message))));
    }
}

TEST_F(Content, JsonKeepsValuesSkipsUnknownKeysAndRefusesBadText) {
    SampleTuning tuning;
    FromJson(R"({"speed": 2.5, "tags": ["1", "é"], "newer": true})", tuning);
    // The quoted "1" must stay a string, and "newer", which no field describes, leaves no trace.
    EXPECT_EQ(ToJson(tuning), R"({"speed":2.5,"tags":["1","é"]})");
    EXPECT_THROW(FromJson("{\"speed\":", tuning), ContentError);
    // Nesting this deep must end in a ContentError; a parser that called itself for each bracket
    // could run out of stack first.
    EXPECT_THROW(ParseJson(std::string(100000, '[')), ContentError);
}

}  // namespace
