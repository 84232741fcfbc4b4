#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class Button;

/// Asks the player whether ads may be chosen for them. It ends only through its confirm button, which stores the
/// answer and closes the region question for good.
class GDPRDialog : public UIBase {
public:
    static constexpr const char* kPath = "GDPRDialog";

    Ref<Button> ConfirmButton;
    Ref<Button> ChangeConsentButton;
    /// The check mark: shown means the player consents.
    Ref<Node> FillObj;

protected:
    void Awake() override;

private:
    void OnChangeConsent();
    void OnConfirm();
};

/// The template of `GDPRDialog`.
void BuildGDPRDialog(Node& root);

}  // namespace lumi
