/*
 * Loads the catalogue and the purchase history, and turns each reported purchase into goods,
 * records and follow-up events. InitProductData sorts the catalogue into the lists from which the
 * sale rules choose, and PurchaseSuccess handles a completed purchase from the grant to the
 * spending report. The history is kept both in m_PurchasedList and in the preferences, and
 * m_PurchaseLevel follows its dearest item.
 */
#include "economy/purchase/PurchaseManager.h"

#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseService.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi {
namespace {

constexpr char kPurchaseSuccessPanel[] = "Prefabs/PurchaseSuccessPanel";
/// A coin package's doubled first purchase, whose flag (keyed by its id) the shop reads to sell the regular one.
constexpr std::string_view kFirstCoinPrefix = "first_coin_package_";
/// Three purchases this close together hide the free-coin videos for a while.
constexpr double kOftenDays = 7;
constexpr std::size_t kOftenCount = 3;

}  // namespace

// InitProductData must come before the other two loads: InitSaleData checks ids against
// m_SaleList, and InitPurchaseData looks up prices in the catalogue.
void PurchaseManager::OnInit() {
    Listen(EventName::IAP_EVENT_PURCHASE_SUCCESS, this, &PurchaseManager::PurchaseSuccess);
    InitProductData();
    InitSaleData();
    InitPurchaseData();
    InitActiveTime();
}

void PurchaseManager::Destroy() {
    StopListening(EventName::IAP_EVENT_PURCHASE_SUCCESS, this, &PurchaseManager::PurchaseSuccess);
    Singleton::Destroy();
}

void PurchaseManager::InitProductData() {
    // The map holds positions in this vector, so its records must not be reordered or removed
    // afterwards.
    m_Products = SaleSet::Load().SaleInfoList;
    for (std::size_t index = 0; index < m_Products.size(); ++index) {
        const SaleInfo& info = m_Products[index];
        if (!m_ProductDic.Add(info.Id, index)) LogWarning("The catalogue lists {} twice", info.Id);
        // Such products can be looked up and bought but are never offered as a sale.
        if (info.Type == SaleType::None) continue;
        m_SaleList.push_back(info.Id);
        // These are on sale, so they stay in m_SaleList, but they get no price level and can't be
        // drawn by GetSuitableUserSale.
        if (info.Type == SaleType::WordPass || info.Id == SuperValueSaleID_1 || info.Id == SuperValueSaleID_2) continue;
        if (info.Id == EventOneSaleID || info.Id == EventTwoSaleID) {
            m_EventSaleList.push_back(info.Id);
        } else {
            // Grouped by price, so that offers can be matched to what the player usually spends.
            m_SaleLevelArray[GetSaleLevel(info.Price)].push_back(info.Id);
        }
    }
    PurchaseService::Instance().Start();
}

void PurchaseManager::InitPurchaseData() {
    // The level is reset with the list and rebuilt from it, because FindExpensiveLevel can only
    // raise it.
    m_PurchasedList.clear();
    m_PurchaseLevel = 0;
    for (const std::string& text : PlayerPrefsUtil::GetStringList(PurchaseDataList)) {
        PurchaseData data = PurchaseData::Parse(text);
        FindExpensiveLevel(data.m_ID);
        m_PurchasedList.push_back(std::move(data));
    }
}

void PurchaseManager::InitActiveTime() {
    const DateTime now = LocalNow();
    const DateTime start = PlayerPrefsUtil::GetDateTime(ActiveStartTime);
    // Dates are compared without the time of day: from 23:50 to 00:10 the next morning is one day,
    // not zero.
    const int days = (now.Date() - start.Date()).Days();
    if (days != 0 && days != 1) PlayerPrefsUtil::SetDateTime(ActiveStartTime, now);
}

const SaleInfo* PurchaseManager::GetSaleInfo(std::string_view id) const {
    if (id.empty()) return nullptr;
    const std::size_t* index = m_ProductDic.Find(std::string(id));
    // The index becomes a pointer to the stored record, so callers share it and don't get a copy.
    return index ? &m_Products[*index] : nullptr;
}

double PurchaseManager::GetDefaultPrice(std::string_view id) const {
    const SaleInfo* info = GetSaleInfo(id);
    // A price of 0 stands for an unknown id, which lets totals go on over products no longer
    // listed.
    return info ? info->Price : 0;
}

void PurchaseManager::FindExpensiveLevel(std::string_view id) {
    // An id missing from the catalogue leaves the level as it is.
    if (const SaleInfo* info = GetSaleInfo(id)) m_PurchaseLevel = std::max(m_PurchaseLevel, GetSaleLevel(info->Price));
}

void PurchaseManager::PurchaseSuccess(const EventInfo& info) {
    const std::string* id = info.Value.TryAs<std::string>();
    // An event without a string id is ignored, and so are reports during a restore, which would
    // otherwise grant the goods again.
    if (!id || PurchaseService::Instance().IsRestoring()) return;
    Log("PurchaseSuccess: {}", *id);
    const SaleInfo* product = GetSaleInfo(*id);
    // An unknown product ends here: nothing is granted and nothing enters the history.
    if (!product) return;

    PlayerDataModule& player = PlayerDataModule::Instance();
    const auto addProp = [&](PropType prop, int count) {
        // Products list all three props, and those with a count of 0 are skipped.
        if (count > 0) player.AddPropNum(prop, ResourceType::IAP, AnalyticPropCart::IAP, count, false);
    };
    addProp(PropType::RandomHint, product->Hints);
    addProp(PropType::CustomHint, product->Bullseyes);
    addProp(PropType::RocketHint, product->Rockets);
    player.UpdateMoney(product->Coins, ResourceType::IAP, false, "IAP");
    // Set with the goods, in the same commit: a delivery made with no shop open, at a restart, sells it once too.
    if (product->Id.starts_with(kFirstCoinPrefix)) PlayerPrefsUtil::SetBool(product->Id, true);
    if (product->Id == WordPassSaleID) {
        player.SetWordPassGetPass();
        Raise(EventName::WORDPASS_PURCHASE_SUCCESS);
    }
    UIManager::Instance().ShowUI(kPurchaseSuccessPanel, Params{*product});
    player.UpdateTaskPair(TaskType::DailyTaskPurchase, 1);

    // Taken once, so that the record and the check below work with the same moment.
    const DateTime now = LocalNow();
    FindExpensiveLevel(product->Id);
    m_PurchasedList.push_back({product->Id, now});
    SavePurchaseData();
    // GetLastPurchaseData needs this flag as well as the history, so both are stored together.
    PlayerPrefsUtil::SetBool(PurchaseUser, true);

    const std::size_t count = m_PurchasedList.size();
    if (count >= kOftenCount && (now - m_PurchasedList[count - 2].m_Time).TotalDays() < kOftenDays) {
        // The entrances stay hidden until CheckCanShowVideo turns the flag on again; the event
        // tells listeners at once.
        PlayerPrefsUtil::SetBool(ShowVideoEntrance, false);
        Raise(EventName::UPDATE_VIDEO_ENTRANCE);
    }
    // Comes after the purchase was added to the list, so the total it compares includes this one.
    LogIAPLevel();
}

void PurchaseManager::SavePurchaseData() const {
    std::vector<std::string> texts;
    // The whole history is rewritten each time, oldest first, the order on which the "last
    // purchase" rules depend after a reload.
    for (const PurchaseData& data : m_PurchasedList) texts.push_back(data.ToString());
    PlayerPrefsUtil::SetStringList(PurchaseDataList, texts);
}

}  // namespace lumi
