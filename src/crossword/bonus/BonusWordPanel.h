#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;

/// Lists the level's bonus words, given as its one parameter, and hands over to the dictionary on the one picked.
class BonusWordPanel : public UIBase {
public:
    static constexpr const char* kPath = "Prefabs/BonusWordPanel";

    /// Holds one button and one text.
    Template m_ItemObj;
    Ref<Node> m_Parent;
    Ref<ButtonTouchEffect> m_DictionaryBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;

protected:
    void Start() override;
    void OnShow(const Params& params) override;
    void OnCloseOver() override;

private:
    void LookUp(std::string word);

    std::vector<std::string> m_ExtraList;
    /// The word to open the dictionary on, once the list has closed.
    std::optional<std::string> m_CheckedExtra;
};

void BuildBonusWordPanel(Node& root);

}  // namespace lumi
