/*
 * Lets the player edit the name and head picture, and saves nothing until OK is pressed. Entry 0
 * of the head list stands for the social picture, and the later entries are matched by name
 * against the stored head. `HeadName` holds the pending choice, the selection frame shows it, and
 * `ProfileEdit` judges it against the stored profile. Closing any other way drops the edit.
 */
#include "economy/profile/ModifyPlayerInfoPanel.h"

#include "data/net/NetModule.h"
#include "data/player/PlayerDataModule.h"
#include "economy/profile/ProfileEdit.h"
#include "engine/ui/InputField.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/graphics/CircleImage.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

PlayerDataModule& Player() {
    return PlayerDataModule::Instance();
}

bool UsesSocialPicture() {
    return PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture) != 0;
}

}  // namespace

void ModifyPlayerInfoPanel::Start() {
    m_CloseBtn->AddListener({this, &ModifyPlayerInfoPanel::ClickCloseBtn});
    m_OkBtn->AddListener({this, &ModifyPlayerInfoPanel::ClickOkBtn});
    // The index is captured by value, so each button reports its own entry.
    for (int entry = 0; entry < std::ssize(m_HeadBtnList); ++entry) {
        m_HeadBtnList[entry].button->AddListener({this, [this, entry] { ClickHeadBtn(entry); }});
    }
    // The social picture counts as the current choice just when it is both switched on and
    // present; otherwise the stored head is used.
    HeadName =
        UsesSocialPicture() && Player().FacebookPicture() ? std::string(ProfileEdit::kSocialHead) : Player().HeadUrl();
    m_InputName->SetText(Player().Name());
    RefreshSelectImage();
}

void ModifyPlayerInfoPanel::RefreshSelectImage() {
    const Sprite& picture = Player().FacebookPicture();
    m_HeadBtnList.at(0).button->GetNode().SetActive(static_cast<bool>(picture));
    if (picture) m_FacebookPicture->SetSprite(picture);
    if (PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture) == 1 && picture) return PutFrameOn(0);
    // The search skips entry 0, which was handled above. If no name matches, the frame is not
    // moved, while `HeadName` still holds the stored head.
    for (int entry = 1; entry < std::ssize(m_HeadBtnList); ++entry) {
        if (m_HeadBtnList[entry].name == Player().HeadUrl()) return PutFrameOn(entry);
    }
}

void ModifyPlayerInfoPanel::ClickHeadBtn(int entry) {
    HeadName = entry == 0 ? std::string(ProfileEdit::kSocialHead) : m_HeadBtnList[entry].name;
    PutFrameOn(entry);
}

void ModifyPlayerInfoPanel::PutFrameOn(int entry) {
    Node& button = m_HeadBtnList[entry].button->GetNode();
    // There is one frame for all the heads. It moves under the chosen button, so its position and
    // scale are set anew relative to that button.
    m_SelectSquare->SetParent(button, false);
    m_SelectSquare->SetAnchoredPosition({0, 0});
    m_SelectSquare->SetLocalScale({1, 1});
    m_SelectSquare->SetActive(true);
}

void ModifyPlayerInfoPanel::ClickOkBtn() {
    const ProfileEdit edit{m_InputName->GetText(), HeadName};
    const auto outcome = edit.Judge(Player().Name(), Player().HeadUrl(), UsesSocialPicture());
    // The panel stays open here, so the player can correct the entry. An unchanged profile skips
    // the saving below and just closes.
    if (outcome == ProfileEdit::Outcome::Incomplete) return ShowToast("Please check name or head portrait");
    if (outcome == ProfileEdit::Outcome::Changed) {
        Player().SetName(edit.CleanName());
        // With the social picture chosen, `HeadName` is a marker and not a head, so it must not be
        // stored. The previous head stays on record for when the social picture is switched off.
        if (!edit.UsesSocialPicture()) Player().SetHeadUrl(HeadName);
        PlayerPrefsUtil::SetInt(GameDefine::UseFbPicture, edit.UsesSocialPicture() ? 1 : 0);
        // The upload takes no arguments, so the new values have to be stored before it, and before
        // listeners are told to refresh.
        NetModule::Instance().UploadNameHeadUrl();
        Raise(EventName::UI_EVENT_MODIFY_NAME_HEAD);
    }
    ClickCloseBtn();
}

void ModifyPlayerInfoPanel::ClickCloseBtn() {
    UIManager::Instance().CloseUI(kPath);
}

}  // namespace lumi
