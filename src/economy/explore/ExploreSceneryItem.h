#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {

class ButtonTouchEffect;

/// One scenery of a row: its picture once unlocked, a lock before that. A tap opens or closes its levels.
class ExploreSceneryItem : public Component {
public:
    using ClickAction = Callback<void(int sceneryId)>;

    void Init(int id, const std::string& name, bool unlocked, bool checked, ClickAction click);
    void SetChecked(bool checked) { m_CheckedMark->SetActive(checked); }

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Image> m_Image;
    Ref<Text> m_NameText;
    Ref<Node> m_CheckedMark;
    Ref<Node> m_BtnContent;
    Ref<Node> m_LockedContent;
    int m_SceneryId = 0;
    ClickAction m_ClickAction;

protected:
    void Start() override;
};

}  // namespace lumi
