#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace lumi {

class Button;

/// What the back key does to a dialog.
enum class WindowEscapeType { None, Close };
enum class PanelShowType { None, InOutBack, Largen, Spread, Fade };
/// An ordinary dialog, a full-screen one that hides the background, or a toast, which replaces the one before it.
enum class UIType { Dailog, Panel, Message };

/// The base of every dialog that `UIManager` opens: plays its show and close animations and calls its hooks.
class UIBase : public Component {
public:
    /// Runs `OnShow`, then plays the show animation and `OnShowOver` after it. A dialog that closes itself from
    /// `OnShow` gets its close animation only.
    void Show(std::string path, const Params& params);
    /// Plays the close animation and destroys the dialog. To close an open dialog, ask `UIManager` or `CloseSelf`.
    void Close();
    /// Has `UIManager` close this dialog.
    void CloseSelf();
    void ResiterCallback(const std::vector<Action>& callbacks) { OnResiterCallback(callbacks); }

    WindowEscapeType EscapeType = WindowEscapeType::Close;
    PanelShowType ShowType = PanelShowType::None;
    UIType UiType = UIType::Dailog;
    std::string PanelPath;
    /// Runs once, when the close has finished.
    Signal<> OnCloseOverEvent;
    /// The part that the animations move and scale; without it there are none.
    Ref<Node> m_Content;

protected:
    virtual void OnShow(const Params& /*params*/) {}
    /// May add tweens of its own to the close animation.
    virtual void OnClose(const Sequence& /*sequence*/) {}
    virtual void OnResiterCallback(const std::vector<Action>& /*callbacks*/) {}
    virtual void OnShowOver() {}
    virtual void OnCloseOver() {}
    /// Ends the close, for a dialog that has replaced the close animation with its own.
    void DoClose();

private:
    bool IsAnimated() const { return m_Content && ShowType != PanelShowType::None; }
    Sequence ShowAnimation();
    Sequence CloseAnimation();
    void DoShow();

    Sequence m_Animation;
    bool m_IsClosing = false;
};

/// A dialog's backdrop. Unless a tap on it is wanted, it takes the tap and does nothing.
class DialogMaskPanel : public Component {
public:
    Ref<Button> ClickButton;
    bool CanClick = false;

protected:
    void Start() override;
};

}  // namespace lumi
