#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

// The short texts in which purchases and live offers are stored, and the price levels that sort products.

namespace lumi {

/// One purchase: the product, and when its goods were granted on the local clock.
struct PurchaseData {
    std::string m_ID;
    DateTime m_Time = DateTime::UnixEpoch();

    /// "id,yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    /// A text of fewer than two pieces gives a record with no id. A time that does not read back counts as long ago,
    /// so that one damaged line neither stops the game nor bars its ads.
    static PurchaseData Parse(std::string_view text);
};

/// One live sale offer and its end on the local clock.
struct SaleTimeData {
    std::string m_SaleID;
    DateTime m_EndTime;

    std::string ToString() const;
    /// Nothing unless the text is exactly an id and a readable time.
    static std::optional<SaleTimeData> Parse(std::string_view text);
};

/// 0 below 1, then 1, 2, 3, 6, 7, 13 and 20 begin the levels 1 to 7.
int GetSaleLevel(double price);

/// "LIMITED TIME:1 day 2 hrs 3 mins 4 secs"; none left reads as all zeros.
std::string SaleCountdownText(TimeSpan left);

/// A price in whole cents, rounded to the nearest.
int PriceInCents(double price);

}  // namespace lumi
