/*
 * Declares the panel that joins three sets of page, button, title and light, one for each rank
 * type. BuildRankListPanel fills the references, and all of them must be set before Start runs,
 * since it uses every one.
 */
#pragma once

#include "data/net/Replies.h"
#include "engine/core/Color.h"
#include "frame/dialogs/FullScreenDialog.h"

namespace lumi {

class Button;
class Image;
class RankListPage;
class Text;

/// The rank lists of the game's server: all players, this week and the player's friends, one tab each.
class RankListPanel : public FullScreenDialog {
public:
    // Closing goes by this path, so it must be the one under which the panel was opened.
    static constexpr const char* kPath = "Prefabs/RankListPanel";
    // The title colours of the chosen tab and of the others.
    static constexpr Color SelectColor = Color::Hex(0xffffff);
    static constexpr Color NoSelectColor = Color::Hex(0x4196c8);

    Ref<RankListPage> m_AllRankList;
    Ref<RankListPage> m_WeekRankList;
    Ref<RankListPage> m_FriendRankList;
    Ref<Button> m_AllRankBtn;
    Ref<Button> m_WeekRankBtn;
    Ref<Button> m_FriendRankBtn;
    Ref<Text> m_AllRankText;
    Ref<Text> m_WeekRankText;
    Ref<Text> m_FriendRankText;
    Ref<Image> m_AllBgLight;
    Ref<Image> m_WeekBgLight;
    Ref<Image> m_FriendBgLight;

protected:
    void Start() override;
    void OnClickCloseBtn() override;

private:
    void ClickRankBtn(RankType type);
    void RefreshRankBtnState(RankType type);
};

// Adds a RankListPanel to the root and builds the nodes its references point to.
void BuildRankListPanel(Node& root);

}  // namespace lumi
