/*
 * Builds the node tree of the word pass page and hands its live parts to the panel component. The
 * component is added first, because the header builder writes the texts, slider, icon and button
 * it makes straight into the panel's fields. The track ribbons are plain decoration and are not
 * kept. The ladder starts empty: here it receives just its content node and a row template, and
 * the two pop-ups are made hidden, to be opened by the panel later.
 */
#include "economy/pass/WordPassPanel.h"
#include "economy/pass/PassInfoItem.h"
#include "economy/pass/WordPassShowGetReward.h"
#include "economy/pass/WordPassShowReward.h"
#include "engine/ui/ScrollView.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Controls.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

// Shared by the header, the track ribbons and the top of the ladder, so a change here moves all
// three together.
constexpr float kHeaderHeight = 400;

void BuildHeader(WordPassPanel& panel, const NodeRef& body) {
    const auto header =
        skin::Card(body, "Header", skin::kGlass, 44).Size(1000, kHeaderHeight).At(kTop, 0, -kHeaderHeight / 2);
    const auto icon = Group(header, "PassIconRect").Size(300, 220);
    panel.m_PassIconRect = icon;
    skin::Halo(icon, "Halo", 320, skin::kAmber.WithAlpha(0.5f));
    skin::Icon(icon, "PassIcon", "ticket", 240);
    panel.m_GetPassBtn =
        skin::IconButton(header, "GetPassBtn", "crown", "GET PASS", skin::kAmber, {380, 120}).At(-252.5f, -118);

    panel.m_SeasonText = skin::Label(header, "SeasonText", skin::kTitle.Sized(64)).Size(520, 84).At(200, 122);
    const auto clock = skin::Pill(header, "RemainTimeBg", skin::kNight).Size(470, 68).At(200, 38);
    skin::Symbol(clock, "Clock", "schedule", 42, skin::kGold).At(kLeft, 42, 0);
    panel.m_RemainTime = skin::Label(clock, "RemainTime", skin::kLight.Sized(34)).Stretch(70, 0, 24, 0);

    skin::Label(header, "NextCaption", skin::kCaption, "Next level").Size(300, 44).At(110, -54);
    const auto bar =
        skin::ProgressBar(header, "LevelProgress", 50, skin::kAmber, skin::kNight).Size(360, 56).At(160, -116);
    panel.m_LevelProgress = bar;
    panel.m_ExpProgress = skin::Label(bar, "ExpProgress", skin::kCaption.Sized(34)).Stretch(8);
    const auto next = skin::Pill(header, "NextLevelBg", skin::kAmber).Size(104).At(390, -116);
    skin::Border(next, "Ring", kWhite, 52, 6);
    panel.m_NextLevel =
        skin::Label(next, "NextLevel", skin::LettersOn(skin::kHeading.Sized(48), skin::kAmber)).Stretch(10);
}

void BuildTracks(const NodeRef& body) {
    // The centre lies 466 below the top of the body, so the 96-high strip runs from 418 to 514: 18
    // below the header, and 10 above the ladder, which starts at 524.
    const auto tracks = Group(body, "Tracks").Size(1000, 96).At(kTop, 0, -kHeaderHeight - 66);
    skin::Ribbon(tracks, "PassTrack", "PASS", skin::kAmber).Size(320, 92).At(-300, 0);
    skin::Ribbon(tracks, "FreeTrack", "FREE", skin::kTeal).Size(320, 92).At(300, 0);
}

}  // namespace

void BuildWordPassPanel(Node& root) {
    auto& panel = root.Add<WordPassPanel>();
    const auto body = skin::Page(panel, "Word Pass", "Aurora");
    BuildHeader(panel, body);
    BuildTracks(body);

    const auto view =
        skin::ScrollList(body, "ScrollRect", 0, {.top = 10, .bottom = 10}).Stretch(0, kHeaderHeight + 124, 0, 0);
    // The view scrolls and its content node holds the rows, so rows must be parented to
    // `m_ItemParent` and not to the view itself.
    panel.m_ScrollRect = view;
    panel.m_ItemParent = view->Content();
    // The builder function itself serves as the template; no row exists until the panel makes one
    // from it.
    panel.m_PassItemPrefab = BuildPassInfoItem;

    panel.m_PreviewReward = MakeWordPassShowReward(panel, "PreviewReward");
    panel.m_PassShowGetReward = MakeWordPassShowGetReward(panel, "PassShowGetReward");
}

}  // namespace lumi
