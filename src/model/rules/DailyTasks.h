#pragma once

#include <variant>

#include "tables/EconomyRows.h"

namespace tovrane {

struct ServerRecord;
struct UserData;

/// How often the task was done today; it may exceed the target.
int countToday(const UserData& user, const DailyTaskRow& task);

/// The points of the tasks whose target is reached.
int diligence(const UserData& user);

bool isClaimed(const ServerRecord& account, const DailyAwardRow& chest);

enum class ChestRefusal { DoneForToday, TooLittleDiligence };

/// The lowest chest that is earned and not yet claimed.
std::variant<const DailyAwardRow*, ChestRefusal> nextChest(const UserData& user, const ServerRecord& account);

/// Books a claim that the service has confirmed.
void receiveChest(ServerRecord& account, const DailyAwardRow& chest);

}  // namespace tovrane
