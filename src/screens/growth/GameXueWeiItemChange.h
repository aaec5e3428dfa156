#pragma once

#include <span>

#include "core/GamePanel.h"
#include "model/rules/Acupoints.h"

namespace tovrane {

class WebService;

/// Turns pills of one acupoint into pills of another, for premium currency.
class GameXueWeiItemChange : public GamePanel {
public:
    GameXueWeiItemChange();

    /// What a conversion paid for in premium currency moves once the service has answered.
    static void settleSpends(WebService& web);

private:
    /// A row of cells, numbered from 1, of which one at a time bears the mark.
    struct ChoiceRow {
        std::string_view cellName;
        std::span<const int> values;
        std::string_view mark;
        int PillConversion::*choice;
    };

    void onInit() override { showCounts(); }
    void wire(const ChoiceRow& row);
    void choose(const ChoiceRow& row, int value);
    void showCounts();
    void convert();

    PillConversion order_;
};

}  // namespace tovrane
