#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace tovrane {

class TextReceiver;
class TouchRouter;

/// Runs one scene at a time: its clock, its input and its drawing. The newest stage is the one nodes use.
/// Only `draw` and `capture` need a GL context; a stage that has drawn must be destroyed before that context.
/// Destroying a stage makes its scene exit.
class Stage {
public:
    /// Told the field's box on the screen when one gains the focus, and nothing when it loses it.
    using TextFocusHook = std::function<void(std::optional<Rect> field)>;

    /// The height layouts are written for, and the stage's own until it is resized.
    static constexpr float kReferenceHeight = 1334;

    /// `folders` must outlive the stage; `defaultFont` is a resource path.
    Stage(const ResourceFolders& folders, float designWidth, std::string defaultFont);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Fails when there is none.
    static Stage& current();
    static bool exists();

    Scheduler& scheduler() { return scheduler_; }
    Resources& resources() { return *resources_; }
    Renderer& renderer() { return *renderer_; }

    /// Takes effect when the current frame or touch has been dealt with, or else at the start of the next one.
    /// The very first scene starts at once.
    void replaceScene(std::shared_ptr<Scene> scene);
    /// Null before the first scene.
    Scene* runningScene() const { return scene_.get(); }

    /// `viewport` is the part of the window to draw in, in pixels from its lower-left corner. The design width fills
    /// it and the design height follows. Screens already built keep the height they were laid out for.
    void resize(Rect viewport);
    Size designSize() const { return designSize_; }
    Vec2 center() const { return designSize_.center(); }
    /// Between design units and window pixels, both measured from the lower left.
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixels(Vec2 design) const;

    void update(double seconds);
    void draw();
    /// Draws, and writes the viewport to a PNG file; fails when it cannot.
    void capture(const std::string& file);

    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    /// Positive notches scroll toward the start of the list under `point`.
    void wheel(Vec2 point, float notches);
    /// Cancels the touch in progress for every node but `keeper`.
    void takeOverTouch(const Node& keeper);

    /// Typed or pasted text, for the focused field.
    void textInput(std::string_view text);
    void textEditing(std::string_view composition);
    void backspace();
    /// The enter key: ends the editing.
    void enter() { setTextFocus(nullptr); }
    /// A field also loses the focus when it stops showing or a touch begins outside it.
    void setTextFocus(TextReceiver* field);
    void setTextFocusHook(TextFocusHook hook) { textFocusHook_ = std::move(hook); }

private:
    friend class Node;

    template <class Work>
    void dispatch(Work work);
    void settle();
    void switchScene();
    void freeRemovedNodes();
    float pixelsPerUnit() const { return viewport_.width / designSize_.width; }

    Size designSize_;
    Rect viewport_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<TouchRouter> touches_;
    Scheduler scheduler_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> nextScene_;
    std::vector<std::shared_ptr<Node>> removedNodes_;
    std::shared_ptr<TextReceiver> textFocus_;
    TextFocusHook textFocusHook_;
    int dispatchDepth_ = 0;
};

/// Shorthands for the current stage.
inline Size screenSize() {
    return Stage::current().designSize();
}
inline Vec2 screenCenter() {
    return Stage::current().center();
}

}  // namespace tovrane
