#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lumi {

class Slider;

/// What a stand-in shows in place of a service's own screen. Every way out closes the sheet before its action runs.
struct SheetContent {
    /// Of the sheet's node.
    std::string name;
    std::string title;
    /// One of "Textures/icons/".
    std::string icon;
    std::string heading;
    std::string body;
    /// The label of the main button; there is none when this is empty.
    std::string acceptLabel;
    Action onAccept;
    /// When above 0, a bar fills for this long and the sheet then accepts by itself.
    float seconds = 0;
    /// The close button and the back key.
    Action onDismiss;
    bool dismissedByAnyTap = false;
};

/// A stand-in's screen. As a phone's own sheets do, it covers the game and pauses it until it closes.
class Sheet : public Component {
public:
    static void Open(const SheetContent& content);

    explicit Sheet(SheetContent content) : m_Content(std::move(content)) {}

    void Accept() { Close(m_Content.onAccept); }
    void Dismiss() { Close(m_Content.onDismiss); }

    Ref<Node> m_Card;
    Ref<Slider> m_Progress;

private:
    void Awake() override;
    void Close(const Action& then);

    SheetContent m_Content;
};

void BuildSheet(Node& root, const SheetContent& content);
/// The banner ad: a strip at one edge of the screen, which takes no touches.
void BuildBannerStrip(Node& root, Vector2 anchor, Color background);

}  // namespace lumi
