#pragma once

#include "core/GamePanel.h"
#include "model/player/PetData.h"
#include "model/rules/Pets.h"

namespace tovrane {

class PetTipPopup;
class WebService;

/// The active pet, which is the first of the list: its bonds, its finds, and all that can be done with it.
class GamePet : public GamePanel {
public:
    GamePet();

    /// What a pet cell bought for premium currency grants once the service has answered.
    static void settleSpends(WebService& web);

private:
    void onInit() override;
    void set_values();
    void handOverFinds();

    /// Says so when there is none.
    bool hasPet() const;
    void onClickWithPet(std::string_view control, void (GamePet::*action)());

    void stroke();
    bool openStatSheet();
    void openFeeding();
    void askName();
    void askToRelease();
    void release();
    void askForCell();
    void buyCell(PetCellOffer offer);

    PetPtr pet_;  ///< Null while the player has none.
    PetTipPopup& popup_;
};

}  // namespace tovrane
