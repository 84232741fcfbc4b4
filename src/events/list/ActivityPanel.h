#pragma once

#include <vector>

#include "frame/dialogs/FullScreenDialog.h"

namespace lumi {

class ActivityItem;

/// The event list: one card for each event, the open ones first.
class ActivityPanel : public FullScreenDialog {
public:
    static constexpr const char* kPath = "Prefabs/ActivityPanel";

    /// Begins a new day if one has come, and shows each event as it stands.
    void Refresh();

    std::vector<Ref<ActivityItem>> m_ActivityArrays;

protected:
    void OnShow(const Params& params) override;
    void OnClickCloseBtn() override;

private:
    void SortActivity();
};

void BuildActivityPanel(Node& root);

}  // namespace lumi
