#include "economy/shop/AdLoadingPanel.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "frame/audio/AudioModule.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

void CloseSpinner() {
    UIManager::Instance().CloseUI(AdLoadingPanel::kPath);
}

}  // namespace

void AdLoadingPanel::Start() {
    CloseButton->AddListener({this, [] { CloseSpinner(); }});
    CloseButton2->onClick.Add({this, [] {
                                   PlaySound("click");
                                   CloseSpinner();
                               }});
}

void AdLoadingPanel::OnApplicationPause(bool paused) {
    if (!paused) CloseSpinner();
}

void AdLoadingPanel::OnDestroy() {
    KillTweens(Loading);
}

void BuildAdLoadingPanel(Node& root) {
    auto& panel = root.Add<AdLoadingPanel>();
    const auto content = skin::Overlay(panel);
    panel.CloseButton2 = skin::TapArea(content, "CloseButton2").Stretch();
    // The spinner of the skin turns by -360 degrees every 1.5 s.
    // On a card of its own, so that the spinner and its words stand clear of the busy screen under the dim.
    const auto card = skin::Card(content, "Card", skin::kNight, 48).Size(640, 420);
    panel.Loading = skin::Spinner(card, "Loading", 180).At(0, 50);
    skin::Label(card, "Text", skin::kLight, "Waiting for the store").Size(580, 60).At(0, -130);
    panel.CloseButton =
        skin::SymbolButton(content, "CloseButton", "close").At(kTopRight, -skin::kTopBarInset, -skin::kTopBarInset);
}

}  // namespace lumi
