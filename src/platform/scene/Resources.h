#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/render/Shader.h"
#include "platform/scene/Animation.h"

namespace tovrane {

class Font;
class Node;
class ResourceFolders;
class TextureStore;
struct SpriteSheet;

/// The stage's caches of everything read from the resource folders.
class Resources {
public:
    using MissingHook = std::function<void(const std::string& path)>;

    Resources(const ResourceFolders& folders, std::string defaultFont, TextureStore& textures);
    ~Resources();

    /// Replaces what happens when something asked for is not there: at first, a line in the log.
    void setMissingHook(MissingHook hook) { missingHook_ = std::move(hook); }

    /// The frame of that name in a loaded sheet, else the file at that path; a missing one is reported and empty.
    Picture picture(std::string_view name);
    /// Reports nothing: ask this about a name that came from another player's record.
    bool hasPicture(std::string_view name);
    /// A whole file; a missing one is reported.
    std::optional<std::string> text(std::string_view path);

    /// Makes the frames of `basePath`.plist and `basePath`.png available by name. Loading one again costs nothing.
    void loadSheet(std::string_view basePath);
    /// `done` is called during a later frame, also when the sheet is missing; sheets complete in the order asked.
    void loadSheetInBackground(std::string_view basePath, std::function<void()> done,
                               KeepAhead keep = KeepAhead::WhileThereIsRoom);
    /// Spares the frame that first draws these pictures the work of decoding them, and keeps them until then.
    /// Queues with the sheets.
    void loadPicturesInBackground(const std::vector<std::string>& names);
    /// Waits for every sheet being loaded and calls the completions.
    void finishLoading();
    /// Calls the completions of the sheets that are ready. The stage does this every frame.
    void pollLoading();

    /// The frames `pattern` names when its "%d" is 1 to `count`.
    Animation makeAnimation(std::string_view pattern, int count, double secondsPerFrame);
    void addAnimation(std::string name, Animation animation);
    bool hasAnimation(std::string_view name) const { return animations_.contains(name); }
    /// The one shared animation of that name; fails when there is none.
    Animation& animation(std::string_view name);

    /// The program cached under `name`; the sources count only the first time.
    std::shared_ptr<const Shader> shader(std::string_view name, std::string_view vertexSource,
                                         std::string_view fragmentSource);
    std::shared_ptr<const Shader> shaderFromFiles(std::string_view vertexPath, std::string_view fragmentPath);

    /// The default font for an empty path or a missing file; null only when that is missing too.
    std::shared_ptr<Font> font(std::string_view path);

    /// The tree to clone for `path`, built on first use.
    const Node& prototype(std::string_view path, const std::function<std::shared_ptr<Node>()>& build);
    void forgetPrototypes() { prototypes_.clear(); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    /// What a background load leaves for the main thread to do.
    using Completion = std::function<void()>;

    Picture findPicture(std::string_view name);
    std::function<SpriteSheet()> sheetReader(std::string_view basePath);
    void addSheet(const std::string& basePath, const SpriteSheet& sheet, KeepAhead keep);
    void completeOldestLoad();

    const ResourceFolders& folders_;
    std::string defaultFont_;
    TextureStore& textures_;
    MissingHook missingHook_;
    ByName<Picture> pictures_;
    ByName<Animation> animations_;
    ByName<std::shared_ptr<const Shader>> shaders_;
    ByName<std::shared_ptr<Font>> fonts_;
    ByName<std::shared_ptr<Node>> prototypes_;
    std::set<std::string, std::less<>> loadedSheets_;
    std::vector<std::future<Completion>> pendingLoads_;
};

}  // namespace tovrane
