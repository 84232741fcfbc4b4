/*
 * Builds the node tree of the Explore panel and fills the references that its components work
 * with. BuildExplorePanel lays out the scroll list and one hidden level group. The list gets
 * BuildThemeCell as the template of its rows, and each row makes its five scenery buttons through
 * BuildSceneryItem. The level items are made once, in the shared group, not per row; their numbers
 * and letters stay blank until ExploreLevelItem::Show sets them.
 */
#include <set>

#include "data/levels/DataModule.h"
#include "economy/explore/ExploreLevelGroup.h"
#include "economy/explore/ExploreMap.h"
#include "economy/explore/ExplorePanel.h"
#include "economy/explore/ExploreSceneryItem.h"
#include "economy/explore/ExploreThemeCell.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/scroll/ExpandCircularScrollRect.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Controls.h"

namespace lumi {
namespace {

// Four lines of four, which is also the height that the group starts with.
constexpr int kMostLevels = 16;
constexpr int kMostLetters = 7;
constexpr float kThumbnail = 184;
// Leaves 16 between thumbnails; the five of a row span 4 * 200 + 184 = 984.
constexpr float kSceneryPitch = 200;
constexpr float kLevelPitch = 240;
constexpr Vector2 kLevelSize{220, 172};
/// The room around the levels on their tray, whose edges line up with the pictures above.
constexpr float kTrayPadding = 20;
// One colour for each of the six row backgrounds, a number that the loop in BuildExplorePanel
// relies on.
constexpr Color kRowColors[] = {Color::Hex(0x16284a), Color::Hex(0x0f5a7e), Color::Hex(0x4b3577),
                                Color::Hex(0x1d6b48), Color::Hex(0x7a2e52), Color::Hex(0x35507a)};

Ref<ExploreSceneryItem> BuildSceneryItem(const NodeRef& row, int position) {
    const auto button = skin::Pressable(row, "Scenery" + std::to_string(position + 1), {kThumbnail, 250})
                            .At(kTop, (position - 2) * kSceneryPitch, -335);
    auto& item = button->GetNode().Add<ExploreSceneryItem>();
    item.m_Btn = button->GetNode().Get<ButtonTouchEffect>();

    // Picture and check mark hang under BtnContent and the lock beside it, so either can be hidden
    // without touching the name.
    const auto content = Group(button, "BtnContent").Stretch();
    const auto frame = skin::Card(content, "Frame", kWhite, 28).Size(kThumbnail).At(kTop, 0, -kThumbnail / 2);
    item.m_Image = Make<Image>(frame, "Image", Sprite()).Size(kThumbnail - 14);
    // Named under its lock too, so a locked row reads as whole as an open one.
    item.m_NameText =
        skin::Label(button, "NameText", skin::kCaption.Sized(30)).Size(kThumbnail + 10, 44).At(kBottom, 0, 22);
    // It is 16 larger than the thumbnail, so it reaches 8 beyond each edge.
    const auto checked = Group(content, "CheckedMark").Size(kThumbnail + 16).At(kTop, 0, -kThumbnail / 2).Hidden();
    skin::Border(checked, "Ring", skin::kAmber, 34, 10);
    skin::Tick(checked, "Tick", 60).At(kTopRight, -10, -10);
    item.m_CheckedMark = checked;
    item.m_BtnContent = content;

    const auto locked =
        skin::Card(button, "LockedContent", skin::kGlass, 28).Size(kThumbnail).At(kTop, 0, -kThumbnail / 2);
    skin::Symbol(locked, "Lock", "lock", 84, kWhite.WithAlpha(0.85f));
    item.m_LockedContent = locked;
    return &item;
}

void BuildThemeCell(Node& root, const std::array<Sprite, 6>& backgrounds) {
    root.SetSizeDelta(ExploreThemeCell::NotOpenSize);
    auto& cell = root.Add<ExploreThemeCell>();
    cell.m_BgSpriteList = backgrounds;
    // The pivot at the top keeps the upper edge in place when the height changes, so the row grows
    // downwards.
    const auto rect = Group(root, "Rect").Pivot(kTop).At(kTop, 0, 0).Size(1080, ExploreThemeCell::NotOpenSize.y);
    cell.m_Rect = rect;
    cell.m_Backgrpund = Make<Image>(rect, "Backgrpund", Sprite()).Stretch(24, 12, 24, 12);
    const auto title = skin::Ribbon(rect, "Title", "", skin::kCoral).Size(560, 100).At(kTop, 0, -80);
    cell.m_TitleText = skin::CaptionOf(title);
    for (int i = 0; i < ExploreMap::kSceneriesPerRow; ++i) cell.m_SceneryItemList[i] = BuildSceneryItem(rect, i);
    // The levels stand as far below the names as they end above the row's lower edge.
    cell.m_LevelGroupRect =
        Group(rect, "LevelGroupRect").Pivot(kTop).At(kTop, 0, -ExploreThemeCell::NotOpenSize.y + 50).Size(1080, 10);
}

Ref<ExploreLevelItem> BuildLevelItem(const NodeRef& group, int index) {
    // The remainder gives the column and the integer division the line. Index 5 is second in the
    // second line: x = (1 - 1.5) * 240 = -120, y = -(1 + 0.5) * 190 = -285.
    const float x = (index % ExploreMap::kLevelsPerLine - 1.5f) * kLevelPitch;
    const float y = -(index / ExploreMap::kLevelsPerLine + 0.5f) * ExploreMap::kLineHeight;
    const auto button = skin::Pressable(group, "Level" + std::to_string(index + 1), kLevelSize).At(kTop, x, y);
    auto& item = button->GetNode().Add<ExploreLevelItem>();
    item.m_Btn = button->GetNode().Get<ButtonTouchEffect>();
    item.m_CommonSprite = Sprite::Rounded(36).Tinted(skin::kCream);
    item.m_CheckedSprite = Sprite::Rounded(36).Tinted(skin::kTeal);
    item.m_Bg = Make<Image>(button, "Bg", item.m_CommonSprite).Stretch();
    // In the corner left of the top letter, room for four digits.
    item.m_LevelText =
        skin::Label(button, "LevelText", skin::kAmount.Sized(30).Aligned(kLeft)).Size(80, 36).At(kTopLeft, 56, -20);
    // A small wheel behind the letters, as the level shows them.
    skin::Pill(button, "Wheel", skin::kInk.WithAlpha(0.08f)).Size(150);
    const auto letters = Group(button, "LetterParent").Size(0);
    // The labels all start in one spot; ExploreLevelItem::Show spreads as many as the level needs
    // and hides the rest.
    for (int k = 0; k < kMostLetters; ++k) {
        item.m_LetterList.push_back(skin::Label(letters, "Letter", skin::kAmount.Sized(30)).Size(44, 40));
    }
    item.m_LetterParent = letters;
    const auto current = skin::Pill(button, "CheckedGO", skin::kAmber).Size(52).At(kTopRight, -4, -4);
    skin::Symbol(current, "Play", "play_arrow", 40, skin::kInk);
    item.m_CheckedGO = current;
    item.m_LockedGO = skin::Symbol(button, "LockedGO", "lock", 64, skin::kSlate).At(0, -12);
    return &item;
}

}  // namespace

void BuildExplorePanel(Node& root) {
    auto& panel = root.Add<ExplorePanel>();
    const auto body = skin::Page(panel, "Explore", "Mistvale");

    // Sceneries that share a name share one picture, so each name is kept once.
    std::set<std::string> names;
    for (const GameScenery& scenery : DataModule::Instance().GetSceneryList()) names.insert(scenery.sceneryName);
    for (const std::string& name : names) {
        // SceneryPicture looks the thumbnail up under this prefixed name.
        panel.m_BgList.emplace_back("bg_level_" + name, Sprite::Load("Textures/explore/" + name));
    }

    std::array<Sprite, 6> backgrounds;
    for (int i = 0; i < 6; ++i) backgrounds[i] = Sprite::Rounded(48).Tinted(kRowColors[i].WithAlpha(0.88f));
    const auto view = skin::Scroller(body, "ThemeScrollRect").Stretch(0, 10, 0, 0);
    auto& list = view->GetNode().Add<ExpandCircularScrollRect>();
    // The sprites are captured by copy, because the template is used after this function has
    // returned.
    list.m_CellTemplate = [backgrounds](Node& cell) { BuildThemeCell(cell, backgrounds); };
    panel.m_ThemeScrollRect = &list;

    // A child of the scrolled content rather than of a row, so that it can serve whichever row is
    // open.
    const auto group =
        Group(view->Content(), "LevelGroup").Pivot(kTop).Size(1080, ExploreMap::kLineHeight * 4).Hidden();
    auto& levels = group->Add<ExploreLevelGroup>();
    levels.m_CanvasGroup = group.With<CanvasGroup>();
    // An item leaves (190 - 172) / 2 = 9 free above it in its line, so the tray needs only 11 more
    // to show 20 around the items.
    const float trayTop = kTrayPadding - (ExploreMap::kLineHeight - kLevelSize.y) / 2;
    // Four pitches less the gap after the last item, plus the padding on both sides: 960 - 20 + 40
    // = 980.
    const float trayWidth = ExploreMap::kLevelsPerLine * kLevelPitch - (kLevelPitch - kLevelSize.x) + 2 * kTrayPadding;
    // Starts one line tall; ExploreLevelGroup::Show sets the height for each scenery.
    levels.m_Tray = skin::Card(group, "Tray", Color::Hex(0x0b1020, 0.3f), 40)
                        .Pivot(kTop)
                        .At(kTop, 0, trayTop)
                        .Size(trayWidth, ExploreMap::kLineHeight);
    levels.m_TrayMargin = trayTop;
    for (int i = 0; i < kMostLevels; ++i) levels.m_LevelItemList.push_back(BuildLevelItem(group, i));
    panel.m_LevelGroup = &levels;
}

}  // namespace lumi
