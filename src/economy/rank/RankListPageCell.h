#pragma once

#include "data/net/Replies.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {

class CircleImage;

enum class RankCellType { Common, Self };

/// One row of a rank list, or the player's fixed row under it. A row view is reused for other rows as the list
/// scrolls, so whatever arrives late is checked against the row it shows now.
class RankListPageCell : public Component {
public:
    void Refresh(int index, bool isLast, const RankData& row);

    Ref<Image> m_Background;
    Ref<Text> m_RankText;
    Ref<Text> m_NameText;
    Ref<Text> m_ScoreText;
    Ref<CircleImage> m_HeadImage;
    Ref<Image> m_JiangPaiImage;
    Ref<Node> m_XianImage;
    Sprite m_JinPaiSprite;
    Sprite m_YinPaiSprite;
    Sprite m_TongPaiSprite;
    RankCellType m_RankType = RankCellType::Common;
    RankData CurRankData;

protected:
    void Awake() override;

private:
    void RefreshSelfNameHead();
    void ShowHead();
};

}  // namespace lumi
