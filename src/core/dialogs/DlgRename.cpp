/*
 * Checks a typed name and hands it to the caller's `func`, which must not be empty; a name that is
 * too long leaves the dialog open for another try.
 */
#include "core/dialogs/DlgRename.h"

#include <utility>

#include "core/Globals.h"
#include "platform/widgets/TextField.h"

namespace tovrane {

std::optional<std::string> acceptedName(const Node& form) {
    // Counted in UTF-8 bytes: six Chinese characters of three bytes take 18 and pass, seven take
    // 21 and fail.
    constexpr std::size_t kLongestNameInBytes = 20;
    const std::string& name = form.find<TextField>("tf_name").text();
    if (name.size() <= kLongestNameInBytes) return name;
    showTip("名字太长了");
    return std::nullopt;
}

DlgRename::DlgRename(std::function<void(const std::string& name)> func) : LayoutNode("ccs/DlgRenameNode.csb") {
    closeOn("btn_back");
    onClick("btn_ok", [this, func = std::move(func)] {
        const auto name = acceptedName(*this);
        if (!name) return;
        func(*name);
        removeFromParent();
    });
}

}  // namespace tovrane
