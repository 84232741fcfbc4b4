#include "economy/settings/SettingPanel.h"
#include "engine/ui/Layout.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/SwitchButton.h"

namespace lumi {
namespace {

/// A row with an icon, a name and a switch at its right end.
Placed<SwitchAniButton> SwitchRow(const NodeRef& list, std::string name, std::string_view icon, std::string text) {
    const auto row = skin::Card(list, name + "Row").Size(740, 128);
    skin::Icon(row, "Icon", icon, 84).At(kLeft, 70, 0);
    skin::Label(row, "Text", skin::kHeading.Sized(46).Aligned(kLeft), std::move(text)).Size(380, 70).At(kLeft, 330, 0);
    return MakeSwitch(row, std::move(name)).At(kRight, -115, 0);
}

}  // namespace

void BuildSettingPanel(Node& root) {
    auto& panel = root.Add<SettingPanel>();
    // Tall enough for the rows that show: the vibration row stays hidden.
    const auto body = skin::Dialog(panel, "Settings", {860, 970});
    panel.m_CloseBtn = skin::CloseButton(body, "CloseBtn");

    // The rows stack from the top, so a hidden one leaves no gap.
    const auto list =
        Make<VerticalLayout>(body, "List", LineOptions{.spacing = 24, .padding = {.top = 120}, .alignment = kTop})
            .Stretch(0, 0, 0, 200);
    panel.m_MusicSwitch = SwitchRow(list, "MusicSwitch", "🎵", "Music");
    panel.m_SoundSwitch = SwitchRow(list, "SoundSwitch", "🔊", "Sound");
    panel.m_Vibratewitch = SwitchRow(list, "Vibratewitch", "📳", "Vibration");
    panel.VibrateContent = list->GetNode().Find("VibratewitchRow");
    Group(list, "Gap").Size(10, 30);
    panel.m_ShareBtn = skin::IconButton(list, "ShareBtn", "🔗", "SHARE", skin::kTeal, {620, 124});
    panel.m_RestoreBtn = skin::IconButton(list, "RestoreBtn", "🛒", "RESTORE PURCHASES", skin::kAmber, {620, 124});
    const auto links = Group(body, "Links").Size(740, 120).At(kBottom, 0, 110);
    panel.m_PrivacyPolicyBtn = skin::Button(links, "PrivacyPolicyBtn", "Privacy", skin::kSlate, {340, 110}).At(-185, 0);
    panel.m_TermsOfUseBtn = skin::Button(links, "TermsOfUseBtn", "Terms", skin::kSlate, {340, 110}).At(185, 0);
}

}  // namespace lumi
