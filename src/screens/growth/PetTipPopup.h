#pragma once

#include "core/widgets/Tooltips.h"

namespace tovrane {

struct Battler;
class StatSheet;

/// A pet's stat sheet.
class PetTipPopup : public Tooltip {
public:
    PetTipPopup();

    /// Opens beside `beside` and within `room`, both boxes of the screen; the rows close up to fit its height.
    void open(const Battler& battler, Rect beside, Rect room);

private:
    StatSheet& sheet_;
};

}  // namespace tovrane
