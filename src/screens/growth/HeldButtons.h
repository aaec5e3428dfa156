#pragma once

#include <functional>

namespace tovrane {

class Node;

/// Shows `sheet` for as long as a finger rests on `button`. `prepare` runs first, and may decline by answering false.
void showWhileHeld(Node& button, Node& sheet, std::function<bool()> prepare = {});

}  // namespace tovrane
