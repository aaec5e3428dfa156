#pragma once

namespace tovrane {

enum class Ease { Linear, ExponentialIn, ExponentialOut, ElasticIn, ElasticOut, BackOut, BounceOut, BounceInOut };

/// How far a change has come when the fraction `t` of its time has passed: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

}  // namespace tovrane
