/*
 * Edits a line of UTF-8 text while `m_Editing` is set. `Update` passes typed keys to `Type`, which
 * changes the value through `SetText`, so that the limit, the display and the listeners are served
 * in one place. `ShowValue` brings text, placeholder and caret in line after each change.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"

namespace lumi {
namespace {

constexpr float kBlinkPeriod = 1;

bool StartsCharacter(char byte) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte starts one.
    return (byte & 0xc0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void CutTo(std::string& text, int characters) {
    // Counts characters, not bytes: with a limit of 2, "aéb" is cut before "b" and keeps the three
    // bytes of "aé".
    const auto isPastLimit = [&](char byte) { return StartsCharacter(byte) && characters-- == 0; };
    text.erase(std::find_if(text.begin(), text.end(), isPastLimit), text.end());
}

}  // namespace

void InputField::SetText(std::string text) {
    if (m_CharacterLimit > 0) CutTo(text, m_CharacterLimit);
    // A key typed at the limit is cut off again and ends here, so listeners hear nothing.
    if (text == m_Value) return;
    m_Value = text;
    ShowValue();
    onValueChanged(text);
}

void InputField::BeginEdit() {
    m_Editing = true;
    ShowValue();
}

void InputField::EndEdit() {
    // Ends an edit only once, however often it is called.
    if (!std::exchange(m_Editing, false)) return;
    ShowValue();
    onEndEdit(m_Value);
}

void InputField::OnDisable() {
    // Unlike `EndEdit`, this does not tell the listeners.
    if (std::exchange(m_Editing, false) && !IsDoomed()) ShowValue();
}

void InputField::Update() {
    if (!m_Editing) return;
    m_BlinkTime = std::fmod(m_BlinkTime + Time::UnscaledDelta(), kBlinkPeriod);
    m_Caret->SetActive(m_BlinkTime < kBlinkPeriod / 2);
    // Typed before the press is looked at, so keys from the frame of a press outside still count.
    Type(Input::TypedText());
    if (Input::PointerDown() && !GetNode().ContainsWorldPoint(Input::PointerWorldPosition())) EndEdit();
}

void InputField::Type(const std::string& keys) {
    // One character at a time, so that the limit and the listeners see what a slower typist would show them.
    for (auto key = keys.begin(); key != keys.end() && m_Editing;) {
        // Finds the end of the character, so all its bytes are added together.
        const auto next = std::find_if(key + 1, keys.end(), StartsCharacter);
        if (*key == '\n') {
            // Ends the loop too: "ab\nc" leaves "ab".
            EndEdit();
        } else if (*key == '\b') {
            std::string shorter = m_Value;
            RemoveLastCharacter(shorter);
            SetText(std::move(shorter));
        } else if (static_cast<unsigned char>(*key) >= ' ') {
            // The unsigned comparison lets the bytes of non-ASCII characters through, while other
            // control characters, such as a tab, are dropped.
            SetText(m_Value + std::string(key, next));
        }
        key = next;
    }
}

void InputField::ShowValue() {
    m_Text->SetText(m_Value);
    if (m_Placeholder) m_Placeholder->SetActive(m_Value.empty() && !m_Editing);
    m_Caret->SetActive(m_Editing);
    // Restarts the blink, so the caret stays visible while keys keep coming.
    m_BlinkTime = 0;
    if (!m_Editing) return;

    const Rect box = m_Text->GetNode().LocalRect();
    // Measured after the new text is set. Text wider than the box leaves the caret at the right
    // edge.
    const float width = std::min(m_Text->PreferredSize().x, box.Width());
    // With an alignment of 0.5, text 80 wide in a box from 0 to 200 starts at 60 and ends at 140;
    // the caret goes its own width beyond that.
    const float start = box.min.x + (box.Width() - width) * m_Text->Style().alignment.x;
    m_Caret->SetLocalPosition({start + width + m_Caret->Size().x, box.Center().y});
}

}  // namespace lumi
