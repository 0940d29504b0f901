/*
 * Pins the text layout of account replies: fields stand between bars in a fixed order, and lists
 * carry one record a line below a header. Records are read and written back, so both directions
 * must agree.
 */
#include "wire/account_replies.h"

#include <gmock/gmock.h>

namespace {

using namespace wire;

TEST(AccountReplies, TheSignInReplyKeepsEveryFieldInItsPlace) {
    // Empty fields still count: with `success` at place 0, the three blanks take 12 to 14 and
    // `key` lands at 15.
    const std::string line = "success|al|Al|5|3|100|60|1|7|a//b|900|10.0.0.1||||key|a@b.c|{}";
    const auto reply = ReadRecord<SignInReply>(line);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->loginName, "al");
    EXPECT_EQ(reply->role, "1");
    EXPECT_EQ(reply->id, "7");
    EXPECT_EQ(reply->friends, "a//b");
    EXPECT_EQ(reply->sessionKey, "key");
    EXPECT_EQ(reply->meta, "{}");
    EXPECT_EQ(WriteRecord(*reply), line);
    EXPECT_EQ(kFieldCount<SignInReply>, 18u);
    EXPECT_EQ(PlaceOf(&SignInReply::sessionKey), 15u);
    EXPECT_EQ(WriteRecord(OwnTicket{"one", "", "4"}), "reply|one||4");
}

TEST(AccountReplies, OnlyLinesOfTheLayoutAreRead) {
    EXPECT_FALSE(ReadRecord<SignInReply>("success|al|Al"));
    EXPECT_FALSE(ReadRecord<SignInReply>("2"));
    // The field count would do, but the first word is wrong. The next line shows that surplus
    // fields are ignored.
    EXPECT_FALSE(ReadRecord<ServerFigures>("figures|1|2|3|4"));
    EXPECT_EQ(ReadRecord<ServerFigures>("info|1|2|3|4|more")->playTime, "4");
    EXPECT_EQ(ReadRecord<InitReply>("|1.0")->gameVersion, "1.0");

    const std::vector<BanLine> bans = {{"bob", "cheating", "", "Admin"}, {"eve", "", "10.0.0.2", ""}};
    const std::string list = std::string(BanLine::kHeader) + "\n" + WriteRecords(bans);
    // An empty last field keeps its bar, as in eve's line.
    EXPECT_EQ(list, "result\nbob|cheating||Admin\neve||10.0.0.2|\n");
    const auto read = ReadRecords<BanLine>(list);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].address, "10.0.0.2");
    EXPECT_TRUE(ReadRecords<RankingLine>(RankingLine::kNone).empty());
}

}  // namespace
