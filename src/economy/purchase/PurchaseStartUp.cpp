/*
 * Fetches the PurchaseManager instance when the component starts, and does nothing else.
 */
#include "economy/purchase/PurchaseStartUp.h"

#include "economy/purchase/PurchaseManager.h"

namespace lumi {

void PurchaseStartUp::Start() {
    PurchaseManager::Instance();
}

}  // namespace lumi
