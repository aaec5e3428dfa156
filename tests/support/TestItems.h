#pragma once

#include "model/items/EquipItem.h"

namespace tovrane {

inline ItemPtr stamped(EquipItem item) {
    item.resetSecret();
    return item.clone();
}

}  // namespace tovrane
