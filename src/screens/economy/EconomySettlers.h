#pragma once

namespace tovrane {

class WebService;

/// Says what settles each spend that the economy screens send, so that an answer that comes after its screen has
/// closed, or in a later run, still gives what was paid for.
void addEconomySettlers(WebService& web);

}  // namespace tovrane
