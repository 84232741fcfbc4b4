#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace lumi {

/// One line of text that the player types at its end. A click begins the editing; enter or a press elsewhere ends it.
class InputField : public Component, public ClickHandler {
public:
    /// The limit counts characters, not bytes; 0 is none.
    explicit InputField(int characterLimit = 0) : m_CharacterLimit(characterLimit) {}

    const std::string& GetText() const { return m_Value; }
    /// Cut to the limit.
    void SetText(std::string text);

    bool IsEditing() const { return m_Editing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    Ref<Text> m_Text;
    /// Shown while the field is empty; optional.
    Ref<Node> m_Placeholder;
    /// A child of the text.
    Ref<Node> m_Caret;

protected:
    void Start() override { ShowValue(); }
    void OnDisable() override;

private:
    void Update() override;
    void Type(const std::string& keys);
    void ShowValue();

    std::string m_Value;
    int m_CharacterLimit;
    bool m_Editing = false;
    float m_BlinkTime = 0;
};

}  // namespace lumi
