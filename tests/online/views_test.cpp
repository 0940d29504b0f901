/*
 * Tests networked objects from inside one real client, with raw clients playing the other players
 * by sending and reading wire messages directly. A probe component notes the calls that get
 * through and streams its position, so tests can compare its notes, its position and the messages
 * that the neighbours received. Join order matters: players are numbered as they join and the
 * first is the master, so most tests let Host in before the real client. Messages sent by a raw
 * client take effect only once the rig is stepped.
 */
#include "online/realtime/transform_sync.h"
#include "tests/online/network_test.h"
#include "wire/view_states.h"

namespace {

using namespace online;
using engine::Ref;
using engine::Vector3;
using support::RawClient;
using support::TakeActions;
using testing::ElementsAre;
using testing::IsEmpty;

NAMED_ENUM(Flavour, Sweet, Sour);

/// Notes the calls that reach it, and streams its position.
class ViewProbe : public NetworkBehaviour, public StateObserver {
public:
    // Three names lead to the same Note and differ only in who may call them, so a note shows that
    // the sender check let the call through.
    static void Describe(engine::Type<ViewProbe>& type) {
        type.Field("model", &ViewProbe::model)
            .Call("Typed", &ViewProbe::Typed, From::Anyone)
            .Call("Anyone", &ViewProbe::Note, From::Anyone)
            .Call("Owner", &ViewProbe::Note, From::Owner)
            .Call("Master", &ViewProbe::Note, From::Master);
    }

    PositionModel model;
    std::vector<std::string> notes;

private:
    void OnCreate() override {
        // Built here and not with the member, so that it gets the model as the template set it,
        // with synchronize on.
        control_ = PositionControl(model);
        if (const wire::Value& data = View().InstantiationData(0); !data.IsNone()) Note(data.ToString());
    }
    void OnFrame() override {
        // Only copies follow the stream; the owner's position is the source and must not be
        // overwritten.
        if (!View().IsMine()) Self().SetPosition(control_.Update(Self().Position()));
    }
    // Serves both directions: the owner's position goes out, and a copy takes in what arrived.
    void OnSerializeView(StateStream& stream, const MessageInfo& info) override {
        control_.Serialize(Self().Position(), stream, info);
    }
    void Note(const std::string& text) { notes.push_back(text); }
    // The caller sends three arguments; info is filled in on arrival and tells who sent the call.
    void Typed(float amount, Flavour flavour, Player about, const MessageInfo& info) {
        Note(fmt::format("{} {} {} from {}", amount, engine::EnumName(flavour), about.NickName(),
                         info.sender.NickName()));
    }

    PositionControl control_;
};
REGISTER_COMPONENT(ViewProbe);

class Views : public support::NetworkTest {
protected:
    Views() {
        AddContent("templates/probe.yaml",
                   "components: {ViewProbe: {model: {synchronize: true}}, NetworkView: {instantiable: true}}");
        // Views in a scene get their ids in file order, Hidden 100 and Car 101. Manager is marked
        // allocated and has id 0 until it is given one.
        AddContent("scenes/yard.yaml", R"(
name: yard
objects:
  - {name: Hidden, use: probe, active: false}
  - {name: Car, use: probe, components: {NetworkView: {ownership: Takeover}}}
  - {name: Manager, use: probe, components: {NetworkView: {allocated: true}}})");
    }

    // Gives null when no view has the id, so tests can also use it to ask whether an object
    // exists.
    static Ref<ViewProbe> Probe(int viewId) {
        const Ref<NetworkView> view = NetworkView::Find(viewId);
        return view ? view->GetComponent<ViewProbe>() : nullptr;
    }

    void Call(RawClient& from, int view, std::string name, wire::Array arguments) {
        from.Send(wire::Raise{wire::RemoteCall{view, std::move(name), std::move(arguments)}});
        // Steps at once, so calls are handled in the order they were made.
        rig.Step();
    }

    // Does not step the rig, unlike Call; the test decides when the state arrives.
    static void SendPosition(RawClient& from, int view, const Vector3& position) {
        wire::States states;
        wire::AppendViewState(states.packed, view, wire::PackState({position}));
        from.Send(states, wire::Delivery::Latest);
    }

    static constexpr int kHidden = 100, kCar = 101;
    // A player's object ids start at a place of their own; the first one for player 3 is 30000, as
    // the destroy message below shows.
    static constexpr int kHostsObject = wire::kPlayerObjectIds.First(1),
                         kGuestsObject = wire::kPlayerObjectIds.First(2);
};

TEST_F(Views, EachTargetReachesTheRightClients) {
    RawClient& host = rig.Join("Host");
    RawClient& guest = rig.Join("Guest");
    Join();
    const auto probe = Network::Instantiate("probe", {}, {}, {"data before create"})->GetComponent<ViewProbe>();
    // OnCreate has already run when Instantiate returns, and the data was there for it. The
    // exchange also clears the note before the counting starts.
    EXPECT_THAT(std::exchange(probe->notes, {}), ElementsAre("data before create"));
    rig.Step();
    // Removes the messages about joining and creation, so that only calls are counted.
    host.replies.clear();
    guest.replies.clear();

    struct Case {
        Target target;
        // atOnce counts our own notes before a step and atLast after it. AllViaServer goes from 0
        // to 1 because our own call comes back by way of the server, while All runs here
        // immediately.
        std::size_t atOnce, atLast, onHost, onGuest;
    };
    for (const Case& expected : {Case{Target::All, 1, 1, 1, 1},
                                 {Target::Others, 0, 0, 1, 1},
                                 {Target::MasterClient, 0, 0, 1, 0},
                                 {Target::AllViaServer, 0, 1, 1, 1},
                                 {Target::AllBuffered, 1, 1, 1, 1},
                                 {Target::OthersBuffered, 0, 0, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(expected.target));
        probe->notes.clear();
        probe->View().Call("Owner", expected.target, "x");
        EXPECT_EQ(probe->notes.size(), expected.atOnce);
        rig.Step();
        EXPECT_EQ(probe->notes.size(), expected.atLast);
        EXPECT_EQ(TakeActions(host).size(), expected.onHost);
        EXPECT_EQ(TakeActions(guest).size(), expected.onGuest);
    }
    // Six calls were made, but a late joiner gets only the creation and the two buffered ones.
    EXPECT_THAT(TakeActions(rig.Join("Late")), ElementsAre("3 make probe", "3 call Owner", "3 call Owner"));

    Network::Destroy(probe->Self());
    // The repeated destroy must have no effect; the host sees a single message.
    Network::Destroy(probe->Self());
    rig.Step();
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeActions(host), ElementsAre("3 destroy 30000"));
    // Destroying the object also removed its creation and buffered calls from what newcomers are
    // sent.
    EXPECT_THAT(TakeActions(rig.Join("Later")), IsEmpty());
}

TEST_F(Views, CallsFromTheWrongSenderOrWithWrongArgumentsAreDropped) {
    RawClient& host = rig.Join("Host");
    RawClient& guest = rig.Join("Guest");
    Join();
    // Needs no step of its own, as the first Call below takes it along.
    guest.Send(support::Make(kGuestsObject, "probe"));
    // The owner gets through on Anyone and Owner, the master on Anyone and Master, which leaves
    // two of the six calls refused.
    for (const char* name : {"Anyone", "Owner", "Master"}) {
        Call(guest, kGuestsObject, name, {fmt::format("{} by owner", name)});
        Call(host, kGuestsObject, name, {fmt::format("{} by master", name)});
    }
    const wire::PlayerId me{3};
    // Only the first list fits. The others lack an argument, have one too many, pass text for a
    // number, or use 7, which is no Flavour; the 1 in the first arrives as Sour.
    for (const wire::Array& arguments :
         {wire::Array{1.5f, 1, me}, {1.5f, 1}, {1.5f, 1, me, 0}, {"1.5", 1, me}, {1.5f, 7, me}}) {
        Call(host, kGuestsObject, "Typed", arguments);
    }
    // A real method of the probe, but not one registered in Describe, so it cannot be called from
    // outside.
    Call(host, kGuestsObject, "OnCreate", {});
    EXPECT_THAT(Probe(kGuestsObject)->notes, ElementsAre("Anyone by owner", "Anyone by master", "Owner by owner",
                                                         "Master by master", "1.5 Sour Me from Host"));
    // Two wrong senders, four wrong argument lists and one unregistered name make 7.
    EXPECT_EQ(engine::Log::TakeWarnings().size(), 7u);
}

TEST_F(Views, OnlyNetworkTemplatesAreInstantiated) {
    AddContent("templates/plain.yaml", "name: Plain");
    AddContent("templates/manager.yaml", "components: {NetworkView: {}}");
    RawClient& host = rig.Join("Host");
    Join();
    int id = kHostsObject;
    // These are a template without a view, one whose view is not instantiable, a path out of the
    // templates folder and an empty name.
    for (const char* name : {"plain", "manager", "../../etc/passwd", ""}) host.Send(support::Make(id++, name));
    rig.Step();
    EXPECT_THAT(engine::RootObjects(), IsEmpty());
    EXPECT_FALSE(Network::InstantiateRoomObject("probe", {}, {}));
    EXPECT_TRUE(support::LoggedError("only the master"));
}

TEST_F(Views, SceneViewsAreNumberedInFileOrderOnEveryLoad) {
    RawClient& host = rig.Join("Host");
    Join();
    // The second load must give the same ids again, or clients that load a scene at different
    // times would disagree about them.
    for (int load = 0; load < 2; ++load) {
        Open("yard");
        Call(host, kHidden, "Owner", {"reached while inactive"});
        EXPECT_THAT(Probe(kHidden)->notes, ElementsAre("reached while inactive"));
        EXPECT_EQ(Probe(kCar)->Self().Name(), "Car");
    }
    NetworkView& manager = *engine::FindObject("Manager")->GetComponent<NetworkView>();
    // Host is still the master here. Once it leaves, we are, and the same call succeeds.
    EXPECT_FALSE(Network::AllocateRoomViewId(manager));
    EXPECT_EQ(manager.ViewId(), 0);
    host.Close();
    rig.Step();
    EXPECT_TRUE(Network::AllocateRoomViewId(manager));
    EXPECT_EQ(NetworkView::Find(manager.ViewId()), &manager);
}

TEST_F(Views, OwnershipIsTakenOverAndFallsBackToTheMaster) {
    rig.Join("Host");
    RawClient& guest = rig.Join("Guest");
    Join();
    Open("yard");
    NetworkView& car = Probe(kCar)->View();
    EXPECT_EQ(car.Owner().NickName(), "Host");
    car.RequestOwnership();
    rig.Step();
    EXPECT_TRUE(car.IsMine());

    // The guest asks for both, but only Car has Takeover set, so Hidden stays with the host.
    for (const int view : {kCar, kHidden}) guest.Send(wire::Raise{wire::Takeover{view}});
    rig.Step();
    EXPECT_EQ(car.Owner().NickName(), "Guest");
    EXPECT_EQ(Probe(kHidden)->View().Owner().NickName(), "Host");
    guest.Close();
    rig.Step();
    EXPECT_EQ(car.Owner().NickName(), "Host");
}

TEST_F(Views, ObjectsGoAfterThePlayerLeftCallbackAndWhenWeLeave) {
    RawClient& host = rig.Join("Host");
    Join();
    host.Send(support::Make(kHostsObject, "probe"));
    const Ref<engine::Object> own = Network::Instantiate("probe", {}, {});
    rig.Step();
    bool seenInCallback = false;
    // The hook runs inside the callback, so it can see that the leaving player's object still
    // exists at that moment.
    log.onLine = [&](const std::string& line) { seenInCallback |= line == "Host left" && Probe(kHostsObject); };
    host.Close();
    rig.Step();
    EXPECT_TRUE(seenInCallback);
    // The one left is our own; it goes only when we leave the room.
    EXPECT_EQ(engine::RootObjects().size(), 1u);
    Network::LeaveRoom();
    rig.Step();
    EXPECT_FALSE(own);
}

TEST_F(Views, StatesAreSentAtTheRateAndThinOutWhileUnchanged) {
    RawClient& host = rig.Join("Host");
    Join();
    const Ref<engine::Object> own = Network::Instantiate("probe", {}, {});
    for (int frame = 0; frame < 300; ++frame) {
        own->SetPosition({frame, 0, 0});
        rig.Step(1);
    }
    // The position changes in all 300 frames but is sent in about every sixth, hence 50.
    EXPECT_NEAR(host.Take<wire::States>().size(), 50, 1);
    rig.Wait(5);
    // Over five seconds without movement, states still go out, but only one to two per second.
    EXPECT_THAT(host.Take<wire::States>().size(), testing::AllOf(testing::Ge(5u), testing::Le(9u)));
}

TEST_F(Views, ACopyFollowsOnlyItsOwnerSmoothlyAndTeleportsWhenFar) {
    RawClient& host = rig.Join("Host");
    RawClient& guest = rig.Join("Guest");
    Join();
    guest.Send(support::Make(kGuestsObject, "probe"));
    rig.Step();
    engine::Object& copy = Probe(kGuestsObject)->Self();
    // The host is master but does not own this object, so its state must be ignored.
    SendPosition(host, kGuestsObject, {50, 0, 0});
    rig.Wait(0.5);
    EXPECT_EQ(copy.Position(), Vector3());

    constexpr float kMetresPerFrame = 0.1f;
    for (int frame = 0; frame <= 120; ++frame) {
        // A state every sixth frame jumps by 0.6, yet the copy has to move by about 0.1 in each
        // frame.
        if (frame % 6 == 0) SendPosition(guest, kGuestsObject, {frame * kMetresPerFrame, 0, 0});
        const float before = copy.Position().x;
        rig.Step(1);
        // Leaves the copy the first 30 frames to reach an even speed.
        if (frame > 30) {
            EXPECT_NEAR(copy.Position().x - before, kMetresPerFrame, 0.01f) << "frame " << frame;
        }
    }
    rig.Wait(0.3);
    // The last state was sent at frame 120, and 120 * 0.1 = 12.
    EXPECT_NEAR(copy.Position().x, 12, 0.002f);

    // The newest state outlasts a pause.
    Network::SetMessageQueueRunning(false);
    SendPosition(guest, kGuestsObject, {12, 0, 3.5f});
    rig.Wait(1);
    Network::SetMessageQueueRunning(true);
    // A single frame has to close the gap of 3.5, so the copy jumps here and does not glide.
    rig.Step(1);
    EXPECT_NEAR(copy.Position().z, 3.5f, 0.002f);
}

TEST_F(Views, ExtrapolationLeadsByTheTransferDelayButNotForever) {
    for (const auto extrapolation :
         {PositionModel::Extrapolation::SynchronizeValues, PositionModel::Extrapolation::EstimateSpeedAndTurn}) {
        PositionControl control({.synchronize = true,
                                 .interpolation = PositionModel::Interpolation::Disabled,
                                 .extrapolation = extrapolation});
        // The older state goes in first. The positions are -1.2 and -0.8, taken 0.1 s apart, which
        // is the same speed of 4 that the stream carries, so both modes expect the same results.
        for (const double age : {0.3, 0.2}) {
            StateStream stream({Vector3(-4 * age, 0, 0), Vector3(4, 0, 0), 0.0f});
            control.Serialize({}, stream, {.sentTime = Network::Time() - age});
        }
        // The newest state is 0.2 s old, so the lead is 4 * 0.2 = 0.8, which takes -0.8 to 0.
        EXPECT_NEAR(control.Update({}).x, 0, 0.01f);
        Wait(5);
        // With no newer state the lead stops growing: 1.2 is -0.8 + 4 * 0.5, half a second's
        // worth, where an unlimited lead would be near 20 by now.
        EXPECT_NEAR(control.Update({}).x, 1.2f, 0.01f);
    }
}

}  // namespace
