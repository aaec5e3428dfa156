/*
 * Finds a control by walking a path one name at a time, each step searching the subtree of the
 * node found before. Matches are gathered in drawing order, parents before children, and the
 * step's number or its default picks one.
 */
#include "drive/ControlPath.h"

#include <charconv>
#include <optional>
#include <vector>

#include "base/Failure.h"
#include "platform/scene/Node.h"

namespace tovrane {

namespace {

struct Step {
    std::string_view name;
    std::optional<std::size_t> ordinal;
};

// "item[3]" gives the name "item" and the ordinal 3. Missing digits or an overflow leave the
// ordinal at 0, which is refused, as is text after the bracket.
Step parseStep(std::string_view text) {
    const std::size_t bracket = text.find('[');
    if (bracket == std::string_view::npos) return {text, {}};
    std::size_t ordinal = 0;
    const char* end = std::from_chars(text.data() + bracket + 1, text.data() + text.size(), ordinal).ptr;
    require(ordinal >= 1 && std::string_view(end, text.data() + text.size()) == "]", "a path counts as in item[1]");
    return {text.substr(0, bracket), ordinal};
}

void collectVisible(Node& node, std::string_view name, std::vector<Node*>& found) {
    // A hidden node hides its whole subtree.
    if (!node.visible()) return;
    if (node.name() == name) found.push_back(&node);
    for (const auto& child : node.children()) collectVisible(*child, name, found);
}

}  // namespace

Node* findVisible(Node& scene, std::string_view path) {
    require(!path.empty(), "a path is needed");
    Node* node = &scene;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const Step step = parseStep(path.substr(start, end - start));

        std::vector<Node*> found;
        collectVisible(*node, step.name, found);
        // The search includes its own root. The scene may match the first name, but later names
        // mean descendants.
        if (start > 0) std::erase(found, node);
        // What is drawn last lies on top, hence the last match for the first name.
        const std::size_t ordinal = step.ordinal.value_or(start == 0 ? found.size() : 1);
        if (found.empty() || ordinal > found.size()) return nullptr;
        node = found[ordinal - 1];
        start = end + 1;
    }
    return node;
}

}  // namespace tovrane
