#pragma once

#include <string>

// The pictures of an acupoint kind, 1 to `kAcupointCount`.
namespace tovrane::acupointPictures {

std::string offerCard(int kind);
std::string chart(int kind);
std::string tab(int kind, bool selected);
std::string pill(int kind);

}  // namespace tovrane::acupointPictures
