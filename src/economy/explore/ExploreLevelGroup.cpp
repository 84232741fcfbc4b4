/*
 * Shows the levels of one scenery in a fixed set of reused items, and starts the level that is
 * tapped. The group fills or hides each item and then fades in; Hide fades it out and switches its
 * node off at the end. Both fades share m_Tweener, so each stops the previous one first.
 */
#include "economy/explore/ExploreLevelGroup.h"

#include "data/player/PlayerDataModule.h"
#include "economy/explore/ExploreMap.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/util/StringUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {

void ExploreLevelItem::Start() {
    m_Btn->AddListener({this, &ExploreLevelItem::OnClick});
}

void ExploreLevelItem::Show(const GameLevel& level) {
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Kept for OnClick, which starts the level by this text.
    m_GameLevel = level.level;
    m_LevelText->SetText(level.level);
    const bool isCurrent = level.level == player.CurrentLevel();
    m_CheckedGO->SetActive(isCurrent);
    m_Bg->SetSprite(isCurrent ? m_CheckedSprite : m_CommonSprite);
    // A level text that is not a number counts as 0.
    m_IsUnlocked = player.CurrentLevelNumber() >= ParseInt(level.level).value_or(0);
    m_LevelText->SetColor(isCurrent ? m_CurrentColor : m_NumberColor);
    m_LockedGO->SetActive(!m_IsUnlocked);

    m_LetterParent->SetActive(m_IsUnlocked);
    if (m_IsUnlocked) {
        const auto letters = StringUtil::Characters(level.letterString);
        const int count = static_cast<int>(letters.size());
        // The labels are reused between levels, so those beyond this level's letters are switched
        // off.
        for (int k = 0; k < std::ssize(m_LetterList); ++k) {
            Text& letter = *m_LetterList[k];
            letter.GetNode().SetActive(k < count);
            if (k >= count) continue;
            letter.SetText(ToUpper(letters[k]));
            letter.SetColor(isCurrent ? m_CurrentColor : m_CommonColor);
            letter.GetNode().SetAnchoredPosition(ExploreMap::LetterPosition(k, count));
        }
    }
    GetNode().SetActive(true);
}

void ExploreLevelItem::OnClick() {
    if (!m_IsUnlocked) return ShowToast("Level is locked");
    GameManager::Instance()->DirectToGame(GameType::CrossMode, m_GameLevel, true);
}

float ExploreLevelGroup::Show(const GameScenery& scenery) {
    const int levels = static_cast<int>(scenery.levelList.size());
    for (int i = 0; i < std::ssize(m_LevelItemList); ++i) {
        if (i < levels) {
            m_LevelItemList[i]->Show(scenery.levelList[i]);
        } else {
            m_LevelItemList[i]->GetNode().SetActive(false);
        }
    }
    // A fade-out still running would switch the node off when it completes.
    m_Tweener.Kill();
    m_CanvasGroup->SetAlpha(0);
    // The group takes no taps until the fade-in is complete.
    m_CanvasGroup->SetBlocksRaycasts(false);
    GetNode().SetActive(true);
    m_Tweener = FadeTo(m_CanvasGroup, 1, 0.3f).OnComplete({this, [this] { m_CanvasGroup->SetBlocksRaycasts(true); }});
    const float height = ExploreMap::GroupHeight(levels);
    // The margin counts twice, above and below; the returned height leaves it out.
    if (m_Tray) m_Tray->SetSizeDelta({m_Tray->SizeDelta().x, height + 2 * m_TrayMargin});
    return height;
}

void ExploreLevelGroup::Hide() {
    // Only a fully shown group fades out; during a fade in either direction the call does nothing.
    if (!GetNode().ActiveSelf() || m_CanvasGroup->Alpha() != 1) return;
    m_Tweener.Kill();
    m_CanvasGroup->SetBlocksRaycasts(false);
    m_Tweener = FadeTo(m_CanvasGroup, 0, 0.1f).OnComplete({this, [this] { GetNode().SetActive(false); }});
}

}  // namespace lumi
