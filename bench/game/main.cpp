// Measures the real game, drawn by the software renderer. The exit status is 1 when a target is missed.

#include <array>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "base/BuildConfig.h"
#include "base/Failure.h"
#include "base/Program.h"
#include "base/RandomSource.h"
#include "base/TempDir.h"
#include "base/Xxtea.h"
#include "core/Globals.h"
#include "drive/CheckedAudio.h"
#include "drive/Driver.h"
#include "drive/InstantTransport.h"
#include "game/BareFrame.h"
#include "game/Report.h"
#include "model/save/Encoding.h"
#include "model/save/FileCache.h"
#include "platform/system/Memory.h"
#include "platform/system/NativeBridge.h"
#include "server/Operator.h"
#include "support/Veteran.h"

namespace tovrane {
namespace {

constexpr int kItems = 300;
// At 60 frames a second: 3 times 16.7 ms.
constexpr double kThreeFramesMs = 50;
constexpr double kLargestFrameRatio = 5;
constexpr double kMemoryLimitMb = 250;
/// What the allocator and a cache that is still filling may add without there being a leak.
constexpr double kFlatMb = 5;

// Divides by 1,048,576, so the limits in MB are in that unit too.
double residentMb() {
    return static_cast<double>(residentBytes()) / (1 << 20);
}

/// A veteran with 300 items on the hub.
class GameBench {
public:
    explicit GameBench(Report& report) : report_(report) {
        draw();
        play_.hub();
        makeVeteran(game(), context(), kItems);
        game().addEquipCell(20);
        server::Operator(folder_ / "service.db", &clock_).grantYb(mSerData->data.id, 1000);
        play_.hub();
        play_.wait(5);
        draw();
        // Needs a current GL context, so it is held as an optional and built last, once the game
        // has drawn.
        bare_.emplace(CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT);
    }

    /// Each is timed the first time it happens, when nothing of it is cached.
    void measureResponses() {
        checkTap("opening the equipment screen, 300 items", "btn_equip");
        checkTap("the first tooltip", "item_list/item");
        // The way to the battle screen, and its first drawing, stay outside the timed part. The
        // figure for the sweep then holds the sweep alone.
        play_.hub();
        play_.tap("btn_battle");
        draw();
        checkTap("a sweep, with its request, save and result", "btn_sweep");
    }

    // The order counts. measureRuns() overwrites the stats of the worn items, so the frames and
    // the save that are to show the veteran as built come before it. The memory check is last, to
    // include what all the others left behind.
    void measureSteadyWork() {
        compareFrames("a frame of the hub");
        play_.tap("btn_equip");
        compareFrames("a frame of the equipment screen, 300 items");
        play_.hub();
        measureSave();
        measureRuns();
        measurePanels();
        report_.check("memory after all of this", residentMb(), kMemoryLimitMb, "MB");
    }

private:
    static GameData& game() { return mFileCache->getCache(); }

    // GL may merely queue the commands. Without glFinish() the timings would miss the rendering,
    // which is most of what a software renderer costs.
    void draw() {
        play_.draw();
        glFinish();
    }

    void compareFrames(std::string_view name) {
        const auto frame = [this] {
            play_.frame();
            draw();
        };
        // Both sides end in glFinish(), so whole frames are compared. With a ratio of 5, a bare
        // frame of 4 ms allows the game 20 ms.
        report_.compare(
            name, frame, "a clear and a quad", [this] { bare_->draw(); }, kLargestFrameRatio);
    }

    /// From the touch until its outcome is drawn.
    void checkTap(std::string_view name, std::string_view control) {
        // Measured once, without a median: a second tap would find the caches filled.
        const double milliseconds = millisecondsOf([&] {
            play_.tap(control);
            draw();
        });
        report_.check(name, milliseconds, kThreeFramesMs, "ms");
    }

    void measureSave() {
        // Serialized once, outside the timing. The floor is thus a copy of the tree, its dump, the
        // encryption and a synced write, while the game's save is timed as a whole.
        const Json tree = serialize(game());
        const auto bareSave = [&] {
            FileSystem::real().writeAndSync(folder_ / "bare", xxteaEncrypt(Json(tree).dump(), kSaveKey));
        };
        report_.compare(
            "a save of 300 items", [] { game().save(); }, "the bare libraries", bareSave, 2);
    }

    void measureRuns() {
        // Makes the hero strong enough to win each duel, as finishRun() does not accept a loss.
        for (const ItemPtr& item : game().user.equips) {
            item->damage = item->max_hp = item->hit = item->speed = 1e6;
            item->resetSecret();
        }
        game().listen_floor = kTopFloor;

        // This run is started by hand so that the frames compared are those of a duel. finishRun()
        // then plays it out, and the rounds below begin from where a finished run leaves the game.
        startRun();
        play_.wait(5);
        compareFrames("a frame of a duel");
        finishRun();
        // Ten rounds for 1,000 floors count on 100 floors a run. checkFlat() plays ten more
        // beforehand, which are not measured.
        checkFlat("memory gained over 1,000 floors", 10, [this] {
            startRun();
            finishRun();
        });
    }

    void startRun() {
        // Cuts the list back to the same length before each run. Otherwise the finds of earlier
        // runs would pile up and pass for a leak.
        game().user.items.resize(kItems);
        play_.tap("btn_battle");
        play_.tap("btn_normal");
    }

    void finishRun() {
        constexpr int kFramesBetweenDraws = 200;
        for (int frame = 0; !play_.visible("win"); ++frame) {
            // The loop waits for the win alone and has no limit on frames, so a lost run has to be
            // stopped here.
            require(!play_.visible("lose"), "the hero fell");
            play_.frame();
            // Draws frames 0, 200, 400 and so on. The others are played without being drawn, which
            // keeps the many runs short.
            if (frame % kFramesBetweenDraws == 0) draw();
        }
        play_.tap("win/btn_back");
        play_.wait(2);
    }

    void measurePanels() {
        constexpr std::array kButtons{"btn_equip", "btn_forge",   "btn_qifu",    "btn_ware",   "btn_bag",
                                      "btn_pet",   "btn_xiulian", "btn_archive", "btn_shop",   "btn_lottery",
                                      "btn_renwu", "btn_chengji", "btn_bank",    "btn_ladder", "btn_rank",
                                      "btn_7day",  "btn_vip",     "img_hero",    "img_head",   "btn_setting"};
        // 20 buttons make 50 rounds of the measured 1,000 openings. A button added or removed
        // changes the rounds by itself, rounded down.
        checkFlat("memory gained over 1,000 panel openings", 1000 / kButtons.size(), [&] {
            for (const char* button : kButtons) {
                play_.tap(button);
                draw();
                play_.tap("btn_back");
            }
        });
    }

    /// Ten rounds fill the caches of pictures and glyphs; the rounds after them should add nothing.
    void checkFlat(std::string_view name, std::size_t rounds, const std::function<void()>& round) {
        for (int i = 0; i < 10; ++i) round();
        // Taken after the warm-up, so what the caches took by then is not counted as growth.
        const double before = residentMb();
        for (std::size_t i = 0; i < rounds; ++i) round();
        // Memory that shrank gives a negative figure, which passes.
        report_.check(name, residentMb() - before, kFlatMb, "MB");
    }

    // The order of these members matters. play_ is built from the folder, clock, random source,
    // transport, audio and bridge, so they are declared before it, and are destroyed after it.
    Report& report_;
    TempDir folder_;
    ManualClock clock_{SystemClock().now()};
    SeededRandom random_{1};
    InstantTransport transport_;
    CheckedAudio audio_;
    DesktopBridge bridge_;
    Driver play_{{.dataDir = folder_.path()}, {clock_, random_, transport_, audio_, bridge_}};
    std::optional<BareFrame> bare_;
};

}  // namespace
}  // namespace tovrane

// Each half has a process to itself, so that neither inherits the other's caches or memory.
int main(int argc, char** argv) {
    using namespace tovrane;
    const std::string_view half = argc == 2 ? argv[1] : "";
    // Mesa reads this when it chooses a driver, so it must be set before the bench brings up a
    // context.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    logging::setLevel(logging::Level::Warning);
    return runProgram([&] {
        // Checked before the bench is built, so a wrong argument costs no set-up.
        require(half == "responses" || half == "steady", "usage: game_bench responses|steady");
        // Tells Mesa's llvmpipe to rasterize without worker threads, so that the steady figures
        // depend less on the number of cores.
        if (half == "steady") setenv("LP_NUM_THREADS", "0", 1);
        Report report;
        GameBench bench(report);
        half == "steady" ? bench.measureSteadyWork() : bench.measureResponses();
        // Comes after all the measurements, so a miss early on still leaves a full report.
        require(report.allMet(), "a target was missed");
    });
}
