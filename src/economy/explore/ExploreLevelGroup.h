#pragma once

#include <vector>

#include "data/levels/GameData.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {

class ButtonTouchEffect;

/// One level of a scenery: its number, and its letters in a ring once it is unlocked. A tap replays it.
class ExploreLevelItem : public Component {
public:
    static constexpr Color m_CurrentColor = Color::Hex(0xffffff);
    static constexpr Color m_CommonColor = Color::Hex(0x181818);
    /// The number of a level that is not the current one, set apart from its letters.
    static constexpr Color m_NumberColor = Color::Hex(0x1479a8);

    void Show(const GameLevel& level);

    Ref<Image> m_Bg;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<Text> m_LevelText;
    Ref<Node> m_CheckedGO;
    Ref<Node> m_LetterParent;
    std::vector<Ref<Text>> m_LetterList;
    Ref<Node> m_LockedGO;
    Sprite m_CommonSprite;
    Sprite m_CheckedSprite;
    std::string m_GameLevel;
    bool m_IsUnlocked = false;

protected:
    void Start() override;

private:
    void OnClick();
};

/// The levels of the chosen scenery, which move into whichever row is open.
class ExploreLevelGroup : public Component {
public:
    /// Gives the group's height.
    float Show(const GameScenery& scenery);
    void Hide();

    Ref<CanvasGroup> m_CanvasGroup;
    std::vector<Ref<ExploreLevelItem>> m_LevelItemList;
    /// The panel behind the items, as tall as their lines.
    Ref<Node> m_Tray;
    /// How far the tray reaches beyond the items' lines, above and below.
    float m_TrayMargin = 0;

private:
    Tween m_Tweener;
};

}  // namespace lumi
