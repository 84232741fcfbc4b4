/*
 * Merges a server reply with what the device knows of the player, and decides how a single row
 * looks. Build settles the player's own row first, then filters and replaces rows, sorts them, and
 * only then looks up the player's place, since each step relies on the one before. LookAt and
 * ShownName depend on their arguments alone, so they serve list rows and the fixed row alike.
 */
#include "economy/rank/RankBoard.h"

#include <algorithm>

#include "frame/util/StringUtil.h"
#include "frame/util/Util.h"

namespace lumi::RankBoard {
namespace {

/// Of display width, where a character outside ASCII counts two.
constexpr int kNameWidth = 24;

/// When the server has only the player, the friends that the social login knows stand in at no score.
void FillEmptyFriend(std::vector<RankData>& rows, const Player& player, std::string (*pictureOf)(std::string_view)) {
    // One row is taken to be the player alone; an empty list or one with real friends is left as
    // it is.
    if (!player.hasFriendNames || rows.size() != 1) return;
    for (int i = 0; i < std::ssize(player.friends); ++i) {
        const SocialProfile::Friend& friendOf = player.friends[i];
        // The uids are made up by counting on from the player's, so none equals it and the search
        // for the own row stays clear. For uid 70 the first friend gets uid 71 and rank 2.
        rows.push_back({.uid = player.uid + i + 1,
                        .rank = static_cast<int>(rows.size()) + 1,
                        .score = 0,
                        .name = friendOf.name,
                        .head_url = player.headUrl,
                        .current_head_url = pictureOf(friendOf.id)});
    }
}

}  // namespace

Board Build(RankListData reply, RankType type, const Player& player, std::string (*pictureOf)(std::string_view id)) {
    Board board;
    RankData& self = board.self = reply.self_rank;
    self.uid = player.uid;
    self.score = player.score;
    if (type == RankType::FriendRank) FillEmptyFriend(reply.rank_list, player, pictureOf);
    self.head_url = player.headUrl;
    self.name = player.name;
    if (player.currentHeadUrl) self.current_head_url = *player.currentHeadUrl;

    bool hasSelf = false;
    for (RankData& row : reply.rank_list) {
        if (row.score <= 0 && type != RankType::FriendRank) continue;
        if (row.uid == player.uid && self.score > 0) {
            row = self;
            hasSelf = true;
        }
        board.rows.push_back(std::move(row));
    }
    // The server may not list the player at all; the row is then added at the end, and the sort
    // moves it into place.
    if (!hasSelf && self.score > 0) {
        board.rows.push_back(self);
        hasSelf = true;
    }
    // Stable, so rows with equal scores keep the order they had before.
    std::ranges::stable_sort(board.rows, std::greater<>(), &RankData::score);

    // The server counts places from 1.
    board.selfIndex = self.rank - 1;
    // A place among the shown rows wins over the server's. If the server says 40 but the device's
    // score sorts to index 11, the fixed row shows 12. A server rank of 0 leaves -1, for which
    // LookAt gives neither medal nor number.
    const auto own = std::ranges::find(board.rows, player.uid, &RankData::uid);
    if (hasSelf && own != board.rows.end() && own - board.rows.begin() < GameDefine::MaxRankListNum) {
        board.selfIndex = static_cast<int>(own - board.rows.begin());
    }
    return board;
}

RowLook LookAt(int index, int score, bool isSelf) {
    RowLook look;
    if (index + 1 > GameDefine::MaxRankListNum || score < 0 || index < 0) {
        look.rankText.clear();
    } else if (index < 3) {
        look.medal = index + 1;
    } else {
        look.rankText = Util::GetNumKMStr(index + 1);
    }
    // The top three all have a background, and after them every second row: 4, 6 and so on, but
    // not 3 or 5.
    look.hasBackground = isSelf || index % 2 == 0 || index + 1 <= 3;
    constexpr Color kTop[] = {FirstRankColor, SecondRankColor, ThirdRankColor};
    look.background = isSelf ? SelfRankColor : index >= 0 && index < 3 ? kTop[index] : CommonRankColor;
    return look;
}

std::string ShownName(std::string_view name) {
    std::string line;
    for (const std::string_view character : StringUtil::Characters(name)) {
        // Only single bytes below the space count, such as line breaks and tabs; longer characters
        // pass unchanged.
        const bool isControl = character.size() == 1 && static_cast<unsigned char>(character[0]) < ' ';
        line += isControl ? std::string_view(" ") : character;
    }
    // A name of width 24 stays whole, while one of 25 is clipped with a limit of 22.
    return StringUtil::StringLength(line) > kNameWidth ? StringUtil::ClipString(line, kNameWidth - 2) : line;
}

}  // namespace lumi::RankBoard
