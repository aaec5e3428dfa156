#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tovrane {

class Node;
class Sprite;

namespace utility {

struct ClickOptions {
    /// The click sound and the swelling while pressed; a long press is detected only with it.
    bool isScale = true;
    double selectedScale = 1.2;
    double normalScale = 1;
    /// Runs once a press has lasted half a second. The release still counts as a click.
    std::function<void()> longFunc;
    std::function<void()> cancelFunc;
};

/// `func` runs when a touch is released on the widget. Replaces the widget's earlier wiring.
void setButtonClickEvent(Node& button, std::function<void()> func, ClickOptions options = {});

/// A whole amount with thousands separators.
std::string totalNum(double number);

/// Seconds as "01:02:05".
std::string format_time(std::int64_t ts);

enum class Direction { Up = 1, Down = 2 };

/// On a screen shorter than the design, moves the node by half of what is lacking. Returns that distance.
double adjustCoordUpDown(Node& object, Direction direct);

void changeToGray(Sprite& node);

/// A sprite on the centre of `host` that loops the cached animation of that name.
Sprite& addLoopingEffect(Node& host, std::string_view animation);

}  // namespace utility

/// The native advert side calls this when a rewarded video has been watched to its end.
void onRewardAdViewComplete(std::string_view type);

}  // namespace tovrane
