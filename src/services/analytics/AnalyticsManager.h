#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/singleton/MonoSingleton.h"
#include "sdk/Report.h"
#include "services/analytics/AnalyticsEvents.h"

namespace lumi {

class AnalyticsPlatform;

/// Hands every report of the game to each analytics back end in turn. Callers never learn whether one arrived: a back
/// end's failure is logged and costs only its own copy.
class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    static constexpr int kNoScore = -1;

    void SendEvent(AnalyticsEvents events);
    /// With one value, under the key "param".
    void SendEvent(AnalyticsEvents events, std::string_view param);
    void SendEvent(AnalyticsEvents events, const ReportParameters& parameters);
    void SendEvent(const std::string& key, const ReportParameters& parameters);
    /// With "True" or "False" as its one value.
    void SendFlagEvent(AnalyticsEvents events, bool flag);

    /// A failure of one of these two also skips the back ends after the failing one.
    void UserProperty(AnalyticsEvents name, const std::string& value);
    void SetUserId(const std::string& userId);

    void SendProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2 = {},
                              const std::string& step3 = {}, int score = kNoScore);
    void EarnVirturalCurrency(std::string_view currency, int value, std::string_view type, std::string_view cart);
    void SpendVirturalCurrency(std::string_view currency, int value, std::string_view type, std::string_view cart);
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart);
    void SendUnlockAchievementEvent(const std::string& description);
    void SendOneDayRetain();
    /// `LargeIAP`, `MediumIAP` or `SmallIAP`.
    void SendIAPLevelEvent(AnalyticsEvents events);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class Call>
    void ForEach(Call call);
    template <class Call>
    void ForEachUntilFailure(Call call);

    std::vector<Ref<AnalyticsPlatform>> m_platforms;
};

}  // namespace lumi
