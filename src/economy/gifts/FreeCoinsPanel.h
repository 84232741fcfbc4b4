#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class Text;

/// Offers coins for a rewarded video, as often as the player likes, and the way to the offerwall.
class FreeCoinsPanel : public UIBase {
public:
    static constexpr const char* kPath = "Prefabs/FreeCoinsPanel";

    Ref<ButtonTouchEffect> CloseButton;
    Ref<ButtonTouchEffect> WatchButton;
    Ref<ButtonTouchEffect> OffersButton;
    Ref<Image> CoinImage;
    Ref<Text> CoinText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WatchAdClick();
    void OfferWallClick();
    void CloseClick();
};

}  // namespace lumi
