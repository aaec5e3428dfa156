#pragma once

#include "core/widgets/Tooltips.h"

namespace tovrane {

struct Battler;
class StatSheet;

/// A pet's stat sheet.
class PetTipPopup : public Tooltip {
public:
    PetTipPopup();

    void init(const Battler& battler);

private:
    StatSheet& sheet_;
};

}  // namespace tovrane
