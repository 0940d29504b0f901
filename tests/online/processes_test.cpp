/*
 * Runs three network clients in separate processes against one server, to check what a late joiner
 * is told and what remains when the master is killed. The parent sends text commands over a socket
 * pair and waits for each reply, so the clients move in step with the server's frames. In the
 * child, Obey carries out the command, while callbacks and object calls add lines to the story
 * that the parent later asks for. The clients must be forked before the rig is created.
 */
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/library.h"
#include "tests/online/network_test.h"

namespace {

using online::Network;

/// Tells the room's story as one client saw it.
std::vector<std::string> story;

class StoryObject : public online::NetworkBehaviour {
public:
    static void Describe(engine::Type<StoryObject>& type) { type.Call("Say", &StoryObject::Say, online::From::Anyone); }

private:
    void OnCreate() override {
        // The name comes from the creator's data, so Ann's object reports "Ann's made" in every
        // client that creates it.
        Self().SetName(View().InstantiationData(0).ToString());
        Say("made");
    }
    void Say(const std::string& text) { story.push_back(Self().Name() + " " + text); }
};
REGISTER_COMPONENT(StoryObject);

// Commands that act return the errors logged so far, so an empty reply means success; "frame"
// matches no branch and gets just that.
std::string Obey(const std::string& command, const std::string& name) {
    if (command.starts_with("http")) {
        engine::Options().server = command;
        Network::SetNickName(name);
        Network::Connect();
    } else if (command == "join") {
        Network::JoinOrCreateRoom("room");
    } else if (command == "play") {
        const auto own = Network::Instantiate("story", {}, {}, {name + "'s"})->GetComponent<online::NetworkView>();
        // The actor number doubles as the event code, so Ann raises event 1 and Bob event 2. Room
        // caching lets Cat receive both although she joins later.
        Network::RaiseEvent(Network::LocalPlayer().ActorNumber(), {}, {.caching = online::Caching::RoomGlobal});
        own->Call("Say", online::Target::AllBuffered, "buffered");
        // Not buffered, so it must be absent from the late joiner's story.
        own->Call("Say", online::Target::All, "fleeting");
        if (Network::IsMasterClient()) Network::InstantiateRoomObject("story", {}, {}, {"Bot"});
    } else if (command == "story") {
        return engine::Join(std::exchange(story, {}), ", ");
    } else if (command == "objects") {
        std::vector<std::string> objects;
        for (const auto& view : engine::FindAll<online::NetworkView>()) {
            objects.push_back(view->Self().Name() + ":" + (view->IsMine() ? "mine" : view->Owner().NickName()));
        }
        return engine::Join(objects, ", ");
    }
    return engine::Join(engine::Log::TakeErrors(), "; ");
}

/// A client in a process of its own, which runs one frame or obeys one command each time it is asked.
class ClientProcess {
public:
    // Returns only in the parent. The child stays in here, serving commands until it reads an
    // empty one, and then exits.
    explicit ClientProcess(const std::string& name) {
        int ends[2];
        // SOCK_SEQPACKET keeps message boundaries, so one send is matched by one recv and no
        // framing is needed.
        socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends);
        process_ = fork();
        // The parent keeps ends[0] and the child ends[1]; each closes the other one.
        socket_ = ends[process_ == 0];
        close(ends[process_ != 0]);
        if (process_ != 0) return;

        engine::Options() = {.dataFolder = folder_.Path()};
        engine::World world;
        engine::Library::Get().AddText("templates/story.yaml",
                                       "components: {NetworkView: {instantiable: true}, StoryObject: {}}");
        support::CallbackLog log;
        log.onLine = [](const std::string& line) { story.push_back(line); };
        // The reply is written after the loop body, so the parent resumes only once the frame has
        // run, and errors from that frame are in the reply.
        for (std::string command; !(command = Read()).empty(); Write(Obey(command, name))) {
            if (command == "frame") world.Step(support::ServerRig::kFrameSeconds);
        }
        // Ends the process without unwinding; returning would let the child carry on with the
        // parent's test.
        _exit(0);
    }
    ~ClientProcess() { Kill(); }

    std::string Ask(const std::string& command) {
        // A killed client answers with an empty string, which the frame hook takes as success, so
        // the rig can go on stepping after Ann's death.
        if (process_ == 0) return {};
        Write(command);
        return Read();
    }

    void Kill() {
        if (process_ == 0) return;
        kill(process_, SIGKILL);
        // Reaps the child and sets process_ to 0, which makes a second Kill, such as the
        // destructor's, do nothing.
        waitpid(std::exchange(process_, 0), nullptr, 0);
        close(socket_);
    }

private:
    // The terminating zero is sent as well, so an empty reply is still a packet of one byte.
    // MSG_NOSIGNAL prevents a SIGPIPE if the other end is gone.
    void Write(const std::string& text) const { send(socket_, text.c_str(), text.size() + 1, MSG_NOSIGNAL); }
    std::string Read() const {
        // The zeroed buffer, of which one byte is never filled, keeps the text terminated. A
        // failed or closed socket therefore reads as empty, and longer messages are cut at 4095
        // bytes.
        char text[4096] = {};
        recv(socket_, text, sizeof text - 1, 0);
        return text;
    }

    support::TemporaryFolder folder_;
    pid_t process_ = 0;
    int socket_ = -1;
};

TEST(ThreeProcesses, ALateJoinerCatchesUpAndTheRoomOutlivesItsMaster) {
    // Forked before the server starts its threads.
    ClientProcess ann("Ann"), bob("Bob"), cat("Cat");
    support::ServerRig rig;
    rig.eachFrame = [&] {
        for (ClientProcess* client : {&ann, &bob, &cat}) EXPECT_EQ(client->Ask("frame"), "");
    };
    const auto run = [&](ClientProcess& client, const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            EXPECT_EQ(client.Ask(command), "");
            rig.Wait(0.3);
        }
    };
    run(ann, {rig.server->Url(), "join", "play"});
    run(bob, {rig.server->Url(), "join", "play"});
    run(cat, {rig.server->Url(), "join"});
    EXPECT_EQ(cat.Ask("story"),
              "connected, ready, joined, Ann's made, event 1, Ann's buffered, Bot made, "
              "Bob's made, event 2, Bob's buffered");
    EXPECT_EQ(cat.Ask("objects"), "Ann's:Ann, Bot:Ann, Bob's:Bob");

    ann.Kill();
    rig.Wait(10);
    // The earlier "story" command emptied the list, so only what followed Ann's death is here.
    EXPECT_EQ(cat.Ask("story"), "Bob is master, Ann left");
    // Ann's own object went with her, while the room object she created passed to the new master.
    EXPECT_EQ(cat.Ask("objects"), "Bot:Bob, Bob's:Bob");
    EXPECT_EQ(bob.Ask("objects"), "Bot:mine, Bob's:mine");
}

}  // namespace
