/*
 * Edits the player's name and head in the dialog opened from the profile page, and checks the
 * stored values, the page's text and how often a change is announced. Tests call Listening once
 * the page is up and before the edit, because it looks up the page's panel and counts only from
 * then on.
 */
#include "economy/profile/ModifyPlayerInfoPanel.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "play/SocialTest.h"

namespace lumi {
namespace {

class ProfileTest : public SocialTest {
protected:
    // A failed assertion in here returns from this helper only, and the calling test goes on.
    void OpenEditor() {
        Tap("PlayerInfoPanel/Content/Body/Card/HeadBtn");
        ASSERT_TRUE(IsOpen(ModifyPlayerInfoPanel::kPath));
    }

    void TypeName(std::string_view text) {
        Tap("InputName", 0.1);
        // Twenty backspaces are enough to empty a field whose names are cut at fifteen characters.
        Script().Type(std::string(20, '\b'));
        Script().Type(text);
    }

    /// Counts the announcements of a new name or head.
    int Changes() const { return m_Changes; }

    void Listening() {
        Listen(EventName::UI_EVENT_MODIFY_NAME_HEAD, Find("PlayerInfoPanel").Get<PlayerInfoPanel>(),
               [this] { ++m_Changes; });
    }

private:
    int m_Changes = 0;
};

TEST_F(ProfileTest, ANameInAnyScriptIsCutAtFifteenCharactersAndShown) {
    StartAtProfile();
    Listening();
    OpenEditor();
    EXPECT_FALSE(Shows("FacebookHead"));
    TypeName("Ирина Ёлкина-Щукина");
    Tap("head_4");
    Tap("OkBtn", 1);
    // The typed name has 19 characters and loses its last four. A cut at fifteen bytes of UTF-8
    // would already have ended it after "Ирина Ёл".
    EXPECT_EQ(Player().Name(), "Ирина Ёлкина-Щу");
    EXPECT_EQ(Player().HeadUrl(), "head_4");
    EXPECT_EQ(TextOf("PlayerName"), "Ирина Ёлкина-Щу");
    // Name and head changed together are announced once.
    EXPECT_EQ(Changes(), 1);

    // Without a change OK only closes; without a name it refuses.
    OpenEditor();
    Tap("OkBtn", 1);
    EXPECT_FALSE(IsOpen(ModifyPlayerInfoPanel::kPath));
    EXPECT_EQ(Changes(), 1);
    OpenEditor();
    TypeName("   ");
    Tap("OkBtn", 1);
    EXPECT_TRUE(IsOpen(ModifyPlayerInfoPanel::kPath));
    EXPECT_TRUE(ShowsText("Please check name or head portrait"));
    EXPECT_EQ(Player().Name(), "Ирина Ёлкина-Щу");
}

TEST_F(ProfileTest, LeavingTheSocialPictureForTheSameBuiltInHeadIsAChange) {
    StartAtProfile();
    Player().SetFacebookPicture(Sprite::Load("Textures/head/head_2"));
    PlayerPrefsUtil::SetInt(GameDefine::UseFbPicture, 1);
    // The built-in head stays stored beside the flag for the social picture, so tapping this same
    // head alters only the flag, and that still has to count as a change.
    const std::string head = Player().HeadUrl();
    Listening();
    OpenEditor();
    ASSERT_TRUE(Shows("FacebookHead"));
    EXPECT_TRUE(Find("FacebookHead").Find("SelectSquare"));
    Tap(head);
    Tap("OkBtn", 1);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture), 0);
    EXPECT_EQ(Player().HeadUrl(), head);
    EXPECT_EQ(Changes(), 1);

    OpenEditor();
    Tap("FacebookHead");
    Tap("OkBtn", 1);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture), 1);
    EXPECT_EQ(Player().HeadUrl(), head);
    EXPECT_EQ(Changes(), 2);
}

}  // namespace
}  // namespace lumi
