#pragma once

namespace tovrane {

class Label;
class Node;

/// A balance in its pill. The label shrinks into its room down to its smallest type, and what it still lacks the pill
/// gains, about its anchor: a pill anchored at its right end grows to the left.
class Counter {
public:
    /// The pill is the label's parent, as the layout drew it.
    explicit Counter(Label& label);

    /// With thousands separators, in the label's own type or as far smaller as its room needs.
    void show(double amount) const;
    /// Draws the amount shown in `typeSize`, however wide the text then is, and widens the pill to hold it. For a
    /// screen that gives several counters one type: `show` again returns to the room's type.
    void drawIn(double typeSize) const;
    /// The pill's width were the amount shown drawn in `typeSize`.
    float widthIn(double typeSize) const;

    /// How far what the pill carries, its currency and any mark, stands out past its ends, which the pill's width
    /// does not change.
    struct Overhang {
        float left = 0;
        float right = 0;
    };
    Overhang overhang() const;

    /// The label's own type, and the smallest the kit allows it.
    double fullType() const { return fullType_; }
    double smallestType() const { return smallestType_; }
    Node& pill() const { return pill_; }

private:
    void fitPill() const;
    float pillWidthFor(float textWidth) const;

    Label& label_;
    Node& pill_;
    float width_;
    float room_;
    double fullType_;
    double smallestType_;
};

}  // namespace tovrane
