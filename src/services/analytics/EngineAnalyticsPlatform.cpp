/*
 * Passes events with their parameters unchanged to the engine's analytics SDK, which `Init`
 * enables.
 */
#include "services/analytics/EngineAnalyticsPlatform.h"

#include "engine/core/Log.h"
#include "sdk/AnalyticsSdk.h"

namespace lumi {

void EngineAnalyticsPlatform::Init() {
    Run::Get<EngineAnalyticsSdk>().Enable();
}

void EngineAnalyticsPlatform::SetUserId(const std::string& userId) {
    Run::Get<EngineAnalyticsSdk>().SetUserId(userId);
}

void EngineAnalyticsPlatform::SendEvent(const std::string& eventType, const ReportParameters& parameters) {
    // Only events without parameters are written to the log; both kinds are sent.
    if (parameters.empty()) Log("{}", eventType);
    Run::Get<EngineAnalyticsSdk>().LogEvent(eventType, parameters);
}

}  // namespace lumi
