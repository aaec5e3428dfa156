/*
 * Finds pictures, sheets, fonts, shaders and texts through the resource folders and keeps most of
 * them by name for reuse. Absent files are reported through `missingHook_`, and callers get an
 * empty or substitute result. Background loads split their work: a thread reads and decodes, then
 * returns a Completion that changes this object's state. Completions run only inside finishLoading
 * or pollLoading, on the caller's thread and in the order the loads were requested.
 */
#include "platform/scene/Resources.h"

#include <chrono>

#include "base/Failure.h"
#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/render/Font.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/Node.h"
#include "platform/scene/SpriteSheet.h"
#include "platform/system/ResourceFolders.h"

namespace tovrane {

Resources::Resources(const ResourceFolders& folders, std::string defaultFont, TextureStore& textures)
    : folders_(folders),
      defaultFont_(std::move(defaultFont)),
      textures_(textures),
      missingHook_([](const std::string& path) { logging::warn("Missing resource: {}", path); }) {}

// The destructor of a future from std::async waits for its thread, so pending loads finish
// reading, but their completions do not run.
Resources::~Resources() = default;

// Reads only the image's size, not its pixels. Failures are not stored, so a name can still be
// found later, for instance once a sheet brings it.
Picture Resources::findPicture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    const auto path = folders_.find(name);
    const auto size = path ? readImageSize(*path) : std::nullopt;
    if (!size) return {};
    const Picture picture{std::make_shared<const ImageFile>(ImageFile{path->string(), *size}), {Vec2{}, *size}};
    return pictures_.emplace(name, picture).first->second;
}

// An empty name means no picture and is not reported.
Picture Resources::picture(std::string_view name) {
    if (name.empty()) return {};
    Picture found = findPicture(name);
    if (!found) missingHook_(std::string(name));
    return found;
}

bool Resources::hasPicture(std::string_view name) {
    return static_cast<bool>(findPicture(name));
}

std::optional<std::string> Resources::text(std::string_view path) {
    const auto file = folders_.find(path);
    std::optional<std::string> content = file ? readFile(*file) : std::nullopt;
    if (!content) missingHook_(std::string(path));
    return content;
}

/// What it gives uses nothing of this object, so it can run on another thread.
std::function<SpriteSheet()> Resources::sheetReader(std::string_view basePath) {
    // The folders are searched now, on the calling thread; the reader carries only the resulting
    // paths.
    const auto list = folders_.find(fmt::format("{}.plist", basePath));
    const auto picture = folders_.find(fmt::format("{}.png", basePath));
    // An empty sheet stands for both a missing and an already loaded one; addSheet tells them
    // apart.
    if (!list || !picture || loadedSheets_.contains(basePath)) return [] { return SpriteSheet{}; };
    // A stage that never draws never needs the pixels.
    return [list, picture, withPixels = textures_.inUse()] { return readSpriteSheet(*list, *picture, withPixels); };
}

void Resources::addSheet(const std::string& basePath, const SpriteSheet& sheet, KeepAhead keep) {
    // Must come before the check for a missing file, since a loaded sheet also arrives empty. It
    // also drops the second of two pending loads of the same sheet.
    if (loadedSheets_.contains(basePath)) return;
    if (!sheet.file) return missingHook_(basePath + ".plist");
    loadedSheets_.insert(basePath);
    // Frames share the name table with single pictures and replace an entry of the same name.
    for (const auto& [name, region] : sheet.frames) pictures_[name] = {sheet.file, region};
    if (!sheet.pixels.empty()) textures_.preload(sheet.file, sheet.pixels, keep);
}

void Resources::loadSheet(std::string_view basePath) {
    addSheet(std::string(basePath), sheetReader(basePath)(), KeepAhead::WhileThereIsRoom);
}

// `read` runs on the new thread, while `this` is used only in the completion. `done` is called
// even if the sheet is missing, but not if reading throws.
void Resources::loadSheetInBackground(std::string_view basePath, std::function<void()> done, KeepAhead keep) {
    auto load = [this, path = std::string(basePath), read = sheetReader(basePath), done = std::move(done),
                 keep]() mutable {
        return Completion([this, path, sheet = read(), done = std::move(done), keep] {
            addSheet(path, sheet, keep);
            if (done) done();
        });
    };
    pendingLoads_.push_back(std::async(std::launch::async, std::move(load)));
}

void Resources::loadPicturesInBackground(const std::vector<std::string>& names) {
    if (!textures_.inUse()) return;
    std::vector<SpriteSheet> pictures;
    for (const std::string& name : names) {
        // Looked up here because findPicture changes the name table; the thread only decodes. Each
        // SpriteSheet serves just to pair a file with its pixels and has no frames.
        if (const auto file = picture(name).file) pictures.push_back({.file = file});
    }
    auto load = [this, pictures = std::move(pictures)]() mutable {
        for (SpriteSheet& each : pictures) each.pixels = decodeImage(each.file->path);
        return Completion([this, decoded = std::move(pictures)] {
            for (const SpriteSheet& each : decoded) textures_.preload(each.file, each.pixels, KeepAhead::UntilDrawn);
        });
    };
    pendingLoads_.push_back(std::async(std::launch::async, std::move(load)));
}

// There must be a pending load. It leaves the list before its completion runs, because `done` may
// start further loads. get waits for the thread and rethrows what it threw, hence inside guarded.
void Resources::completeOldestLoad() {
    std::future<Completion> oldest = std::move(pendingLoads_.front());
    pendingLoads_.erase(pendingLoads_.begin());
    guarded([&] { oldest.get()(); });
}

// Also waits for loads that completions start along the way.
void Resources::finishLoading() {
    while (!pendingLoads_.empty()) completeOldestLoad();
}

// Never waits for a thread. It stops at the first unfinished load, so if the second is ready
// before the first, both stay pending and the order holds.
void Resources::pollLoading() {
    while (!pendingLoads_.empty() &&
           pendingLoads_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        completeOldestLoad();
}

// Frames count from 1: "walk%d" with a count of 3 gives walk1, walk2 and walk3. A missing frame is
// reported but keeps its place as an empty picture, so the timing stays the same.
Animation Resources::makeAnimation(std::string_view pattern, int count, double secondsPerFrame) {
    constexpr std::string_view kNumber = "%d";
    const std::size_t at = pattern.find(kNumber);
    require(at != pattern.npos, "A frame pattern needs a %d");
    Animation made{.secondsPerFrame = secondsPerFrame};
    for (int number = 1; number <= count; ++number)
        made.frames.push_back(picture(std::string(pattern).replace(at, kNumber.size(), std::to_string(number))));
    return made;
}

void Resources::addAnimation(std::string name, Animation animation) {
    animations_[std::move(name)] = std::move(animation);
}

// Unlike a missing picture, an unknown name throws. The reference is to the stored animation, so
// changes to it affect later users.
Animation& Resources::animation(std::string_view name) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) throw Failure(fmt::format("There is no animation \"{}\"", name));
    return found->second;
}

// The name alone is the key: a later call with the same name gets the first shader, whatever its
// sources.
std::shared_ptr<const Shader> Resources::shader(std::string_view name, std::string_view vertexSource,
                                                std::string_view fragmentSource) {
    std::shared_ptr<const Shader>& cached = shaders_[std::string(name)];
    if (!cached)
        cached = std::make_shared<const Shader>(
            Shader{std::string(name), std::string(vertexSource), std::string(fragmentSource)});
    return cached;
}

std::shared_ptr<const Shader> Resources::shaderFromFiles(std::string_view vertexPath, std::string_view fragmentPath) {
    const std::string name = fmt::format("{} + {}", vertexPath, fragmentPath);
    if (const auto known = shaders_.find(name); known != shaders_.end()) return known->second;
    // Both files are read before either is checked, so each missing one is reported. A failure is
    // not stored, and the next call tries again.
    const auto vertexSource = text(vertexPath);
    const auto fragmentSource = text(fragmentPath);
    return vertexSource && fragmentSource ? shader(name, *vertexSource, *fragmentSource) : nullptr;
}

std::shared_ptr<Font> Resources::font(std::string_view path) {
    if (path.empty()) path = defaultFont_;
    if (const auto known = fonts_.find(path); known != fonts_.end()) return known->second;
    // The recursion ends at the default font, which has no fallback.
    const std::shared_ptr<Font> fallback = path == defaultFont_ ? nullptr : font(defaultFont_);
    const auto file = folders_.find(path);
    if (!file) missingHook_(std::string(path));
    // A missing font is stored as its fallback, so it is reported once. For a missing default font
    // that is null.
    return fonts_.emplace(path, file ? std::make_shared<Font>(*file, fallback) : fallback).first->second;
}

// `build` runs on the first request for a path. If it throws, nothing is stored and the next
// request builds again.
const Node& Resources::prototype(std::string_view path, const std::function<std::shared_ptr<Node>()>& build) {
    auto found = prototypes_.find(path);
    if (found == prototypes_.end()) found = prototypes_.emplace(path, build()).first;
    return *found->second;
}

}  // namespace tovrane
