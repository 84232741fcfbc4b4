#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class SwitchAniButton;

/// The settings: music, sound and vibration switches, sharing, restoring earlier purchases, and the privacy and terms
/// pages. The switches take effect at once; the dialog keeps nothing itself.
class SettingPanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/SettingPanel";

    Ref<SwitchAniButton> m_MusicSwitch;
    Ref<SwitchAniButton> m_SoundSwitch;
    Ref<SwitchAniButton> m_Vibratewitch;
    Ref<ButtonTouchEffect> m_ShareBtn;
    Ref<ButtonTouchEffect> m_RestoreBtn;
    Ref<ButtonTouchEffect> m_PrivacyPolicyBtn;
    Ref<ButtonTouchEffect> m_TermsOfUseBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Node> VibrateContent;

protected:
    void Start() override;
};

void BuildSettingPanel(Node& root);

}  // namespace lumi
