/*
 * Reads picture sizes, decodes picture files and writes PNG files. readImageSize looks only at
 * header bytes and starts no decoder, while decodeImage and savePng go through SDL and first call
 * startDecoders. Decoded pixels end up as tightly packed RGBA with premultiplied alpha, whatever
 * format the file had.
 */
#include "platform/render/Bitmap.h"

#include <fstream>
#include <mutex>

#include <SDL_image.h>

#include "base/Failure.h"
#include "base/Log.h"
#include "platform/render/Surface.h"

namespace tovrane {
namespace {

unsigned readBigEndian(std::istream& stream, int bytes) {
    // Past the end of the stream, get() yields 0xFF bytes and marks the stream as failed, so
    // callers check the stream and not the value.
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(stream.get());
    return value;
}

Size readPngSize(std::istream& stream) {
    constexpr int kSizeOffset = 16;
    // The width follows the 8-byte signature and the length and type of the first chunk, 4 bytes
    // each.
    stream.seekg(kSizeOffset);
    const unsigned width = readBigEndian(stream, 4);
    return {width, readBigEndian(stream, 4)};
}

// Hops from segment to segment until a frame header turns up. The two start bytes must have been
// read already, so that the first read here lands on a marker.
Size readJpegSize(std::istream& stream) {
    constexpr unsigned kBaselineFrame = 0xFFC0;
    constexpr unsigned kProgressiveFrame = 0xFFC2;
    while (stream) {
        const unsigned marker = readBigEndian(stream, 2);
        const unsigned length = readBigEndian(stream, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            stream.ignore(1);  // The sample precision.
            const unsigned height = readBigEndian(stream, 2);
            // The file stores the height before the width, so the height has to be read first.
            return {readBigEndian(stream, 2), height};
        }
        // The length counts its own two bytes, which are already read. The max keeps a length of 0
        // or 1 from wrapping round to a huge skip.
        stream.ignore(std::max(length, 2U) - 2);
    }
    return {};
}

int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Color));
}

void premultiply(Color& pixel) {
    if (pixel.a == 255) return;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
}

/// The decoders would otherwise start on first use, which two threads may reach at once.
void startDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

std::optional<Size> readImageSize(const std::filesystem::path& file) {
    constexpr unsigned kPngStart = 0x8950;
    constexpr unsigned kJpegStart = 0xFFD8;
    std::ifstream stream(file, std::ios::binary);
    const unsigned start = readBigEndian(stream, 2);
    const Size size = start == kPngStart ? readPngSize(stream) : start == kJpegStart ? readJpegSize(stream) : Size{};
    if (!stream || size.empty()) return std::nullopt;
    return size;
}

Bitmap decodeImage(const std::filesystem::path& file) {
    startDecoders();
    Surface surface(IMG_Load(file.c_str()));
    // A plain conversion of the pixels knows neither palettes nor colour keys.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        logging::error("Cannot decode {}: {}", file.string(), SDL_GetError());
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitchOf(bitmap));
    // Without an alpha mask the conversion makes every pixel opaque, and there is nothing to
    // multiply.
    if (surface->format->Amask != 0) std::ranges::for_each(bitmap.pixels, premultiply);
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    startDecoders();
    // RGB24 has no alpha, so premultiplied colours are written as they stand, as if over black.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 0, SDL_PIXELFORMAT_RGB24));
    const bool saved =
        surface &&
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitchOf(bitmap),
                          SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
        IMG_SavePNG(surface.get(), file.c_str()) == 0;
    if (!saved) throw Failure(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace tovrane
