#pragma once

namespace tovrane {

class WebService;

/// Says what settles each spend that the growth screens send, before any is sent or asked for again.
void addGrowthSettlers(WebService& web);

}  // namespace tovrane
