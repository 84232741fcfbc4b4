#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/Sprite.h"
#include "frame/dialogs/FullScreenDialog.h"

namespace lumi {

class ExpandCircularScrollRect;
class ExploreLevelGroup;

/// Explore: every scenery of the main levels, five to a row, and the levels of the one the player opens, any of
/// which up to the current level can be played again.
class ExplorePanel : public FullScreenDialog, public Published<ExplorePanel> {
public:
    static constexpr const char* kPath = "Prefabs/ExplorePanel";

    /// The thumbnail of that name, "bg_level_" and the scenery's name; none for a name it does not have.
    Sprite SceneryPicture(const std::string& name) const;

    Ref<ExpandCircularScrollRect> m_ThemeScrollRect;
    Ref<ExploreLevelGroup> m_LevelGroup;
    /// The thumbnails by their names.
    std::vector<std::pair<std::string, Sprite>> m_BgList;
    std::map<std::string, Sprite, std::less<>> m_BgDic;
    int m_CurrentSceneryId = 0;
    int m_Index = -1;
    int m_CheckedSceneryId = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshThemeCell(Node& cell, int index, bool needInit, bool state, bool isShowAni);
    void ClickThemeCell(int rowIndex, int sceneryId);
};

void BuildExplorePanel(Node& root);

}  // namespace lumi
