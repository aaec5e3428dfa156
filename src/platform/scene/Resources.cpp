#include "platform/scene/Resources.h"

#include <chrono>
#include <future>

#include "base/Failure.h"
#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/render/Font.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/Node.h"
#include "platform/scene/SpriteSheet.h"
#include "platform/system/ResourceFolders.h"

namespace tovrane {

struct Resources::PendingSheet {
    std::string basePath;
    std::future<SpriteSheet> sheet;
    std::function<void()> done;
};

Resources::Resources(const ResourceFolders& folders, std::string defaultFont, TextureStore& textures)
    : folders_(folders),
      defaultFont_(std::move(defaultFont)),
      textures_(textures),
      missingHook_([](const std::string& path) { logging::warn("Missing resource: {}", path); }) {}

Resources::~Resources() = default;

Picture Resources::findPicture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    const auto path = folders_.find(name);
    const auto size = path ? readImageSize(*path) : std::nullopt;
    if (!size) return {};
    const Picture picture{std::make_shared<const ImageFile>(ImageFile{path->string(), *size}), {Vec2{}, *size}};
    return pictures_.emplace(name, picture).first->second;
}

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
    const auto list = folders_.find(fmt::format("{}.plist", basePath));
    const auto picture = folders_.find(fmt::format("{}.png", basePath));
    if (!list || !picture || loadedSheets_.contains(basePath)) return [] { return SpriteSheet{}; };
    // A stage that never draws never needs the pixels.
    return [list, picture, withPixels = textures_.inUse()] { return readSpriteSheet(*list, *picture, withPixels); };
}

void Resources::addSheet(const std::string& basePath, const SpriteSheet& sheet) {
    if (loadedSheets_.contains(basePath)) return;
    if (!sheet.file) return missingHook_(basePath + ".plist");
    loadedSheets_.insert(basePath);
    for (const auto& [name, region] : sheet.frames) pictures_[name] = {sheet.file, region};
    if (!sheet.pixels.empty()) textures_.preload(sheet.file, sheet.pixels);
}

void Resources::loadSheet(std::string_view basePath) {
    addSheet(std::string(basePath), sheetReader(basePath)());
}

void Resources::loadSheetInBackground(std::string_view basePath, std::function<void()> done) {
    pendingSheets_.push_back(
        {std::string(basePath), std::async(std::launch::async, sheetReader(basePath)), std::move(done)});
}

void Resources::loadPictureInBackground(std::string_view name) {
    const auto file = picture(name).file;
    if (!file || !textures_.inUse()) return;
    const auto decode = [file] { return SpriteSheet{.file = file, .pixels = decodeImage(file->path)}; };
    pendingSheets_.push_back({std::string(name), std::async(std::launch::async, decode), {}});
}

void Resources::completeOldestSheet() {
    PendingSheet pending = std::move(pendingSheets_.front());
    pendingSheets_.erase(pendingSheets_.begin());
    guarded([&] { addSheet(pending.basePath, pending.sheet.get()); });
    if (pending.done) guarded(pending.done);
}

void Resources::finishLoading() {
    while (!pendingSheets_.empty()) completeOldestSheet();
}

void Resources::pollLoading() {
    while (!pendingSheets_.empty() &&
           pendingSheets_.front().sheet.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        completeOldestSheet();
}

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

Animation& Resources::animation(std::string_view name) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) throw Failure(fmt::format("There is no animation \"{}\"", name));
    return found->second;
}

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
    const auto vertexSource = text(vertexPath);
    const auto fragmentSource = text(fragmentPath);
    return vertexSource && fragmentSource ? shader(name, *vertexSource, *fragmentSource) : nullptr;
}

std::shared_ptr<Font> Resources::font(std::string_view path) {
    if (path.empty()) path = defaultFont_;
    if (const auto known = fonts_.find(path); known != fonts_.end()) return known->second;
    const std::shared_ptr<Font> fallback = path == defaultFont_ ? nullptr : font(defaultFont_);
    const auto file = folders_.find(path);
    if (!file) missingHook_(std::string(path));
    return fonts_.emplace(path, file ? std::make_shared<Font>(*file, fallback) : fallback).first->second;
}

const Node& Resources::prototype(std::string_view path, const std::function<std::shared_ptr<Node>()>& build) {
    auto found = prototypes_.find(path);
    if (found == prototypes_.end()) found = prototypes_.emplace(path, build()).first;
    return *found->second;
}

}  // namespace tovrane
