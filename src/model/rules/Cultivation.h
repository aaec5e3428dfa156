#pragma once

#include <optional>

#include "model/rules/Prices.h"

// What the client can tell from its copy of the cultivation record. The service has the last word.

namespace tovrane {

struct CultivationRecord;

/// The experience that the next level takes; nothing at the top.
std::optional<int> expForNextLevel(const CultivationRecord& record);

bool isBudgetUsed(const CultivationRecord& record);

/// In premium currency. The day's mode and those below it are paid for already.
int priceToStart(const CultivationRecord& record, CultivationMode mode);

}  // namespace tovrane
