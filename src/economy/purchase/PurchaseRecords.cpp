/*
 * Turns purchases and sale offers into comma-separated text and back, and derives levels, cents
 * and countdown text from plain values. Since reading splits at commas, an id must not contain
 * one.
 */
#include "economy/purchase/PurchaseRecords.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/core/Strings.h"

namespace lumi {
namespace {

std::string TimeText(DateTime time) {
    return time.ToString();
}

}  // namespace

std::string PurchaseData::ToString() const {
    return fmt::format("{},{}", m_ID, TimeText(m_Time));
}

PurchaseData PurchaseData::Parse(std::string_view text) {
    const auto pieces = SplitNonEmpty(text, ',');
    // Pieces after the second are ignored here, while SaleTimeData::Parse refuses a text that has
    // them.
    if (pieces.size() < 2) return {};
    return {pieces[0], DateTime::Parse(pieces[1]).value_or(DateTime::UnixEpoch())};
}

std::string SaleTimeData::ToString() const {
    return fmt::format("{},{}", m_SaleID, TimeText(m_EndTime));
}

std::optional<SaleTimeData> SaleTimeData::Parse(std::string_view text) {
    const auto pieces = SplitNonEmpty(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    const auto end = DateTime::Parse(pieces[1]);
    if (!end) return std::nullopt;
    return SaleTimeData{pieces[0], *end};
}

int GetSaleLevel(double price) {
    constexpr std::array<double, 7> kCuts{1, 2, 3, 6, 7, 13, 20};
    // Counts the cuts that the price has reached: 6.99 passes 1, 2, 3 and 6 and stops at 7, which
    // gives level 4.
    int level = 0;
    while (level < static_cast<int>(kCuts.size()) && price >= kCuts[level]) ++level;
    return level;
}

std::string SaleCountdownText(TimeSpan left) {
    if (left < TimeSpan{}) left = {};
    return fmt::format("LIMITED TIME:{} day {} hrs {} mins {} secs", left.Days(), left.Hours(), left.Minutes(),
                       left.Seconds());
}

int PriceInCents(double price) {
    // A plain cast would lose a cent, because 19.99 * 100 comes out just under 1999 in floating
    // point.
    return static_cast<int>(std::lround(price * 100));
}

}  // namespace lumi
