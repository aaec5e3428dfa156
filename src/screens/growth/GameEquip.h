#pragma once

#include "model/rules/Upgrading.h"
#include "screens/growth/ItemPanel.h"

namespace tovrane {

class StatSheet;

/// The equipment screen: wearing, selling and, in its second mode, merging the carried items.
class GameEquip : public ItemPanel {
public:
    GameEquip();

private:
    enum class State { Equip, Hecheng };
    /// The main item or the material.
    using Role = ItemPtr MergePair::*;

    void onInit() override;
    void onTouchGridCell(ItemNode& cell) override;
    void onLockChanged() override { showChoices(); }
    void setState(State state);

    void equip(const ItemPtr& item);
    void takeOff(const ItemPtr& item);
    void sell(const ItemPtr& item);
    void showWorn();
    void showStatBubble();
    /// The layer of the floats, placed for the next one.
    Node& placeFloats();
    /// The height that the floats of a swap share.
    float floatRoom();

    // Merging, in GameEquipMerging.cpp.
    void chooseFreeRole(const ItemPtr& item);
    void choose(Role role, const ItemPtr& item);
    void dropChoice(const ItemPtr& item);
    void onTouchChosenCell(ItemNode& cell);
    void showChoices();
    void onClickMix();

    State state_ = State::Equip;
    MergePair choices_;
    StatSheet& heroStats_;
    /// What wearing and taking off add and take away, floating over the hero and under the stat card.
    Node& statFloats_;
};

}  // namespace tovrane
