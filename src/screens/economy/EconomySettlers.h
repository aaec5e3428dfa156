#pragma once

namespace tovrane {

class Reply;
class WebService;

/// Says what settles each spend that the economy screens send, so that an answer that comes after its screen has
/// closed, or in a later run, still gives what was paid for.
void addEconomySettlers(WebService& web);

/// Books a confirmed `costyb`: the premium currency that the reply says was taken leaves the mirror, and the balance
/// is announced. Returns the amount.
double bookCharge(const Reply& reply);

}  // namespace tovrane
