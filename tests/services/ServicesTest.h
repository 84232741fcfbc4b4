#pragma once

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/scene/Scene.h"
#include "sdk/local/LocalAds.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalSocial.h"
#include "support/GameTest.h"

namespace lumi {

/// A game on its loading screen, whose routing leads to empty scenes, with what its stand-ins were told at hand.
class ServicesTest : public GameTest {
public:
    using Json = nlohmann::ordered_json;

    void LaunchQuietly(double thenWait = 1) {
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(thenWait);
    }

    static LocalAds& Ads() { return Run::Get<LocalAds>(); }

    /// Every report of the stand-in so far, of one kind ("event", "design", ...), oldest first.
    static std::vector<Json> Reports(LocalReporter& service, std::string_view kind) {
        std::ifstream file(service.Flush());
        std::vector<Json> reports;
        for (std::string line; std::getline(file, line);) {
            Json report = Json::parse(line);
            if (report["kind"] == kind) reports.push_back(std::move(report));
        }
        return reports;
    }

    /// The names of those reports.
    static std::vector<std::string> Names(LocalReporter& service, std::string_view kind) {
        std::vector<std::string> names;
        for (const Json& report : Reports(service, kind)) names.push_back(report["name"]);
        return names;
    }

    /// The values of the last report of that name, or null.
    static Json LastValues(LocalReporter& service, std::string_view kind, std::string_view name) {
        Json values;
        for (const Json& report : Reports(service, kind)) {
            if (report["name"] == name) values = report.value("values", Json::object());
        }
        return values;
    }

    static int Count(const std::vector<std::string>& names, std::string_view name) {
        return static_cast<int>(std::ranges::count(names, name));
    }

    // The stand-ins behind the five analytics back ends, in their order.
    static LocalEngineAnalytics& Engine() { return Run::Get<LocalEngineAnalytics>(); }
    static LocalMobileAnalytics& Mobile() { return Run::Get<LocalMobileAnalytics>(); }
    static LocalSocial& Social() { return Run::Get<LocalSocial>(); }
    static LocalAppAnalytics& App() { return Run::Get<LocalAppAnalytics>(); }
    static LocalGameAnalytics& GameAnalytics() { return Run::Get<LocalGameAnalytics>(); }
};

}  // namespace lumi
