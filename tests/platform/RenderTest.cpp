/*
 * Draws scenes into an off-screen window and judges the result by pixels, draw calls and texture
 * memory. A test places nodes, calls shoot to capture and decode a picture, and then reads it
 * through pixel or extentOf, which count y upwards like the scene. Input pictures are generated on
 * the fly from functions of x and y, with y counted from the top. The last tests draw more than
 * the texture store may keep, to see what is released and what has to stay.
 */
#include "platform/StageFixture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/GlyphLabel.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressBar.h"
#include "platform/system/Window.h"
#include "platform/widgets/ListView.h"

namespace tovrane {

// Must stay outside the unnamed namespace, or the test library would not find it. The plus signs
// make the channels print as numbers instead of characters.
void PrintTo(Color color, std::ostream* out) {
    *out << +color.r << ',' << +color.g << ',' << +color.b;
}

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

// Allows a difference of 2 per channel for rounding in blending, and ignores opacity.
MATCHER_P(Looks, color, testing::PrintToString(color)) {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

/// A base of its own, so that the window outlives the stage.
struct OffScreen {
    Window window{"test", {750, 1334}, Window::Kind::OffScreen};
};

// The order of the bases matters: the window is created before the stage and destroyed after it.
class RenderTest : private OffScreen, public StageFixture {
protected:
    // Puts the node's lower left corner at the given point, so expected pixels can be read off
    // directly.
    template <class T, class... Args>
    T& place(Vec2 corner, Args&&... args) {
        T& node = scene().add<T>(std::forward<Args>(args)...);
        node.setAnchor({0, 0});
        node.setPosition(corner);
        return node;
    }
    void shoot() {
        stage.capture(pathOf("shot.png"));
        shot = decodeImage(pathOf("shot.png"));
    }
    // Image rows run from the top, so y 0 is the last row.
    Color pixel(int x, int y) const { return shot.at(x, shot.height - 1 - y); }
    /// The box round all pixels of that colour.
    Rect extentOf(Color color) const {
        // Starts with an inverted box that each match widens; a colour that does not occur gives a
        // negative size. Right and top lie one past the last pixel, so one pixel measures 1 by 1.
        // Colours must match exactly, which leaves out blended edges.
        int left = shot.width, right = 0, bottom = shot.height, top = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (pixel(x, y) != color) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = y + 1;
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    Bitmap shot;
};

TEST_F(RenderTest, PicturesAreUprightBlendedSlicedAndCut) {
    writePicture("flag.png", 64, 64, [](int x, int y) { return y >= 32 ? kClear : x < 32 ? kRed : kGreen; });
    writePicture("frame.png", 30, 30, [](int, int y) { return y < 8 ? kRed : kGreen; });
    scene().add<ColorLayer>(kBlue);
    place<Sprite>({0, 0}, "flag.png");
    place<Sprite>({100, 0}, "flag.png").setFlipped(true, true);
    place<Sprite>({200, 0}, "flag.png").setOpacity(128);
    place<Sprite>({300, 0}, "flag.png").setAdditive(true);
    place<Sprite>({400, 0}, "flag.png").setGray(true);
    // The picture holds one 32 by 32 cell per character from '0' on. The 1 shows the green cell
    // and the x, which has none, leaves a gap of one cell before the red 0.
    place<GlyphLabel>({500, 0}, "flag.png", Size{32, 32}, '0', "1x0");
    auto& bar = place<ProgressBar>({0, 100}, "frame.png");
    // The red rows lie within the upper inset and keep their height of 8 when stretched, so the
    // bar, whose top is at 400, turns green below 392. A quarter of its 400 is filled, so x 99 is
    // the last coloured column.
    bar.setSliced(Insets{5, 10, 5, 5});
    bar.setSize({400, 300});
    bar.setPercent(25);
    shoot();

    const std::tuple<int, int, Color> expected[] = {
        {10, 50, kRed},    {50, 50, kGreen},         {10, 10, kBlue},          {110, 10, kGreen},
        {110, 50, kBlue},  {210, 50, {128, 0, 127}}, {310, 50, {255, 0, 255}}, {410, 50, {76, 76, 76}},
        {510, 10, kGreen}, {540, 10, kBlue},         {570, 10, kRed},          {99, 393, kRed},
        {99, 391, kGreen}, {100, 391, kBlue}};
    for (const auto& [x, y, color] : expected) EXPECT_THAT(pixel(x, y), Looks(color)) << x << ',' << y;
}

TEST_F(RenderTest, StencilsAndListsClip) {
    writePicture("shape.png", 40, 40, [](int x, int y) { return x >= 10 && x < 25 && y < 20 ? kWhite : kClear; });
    for (const auto& [x, color] : {std::pair(100, kRed), std::pair(200, kGreen)}) {
        auto& clip = place<ClippingNode>({x, 100}, std::make_shared<Sprite>("shape.png"));
        // Moves the layer back to the screen's corner, so that the stencil alone limits what
        // shows.
        clip.add<ColorLayer>(color).setPosition({-x, -100});
    }
    auto& list = place<ListView>({300, 300}, Size{100, 100});
    list.add<ColorLayer>(kBlue, Size{300, 300});
    shoot();

    // The stencil is centred on its node: 100 - 20 + 10 = 90 is the left edge, and the opaque
    // upper half begins at 100. The second clip must come out alike, untouched by the first one's
    // stencil.
    EXPECT_EQ(extentOf(kRed), Rect(90, 100, 15, 20));
    EXPECT_EQ(extentOf(kGreen), Rect(190, 100, 15, 20));
    EXPECT_EQ(extentOf(kBlue), Rect(300, 300, 100, 100));
}

TEST_F(RenderTest, ACustomShaderSeesItsWholeSpriteAndItsOwnUniforms) {
    writePicture("white.png", 100, 10);
    const auto shader = stage.resources().shader("wipe", R"(
        attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_projection; varying vec2 uv;
        void main() { gl_Position = u_projection * a_position; uv = a_texCoord; })",
                                                 R"(
        precision mediump float; uniform sampler2D u_texture; uniform float time; varying vec2 uv;
        void main() { gl_FragColor = texture2D(u_texture, uv) * vec4(1.0, step(time, uv.x), 0.0, 1.0); })");
    // Both sprites share one shader but set time differently. At x 50 the coordinate is 0.5, so
    // green is on for 0.25 and off for 0.75, giving yellow and red.
    for (const int edge : {25, 75}) {
        auto& sprite = place<Sprite>({0, edge}, "white.png");
        sprite.setShader(shader);
        sprite.setUniform("time", edge / 100.0);
    }
    place<Sprite>({200, 0}, "white.png").setShader(stage.resources().shader("broken", "?", "?"));
    stage.draw();
    shoot();

    EXPECT_THAT(pixel(50, 30), Looks(Color{255, 255, 0}));
    EXPECT_THAT(pixel(50, 80), Looks(kRed));
    // Drawing twice must report the broken shader once. The errors are taken out of the fixture's
    // list while they are checked.
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(RenderTest, OutlinedChineseTextIsCentredAndRasterisedAtTheWindowsScale) {
    auto& label = scene().add<Label>("国", 200);
    label.setPosition({300, 300});
    label.setOutline(kRed, 8);
    // At half scale the outline must be 4 pixels wide rather than 8, and still exact, which a
    // scaled-down picture of the text would hardly give.
    for (const double scale : {1.0, 0.5}) {
        stage.resize({0, 0, 750 * scale, 1334 * scale});
        shoot();
        const Rect letter = extentOf(kWhite);
        const Rect outline = extentOf(kRed);
        EXPECT_NEAR(letter.width, 160 * scale, 20 * scale);
        EXPECT_NEAR(letter.center().x, 300 * scale, 10 * scale);
        EXPECT_NEAR(letter.center().y, 300 * scale, 10 * scale);
        EXPECT_EQ(outline, letter.grown(static_cast<float>(8 * scale)));
    }
}

TEST_F(RenderTest, PicturesAndTextShareOneBatchAndWhatIsCoveredIsSkipped) {
    writePicture("a.png", 20, 20);
    writePicture("b.png", 30, 20);
    // Neighbours alternate between two pictures and outlined text, so a single draw call is
    // possible only if all of them share a texture.
    for (int i = 0; i < 20; ++i) {
        place<Sprite>({i * 30, 100}, i % 2 ? "a.png" : "b.png");
        place<Label>({i * 30, 200}, std::to_string(i)).setOutline(kRed);
    }
    stage.draw();
    EXPECT_EQ(stage.renderer().drawCalls(), 1);

    auto& cover = scene().add<ColorLayer>(kBlue);
    cover.setCoversScreen(true);
    stage.draw();
    // The one call left is the cover's own; at opacity 254 it lets the scene through, so the batch
    // beneath is drawn again and makes it two.
    EXPECT_EQ(stage.renderer().drawCalls(), 1);
    cover.setOpacity(254);
    stage.draw();
    EXPECT_EQ(stage.renderer().drawCalls(), 2);
}

TEST_F(RenderTest, LargePicturesNoLongerDrawnAreReleasedAndComeBack) {
    // At four bytes a pixel each picture takes 8 MiB, so twelve need 96 MiB, twice the limit
    // checked below. The copies have names of their own, so each counts as a separate picture.
    writePicture("0.png", 1024, 2048, [](int, int) { return kGreen; });
    auto& backdrop = place<Sprite>({0, 0});
    for (int i = 1; i <= 12; ++i) {
        const std::string name = std::to_string(i) + ".png";
        std::filesystem::copy(pathOf("0.png"), pathOf(name));
        backdrop.setPicture(name);
        stage.draw();
    }
    EXPECT_LE(stage.renderer().textures().bytes(), 48U << 20);

    // The first one shown is the longest unused, and has to be loaded from its file again.
    backdrop.setPicture("1.png");
    shoot();
    EXPECT_THAT(pixel(5, 5), Looks(kGreen));
}

TEST_F(RenderTest, APictureDecodedAheadIsKeptUntilItIsFirstDrawn) {
    writePicture("ahead.png", 1024, 2048, [](int, int) { return kGreen; });
    // Red, so that a wrong picture in place of the green one would be noticed.
    writePicture("0.png", 1024, 2048, [](int, int) { return kRed; });
    auto& backdrop = place<Sprite>({0, 0});
    stage.draw();
    stage.resources().loadPicturesInBackground({"ahead.png"});
    // Waits until the picture is decoded, as its file is about to be deleted.
    stage.resources().finishLoading();
    // Were it dropped, it could not come back.
    std::filesystem::remove(pathOf("ahead.png"));
    // Applies the same pressure as the test before, enough to push out pictures that have been
    // drawn and are no longer in use.
    for (int i = 1; i <= 12; ++i) {
        const std::string name = std::to_string(i) + ".png";
        std::filesystem::copy(pathOf("0.png"), pathOf(name));
        backdrop.setPicture(name);
        stage.draw();
    }

    backdrop.setPicture("ahead.png");
    shoot();
    EXPECT_THAT(pixel(5, 5), Looks(kGreen));
}

}  // namespace
}  // namespace tovrane
