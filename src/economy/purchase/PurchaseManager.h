#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/SaleInfo.h"
#include "economy/purchase/PurchaseRecords.h"
#include "engine/core/OrderedMap.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

struct EventInfo;

/// The game's side of buying: the catalogue, what the player bought and when, the grant of a completed purchase, the
/// rules that follow from the history (ads, video entrances) and the timed sale offers. The purchase service only
/// reports `IAP_EVENT_PURCHASE_SUCCESS`; everything the player gets comes from here.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    static constexpr char WordPassSaleID[] = "word_pass";
    static constexpr char EventOneSaleID[] = "limit_offer_20";
    static constexpr char EventTwoSaleID[] = "limit_offer_29";
    static constexpr char SuperValueSaleID_1[] = "limit_offer_51";
    static constexpr char SuperValueSaleID_2[] = "limit_offer_52";
    static constexpr char FallbackSaleID[] = "limit_offer_10";
    static constexpr char TenLevelSaleIsPopup[] = "limit_offer_7_popup";
    static constexpr char ShowSaleTime[] = "show_sale_time_1";
    static constexpr char ShowSaleJsonList[] = "show_sale_data_list";
    static constexpr char EventSaleLevel[] = "event_sale_level";
    static constexpr char PurchaseUser[] = "PurchaseUser";
    static constexpr char ShowVideoEntrance[] = "ShowVideoEntrance";
    static constexpr char ActiveStartTime[] = "ActiveStartTime";
    static constexpr char PurchaseDataList[] = "PurchaseDataList";
    static constexpr int kSaleLevels = 8;

    // The catalogue.

    const std::vector<SaleInfo>& GetProductList() const { return m_Products; }
    /// Null for an empty id or one that is not in the catalogue. The record lives as long as the run.
    const SaleInfo* GetSaleInfo(std::string_view id) const;
    double GetDefaultPrice(std::string_view id) const;
    static std::string GetWordPassID() { return WordPassSaleID; }
    const std::vector<std::string>& SaleList() const { return m_SaleList; }

    // The player as a buyer.

    bool IsPurchaseUser() const;
    bool IsShowVideoEntrance() const;
    bool CheckIsPurchaseUser() const;
    /// Null when the player has not bought or the history is empty.
    const PurchaseData* GetLastPurchaseData() const;
    bool IsPurchaseLongTimeAgo(double day) const;
    bool IsPurchaseOften() const;
    bool IsActiveUser() const;
    double GetTotalPurchaseValue() const;
    void FindExpensiveLevel(std::string_view id);
    const std::vector<PurchaseData>& PurchasedList() const { return m_PurchasedList; }
    int PurchaseLevel() const { return m_PurchaseLevel; }

    // The grant and the rules built on the history.

    void PurchaseSuccess(const EventInfo& info);
    void SavePurchaseData() const;
    /// At most one spending-level report a call, the largest first.
    void LogIAPLevel();
    /// Whether an interstitial or the banner may show now.
    bool CheckCanShowAds() const;
    /// Whether the free-coin video entrances may show.
    bool CheckCanShowVideo();

    // Sale offers.

    void InitSaleData();
    void ShowPopupSaleDialog();
    void ShowEventSaleDialog();
    void ClearActivityEventSale();
    /// Opens the sale dialog for a live offer of the catalogue; anything else does nothing.
    void ShowSaleDialog(const SaleTimeData* data);
    /// The live offers in their order, after dropping the ended ones.
    std::vector<SaleTimeData> GetShowSaleDataList();
    /// The newest of them, or none.
    std::optional<SaleTimeData> GetShowSaleTimeData();
    void RemoveShowSale(std::string_view id);
    bool CheckDateCanShowSale() const;
    /// An offer at the player's price levels that is not live yet.
    std::string GetSuitableUserSale();
    void UpdateSaleTimeDic();
    void SetShowSaleDataList() const;

    void Destroy() override;

private:
    void OnInit() override;
    void InitProductData();
    void InitPurchaseData();
    void InitActiveTime();
    /// Makes the offer live until `end`; an offer that is live already only gets the new end.
    SaleTimeData AddShowSale(const std::string& id, DateTime end);
    bool IsUnwantedNoAds(std::string_view id) const;

    std::vector<SaleInfo> m_Products;
    OrderedMap<std::string, std::size_t> m_ProductDic;
    std::vector<std::string> m_SaleList;
    std::array<std::vector<std::string>, kSaleLevels> m_SaleLevelArray;
    std::vector<std::string> m_EventSaleList;
    OrderedMap<std::string, SaleTimeData> m_SaleTimeDic;
    std::vector<PurchaseData> m_PurchasedList;
    int m_PurchaseLevel = 0;
};

}  // namespace lumi
