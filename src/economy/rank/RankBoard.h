#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/net/Replies.h"
#include "engine/core/Color.h"
#include "frame/define/GameDefine.h"
#include "services/social/SocialProfile.h"

namespace lumi {

/// What a rank list shows of a server reply: the rows, highest score first, and the player's own fixed row. The
/// player's score always comes from the device, since the server may not have seen the latest points yet.
namespace RankBoard {

/// What the device knows of the player.
struct Player {
    int uid = 0;
    int score = 0;
    std::string name;
    std::string headUrl;
    /// The picture that the own row shows; nothing keeps the reply's.
    std::optional<std::string> currentHeadUrl;
    /// Kept by the social login, for a friends list that the server cannot fill.
    std::vector<SocialProfile::Friend> friends;
    bool hasFriendNames = false;
};

struct Board {
    std::vector<RankData> rows;
    RankData self;
    /// Where the fixed row says the player stands, counted from 0.
    int selfIndex = 0;

    int ShownCount() const { return std::min(static_cast<int>(rows.size()), GameDefine::MaxRankListNum); }
};

/// `pictureOf` gives the address of a friend's picture.
Board Build(RankListData reply, RankType type, const Player& player, std::string (*pictureOf)(std::string_view id));

/// How one row looks at an index.
struct RowLook {
    /// 1 to 3 for the medals, 0 for none.
    int medal = 0;
    /// Empty when there is none to show.
    std::string rankText;
    bool hasBackground = true;
    Color background;
};

inline constexpr Color FirstRankColor = Color::Hex(0xdcb650);
inline constexpr Color SecondRankColor = Color::Hex(0xa0c1c8);
inline constexpr Color ThirdRankColor = Color::Hex(0xd99761);
inline constexpr Color CommonRankColor = Color::Hex(0x629dd3);
inline constexpr Color SelfRankColor = Color::Hex(0xd74073);

RowLook LookAt(int index, int score, bool isSelf);

/// A name of another player as it may be shown: plain, on one line, and short.
std::string ShownName(std::string_view name);

}  // namespace RankBoard
}  // namespace lumi
