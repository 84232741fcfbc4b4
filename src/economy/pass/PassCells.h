#pragma once

#include <optional>
#include <vector>

#include "data/records/WordPassInfo.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class RemindMark;
class Text;

/// One reward cell of a row of the word pass: locked, ready to claim or claimed. A locked cell opens the preview of
/// what it holds; a ready one claims it and shows what it gave.
class PassRewardCell : public Component {
public:
    using PreviewAction = Callback<void(const PassRewardMessage&, bool, Vector2)>;
    using GetRewardAction = Callback<void(const GameRewardList&, Action)>;

    /// The picture of one kind; a box has a closed and an opened sprite.
    struct Picture {
        int kind = 0;
        Ref<Image> image;
        Sprite closed;
        Sprite opened;
    };

    void UpdateUI();
    void OnClickBtn();
    bool IsPass() const { return m_IsPass; }

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Node> m_CollectObj;
    Ref<Node> m_LockedObj;
    Ref<RemindMark> m_UnlockedMark;
    /// Where the preview opens.
    Ref<Node> m_PreviewRect;
    Ref<Text> m_NumText;
    std::vector<Picture> m_Pictures;

    const WordPassInfo* m_WordPassInfo = nullptr;
    PreviewAction m_PreviewAction;
    GetRewardAction m_GetRewardAction;

protected:
    explicit PassRewardCell(bool isPass) : m_IsPass(isPass) {}
    void Start() override;
    void InitCell(const WordPassInfo& info, PreviewAction previewAction, GetRewardAction getRewardAction);

    /// The kind of the row's reward on this track, as a number.
    virtual int Kind() const = 0;
    virtual std::optional<PassRewardMessage> Preview() const = 0;
    virtual std::string CountText() const = 0;
    virtual void Claimed() {}

private:
    PassRewardState State() const;
    const Picture* Shown() const;

    bool m_IsPass;
};

/// A cell of the free track.
class PassFreeItem : public PassRewardCell {
public:
    PassFreeItem() : PassRewardCell(false) {}
    void Init(const WordPassInfo& info, PreviewAction previewAction, GetRewardAction getRewardAction) {
        InitCell(info, std::move(previewAction), std::move(getRewardAction));
    }

protected:
    int Kind() const override { return static_cast<int>(m_WordPassInfo->m_FreeType); }
    std::optional<PassRewardMessage> Preview() const override;
    std::string CountText() const override;
};

/// A cell of the paid track, which only the pass's owners can claim.
class PassPurchaseItem : public PassRewardCell {
public:
    PassPurchaseItem() : PassRewardCell(true) {}
    void Init(const WordPassInfo& info, PreviewAction previewAction, GetRewardAction getRewardAction) {
        InitCell(info, std::move(previewAction), std::move(getRewardAction));
    }
    void InitUpdateSize(Action action) { m_UpdateSizeAction = std::move(action); }

    /// Runs after a claim: the row's own size depends on this cell.
    Action m_UpdateSizeAction;

protected:
    int Kind() const override { return static_cast<int>(m_WordPassInfo->m_PurchaseType); }
    std::optional<PassRewardMessage> Preview() const override;
    std::string CountText() const override { return "x1"; }
    void Claimed() override { m_UpdateSizeAction(); }
};

Placed<PassFreeItem> MakePassFreeItem(const NodeRef& parent, std::string name);
Placed<PassPurchaseItem> MakePassPurchaseItem(const NodeRef& parent, std::string name);

}  // namespace lumi
