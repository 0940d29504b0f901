/*
 * Checks who the rooms take a player to be, with the real account service deciding. A test signs
 * in through the account scripts, turns the reply into a proof and sends it in the Hello of a room
 * connection; the server answers with an account's nick, a guest id or a refusal. Accounts and
 * rooms live in one server, so a change to the account store, such as a ban or a cleared session,
 * shows in the next greeting.
 */
#include "engine/base/strings.h"
#include "server/accounts/account_service.h"
#include "tests/server/server_rig.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace support;
using namespace wire;

/// The real account service behind the rooms.
class Identity : public testing::Test {
protected:
    /// Signs up and in, and gives the proof that the game would send.
    std::string SignIn(const std::string& name, const std::string& address = "127.0.0.1") {
        // The answer to the registration is ignored on purpose: signing in the same name twice
        // registers it twice, and only the login has to succeed.
        server::AccountService& accounts = rig.server->Accounts();
        accounts.Answer("kx_Register.php", {{{"name", name},
                                             {"nick", name + "Nick"},
                                             {"password", "hunter22"},
                                             {"email", name + "@example.org"},
                                             {"kills", "0"},
                                             {"deaths", "0"},
                                             {"score", "0"},
                                             {"coins", "0"},
                                             {"multiemail", "0"},
                                             {"emailVerification", "1"},
                                             {"uIP", "10.0.0.1"}},
                                            address});
        const auto reply = accounts.Answer("kx_Login.php", {{{"name", name}, {"password", "hunter22"}}, address});
        const auto fields = engine::Split(reply.value(), '|');
        EXPECT_EQ(fields[0], "success");
        // The proof joins two fields of the login reply, the number in field 8 and the session key
        // in field 15, so it depends on the order of the reply.
        return RoomsProof(std::stoll(fields[8]), fields[15]);
    }

    /// The id that the server welcomes the client with, or why it refused him.
    std::string Greet(RawClient& client, std::string userId, std::string session) {
        client.Send(Hello{.appId = "korvane", .region = "us", .userId = userId, .session = session});
        // Waits up to 3 seconds for either outcome. If neither comes, the at(0) below throws and
        // the test fails.
        rig.WaitUntil([&] { return !client.replies.empty() || client.lost; }, 3);
        if (client.lost) return std::string(NameOf(*client.lost));
        return client.Take<Welcome>().at(0).userId;
    }

    std::optional<RoomError> Enter(RawClient& client, const std::string& room) {
        // Drops refusals left from earlier requests, so that the one returned belongs to this
        // request. An empty result means that no refusal came within the step.
        client.Take<EnterRefused>();
        client.Send(EnterRoom{EnterMode::JoinOrCreate, room});
        rig.Step();
        const auto refusals = client.Take<EnterRefused>();
        return refusals.empty() ? std::nullopt : std::optional(refusals[0].error);
    }

    // Declared before the rig, whose server is built on this path and must be destroyed first.
    TemporaryFolder folder;
    ServerRig rig{{.dataFolder = folder.Path()}};
};

TEST_F(Identity, TheRoomsKnowAPlayerByHisAccountAndNobodyElseByIt) {
    const std::string proof = SignIn("ann");
    RawClient& impostor = rig.Dial();
    // A claimed user id without a proof counts for nothing, even when it is the nick of a real
    // account.
    EXPECT_THAT(Greet(impostor, "annNick", ""), testing::StartsWith("guest/"));
    // A proof with its last character changed, whatever that character was.
    const std::string forged = proof.substr(0, proof.size() - 1) + (proof.back() == '0' ? "1" : "0");
    EXPECT_THAT(Greet(rig.Dial(), "annNick", forged), testing::StartsWith("guest/"));
    EXPECT_THAT(Greet(rig.Dial(), "", "1:"), testing::StartsWith("guest/"));
    EXPECT_THAT(Greet(rig.Dial(), "", "junk"), testing::StartsWith("guest/"));
    // The impostor enters first and stays inside. Had he been given the id he claimed, Ann's own
    // entry into the same room would be refused below.
    EXPECT_EQ(Enter(impostor, "room"), std::nullopt);

    RawClient& ann = rig.Dial();
    // The proof alone decides the name; the "whoever" that she claims is ignored.
    EXPECT_EQ(Greet(ann, "whoever", proof), "annNick");
    EXPECT_EQ(Enter(ann, "room"), std::nullopt) << "nobody can lock her out under her name";
    RawClient& friendOfAnn = rig.Dial();
    Greet(friendOfAnn, "", "");
    friendOfAnn.Send(FindFriends{{"annNick"}});
    rig.Step();
    EXPECT_THAT(friendOfAnn.Take<FriendList>().at(0).friends,
                testing::ElementsAre(testing::FieldsAre("annNick", true, true, "room")));

    RawClient& again = rig.Dial();
    // A second connection with the same proof is welcomed under the same id. It is the room that
    // refuses to hold one user twice.
    EXPECT_EQ(Greet(again, "", proof), "annNick");
    EXPECT_EQ(Enter(again, "room"), RoomError::UserAlreadyInside) << "the same account once in a room";
}

TEST_F(Identity, AnEndedSessionIsAGuestAndABannedAccountIsRefused) {
    const std::string proof = SignIn("bob");
    // Without a WHERE this clears the session key of every account, here only Bob's. The old proof
    // then makes him a guest and does not get him refused.
    rig.server->Accounts().Store().Change("UPDATE accounts SET session_key = ''");
    EXPECT_THAT(Greet(rig.Dial(), "", proof), testing::StartsWith("guest/"));

    const std::string fresh = SignIn("bob");
    // The ban comes after the fresh sign-in, so the proof itself is in order and the refusal can
    // only come from the role.
    rig.server->Accounts().Store().SetRole("bob", server::Banned);
    EXPECT_EQ(Greet(rig.Dial(), "", fresh), "InvalidUserId");
}

TEST_F(Identity, AProofFromAnotherAddressProvesNothingAndABannedAddressHasNoGuests) {
    EXPECT_THAT(Greet(rig.Dial(), "", SignIn("carl", "10.0.0.1")), testing::StartsWith("guest/"))
        << "a proof seen on its way, from elsewhere than the sign-in";
    EXPECT_EQ(Greet(rig.Dial(), "", SignIn("carl")), "carlNick");

    // Guests are welcome before the ban, so the refusal at the end is due to the ban address.
    EXPECT_THAT(Greet(rig.Dial(), "", ""), testing::StartsWith("guest/"));
    rig.server->Accounts().Store().Change("UPDATE accounts SET role = ?, ban_address = '127.0.0.1' WHERE name = 'carl'",
                                          {static_cast<long long>(server::Banned)});
    EXPECT_EQ(Greet(rig.Dial(), "", ""), "InvalidUserId") << "a banned player cannot come back as a guest";
}

TEST_F(Identity, NamesThatAreNotUtf8ArriveRepaired) {
    RawClient& host = rig.Dial();
    Greet(host, "", "");
    // The nick is split into two literals because a hex escape takes every hex digit that follows:
    // "\xC0ck" would read the c as part of the number. "\xFFoom" needs no split, as o is no hex
    // digit.
    host.Send(EnterRoom{EnterMode::Create,
                        "r\xFFoom",
                        {},
                        "N\xC0"
                        "ck"});
    rig.Step();
    const Entered entered = host.Take<Entered>().at(0);
    // EF BF BD is U+FFFD, the replacement character, put in place of the one bad byte while the
    // letters around it stay.
    EXPECT_EQ(entered.name, "r\xEF\xBF\xBDoom");
    EXPECT_EQ(entered.players.at(0).nickName,
              "N\xEF\xBF\xBD"
              "ck");
    // The first two bytes of a three-byte character, cut short. Each of them becomes a replacement
    // character of its own, so two are expected and not one.
    host.Send(SetNickName{0, "\xE2\x82"});
    rig.Step();
    EXPECT_EQ(host.Take<SetNickName>().at(0).nickName, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
