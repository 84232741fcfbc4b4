#pragma once

#include <vector>

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class CircleImage;
class InputField;

/// The profile editor: a name of at most 15 characters, and a head picture, built-in or the social one.
class ModifyPlayerInfoPanel : public UIBase {
public:
    static constexpr const char* kPath = "Prefabs/ModifyPlayerInfoPanel";

    /// One head to choose. The social picture's button carries the circular image and no name.
    struct HeadButton {
        Ref<ButtonTouchEffect> button;
        std::string name;
    };

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_OkBtn;
    Ref<InputField> m_InputName;
    Ref<Node> m_SelectSquare;
    Ref<CircleImage> m_FacebookPicture;
    /// Entry 0 is the social picture, the others the built-in heads.
    std::vector<HeadButton> m_HeadBtnList;
    std::string HeadName;

protected:
    void Start() override;

private:
    void RefreshSelectImage();
    void ClickHeadBtn(int entry);
    void PutFrameOn(int entry);
    void ClickOkBtn();
    void ClickCloseBtn();
};

void BuildModifyPlayerInfoPanel(Node& root);

}  // namespace lumi
