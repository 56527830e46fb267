// The values an analytics event carries: a map from property name to text, boolean or integer.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace Corvane {

/// One property value.
using AnalyticsValue = std::variant<std::string, bool, int>;
/// An event's properties, ordered by name so every run writes them the same way.
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

}  // namespace Corvane
