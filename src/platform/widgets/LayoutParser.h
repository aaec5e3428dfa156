#pragma once

#include <functional>
#include <string>

#include "platform/widgets/LayoutElement.h"

namespace tovrane {

/// Reads a layout's XML and applies its styles. `sharedStyles` gives the XML of the shared ones, and is called only
/// for a layout that needs them.
LayoutElement parseLayout(const std::string& xml, const std::function<std::string()>& sharedStyles);

}  // namespace tovrane
