/*
 * Formats report values as text and rounds prices to whole cents.
 */
#include "sdk/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace lumi {

std::string ToText(const ReportValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

double ToAmount(float price) {
    // The product is a double: 498.999977 rounds to 499, which divides to 4.99.
    return std::round(price * 100.0) / 100;
}

ReportParameters RevenueParameters(double dollars) {
    return {{"currency", kReportCurrency}, {"value", dollars}};
}

}  // namespace lumi
