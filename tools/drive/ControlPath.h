#pragma once

#include <string_view>

namespace tovrane {

class Node;

/// The visible control at a path such as "item_list/item[3]", or null. The first name means the topmost control of
/// that name, each further one the first descendant; "[n]" takes the n-th in drawing order instead.
Node* findVisible(Node& scene, std::string_view path);

}  // namespace tovrane
