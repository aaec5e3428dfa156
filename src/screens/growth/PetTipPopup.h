#pragma once

#include "core/widgets/Tooltips.h"

namespace tovrane {

struct Battler;

/// A pet's stat sheet.
class PetTipPopup : public Tooltip {
public:
    PetTipPopup();

    void init(const Battler& battler);
};

}  // namespace tovrane
