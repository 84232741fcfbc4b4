/*
 * Fills one row view with the data of a rank and keeps its head picture up to date. Refresh stores
 * a copy of the row in CurRankData, and everything that happens later is compared with that copy:
 * a downloaded picture by its address, and a change of the player's name or head by the uid. The
 * picture comes in two steps, a local sprite at once and the downloaded one when it is there.
 */
#include "economy/rank/RankListPageCell.h"

#include "data/assets/DataManager.h"
#include "data/player/PlayerDataModule.h"
#include "economy/rank/RankBoard.h"
#include "engine/core/Log.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/graphics/CircleImage.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "skin/Pieces.h"

namespace lumi {

void RankListPageCell::Awake() {
    Listen(EventName::UI_EVENT_MODIFY_NAME_HEAD, this, &RankListPageCell::RefreshSelfNameHead);
}

void RankListPageCell::Refresh(int index, bool isLast, const RankData& row) {
    // Comes first, because ShowHead and its late callback read the row from here.
    CurRankData = row;
    const RankBoard::RowLook look = RankBoard::LookAt(index, row.score, m_RankType == RankCellType::Self);
    m_RankText->SetText(look.rankText);
    // Visibility is set in both directions throughout, since the view may still carry the state of
    // the row it showed before.
    m_RankText->GetNode().SetActive(!look.rankText.empty());
    const Sprite medals[] = {m_JinPaiSprite, m_YinPaiSprite, m_TongPaiSprite};
    m_JiangPaiImage->GetNode().SetActive(look.medal > 0);
    // Medals count from 1 and the array from 0, so medal 3 takes medals[2]; 0 means none and must
    // not be used as an index.
    if (look.medal > 0) m_JiangPaiImage->SetSprite(medals[look.medal - 1]);
    m_Background->GetNode().SetActive(look.hasBackground);
    m_Background->SetColor(look.background);
    // A row without its own colour stands on the list's cream panel.
    const Color ground = look.hasBackground ? look.background : skin::kCream;
    // The letters are restyled on each refresh, because the ground under them changes with the
    // row.
    for (Text* text : {m_RankText.Get(), m_NameText.Get(), m_ScoreText.Get()}) {
        text->SetStyle(skin::LettersOn(text->Style(), ground));
    }
    m_XianImage->SetActive(isLast);
    m_ScoreText->SetText(std::to_string(row.score));
    m_NameText->SetText(RankBoard::ShownName(row.name));
    ShowHead();
}

void RankListPageCell::ShowHead() {
    // Replaces the picture of the previous row at once, so that no other player's face stays while
    // the download runs.
    m_HeadImage->SetSprite(DataManager::GetHeadSprite(CurRankData.head_url));
    const std::string& url = CurRankData.current_head_url;
    // Such addresses are not fetched, and the local sprite set above remains.
    if (url.empty() || url.starts_with("head")) return;
    // The cache may answer twice, and after this view has moved on to another row.
    const auto show = [this](const std::string& from, const Sprite& picture) {
        try {
            // If the view asked for picture A and now shows a row with picture B, the answer for A
            // is dropped. An empty picture is dropped as well.
            if (picture && from == CurRankData.current_head_url) m_HeadImage->SetSprite(picture);
        } catch (const std::exception& error) {
            LogWarning("head sprite error : {}", error.what());
        }
    };
    DataManager::Instance()->CacheFacebookPicture(url, {this, show});
}

void RankListPageCell::RefreshSelfNameHead() {
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Each cell hears the event, but only one that shows the player's own row goes on.
    if (CurRankData.uid != player.UID()) return;
    CurRankData.name = player.Name();
    CurRankData.head_url = player.HeadUrl();
    m_NameText->SetText(RankBoard::ShownName(CurRankData.name));
    // The social picture needs both the setting and a loaded picture; otherwise the local head is
    // shown.
    const bool showsSocial = PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture) != 0 && player.FacebookPicture();
    m_HeadImage->SetSprite(showsSocial ? player.FacebookPicture() : DataManager::GetHeadSprite(CurRankData.head_url));
}

}  // namespace lumi
