/*
 * Plays one game installation with weighted random actions, against a real service whose database
 * lies in a temporary folder. A Monkey is built for a seed and stepped in a loop; its steps act on
 * the Driver, and regular audits check the live state against its digests. launch rebuilds network
 * and game together, while folder, clock, service and generators live on, so a save and an account
 * outlast a kill.
 */
#include "soak/Monkey.h"

#include <map>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "base/BuildConfig.h"
#include "base/Failure.h"
#include "base/TempDir.h"
#include "core/Globals.h"
#include "core/LayoutNode.h"
#include "drive/CheckedAudio.h"
#include "drive/Driver.h"
#include "model/save/FileCache.h"
#include "platform/scene/Stage.h"
#include "platform/system/NativeBridge.h"
#include "server/Operator.h"
#include "server/Service.h"
#include "soak/ChaosNetwork.h"
#include "support/Veteran.h"

namespace tovrane {

namespace {

constexpr UnixTime kStart = 1736510400;
constexpr int kStepsBetweenAudits = 50;

// The demangled name without its namespaces: tovrane::LoginScene gives LoginScene. With no colon,
// rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name. The demangler allocates
// with malloc, hence the free.
std::string className(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = name.get();
    return std::string(full.substr(full.rfind(':') + 1));
}

void auditItems(const ItemList& items) {
    for (const ItemPtr& item : items)
        require(EquipItem(*item).checkInvalid(), "an honest item fails its digest: " + item->name);
}

// The checks run on copies, here and in auditItems, so that nothing they might change reaches the
// live game. They return true when the digest matches.
void audit(const GameData& game) {
    UserData user = game.user;
    for (const auto check :
         {&UserData::checkGold, &UserData::checkEquipCell, &UserData::checkWarehouseLevel, &UserData::checkForgeLevel,
          &UserData::checkEnchantLevel, &UserData::checkPetCell, &UserData::checkBagCell, &UserData::checkShopItem}) {
        require((user.*check)(), "an honest balance or level fails its digest");
    }
    for (const ItemList* items : {&user.equips, &user.items, &user.warehouses}) auditItems(*items);
    for (const PetPtr& pet : game.pets) auditItems(pet->items);
}

class Monkey {
public:
    // Both generators start from one seed, but the game draws from luck_ alone, so its draws do
    // not use up the monkey's dice.
    Monkey(std::uint64_t seed, Visits& visits) : dice_(seed), luck_(seed), visits_(visits) {
        constexpr Size kScreens[] = {{375, 667}, {320, 480}, {360, 780}};
        // Seed 4 plays at 320 x 480, as 4 % 3 is 1, and as a new player, as 4 % 4 is 0.
        options_ = {.server = service_.url(), .dataDir = folder_ / "player", .size = kScreens[seed % 3]};
        launch();
        // Every fourth monkey starts at the title as a new player.
        if (seed % 4 != 0) becomeAVeteran();
        network_->stormy = true;
    }

    void step() {
        // Chances in thousandths: 78% for a tap on a control, 6% each for a tap anywhere and a
        // drag, 5% for waiting, down to 0.3% for a kill, the draws 997 to 999.
        const int choice = dice_.integer(0, 999);
        // clang-format off
        if      (choice < 780) tapAControl();
        else if (choice < 840) play_->tap(pointText(anyPoint()));
        else if (choice < 900) drag();
        else if (choice < 950) passTime();
        else if (choice < 970) typeSomething();
        else if (choice < 985) leaveAndReturn();
        else if (choice < 997) play_->draw();
        else                   killAndRestart();
        // clang-format on
        if (play_->wantsToQuit()) killAndRestart();
        if (++steps_ % kStepsBetweenAudits == 0) audit(mFileCache->getCache());
    }

private:
    // The old game refers to the old network, so it has to go first. The new network starts calm,
    // and callers set stormy again once the login is behind them.
    void launch() {
        play_.reset();
        network_.emplace(dice_);
        play_.emplace(options_, DriverRig{clock_, luck_, *network_, audio_, bridge_});
    }

    // Logs in first, because the operator's calls need the account's id from the server record.
    // The second login, after the relaunch, shows the game what the operator changed.
    void becomeAVeteran() {
        play_->hub();
        makeVeteran(mFileCache->getCache(), context(), dice_.integer(5, 80));
        server::Operator staff(folder_ / "service.db", &clock_);
        staff.grantYb(mSerData->data.id, 200000);
        staff.charge(mSerData->data.id, dice_.integer(1, 6000));
        if (dice_.real() < 0.5) staff.giveCard(mSerData->data.id, server::Card::Permanent);
        play_->background();
        launch();
        play_->hub();
    }

    void killAndRestart() {
        const bool hadSave = mFileCache->hasSave();
        launch();
        require(mFileCache->hasSave() == hadSave, "the save did not load");
        require(!std::filesystem::exists(*options_.dataDir / fmt::format("{}.unreadable-1", SAVEDATAKEY)),
                "a save was unreadable");
        audit(mFileCache->getCache());
        // A garbled login may rightly be refused for good, which would end the fun.
        if (hadSave && mFileCache->getCache().tutorial_ended) play_->hub();
        network_->stormy = true;
    }

    /// The touchable nodes that nothing modal hides, noting which screens show.
    void survey(Node& node, std::vector<Node*>& controls) {
        if (!node.visible()) return;
        if (dynamic_cast<LayoutNode*>(&node) != nullptr || node.parent() == nullptr) visits_.insert(className(node));
        // Clears only what was gathered before this node: the modal node itself, its children and
        // later siblings can still be added.
        if (node.modal()) controls.clear();
        if (node.touchable() && onScreen(node.worldBox().center())) controls.push_back(&node);
        for (const auto& child : node.children()) survey(*child, controls);
    }

    void tapAControl() {
        std::vector<Node*> controls;
        survey(*play_->stage().runningScene(), controls);
        if (controls.empty()) return passTime();

        // By name first, so that a hundred cells are no likelier than one button.
        std::map<std::string, std::vector<Node*>> byName;
        for (Node* control : controls) byName[control->name()].push_back(control);
        // Picks a name, then a node of that name. The point is kept as text because the first tap
        // may remove the node, and the second must not touch it.
        const std::string point = pointText(anyOf(anyOf(byName).second)->worldBox().center());
        play_->tap(point);
        if (dice_.real() < 0.2) play_->tap(point);
    }

    void drag() {
        play_->press(pointText(anyPoint()));
        for (int moves = dice_.integer(0, 4); moves > 0; --moves) play_->dragTo(anyPoint());
        if (dice_.real() < 0.2) passTime();
        play_->release();
    }

    void passTime() {
        const double frameSeconds = dice_.real() < 0.5 ? Driver::kFrameSeconds : 0.25;
        for (int frames = dice_.integer(1, 300); frames > 0; --frames) play_->frame(frameSeconds);
    }

    void typeSomething() {
        constexpr const char* kTexts[] = {"TOVRANE", "云游子", "a&u=2%", "\xff\xe5", "一二三四五六七八九十"};
        play_->stage().textInput(anyOf(kTexts));
        if (dice_.real() < 0.5) play_->stage().backspace();
    }

    void leaveAndReturn() {
        play_->background();
        clock_.advance(dice_.real() < 0.2 ? kSecondsPerDay : 60);
        play_->foreground();
    }

    template <class Range>
    std::ranges::range_reference_t<Range> anyOf(Range& range) {
        // The range must not be empty, or the draw would be from 0 to -1.
        return *std::next(std::begin(range), dice_.integer(0, static_cast<int>(std::size(range)) - 1));
    }

    Vec2 anyPoint() { return screenSize().at({dice_.real() * 0.999, dice_.real() * 0.999}); }
    static bool onScreen(Vec2 point) { return Rect({}, screenSize()).grown(-1).contains(point); }
    static std::string pointText(Vec2 point) { return fmt::format("{},{}", point.x, point.y); }

    SeededRandom dice_;
    SeededRandom luck_;
    Visits& visits_;
    // Order matters from here: service_ is built from folder_ and clock_, and on the way out play_
    // goes before the network, service and folder it uses.
    TempDir folder_;
    ManualClock clock_{kStart};
    server::Service service_{{.database = folder_ / "service.db", .clock = &clock_}};
    CheckedAudio audio_;
    DesktopBridge bridge_;
    LaunchOptions options_;
    std::optional<ChaosNetwork> network_;
    std::optional<Driver> play_;
    int steps_ = 0;
};

}  // namespace

void playLikeAMonkey(std::uint64_t seed, int steps, Visits& visits) {
    Monkey monkey(seed, visits);
    for (int step = 1; step <= steps; ++step) {
        try {
            monkey.step();
        } catch (const std::exception& error) {
            // Seed and step together are enough to play the fault again.
            throw Failure(fmt::format("seed {}, step {}: {}", seed, step, error.what()));
        }
    }
}

}  // namespace tovrane
