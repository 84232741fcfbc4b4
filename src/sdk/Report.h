#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumi {

using ReportValue = std::variant<std::string, std::int32_t, std::int64_t, double>;

/// The named values of a report, in the order given: `{{"currency", "USD"}, {"value", 0.01}}`.
using ReportParameters = std::vector<std::pair<std::string, ReportValue>>;

/// Numbers in their shortest exact form, the same in every locale.
std::string ToText(const ReportValue& value);

/// The amount that a price stands for: 4.99f is 4.99, not 4.98999977.
double ToAmount(float price);

/// The currency in which all revenue is reported.
inline constexpr char kReportCurrency[] = "USD";

/// The parameters of an event that carries an amount of dollars.
ReportParameters RevenueParameters(double dollars);

}  // namespace lumi
