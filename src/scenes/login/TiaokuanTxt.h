#pragma once

#include <string_view>

namespace tovrane {

/// The user agreement, which also carries the credits that the icons' and fonts' licences ask for.
extern const std::string_view TiaokuanTxt;

}  // namespace tovrane
