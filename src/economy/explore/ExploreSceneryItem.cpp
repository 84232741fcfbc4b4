/*
 * Fills a scenery button with its name, lock state and picture. Taps go to whichever click action
 * Init stored last.
 */
#include "economy/explore/ExploreSceneryItem.h"

#include "economy/explore/ExplorePanel.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {

void ExploreSceneryItem::Start() {
    m_Btn->AddListener({this, [this] { m_ClickAction(m_SceneryId); }});
}

void ExploreSceneryItem::Init(int id, const std::string& name, bool unlocked, bool checked, ClickAction click) {
    m_SceneryId = id;
    m_ClickAction = std::move(click);
    m_BtnContent->SetActive(unlocked);
    m_LockedContent->SetActive(!unlocked);
    m_NameText->SetText(name);
    if (!unlocked) return;
    m_CheckedMark->SetActive(checked);
    // With no panel the image gets an empty sprite, so an item filled again doesn't keep its
    // earlier picture.
    const Ref<ExplorePanel>& panel = ExplorePanel::Instance();
    m_Image->SetSprite(panel ? panel->SceneryPicture("bg_level_" + name) : Sprite());
}

}  // namespace lumi
