/*
 * Runs chat clients against the service on the test rig, covering channel history, statuses,
 * private messages and the limit on senders. A Chatter owns a client that reports back to it and
 * turns each event into a line of text, so a test compares lists of lines. The fixture services
 * all chatters in each frame of the rig. Arrive connects one and subscribes him to "hall"; Heard
 * steps a frame and hands over what he has heard since the last call.
 */
#include "online/chat/chat_client.h"
#include "tests/online/network_test.h"

namespace {

using namespace online;
using testing::ElementsAre;
using testing::IsEmpty;

struct Chatter : ChatListener {
    void OnChatDisconnected(DisconnectCause cause) override { heard.emplace_back(NameOf(cause)); }
    void OnChannelMessage(const std::string& channel, const ChatMessage& message) override {
        heard.push_back(fmt::format("[{}] {}: {}", channel, message.sender, message.content.ToString()));
        // Disconnecting inside the callback tests that a client can be closed while it is still
        // delivering messages.
        if (message.content == "go away") client.Disconnect();
    }
    void OnPrivateMessage(const std::string& channel, const ChatMessage& message) override {
        OnChannelMessage(channel, message);
    }
    void OnStatusUpdate(const std::string& user, int status, const wire::Value&) override {
        heard.push_back(fmt::format("{} is {}", user, status));
    }

    ChatClient client{*this};
    std::vector<std::string> heard;
};

class Chat : public support::NetworkTest {
protected:
    Chat() {
        rig.eachFrame = [this] {
            Step();
            for (Chatter& chatter : chatters_) chatter.client.Service();
        };
    }

    Chatter& Arrive(const std::string& user, int history = 0, const std::string& version = "1.0") {
        Chatter& chatter = chatters_.emplace_back();
        chatter.client.Connect("korvane", version, user);
        rig.Wait(0.3);
        chatter.client.Subscribe({"hall"}, history);
        rig.Step();
        return chatter;
    }

    std::vector<std::string> Heard(Chatter& chatter) {
        rig.Step();
        // Empties the list as it returns it, so a line is compared once and does not turn up in
        // the next check.
        return std::exchange(chatter.heard, {});
    }

private:
    // A list keeps its elements in place as it grows. Each client was given a reference to its
    // Chatter, and the tests hold references too, which a growing vector would break.
    std::list<Chatter> chatters_;
};

TEST_F(Chat, ChannelsKeepAHistoryAndReachOnlySubscribers) {
    Chatter& ann = Arrive("Ann");
    for (const char* text : {"one", "two", "three"}) ann.client.Publish("hall", text);
    EXPECT_EQ(Heard(ann).size(), 3u);
    ann.client.Disconnect();
    rig.Step();

    Chatter& bob = Arrive("Bob", 2);
    Chatter& otherVersion = Arrive("Old", 2, "0.9");
    // Bob asked for two messages of the three, and gets the latest two in the order they were
    // sent.
    EXPECT_THAT(Heard(bob), ElementsAre("[hall] Ann: two", "[hall] Ann: three"));
    EXPECT_EQ(bob.client.FindChannel("hall")->messages.size(), 2u);

    Chatter& cat = Arrive("Cat");
    cat.client.SetStatus(ChatStatus::Online);
    cat.client.SetStatus(ChatStatus::Invisible);
    EXPECT_THAT(Heard(bob), ElementsAre("Cat is 2", "Cat is 0"));
    bob.client.Unsubscribe({"hall"});
    rig.Step();
    cat.client.Publish("hall", "anyone?");
    EXPECT_THAT(Heard(bob), IsEmpty());
    EXPECT_FALSE(bob.client.FindChannel("hall"));
    // He subscribed to the same channel name under version 0.9, so neither the history nor the new
    // message reaches him: versions do not share channels.
    EXPECT_THAT(Heard(otherVersion), IsEmpty());
}

// A channel that has been busy for hours does not send a newcomer all of it.
TEST_F(Chat, TheHistoryKeepsOnlyTheLatestMessages) {
    constexpr int kSent = 60, kKept = 50;
    Chatter& ann = Arrive("Ann");
    for (int count = 0; count < kSent; ++count) ann.client.Publish("hall", fmt::format("m{}", count));
    rig.Wait(0.3);
    EXPECT_EQ(Heard(ann).size(), std::size_t{kSent});

    // Bob asks for 120 messages, but 60 were sent and 50 are kept, so he gets m10 to m59.
    const std::vector<std::string> history = Heard(Arrive("Bob", 2 * kSent));
    ASSERT_EQ(history.size(), std::size_t{kKept});
    EXPECT_EQ(history.front(), fmt::format("[hall] Ann: m{}", kSent - kKept));
    EXPECT_EQ(history.back(), fmt::format("[hall] Ann: m{}", kSent - 1));
}

TEST_F(Chat, PrivateMessagesReachOnlyTheTwo) {
    Chatter &ann = Arrive("Ann"), &bob = Arrive("Bob"), &cat = Arrive("Cat");
    // The first Bob is still connected, so a second one under the same name is turned away.
    EXPECT_THAT(Heard(Arrive("Bob")), ElementsAre("UserIdInUse"));
    ann.client.SendPrivateMessage("Ann", wire::Bytes(2048));
    // The sender hears his own private message too, so these words make both Bob and Ann
    // disconnect, and "unread" is heard by neither. Each side names the channel with its own user
    // first.
    ann.client.SendPrivateMessage("Bob", "go away");
    ann.client.SendPrivateMessage("Bob", "unread");
    EXPECT_THAT(Heard(bob), ElementsAre("[Bob:Ann] Ann: go away", "DisconnectByClientLogic"));
    EXPECT_THAT(Heard(ann),
                ElementsAre("[Ann:Ann] Ann: 2048 bytes", "[Ann:Bob] Ann: go away", "DisconnectByClientLogic"));
    EXPECT_THAT(Heard(cat), IsEmpty());
}

TEST_F(Chat, ASpammerIsThrownOut) {
    Chatter &ann = Arrive("Ann"), &spammer = Arrive("Spammer");
    for (int count = 0; count < 1000; ++count) spammer.client.Publish("hall", "spam");
    rig.Wait(1);
    // The reason for the disconnection comes after whatever the spammer still heard, hence the
    // last line.
    EXPECT_EQ(Heard(spammer).back(), "LimitExceeded");
    EXPECT_LE(Heard(ann).size(), 100u);
    EXPECT_TRUE(ann.client.IsConnected());
}

}  // namespace
