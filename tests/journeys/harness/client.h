#pragma once

#include "tests/journeys/harness/json.h"
#include "tests/journeys/harness/process.h"

namespace journey {

class Journey;
using Condition = std::function<bool()>;

/// One component as the pilot reports it.
struct SceneObject {
    template <class T>
    T Get(std::string_view field) const {
        return engine::Read<T>(fields[field]);
    }

    std::string name, path, tag;
    Vector3 position, rotation;
    bool active = false;
    Node fields;
};

/// One player's running game. A command that fails throws, which fails the test. When the game ends, any error in its
/// log fails the test too.
class Client {
public:
    Client(Journey& journey, std::string name, std::vector<std::string> options);
    ~Client();

    const std::string& Name() const { return name_; }
    std::filesystem::path DataFolder() const;

    /// Any pilot command; docs/testing.md lists them. Try gives the answer even if it is an error.
    Node Do(const std::string& command, const Fields& fields = {});
    Node Try(const std::string& command, const Fields& fields = {});

    /// Skips the menus; `properties` are room properties.
    void Join(const std::string& team, const Fields& properties = {}, const Fields& more = {});
    /// Waits a few seconds for the widget to become usable.
    void Click(const std::string& text);
    void ClickObject(const std::string& name);
    /// Clicks the input field and replaces its text.
    void Fill(const std::string& objectName, const std::string& text);
    void Type(const std::string& text);
    void Press(const std::string& key);
    void SetKey(const std::string& key, bool down);
    void Hold(const std::string& key, double seconds);
    bool HoldUntil(const std::string& key, const Condition& condition, double seconds = 10);
    /// Turns the view with the mouse.
    void LookAt(const Vector3& point);
    /// Looks at a point that far above the middle of the other's body.
    void Face(Client& other, float height = 0.2f);
    /// Stages the local player at a position and heading.
    void Place(const Vector3& position, float yaw = 0);
    /// `filter` may hold "object", "under", "tag" and "active".
    void Set(const std::string& component, const Field& value, const Fields& filter = {});
    /// Saves into the folder KORVANE_SHOTS, if that is set; every client then has a window.
    void Screenshot(const std::string& name);

    std::string Scene();
    std::vector<std::string> Texts();
    /// Whether a visible text contains this.
    bool Shows(const std::string& text);
    Condition Sees(const std::string& text);
    bool WaitToSee(const std::string& text, double seconds = 10);
    bool WaitForScene(const std::string& scene, double seconds = 20);
    /// How many recent sounds have this in their name.
    int Heard(const std::string& clip);
    std::vector<SceneObject> All(const std::string& component, const Fields& filter = {});
    /// The first that is active. Throws without one.
    SceneObject One(const std::string& component, const Fields& filter = {});
    bool IsSpawned();
    /// The middle of the local player's body.
    Vector3 Position();

    /// Lets errors that contain this text pass.
    void ExpectError(const std::string& text) { expectedErrors_.push_back(text); }
    void Quit();
    /// As if the machine had hung: the journey's frames pass it by, so it neither plays nor hears the network.
    void Freeze() { frozen_ = true; }
    void Thaw() { frozen_ = false; }
    /// As if the machine had died. What it logged until then counts as for Quit; a game that no longer answers is
    /// ended all the same, and fails the test.
    void Kill();
    /// Starts the game again over the same data folder.
    void Restart();

private:
    friend class Journey;

    void Launch();
    void ClickWhenUsable(const Field& widget);
    Node Ask(const std::string& command, const Fields& fields, double patienceSeconds);
    void CheckErrors(double patienceSeconds);

    Journey& journey_;
    std::string name_;
    std::vector<std::string> options_, expectedErrors_;
    std::optional<Process> process_;
    bool frozen_ = false;
};

}  // namespace journey
