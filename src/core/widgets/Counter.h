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

    /// With thousands separators.
    void show(double amount) const;

    Node& pill() const { return pill_; }
    /// Whether the amount shown needed more than the pill as drawn.
    bool hasGrown() const;

private:
    Label& label_;
    Node& pill_;
    float width_;
    float room_;
};

}  // namespace tovrane
