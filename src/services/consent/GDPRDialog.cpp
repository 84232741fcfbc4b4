/*
 * Keeps the choice in the check mark itself: one button flips whether it is active, and the other
 * reads it and passes the answer to GDPRConsent.
 */
#include "services/consent/GDPRDialog.h"

#include "engine/ui/Button.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/GDPRConsent.h"

namespace lumi {

void GDPRDialog::Awake() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::ShowGDPRPanel);
    ChangeConsentButton->onClick.Add({this, &GDPRDialog::OnChangeConsent});
    ConfirmButton->onClick.Add({this, &GDPRDialog::OnConfirm});
}

void GDPRDialog::OnChangeConsent() {
    FillObj->SetActive(!FillObj->ActiveSelf());
}

void GDPRDialog::OnConfirm() {
    const bool consents = FillObj->ActiveSelf();
    GDPRConsent& consent = GDPRConsent::Instance();
    // Comes before SetConsentState, which runs the waiting callback, so that the callback finds
    // the question closed.
    consent.SetIsGDPRUnknow(false);
    consent.SetConsentState(consents);
    CloseSelf();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRStateChange, consents ? "True" : "False");
}

}  // namespace lumi
