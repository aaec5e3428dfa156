#pragma once

#include <string_view>

#include "tables/CheckData.h"
#include "tables/GameTemplate.h"

namespace tovrane {

/// Hands out rows of the guarded tables after comparing each with its digest, so that a row edited in memory
/// never becomes a fighter, an item or a reward. A getter throws `Failure` for a missing or altered row.
class TempData {
public:
    /// Both must outlive this object.
    explicit TempData(const CheckData& checks, const GameTemplate& tables = gamedata::data())
        : checks_(checks), tables_(tables) {}

    /// Whether the row exists and still matches its digest. Never fails.
    bool checkData(std::string_view table, int id) const;

    const HeroRow& getHeroByCharId(int charId) const;
    const LightAttributeRow& getXiuLianPropById(int level) const;
    const EnemyRow& getEnemyById(int id) const;
    const EquipRow& getEquipById(int id) const;
    const AchievementRow& getAchievementById(int id) const;
    const QdRow& getQdById(int day) const;

private:
    const CheckData& checks_;
    const GameTemplate& tables_;
};

}  // namespace tovrane
