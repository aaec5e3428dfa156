/*
 * Turns a property list and its picture into named frames, all or nothing: an unreadable list,
 * image size or frame yields a sheet whose file is null.
 */
#include "platform/scene/SpriteSheet.h"

#include <cstdio>

#include <pugixml.hpp>

namespace tovrane {
namespace {

/// A property list's dictionary alternates keys and values.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key"))
        if (key.child_value() == name) return key.next_sibling();
    // A missing key gives a null node, on which pugixml lookups give null nodes or empty text, so
    // calls can be chained.
    return {};
}

std::optional<Rect> parseFrame(const char* text) {
    int x = 0, y = 0, width = 0, height = 0;
    // Spaces in the format match any whitespace or none, so "{{2,3},{40,50}}" gives x 2, y 3 and
    // size 40 by 50.
    if (std::sscanf(text, " { { %d , %d } , { %d , %d } }", &x, &y, &width, &height) != 4) return std::nullopt;
    return Rect{x, y, width, height};
}

}  // namespace

SpriteSheet readSpriteSheet(const std::filesystem::path& list, const std::filesystem::path& picture, bool withPixels) {
    const std::optional<Size> size = readImageSize(picture);
    pugi::xml_document document;
    if (!size || !document.load_file(list.c_str())) return {};

    SpriteSheet sheet{std::make_shared<const ImageFile>(ImageFile{picture.string(), *size})};
    for (const pugi::xml_node key : valueOf(document.child("plist").child("dict"), "frames").children("key")) {
        const std::optional<Rect> frame = parseFrame(valueOf(key.next_sibling(), "frame").child_value());
        if (!frame) return {};
        sheet.frames.emplace_back(key.child_value(), *frame);
    }
    // Decoding comes last, so a bad list costs none.
    if (withPixels) sheet.pixels = decodeImage(picture);
    return sheet;
}

}  // namespace tovrane
