#pragma once

#include <string>

#include "engine/ui/ScrollView.h"

namespace lumi {

class Text;

/// One page of the dictionary. An upright drag scrolls its text; a sideways one is handed on as a swipe.
class DicPage : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// An empty message shows the loading indicator instead.
    void UpdateMessage(std::string message);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Action OnDragStart;
    /// With the pixels that the finger has gone to the right since the swipe began.
    Callback<void(float)> OnDragKeep;
    Callback<void(float)> OnDragEnd;

    Ref<Text> m_Message;
    Ref<Node> m_Loading;
    /// The type size of the line that names the source.
    int m_CreditSize = 30;

private:
    bool m_IsDragX = false;
    Vector2 m_StartPos{0};
};

}  // namespace lumi
