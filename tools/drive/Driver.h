#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/LaunchOptions.h"
#include "base/Clock.h"
#include "base/Json.h"

namespace tovrane {

class AudioDevice;
class HttpTransport;
class NativeBridge;
class Node;
class RandomSource;
class Stage;

/// The world in which a driven game runs. All of it must outlive the driver.
struct DriverRig {
    ManualClock& clock;
    RandomSource& random;
    HttpTransport& transport;
    AudioDevice& audio;
    NativeBridge& bridge;
};

/// A pair of hands on the real game, which runs off screen on a virtual clock. What cannot be done throws `Failure`,
/// and so does any step during which the error hook fired or a resource was missing.
///
/// A `path` is read by `findVisible`; a touch also takes a point, "X,Y", in design units from the lower left.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Starts the game on its title screen. Without a data folder it gets a temporary one.
    Driver(const LaunchOptions& options, const DriverRig& rig);
    /// Ends the game as a kill would: nothing more is saved.
    ~Driver();

    /// Each ends with one frame. A control in a list is scrolled into view first.
    void tap(std::string_view path);
    void press(std::string_view path);
    void release();
    /// Moves the finger that is down.
    void dragTo(Vec2 point);
    void type(std::string_view path, std::string_view text);

    void frame(double seconds = kFrameSeconds);
    void wait(double seconds);
    /// Both give up after 600 seconds.
    void until(std::string_view path);
    void until(const std::function<bool()>& condition, std::string_view what);

    bool visible(std::string_view path);
    Node& control(std::string_view path);
    std::string text(std::string_view path);
    /// The tips shown since this was last asked.
    std::vector<std::string> tips();

    /// See StateFields.h.
    Json get(std::string_view field);
    void set(std::string_view field, const Json& value);
    /// Adds a carried item made from an equipment row.
    void give(int equipId);

    /// Logs in if need be, skips the story and the first run, and enters a new hub.
    void hub();

    void background();
    void foreground();

    void draw();
    void shot(const std::string& file);

    Stage& stage();
    bool wantsToQuit() const;

private:
    struct Game;

    Vec2 aim(std::string_view path);
    void touchDown(std::string_view path);
    void raiseFault();

    std::unique_ptr<Game> game_;
    Vec2 finger_;
};

}  // namespace tovrane
