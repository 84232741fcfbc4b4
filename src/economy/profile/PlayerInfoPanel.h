#pragma once

#include "frame/dialogs/FullScreenDialog.h"

namespace lumi {

class CircleImage;
class Text;

/// The player's profile: head, name, server id, total score and level, and the social login or logout.
class PlayerInfoPanel : public FullScreenDialog {
public:
    static constexpr const char* kPath = "Prefabs/PlayerInfoPanel";

    Ref<Node> m_Card;
    Ref<ButtonTouchEffect> m_HeadBtn;
    Ref<CircleImage> m_HeadImage;
    Ref<Text> m_PlayerName;
    Ref<Text> m_PlayerId;
    Ref<Text> m_BravoNum;
    Ref<Text> m_LevelNum;
    Ref<ButtonTouchEffect> m_FacebookLoginBtn;
    Ref<Text> m_FacebookLoginBtnText;

protected:
    void Awake() override;
    void Start() override;
    void OnClickCloseBtn() override;

private:
    void RefreshSelfNameHead();
    void OnClickHeadBtn();
    void OnClickFacebookLoginBtn();
    /// The card steps aside while a dialog stands over the profile, so that no edge of it shows around that one.
    void OnDialogsChanged();
};

void BuildPlayerInfoPanel(Node& root);

}  // namespace lumi
