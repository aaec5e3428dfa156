#pragma once

#include "model/items/EquipItem.h"

namespace tovrane {

inline ItemPtr stamped(EquipItem item) {
    item.resetSecret();
    return item.clone();
}

/// `item` with 1 in every number, the item whose description has the most lines.
inline EquipItem withEveryStat(EquipItem item) {
    forEachItemField([&](const char*, auto member, auto rule) {
        if constexpr (rule == FieldRule::Whole || rule == FieldRule::Real || rule == FieldRule::Either)
            item.*member = 1;
    });
    return item;
}

}  // namespace tovrane
