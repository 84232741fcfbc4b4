#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace lumi {

struct TextLayout;

/// Shows UTF-8 text, drawn at the real pixel size. Invalid UTF-8 and broken markup show as plain text.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    /// The style, in the graphic's present colour.
    TextStyle Style() const { return m_Style.Colored(GetColor()); }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_Style.size; }
    void SetFontSize(float size) { SetStyle(Style().Sized(size)); }

    /// At full size: the width without wrapping, and the height at the node's present width.
    Vector2 PreferredSize() override;
    /// The box of the character with that index, counted from 0 and without markup, in the node's own space.
    std::optional<Rect> CharacterQuad(int index);

    bool SnapsToPixels() const override { return true; }

protected:
    void FillMesh(Mesh& mesh) override;

private:
    const TextLayout& Layout();
    void Changed();

    std::string m_Text;
    TextStyle m_Style;
    std::unique_ptr<TextLayout> m_Layout;
    Rect m_LayoutRect;
};

}  // namespace lumi
