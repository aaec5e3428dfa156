/*
 * Gives each test a fresh stage with a running scene, a temporary resource folder and recorders
 * for errors and missing files. Time and touches come only from calls such as `wait` and `tap`, so
 * results do not depend on the clock. The error hook is shared beyond the fixture: it is swapped
 * in while the members are built and put back in the destructor, which also fails the test if
 * `errors` is not empty.
 */
#pragma once

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "base/Failure.h"
#include "base/TempDir.h"
#include "platform/render/Surface.h"
#include "platform/scene/Stage.h"
#include "platform/system/ResourceFolders.h"

namespace tovrane {

// GoogleTest finds `PrintTo` through the namespace of the argument, so both overloads must stay
// beside their types in `tovrane`.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

// Allows 0.01 of difference, since rotation and summed frame steps leave rounding errors.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

/// A stage with a running scene over a resource folder that the test fills.
class StageFixture : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    StageFixture() {
        stage.resources().setMissingHook([this](const std::string& path) { missing.push_back(path); });
        stage.replaceScene(std::make_shared<Scene>());
    }
    ~StageFixture() override {
        // Goes first, since the installed hook writes into `errors` of this object, which is about
        // to be destroyed.
        setErrorHook(previousHook_);
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    Scene& scene() { return *stage.runningScene(); }

    void wait(double seconds) {
        // Rounds to whole frames, so 0.5 s is exactly 30 updates. For one long step call
        // `stage.update` directly.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) stage.update(kFrame);
    }
    void tap(Vec2 point) {
        stage.touchBegan(point);
        stage.touchEnded(point);
    }

    std::filesystem::path pathOf(const std::string& name) const {
        // An output stream does not create folders, so names such as "a/b.png" need them made
        // beforehand.
        std::filesystem::create_directories((folder_.path() / name).parent_path());
        return folder_.path() / name;
    }
    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(pathOf(name)) << content;
    }
    /// `colorAt` counts rows from the top.
    void writePicture(
        const std::string& name, int width, int height,
        const std::function<Color(int x, int y)>& colorAt = [](int, int) { return kWhite; }) const {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
        // Pixels are stored row by row: with a width of 30, index 31 is column 1 of row 1. RGBA32
        // fixes the byte order on every machine, and `Color` must match it.
        for (int i = 0; i < width * height; ++i)
            static_cast<Color*>(surface->pixels)[i] = colorAt(i % width, i / width);
        ASSERT_EQ(IMG_SavePNG(surface.get(), pathOf(name).c_str()), 0);
    }

    std::vector<std::string> errors;
    std::vector<std::string> missing;

private:
    // Must stay below `errors`: members are initialised in order of declaration, and the hook may
    // write there as soon as it is set.
    ErrorHook previousHook_ = setErrorHook([this](const std::exception& error) { errors.push_back(error.what()); });
    TempDir folder_;
    // The test's folder is searched first; the second one supplies the font.
    ResourceFolders folders_{{folder_.path(), "/usr/share/fonts/truetype/lxgw-wenkai"}};

protected:
    Stage stage{folders_, 750, "LXGWWenKai-Bold.ttf"};
};

}  // namespace tovrane
