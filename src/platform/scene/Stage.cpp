/*
 * Sends frames and touches through dispatch, which runs the work and then settles: a requested
 * scene takes over, a field that no longer shows loses the focus and removed nodes are freed.
 * Nested calls leave this to the outermost one, so removed nodes stay alive while callbacks run.
 * Drawing and text input bypass dispatch, so nodes removed there wait for the next frame or touch
 * to be freed.
 */
#include "platform/scene/Stage.h"

#include "base/Failure.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ScenePainter.h"
#include "platform/scene/TextReceiver.h"
#include "platform/scene/TouchRouter.h"

namespace tovrane {
namespace {

Stage* currentStage = nullptr;

}  // namespace

// Members are initialised in declaration order, so renderer_ must stay declared before resources_,
// which takes its textures.
Stage::Stage(const ResourceFolders& folders, float designWidth, std::string defaultFont)
    : designSize_(designWidth, kReferenceHeight),
      viewport_(Vec2{}, designSize_),
      renderer_(std::make_unique<Renderer>()),
      resources_(std::make_unique<Resources>(folders, std::move(defaultFont), renderer_->textures())),
      touches_(std::make_unique<TouchRouter>()) {
    currentStage = this;
}

Stage::~Stage() {
    // The scene is not told that it ends, as it would not be if the process were killed. Its nodes go while the stage
    // is whole, since their destructors may still use it.
    touches_.reset();
    textFocus_.reset();
    scene_.reset();
    nextScene_.reset();
    // The old tasks die while scheduler_ is already an empty, usable one, in case a captured
    // object's destructor reaches for it.
    std::exchange(scheduler_, {});
    freeRemovedNodes();
    // A newer stage may have taken over and must remain current.
    if (currentStage == this) currentStage = nullptr;
}

Stage& Stage::current() {
    require(exists(), "There is no stage");
    return *currentStage;
}

bool Stage::exists() {
    return currentStage != nullptr;
}

/// Runs one frame or one input. Scenes switch and nodes die only outside it, when no callback is on the stack.
template <class Work>
void Stage::dispatch(Work work) {
    const bool outermost = dispatchDepth_++ == 0;
    if (outermost) switchScene();
    guarded(work);
    if (outermost) settle();
    --dispatchDepth_;
}

// The switch comes first because it adds the old scene to the nodes freed last. A scene requested
// while the new one enters waits for the next dispatch.
void Stage::settle() {
    switchScene();
    if (textFocus_ && !textFocus_->showing()) setTextFocus(nullptr);
    freeRemovedNodes();
}

// Destructors may add further nodes, so each batch is detached before it is cleared, until none
// are left.
void Stage::freeRemovedNodes() {
    while (!removedNodes_.empty()) std::exchange(removedNodes_, {}).clear();
}

void Stage::replaceScene(std::shared_ptr<Scene> scene) {
    require(scene != nullptr, "A scene cannot be null");
    nextScene_ = std::move(scene);
    if (!scene_) switchScene();
}

void Stage::switchScene() {
    if (!nextScene_) return;
    if (scene_) {
        scene_->exit();
        touches_->cancel();
        removedNodes_.push_back(scene_);
    }
    // nextScene_ is null before enter runs, so a replaceScene called from there is kept as a new
    // request.
    scene_ = std::move(nextScene_);
    scene_->enter();
}

void Stage::resize(Rect viewport) {
    if (viewport.empty()) return;
    viewport_ = viewport;
    // At design width 750, a viewport of 1080 by 2160 gives a height of 1500.
    const float height = designSize_.width * viewport.height / viewport.width;
    // A viewport that only moves or scales evenly needs no new layout.
    if (std::exchange(designSize_.height, height) == height) return;
    resources_->forgetPrototypes();
    if (scene_) scene_->setSize(designSize_);
}

Vec2 Stage::toDesign(Vec2 pixel) const {
    return (pixel - viewport_.origin()) * (1 / pixelsPerUnit());
}

Vec2 Stage::toPixels(Vec2 design) const {
    return viewport_.origin() + design * pixelsPerUnit();
}

void Stage::update(double seconds) {
    dispatch([&] {
        resources_->pollLoading();
        scheduler_.update(seconds);
    });
}

void Stage::draw() {
    const Node* cover = scene_ ? ScenePainter::findCover(*scene_) : nullptr;
    const bool hasBars = viewport_.origin() != Vec2{};
    // A cover fills only the viewport, not the bars beside it.
    renderer_->beginFrame(viewport_, designSize_, !cover || hasBars);
    if (scene_) ScenePainter(*renderer_, cover).paint(*scene_, {});
    renderer_->endFrame();
}

void Stage::capture(const std::string& file) {
    draw();
    savePng(renderer_->readPixels(), file);
}

void Stage::touchBegan(Vec2 point) {
    dispatch([&] {
        // The focus is dropped before routing, so a field that gains it from this touch keeps it.
        if (textFocus_ && !textFocus_->worldBox().contains(point)) setTextFocus(nullptr);
        if (scene_) touches_->began(*scene_, point);
    });
}

void Stage::touchMoved(Vec2 point) {
    dispatch([&] { touches_->moved(point); });
}

void Stage::touchEnded(Vec2 point) {
    dispatch([&] { touches_->ended(point); });
}

void Stage::touchCancelled() {
    dispatch([&] { touches_->cancel(); });
}

void Stage::wheel(Vec2 point, float notches) {
    dispatch([&] {
        if (scene_) TouchRouter::wheel(*scene_, point, notches);
    });
}

void Stage::takeOverTouch(const Node& keeper) {
    touches_->cancel(&keeper);
}

void Stage::textInput(std::string_view text) {
    if (textFocus_) textFocus_->insertText(text);
}

void Stage::textEditing(std::string_view composition) {
    if (textFocus_) textFocus_->setComposition(composition);
}

void Stage::backspace() {
    if (textFocus_) textFocus_->eraseLast();
}

// The shared pointer keeps the field alive while it has the focus, so a shared_ptr must already
// own it. Moving between two fields calls the hook once, with the new field's box.
void Stage::setTextFocus(TextReceiver* field) {
    if (field == textFocus_.get()) return;
    if (textFocus_) textFocus_->focusChanged(false);
    textFocus_ = field ? std::static_pointer_cast<TextReceiver>(field->shared_from_this()) : nullptr;
    if (field) field->focusChanged(true);
    if (textFocusHook_) textFocusHook_(field ? std::optional(field->worldBox()) : std::nullopt);
}

}  // namespace tovrane
