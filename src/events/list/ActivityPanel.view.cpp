/*
 * Builds the event list from a fixed table of cards. BuildActivityPanel makes the page and its
 * vertical list, and BuildCard turns each table row into a card with a sample board. The builders
 * also fill the references that ActivityItem and ActivityPanel use later, so a widget that is left
 * unassigned here would be missing when a card refreshes.
 */
#include <array>
#include <cctype>

#include "engine/core/Strings.h"
#include "engine/ui/Layout.h"
#include "events/list/ActivityItem.h"
#include "events/list/ActivityPanel.h"
#include "frame/dialogs/DialogFrames.h"

namespace lumi {
namespace {

constexpr int kSampleSide = 4;

// The fixed content of one card. The type also names the card's node and is handed to its
// ActivityItem.
struct CardLook {
    ActivityType type;
    const char* title;
    const char* rule;
    Color color;
    /// A tiny board of the mode. Capitals are the letters of a found word, and a blank is a gap.
    std::array<std::string_view, kSampleSide> sample;
};

// The rows are built in this order. In the first sample the capitals run down the diagonal as
// FIND; in the second they wind as TRAIL.
constexpr std::array<CardLook, 3> kCards{{
    {ActivityType::WordSearch,
     "Word Search",
     "Find the words in the grid",
     skin::kTeal,
     {"Farm", "oIke", "puNs", "elaD"}},
    {ActivityType::WordLine,
     "Word Line",
     "Trace the winding words",
     Color::Hex(0x7c4ff0),
     {"TRum", "eAIp", "soLa", "teny"}},
    {ActivityType::WordSwipe,
     "Word Swipe",
     "Bring the word wall down",
     Color::Hex(0xd6345a),
     {" t  ", "sok ", "FALL", "enpu"}},
}};

void BuildSample(const NodeRef& card, const CardLook& look) {
    constexpr float kPitch = 80;
    const auto board = skin::Card(card, "Sample").Size(350).At(-270, -22);
    for (int row = 0; row < kSampleSide; ++row) {
        for (int column = 0; column < kSampleSide; ++column) {
            const std::string_view letter = look.sample[row].substr(column, 1);
            // A blank gets no tile at all, so the board shows through.
            if (letter == " ") continue;
            // Case only selects the colours, since each letter is drawn as a capital.
            const bool isFound = std::isupper(letter.front());
            // Offsets are taken from the board's centre: columns 0 to 3 lie at -120, -40, 40 and
            // 120, and row 0 is the highest at 120. Tiles of 72 on a pitch of 80 leave gaps of 8.
            const auto tile = skin::Card(board, "Tile", isFound ? look.color : kWhite, 16)
                                  .Size(kPitch - 8)
                                  .At((column - 1.5f) * kPitch, (1.5f - row) * kPitch);
            skin::Label(tile, "Letter", skin::LettersOn(skin::kAmount, isFound ? look.color : kWhite), ToUpper(letter))
                .Stretch();
        }
    }
}

Ref<ActivityItem> BuildCard(const NodeRef& list, const CardLook& look) {
    constexpr float kColumn = 190;
    const auto card = skin::Panel(list, NameOf(look.type)).Size(960, 480).With<ActivityItem>(look.type);
    BuildSample(card, look);
    // The translucent mask is added after the sample and before the title, labels and button,
    // which fixes its place among the card's children.
    card->m_BgMask = skin::Card(card, "BgMask", Color::Hex(0xd5d8e0, 0.6f), 48).Stretch();

    const auto title = skin::Ribbon(card, "Title", look.title, look.color).Size(520, 104).At(kTop, 0, 0);
    // A slate copy of the ribbon with the same title fills the coloured one, so showing it greys
    // the title without changing the text.
    card->m_TitleMaskImg = skin::Ribbon(title, "TitleMaskImg", look.title, skin::kSlate).Stretch();
    skin::Label(card, "Rule", skin::kNote, look.rule).Size(510, 44).At(kColumn, 138);
    // Markup is needed because RefreshActivity writes a size tag into this label.
    card->m_ProgressTxt = skin::Label(card, "ProgressTxt", skin::kAmount.WithMarkup()).Size(510, 80).At(kColumn, 68);

    const auto play = skin::Button(card, "PlayBtn", "PLAY", skin::kGreen, {440, 124}).At(kColumn, -52);
    card->m_PlayBtn = play;
    // This is the button's own caption, which changes between PLAY and CONTINUE.
    card->m_PlayTxt = skin::CaptionOf(play);
    card->m_ADImg = skin::Icon(play, "ADImg", "video", 80).At(kLeft, 84, 0);
    card->m_AttemptCountTxt = skin::Label(card, "AttemptCountTxt", skin::kNote).Size(510, 44).At(kColumn, -158);

    const auto plate = skin::Pill(card, "CountDownBg", skin::kNight).Size(440, 68).At(kBottom, kColumn, 0);
    card->m_CountDownBg = plate;
    skin::Symbol(plate, "Clock", "schedule", 42, skin::kGold).At(kLeft, 42, 0);
    card->m_CountDownText = skin::Label(plate, "CountDownText", skin::kLight.Sized(34)).Stretch(70, 0, 24, 0);

    // The closed countdown hangs on the card and not on the plate, because SetMask hides the plate
    // on a closed card. The lock is a child of this label and so appears and disappears with it.
    card->m_CountDownMask = skin::Label(card, "CountDownMask", skin::kAmount).Size(510, 60).At(kColumn, -150);
    skin::Symbol(card->m_CountDownMask, "Lock", "lock", 100, skin::kSlate).At(0, 100);
    return card;
}

}  // namespace

void BuildActivityPanel(Node& root) {
    auto& panel = root.Add<ActivityPanel>();
    const auto body = skin::Page(panel, "Events", "Lantern");
    const auto list =
        Make<VerticalLayout>(body, "Cards", LineOptions{.spacing = 130, .padding = {.top = 100}, .alignment = kTop})
            .Stretch();
    // The panel reaches its cards only through this list when it initialises, refreshes and sorts
    // them.
    for (const CardLook& look : kCards) panel.m_ActivityArrays.push_back(BuildCard(list, look));
}

}  // namespace lumi
