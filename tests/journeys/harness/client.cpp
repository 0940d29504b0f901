/*
 * Runs one game as a child process and turns each test action into a JSON command with a JSON
 * answer. Nearly everything goes through Do, which throws on an error answer, or through Try,
 * which hands the error back; both end in Ask. The game runs in lockstep, so time passes for it
 * only while the journey steps, and methods that wait do so through the journey. Quit and Kill
 * first fetch the game's logged errors and compare them with the expected ones, so an expectation
 * may be added at any time before that.
 */
#include "tests/journeys/harness/client.h"

#include "tests/journeys/harness/errors.h"
#include "tests/journeys/harness/journey.h"

namespace journey {
namespace {

/// Real seconds that a game has to report its errors before it is killed: far more than the answer takes.
constexpr double KillPatienceSeconds = 30;

// Null when the variable is unset, which turns off both the window and the screenshots.
const char* ShotFolder() {
    return std::getenv("KORVANE_SHOTS");
}

}  // namespace

Client::Client(Journey& journey, std::string name, std::vector<std::string> options)
    : journey_(journey), name_(std::move(name)), options_(std::move(options)) {
    Launch();
}

// An exception must not leave a destructor, so a failed Quit becomes a test failure here. The
// process is still set in that case, and its own destructor then kills the game.
Client::~Client() {
    try {
        Quit();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << name_ << ": " << failure.what();
    }
}

// Depends only on the journey and the name, so a restarted game finds its old data.
std::filesystem::path Client::DataFolder() const {
    return journey_.Folder() / name_;
}

// Each launch takes the next seed, a restart included, so the seeds depend only on the order of
// launches.
void Client::Launch() {
    std::vector<std::string> arguments = {
        engine::ProgramFolder() / "korvane-pilot", "--lockstep", "--data", DataFolder(), "--seed",
        std::to_string(journey_.NextSeed())};
    if (ShotFolder()) arguments.push_back("--window");
    arguments.insert(arguments.end(), options_.begin(), options_.end());
    process_.emplace(arguments);
}

// Uses Ask rather than Do because Do would wait without a limit, and Kill needs one for a game
// that may hang.
void Client::CheckErrors(double patienceSeconds) {
    const Node state = Ask("state", {}, patienceSeconds);
    if (!state["ok"].AsBool()) throw std::runtime_error(name_ + ": state: " + state["error"].AsString());
    FailOnUnexpected(name_, engine::Read<std::vector<std::string>>(state["errors"]), expectedErrors_);
}

void Client::Quit() {
    if (!process_) return;
    CheckErrors(Process::Forever);
    // Finish closes the game's input and waits for its exit; 0 means that it returned 0 and no
    // signal ended it.
    EXPECT_EQ(process_->Finish(), 0) << name_ << " did not end cleanly";
    process_.reset();
}

void Client::Kill() {
    if (!process_) return;
    try {
        CheckErrors(KillPatienceSeconds);
    } catch (const std::exception& failure) {
        // Without this reset the destructor would call Quit, which would ask the unresponsive game
        // again and wait forever.
        process_.reset();
        throw std::runtime_error(name_ + ": " + failure.what());
    }
    process_.reset();
}

void Client::Restart() {
    Quit();
    Launch();
    journey_.Step(2);
}

// The answer may be preceded by lines that say "step": the game needs a frame before it can go on.
// Each one steps the whole journey, so other games and the server advance too, and a command can
// take journey time. The command name is added last, so it wins over a field called "do".
Node Client::Ask(const std::string& command, const Fields& fields, double patienceSeconds) {
    if (!process_) throw std::runtime_error(name_ + " is not running");
    process_->Send(engine::WriteJson(ToNode(fields + Fields{{"do", command}})));
    std::string line;
    while ((line = process_->Receive(patienceSeconds)) == "step") journey_.Step();
    return engine::ParseJson(line);
}

Node Client::Try(const std::string& command, const Fields& fields) {
    return Ask(command, fields, Process::Forever);
}

Node Client::Do(const std::string& command, const Fields& fields) {
    const Node answer = Try(command, fields);
    if (answer["ok"].AsBool()) return answer;
    throw std::runtime_error(fmt::format("{}: {} {}: {}\nOn screen: {}", name_, command,
                                         engine::WriteJson(ToNode(fields)), answer["error"].AsString(),
                                         engine::Join(Texts(), " | ")));
}

// All clients name the same room, which is how they meet. `more` comes last and replaces a preset
// of the same key: {"limit", 4} overrides the 10.
void Client::Join(const std::string& team, const Fields& properties, const Fields& more) {
    Do("join",
       Fields{{"room", "room"}, {"name", name_}, {"team", team}, {"limit", 10}, {"properties", ToNode(properties)}} +
           more);
}

void Client::ClickWhenUsable(const Field& widget) {
    constexpr double Patience = 5;
    // The result of the wait is ignored on purpose: if the widget never became usable, the click
    // below fails and throws with the game's own reason and the texts on screen.
    journey_.WaitUntil([&] { return Try("locate", {widget})["ok"].AsBool(); }, Patience);
    Do("click", {widget});
}

void Client::Click(const std::string& text) {
    ClickWhenUsable({"text", text});
}
void Client::ClickObject(const std::string& name) {
    ClickWhenUsable({"object", name});
}

// Control+A selects the old text and Backspace deletes it, so the result doesn't depend on what
// the field held before.
void Client::Fill(const std::string& objectName, const std::string& text) {
    ClickObject(objectName);
    SetKey("LeftControl", true);
    Press("A");
    SetKey("LeftControl", false);
    Press("Backspace");
    Type(text);
}

void Client::Type(const std::string& text) {
    Do("type", {{"text", text}});
}
void Client::Press(const std::string& key) {
    Do("key", {{"key", key}});
}
void Client::SetKey(const std::string& key, bool down) {
    Do("key", {{"key", key}, {"down", down}});
}
// The condition is never true, so the whole time passes. It is rounded up to the wait's stride:
// 0.12 s is 7.2 frames, and in strides of 3 that becomes 9.
void Client::Hold(const std::string& key, double seconds) {
    HoldUntil(
        key, [] { return false; }, seconds);
}

bool Client::HoldUntil(const std::string& key, const Condition& condition, double seconds) {
    SetKey(key, true);
    const bool happened = journey_.WaitUntil(condition, seconds);
    SetKey(key, false);
    // Gives the game a frame with the key up before the next command, so that pressing it again
    // counts as a new press.
    journey_.Step();
    return happened;
}

void Client::LookAt(const Vector3& point) {
    Do("look", {{"at", point}});
}
void Client::Face(Client& other, float height) {
    LookAt(other.Position() + Vector3(0, height, 0));
}

void Client::Place(const Vector3& position, float yaw) {
    Do("place", {{"position", position}, {"rotation", Vector3(0, yaw, 0)}});
    // Lets the games and the server run two frames with the new position before the test goes on.
    journey_.Step(2);
}

// The key of `value` is the name of the component's field, as in {"Health", 50}.
void Client::Set(const std::string& component, const Field& value, const Fields& filter) {
    Do("set", Fields{{"component", component}, {"field", value.entry.key}, {"value", value.entry.value}} + filter);
}

void Client::Screenshot(const std::string& name) {
    if (ShotFolder()) Do("screenshot", {{"file", fmt::format("{}/{}.png", ShotFolder(), name)}});
}

std::string Client::Scene() {
    return Do("state")["scene"].AsString();
}
std::vector<std::string> Client::Texts() {
    return engine::Read<std::vector<std::string>>(Do("state")["texts"]);
}

bool Client::Shows(const std::string& text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return engine::Contains(shown, text); });
}

// The text is copied into the condition, but the client is held by pointer and must outlive it.
Condition Client::Sees(const std::string& text) {
    return [this, text] { return Shows(text); };
}

// Returns false instead of throwing, so the caller must check the result; the texts on screen go
// to stderr to explain the failure.
bool Client::WaitToSee(const std::string& text, double seconds) {
    if (journey_.WaitUntil(Sees(text), seconds)) return true;
    fmt::print(stderr, "{} never saw \"{}\". On screen: {}\n", name_, text, engine::Join(Texts(), " | "));
    return false;
}

bool Client::WaitForScene(const std::string& scene, double seconds) {
    return journey_.WaitUntil([&] { return Scene() == scene; }, seconds);
}

int Client::Heard(const std::string& clip) {
    const auto clips = engine::Read<std::vector<std::string>>(Do("sounds")["sounds"]);
    return static_cast<int>(
        std::ranges::count_if(clips, [&](const std::string& name) { return engine::Contains(name, clip); }));
}

std::vector<SceneObject> Client::All(const std::string& component, const Fields& filter) {
    std::vector<SceneObject> objects;
    const Node answer = Do("get", Fields{{"component", component}} + filter);
    for (const Node& object : answer["objects"].Items()) {
        objects.push_back({object["name"].AsString(), object["path"].AsString(), object["tag"].AsString(),
                           engine::Read<Vector3>(object["position"]), engine::Read<Vector3>(object["rotation"]),
                           object["active"].AsBool(), object["fields"]});
    }
    return objects;
}

SceneObject Client::One(const std::string& component, const Fields& filter) {
    // The filter follows the preset, so a filter with its own "active" replaces it.
    const auto objects = All(component, Fields{{"active", true}} + filter);
    if (objects.empty()) throw std::runtime_error(name_ + " has no active " + component);
    return objects.front();
}

// "place" without fields moves nothing and only reports the local player; an error answer is taken
// as not spawned. Position sends the same query through Do and therefore throws while the player
// is dead.
bool Client::IsSpawned() {
    return Try("place")["ok"].AsBool();
}
Vector3 Client::Position() {
    return engine::Read<Vector3>(Do("place")["object"]["position"]);
}

}  // namespace journey
