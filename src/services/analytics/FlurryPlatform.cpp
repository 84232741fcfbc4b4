/*
 * Passes reports to the mobile-analytics service with no readiness check of its own. `Init` starts
 * the service before it turns purchase reports on. Events go out with their parameters as text,
 * while a purchase becomes a payment record instead of an event.
 */
#include "services/analytics/FlurryPlatform.h"

#include "sdk/AnalyticsSdk.h"
#include "sdk/Settings.h"

namespace lumi {
namespace {

MobileAnalyticsSdk& Service() {
    return Run::Get<MobileAnalyticsSdk>();
}

}  // namespace

void FlurryPlatform::Init() {
    Service().Start({.apiKey = Run::Get<Settings>().analyticsKey, .reportsCrashes = true, .verboseLogging = true});
    Service().EnablePurchaseReports();
}

void FlurryPlatform::SetUserId(const std::string& userId) {
    Service().SetUserId(userId);
}

void FlurryPlatform::SendEvent(const std::string& eventType, const ReportParameters& parameters) {
    ReportParameters texts;
    // Order and repeated keys are kept; only the kind of each value changes.
    for (const auto& [key, value] : parameters) texts.emplace_back(key, ToText(value));
    Service().LogEvent(eventType, texts);
}

void FlurryPlatform::UserProperty(const std::string& name, const std::string& value) {
    Service().SetUserProperty(name, value);
}

void FlurryPlatform::Purchase(const PurchaseReport& purchase) {
    // The record stands for one item, and the report's cart is not part of it.
    Service().LogPayment({.productName = purchase.productName,
                          .productId = purchase.productId,
                          .quantity = 1,
                          .price = ToAmount(purchase.price),
                          .currency = kReportCurrency,
                          .transactionId = purchase.transactionId});
}

}  // namespace lumi
