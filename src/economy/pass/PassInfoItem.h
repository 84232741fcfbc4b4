#pragma once

#include "economy/pass/PassCells.h"

namespace lumi {

class LayoutElement;

/// One row of the word pass's ladder: its level, its paid cell and its free cell. The last row stands for every level
/// after it and has a free cell alone.
class PassInfoItem : public Component {
public:
    static constexpr float kHeight = 364;
    static constexpr float kFirstHeight = 354;
    static constexpr float kTallHeight = 394;

    void Init(const WordPassInfo& passInfo, PassRewardCell::PreviewAction previewAction,
              PassRewardCell::GetRewardAction getRewardAction);
    /// The first row grows once its paid reward is claimed.
    void UpdateSize();
    void UpdateUI();
    bool IsLast() const { return m_PassInfo && m_PassInfo->m_PurchaseType == PassPurchaseType::None; }

    Ref<Node> m_CommonObj;
    Ref<Text> m_Level;
    Ref<PassPurchaseItem> m_PurchaseItem;
    Ref<PassFreeItem> m_FreeItem;
    Ref<Node> m_LastOneObj;
    Ref<PassFreeItem> m_LastFreeItem;
    Ref<LayoutElement> m_Element;
    const WordPassInfo* m_PassInfo = nullptr;
};

/// The template of a row.
void BuildPassInfoItem(Node& root);

}  // namespace lumi
