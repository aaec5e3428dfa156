/*
 * Writes the single stat lines of an item's text, leaving out a stat at its neutral value.
 */
#include "model/items/StatLines.h"

#include "base/NumberText.h"
#include "model/Rounding.h"

namespace tovrane {

void appendStatLine(std::string& text, std::string_view label, double value, StatForm form, double neutral) {
    if (value == neutral) return;
    // Scaled before rounding, so that the rounding works on the number shown: 0.075 becomes 7.5.
    if (form == StatForm::Percent || form == StatForm::BarePercent) value *= 100;
    if (form != StatForm::Plain) value = rounder(value);
    text.append(label).append(" ").append(numberText(value)).append(form == StatForm::Percent ? "%\n" : "\n");
}

void appendPiercingLines(std::string& text, bool ignorearmor, bool ignoreresist) {
    if (ignorearmor) text += "攻击无视盾牌\n";
    if (ignoreresist) text += "攻击无视护甲・耐性\n";
}

}  // namespace tovrane
