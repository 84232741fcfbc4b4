#pragma once

#include "engine/scene/Component.h"

namespace lumi {

/// Sets up the purchases when the game starts, after the ads, so that a product without ads takes effect at once.
class PurchaseStartUp : public Component {
protected:
    void Start() override;
};

}  // namespace lumi
