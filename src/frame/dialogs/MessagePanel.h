#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class Text;

/// The toast: slides in at the top of the screen, stays a moment and closes itself.
class MessagePanel : public UIBase {
public:
    static constexpr const char* kPath = "Prefabs/MessagePanel";

    Ref<Text> m_ContentText;

protected:
    void OnShow(const Params& params) override;

private:
    Routine CloseCoroutine();
};

void BuildMessagePanel(Node& root);

}  // namespace lumi
