#pragma once

#include <string>
#include <string_view>

namespace tovrane {

/// How a stat's value is written after its label.
enum class StatForm { Plain, TwoDecimals, Percent, BarePercent };

/// Appends "<label> <value>" and a line break, unless the value is `neutral`.
void appendStatLine(std::string& text, std::string_view label, double value, StatForm form, double neutral = 0);

/// Appends a line for each of the two ways in which an attack can pass the target's defence.
void appendPiercingLines(std::string& text, bool ignorearmor, bool ignoreresist);

}  // namespace tovrane
