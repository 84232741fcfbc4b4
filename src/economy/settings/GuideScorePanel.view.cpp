/*
 * Builds the rating dialog: a face, a row of tappable stars and the OK button. The lists it fills
 * are read by index in `RefreshScore`, so their order matters.
 */
#include "economy/settings/GuideScorePanel.h"
#include "engine/ui/Image.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kStarPitch = 140;

}  // namespace

void BuildGuideScorePanel(Node& root) {
    auto& panel = root.Add<GuideScorePanel>();
    const auto body = skin::Dialog(panel, "Enjoying Lumivane?", {880, 1000});
    panel.m_CloseBtn = skin::CloseButton(body, "CloseBtn");
    // From worst to best: the face for score n is at index n - 1.
    for (std::string_view face : {"😞", "🙁", "😐", "🙂", "😍"}) panel.m_SpriteList.push_back(skin::IconSprite(face));
    panel.m_EmojiImage = skin::Icon(body, "EmojiImage", "😍", 240).At(0, 210);
    skin::Label(body, "Ask", skin::kBody.Sized(44), "Tap a star to rate us").Size(760, 70).At(0, 20);

    const auto stars = Group(body, "Stars").Size(5 * kStarPitch, 140).At(0, -120);
    for (int i = 0; i < GuideScorePanel::kStars; ++i) {
        // Subtracting 2 centres the five stars: they stand at -280, -140, 0, 140 and 280.
        const auto button =
            skin::Pressable(stars, "StarBtn" + std::to_string(i + 1), {130, 130}).At((i - 2) * kStarPitch, 0);
        // The empty star stays visible, and `RefreshScore` switches only the full one, which has
        // the same size.
        skin::Icon(button, "Empty", "star_empty", 120);
        panel.StarList.push_back(skin::Icon(button, "Star", "star", 120));
        panel.StarBtnList.push_back(button);
    }
    panel.m_OkBtn = skin::Button(body, "OkBtn", "RATE").At(kBottom, 0, 120);
}

}  // namespace lumi
