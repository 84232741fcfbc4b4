#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class Text;

/// The welcome gift of level 12, which is offered once.
class HandselCoinsPanel : public UIBase {
public:
    Ref<ButtonTouchEffect> CollectButton;
    Ref<Image> CoinImage;
    Ref<Text> des;
    Ref<Text> num;

protected:
    void Start() override;

private:
    void Collect();

    /// Until they are collected.
    int m_Coins = 0;
};

}  // namespace lumi
