/*
 * Checks how a JSON profile answer becomes a flat map of texts and how the friends are read back
 * out of it. `Read` fills the map and calls the given function for the picture, and `Friends`
 * splits the comma-joined id and name lists and pairs them by position. The cases also fix what
 * the map holds after an answer that is empty, broken or only partly usable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/social/SocialProfile.h"

namespace lumi::SocialProfile {
namespace {

std::string Picture(std::string_view id) {
    return "pic:" + std::string(id);
}

// The friends' ids come once as text and once as a number, one name contains a comma, and the
// picture has an address that must not be the one kept.
constexpr char kFull[] = R"({"id": "7", "name": "Ana", "email": "a@b.example",
    "picture": {"data": {"url": "elsewhere.png"}},
    "friends": {"data": [{"id": "8", "name": "Bo, Jr"}, {"id": 9, "name": "Cy"}]}})";

TEST(SocialProfileTest, AnAnswerIsKeptAsTextsWithThePictureOfTheId) {
    // The old entry has to be gone afterwards: a readable profile replaces the map and is not
    // merged into it.
    Info info{{"old", "x"}};
    ASSERT_EQ(Read(kFull, info, Picture), Reading::Complete);
    // The comma inside "Bo, Jr" becomes the full-width U+FF0C, because a plain comma separates the
    // names in the joined list.
    EXPECT_EQ(info, (Info{{KeyFbId, "7"},
                          {KeyFbName, "Ana"},
                          {KeyFbEmail, "a@b.example"},
                          {KeyFbPicture, "pic:7"},
                          {KeyFbFriendsId, "8,9"},
                          {KeyFbFriendsName, "Bo\uff0c Jr,Cy"}}));
    const auto friends = Friends(info);
    // An assertion, so that a wrong count stops the test before the indexing below.
    ASSERT_EQ(friends.size(), 2);
    EXPECT_EQ(friends[0].name, "Bo\uff0c Jr");
    EXPECT_EQ(friends[1].id, "9");
}

TEST(SocialProfileTest, WhatCannotBeReadWhole) {
    struct Case {
        const char* answer;
        Reading reading;
        Info kept;
    };
    const Info before{{KeyFbId, "1"}};
    // Unreadable text and an empty object leave the map as it was, while the permissions answer
    // empties it although it also reads as `Nothing`. A failed reading keeps the fields taken
    // before the trouble: with a name that is an object only the id remains, with a bad picture
    // the id and name do.
    const Case cases[] = {
        {"", Reading::Nothing, before},
        {"not json", Reading::Nothing, before},
        {"{}", Reading::Nothing, before},
        {R"({"permissions": {}})", Reading::Nothing, {}},
        // Without friends the profile is whole, and no list is kept.
        {R"({"id": "2", "name": "N", "picture": {"data": {"url": "u"}}})",
         Reading::Complete,
         {{KeyFbId, "2"}, {KeyFbName, "N"}, {KeyFbPicture, "pic:2"}}},
        // The upload needs the picture.
        {R"({"id": "2", "name": "N"})", Reading::Failed, {{KeyFbId, "2"}, {KeyFbName, "N"}}},
        {R"({"id": "2", "name": {"first": "N"}})", Reading::Failed, {{KeyFbId, "2"}}},
        {R"({"id": "2", "name": "N", "friends": {"data": "none"}})",
         Reading::Failed,
         {{KeyFbId, "2"}, {KeyFbName, "N"}}},
        {R"({"id": "2", "name": "N", "picture": []})", Reading::Failed, {{KeyFbId, "2"}, {KeyFbName, "N"}}},
    };
    for (const Case& test : cases) {
        Info info = before;
        EXPECT_EQ(Read(test.answer, info, Picture), test.reading) << test.answer;
        EXPECT_EQ(info, test.kept) << test.answer;
    }
}

TEST(SocialProfileTest, FriendsWhoseNamesDoNotPairUpKeepTheirIds) {
    // The names split into three parts against two ids, so nobody can tell which belongs to whom:
    // the ids stay and the names are left empty.
    const Info info{{KeyFbFriendsId, "1,2"}, {KeyFbFriendsName, "A, B,C"}};
    const auto friends = Friends(info);
    ASSERT_EQ(friends.size(), 2);
    EXPECT_EQ(friends[1].id, "2");
    EXPECT_EQ(friends[1].name, "");
    // Names without ids give no friends at all.
    EXPECT_TRUE(Friends({{KeyFbFriendsName, "A"}}).empty());
    // The space in the id is percent-encoded as %20 to keep the address valid.
    EXPECT_EQ(PictureAddress("https://p.example", "1 2"), "https://p.example/1%202/picture?width=300&height=300");
}

}  // namespace
}  // namespace lumi::SocialProfile
