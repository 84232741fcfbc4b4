#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Image;

/// The rating prompt: the player picks one to five stars. Five open the store page, fewer the feedback e-mail, and
/// either answer ends the prompts for good; closing it leaves the next prompt to the rules.
class GuideScorePanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/GuideScorePanel";
    static constexpr int kStars = 5;

    void RefreshScore(int score);
    void OnClickOkBtn();
    void OnClickCloseBtn();
    int ScoreNum() const { return m_ScoreNum; }

    Ref<ButtonTouchEffect> m_OkBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Image> m_EmojiImage;
    std::vector<Ref<ButtonTouchEffect>> StarBtnList;
    std::vector<Ref<Image>> StarList;
    std::vector<Sprite> m_SpriteList;

protected:
    void Start() override;

private:
    int m_ScoreNum = 0;
};

void BuildGuideScorePanel(Node& root);

}  // namespace lumi
