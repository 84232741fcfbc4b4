#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class Button;
class ButtonTouchEffect;

/// The wait spinner over the screen while a purchase runs. The player may close it; a return from the background
/// closes it too, since the store's own screen has gone by then.
class AdLoadingPanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/AdLoadingPanel";

    Ref<Node> Loading;
    Ref<ButtonTouchEffect> CloseButton;
    Ref<Button> CloseButton2;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

void BuildAdLoadingPanel(Node& root);

}  // namespace lumi
