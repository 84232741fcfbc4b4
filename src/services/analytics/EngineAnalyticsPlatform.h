#pragma once

#include "services/analytics/AnalyticsPlatform.h"

namespace lumi {

/// The back end of the engine's analytics service, which gets every event as it is.
class EngineAnalyticsPlatform : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& eventType, const ReportParameters& parameters) override;
};

}  // namespace lumi
