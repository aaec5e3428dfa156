#include "core/MsgManager.h"

#include <algorithm>
#include <utility>

#include "core/BaseScene.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"

namespace tovrane {

namespace {

constexpr Vec2 kTopCenter{0.5, 1};
constexpr double kRiseAboveCenter = 200;
constexpr double kStripMargin = 10;
constexpr double kHeldSeconds = 2;
constexpr double kFadeSeconds = 1;

}  // namespace

void MsgManager::addNormalTips(std::string msg, const TipStyle& style, Node* layer) {
    if (observer_) observer_(msg);
    msg.erase(msg.find_last_not_of('\n') + 1);

    Node& tip = (layer ? *layer : BaseScene::running().tipLayer()).add();
    Label& label = tip.add<Label>(std::move(msg), style.size, style.font);
    label.setAlign(Align::Center);
    label.setMaxWidth(screenSize().width - 2 * kStripMargin);
    label.setColor(style.color);
    label.setOutline(style.borderColor, style.borderSize);

    Sprite& strip = tip.addChild(std::make_shared<Sprite>("image/countDownBg.png"), -1);
    strip.setSliced();
    strip.setSize({label.size().width + 2 * style.padding.width, label.size().height + 2 * style.padding.height});

    tip.setSize(strip.size());
    tip.setAnchor(kTopCenter);
    label.setPosition(tip.size().center());
    strip.setPosition(tip.size().center());
    tip.run(act::sequence({act::delay(kHeldSeconds), act::fadeOut(kFadeSeconds), act::removeSelf()}));

    labelList_.push_back(tip.weakSelf());
    onOwnLayer_ = layer != nullptr;
    restack();
}

void MsgManager::restack() {
    // A tip that has left its layer, or whose layer has left the scene, lies nowhere any more: it may still be alive
    // until the frame that removed it ends, and then be parentless.
    std::erase_if(labelList_, [](const WeakNode<>& entry) {
        const auto tip = entry.lock();
        return !tip || !tip->inScene();
    });
    if (labelList_.empty()) return;
    // A burst of tips (a draw of ten) is lowered as a whole rather than run off the top of a short screen, and the
    // oldest go early where even that leaves no room.
    const auto heightOf = [](const WeakNode<>& entry) { return entry.lock()->size().height; };
    double stack = 0;
    for (const WeakNode<>& entry : labelList_) stack += heightOf(entry);
    while (labelList_.size() > 1 && stack > screenSize().height - 2 * kStripMargin) {
        stack -= heightOf(labelList_.front());
        labelList_.front().lock()->removeFromParent();
        labelList_.erase(labelList_.begin());
    }
    // Each older tip sits on the one after it, so the oldest's top is the newest's plus the heights of the rest.
    const double rise = stack - heightOf(labelList_.back());
    const Node& newest = *labelList_.back().lock();
    const double base =
        onOwnLayer_ ? newest.parent()->worldPosition().y + newest.size().height : screenCenter().y + kRiseAboveCenter;
    double top = std::min(base, screenSize().height - kStripMargin - rise);
    for (auto entry = labelList_.rbegin(); entry != labelList_.rend(); ++entry) {
        const auto tip = entry->lock();
        if (entry != labelList_.rbegin()) top += tip->size().height;
        tip->setPosition(tip->parent()->toLocal({screenCenter().x, top}));
    }
}

}  // namespace tovrane
