/*
 * Builds the node trees of the profile page and of its editor, and hands the nodes that change
 * later to the two panels. The texts and the large head picture start as placeholders or empty,
 * because the page's own code fills them. In the editor, the order in which head buttons are added
 * is a contract: the position in m_HeadBtnList identifies the head, while the place in the grid is
 * worked out separately.
 */
#include "data/assets/DataManager.h"
#include "economy/profile/ModifyPlayerInfoPanel.h"
#include "economy/profile/PlayerInfoPanel.h"
#include "economy/profile/ProfileEdit.h"
#include "engine/ui/InputField.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/graphics/CircleImage.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/InputFieldNoEmoji.h"
#include "skin/Controls.h"

namespace lumi {
namespace {

constexpr int kHeadColumns = 5;
constexpr float kHeadPitch = 150;
constexpr float kHeadSize = 128;

/// A round head picture on a white ring.
Placed<CircleImage> Head(const NodeRef& parent, std::string name, float size, Sprite sprite = {}) {
    // The ring is 16 larger than the picture, which leaves a white edge of 8 on each side.
    const auto ring = skin::Pill(parent, std::move(name) + "Ring", kWhite).Size(size + 16);
    return Make<CircleImage>(ring, "Image", std::move(sprite), 64).Size(size);
}

/// A number under a small caption, on a sand card.
Ref<Text> Fact(const NodeRef& parent, std::string name, std::string caption, std::string_view icon, float x) {
    // The name is copied here and moved only into the label below, its last use.
    const auto card = skin::Card(parent, name + "Card").Size(380, 210).At(x, -100);
    skin::Icon(card, "Icon", icon, 80).At(0, 50);
    skin::Label(card, "Caption", skin::kNote, std::move(caption)).Size(340, 44).At(0, -10);
    return skin::Label(card, std::move(name), skin::kAmount.Sized(52)).Size(340, 64).At(0, -62);
}

}  // namespace

void BuildPlayerInfoPanel(Node& root) {
    auto& panel = root.Add<PlayerInfoPanel>();
    const auto body = skin::Page(panel, "Profile", "Meadow");
    const auto card = skin::Panel(body, "Card").Size(960, 1060).At(0, 120);
    panel.m_Card = card;

    const auto head = skin::Pressable(card, "HeadBtn", {300, 300}).At(kTop, 0, -210);
    panel.m_HeadBtn = head;
    // No sprite is given, since RefreshSelfNameHead chooses between the social picture and the
    // built-in head.
    panel.m_HeadImage = Head(head, "Head", 260);
    const auto edit = skin::Pill(head, "Edit", skin::kTeal).Size(88).At(110, -105);
    skin::Symbol(edit, "Symbol", "edit", 52);

    panel.m_PlayerName = skin::Label(card, "PlayerName", skin::kHeading.Sized(64)).Size(860, 90).At(0, 140);
    panel.m_PlayerId = skin::Label(card, "PlayerId", skin::kNote).Size(860, 48).At(0, 75);
    panel.m_BravoNum = Fact(card, "BravoNum", "Total score", "star", -205);
    panel.m_LevelNum = Fact(card, "LevelNum", "Level", "crown", 205);

    const auto login =
        skin::Button(card, "FacebookLoginBtn", "Login with Facebook", skin::kTeal, {760, 132}).At(kBottom, 0, 120);
    panel.m_FacebookLoginBtn = login;
    // The caption is kept apart from the button because it switches between login and logout.
    panel.m_FacebookLoginBtnText = skin::CaptionOf(login);
}

void BuildModifyPlayerInfoPanel(Node& root) {
    auto& panel = root.Add<ModifyPlayerInfoPanel>();
    const auto body = skin::Dialog(panel, "Edit Profile", {920, 1300});
    panel.m_CloseBtn = skin::CloseButton(body, "CloseBtn");

    skin::Label(body, "NameCaption", skin::kNote, "Your name").Size(760, 44).At(kTop, 0, -120);
    panel.m_InputName =
        skin::TextField(body, "InputName", "Type a name", ProfileEdit::kNameLimit).Size(760, 120).At(kTop, 0, -200);
    panel.m_InputName->GetNode().Add<InputFieldNoEmoji>();

    skin::Label(body, "HeadCaption", skin::kNote, "Your picture").Size(760, 44).At(kTop, 0, -310);
    // Four rows of five columns give 20 places in an area of 750 by 600, room for 19 built-in
    // heads and the social one.
    const auto grid = Group(body, "Heads").Size(kHeadColumns * kHeadPitch, 4 * kHeadPitch).At(0, -70);
    const int heads = DataManager::GetHeadSpriteLen();
    // The bound is inclusive because entry 0 is the social picture; built-in head n is therefore
    // entry n + 1.
    for (int entry = 0; entry <= heads; ++entry) {
        // The social picture, shown only once the player has one, takes the last place so that no gap opens.
        const int place = entry == 0 ? heads : entry - 1;
        // With 12 built-in heads, entry 1 goes to place 0 in the top left corner, and entry 0 to
        // place 12, which is row 2, column 2.
        const int row = place / kHeadColumns;
        const int column = place % kHeadColumns;
        // Centres the columns on the grid: column 0 lies at -300, column 2 at 0 and column 4 at
        // 300. The division by 2.0f keeps the half step if the column count becomes even.
        const float x = (column - (kHeadColumns - 1) / 2.0f) * kHeadPitch;
        // Rows run downwards from 225 to -225. The 1.5 is the middle of four rows and must change
        // together with the row count in the grid's size.
        const float y = (1.5f - row) * kHeadPitch;
        // The name stays empty for the social picture, so its node needs a name of its own below.
        const std::string name = entry == 0 ? "" : DataManager::GetHeadName(entry - 1);
        const auto button = skin::Pressable(grid, entry == 0 ? "FacebookHead" : name, {kHeadSize, kHeadSize}).At(x, y);
        if (entry == 0) {
            // A picture of 112 and its ring of 128 fill the button exactly.
            panel.m_FacebookPicture = Head(button, "Picture", kHeadSize - 16);
        } else {
            Head(button, "Picture", kHeadSize - 16, DataManager::GetHeadSprite(name));
        }
        // Pushed in entry order and not in grid order, so that an index into the list is the entry
        // number.
        panel.m_HeadBtnList.push_back({Ref<ButtonTouchEffect>(button->GetNode().Get<ButtonTouchEffect>()), name});
    }
    // One frame serves all heads. It is a child of the grid, so it shares the coordinates of the
    // buttons it marks.
    const auto frame = Group(grid, "SelectSquare").Size(kHeadSize + 24).Hidden();
    skin::Border(frame, "Ring", skin::kAmber, kHeadSize, 10);
    skin::Tick(frame, "Tick", 52).At(48, -48);
    panel.m_SelectSquare = frame;

    panel.m_OkBtn = skin::Button(body, "OkBtn", "OK").At(kBottom, 0, 120);
}

}  // namespace lumi
