#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "ST/gfx/IMAGE_FILE.h"

using QAL::IMAGE_FILE;

namespace {

// A JPEG start and a frame header declaring 257 x 257 whose length runs past
// the end of the file, followed by SVG text (no zero byte before it, or the
// SVG reader would stop there).
std::vector<uint8_t> JpegHeadedSvg()
{
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xCA, 0x31, 0x07, 0x08, 0x01, 0x01, 0x01, 0x01, 0x03,
                                  0x01, 0x22, 0x01, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\">"
                            "<rect width=\"64\" height=\"32\" fill=\"red\"/></svg>";
    bytes.insert(bytes.end(), svg.begin(), svg.end());
    return bytes;
}

std::string Riff(const std::string& chunk, const std::string& data)
{
    std::string s = "RIFF" + std::string("\x40\x00\x00\x00", 4) + "WEBP" + chunk + std::string("\x20\x00\x00\x00", 4) + data;
    s.resize(40, '\0');
    return s;
}

} // namespace

// Found by fuzzing: a file with a JPEG header and "<svg" inside was handed
// to the SVG renderer, past the size check (and leaking on damaged text);
// this one used to decode as a 64 x 32 picture.
TEST(IMAGE_FILE, AJpegHeaderNeverLetsAnotherKindOfPictureThrough)
{
    const std::vector<uint8_t> bytes = JpegHeadedSvg();
    QAL::IMAGE_FILE image;
    EXPECT_FALSE(image.Load(bytes.data(), bytes.size()));
    EXPECT_EQ(image.w, 0);
    EXPECT_TRUE(image.texels.empty());
}

// What a header declares is read without decoding anything, for each kind
// the game takes; anything else is refused.
TEST(IMAGE_FILE, DeclaredSizeOfEachKindFromItsHeader)
{
    const struct {
        const char* what;
        std::string bytes;
        bool found;
        int64_t w, h;
    } cases[] = {
        {"png", std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x75\x30\x00\x00\x00\x02", 24), true, 30000, 2},
        {"jpeg", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\x2C\x01\x90", 17), true, 400, 300},
        // Extended: canvas width and height minus one, 24 bits each.
        {"webp extended", Riff("VP8X", std::string("\x00\x00\x00\x00\x2F\x75\x00\x2F\x75\x00", 10)), true, 30000, 30000},
        // Lossy: after the frame tag and start code, 14-bit sizes.
        {"webp lossy", Riff("VP8 ", std::string("\x00\x00\x00\x9D\x01\x2A\x80\x02\xE0\x01", 10)), true, 640, 480},
        // Lossless: a signature byte, then two 14-bit sizes minus one.
        {"webp lossless", Riff("VP8L", std::string("\x2F\x3F\x40\x7F\x00", 5)), true, 64, 510},
        {"webp lossy without its start code", Riff("VP8 ", std::string(10, '\0')), false, 0, 0},
        {"riff of another kind", std::string("RIFF\x40\x00\x00\x00WAVEfmt ", 16) + std::string(20, '\0'), false, 0, 0},
        {"text", "just some text, long enough for any header read", false, 0, 0},
    };
    for (const auto& c : cases) {
        SDL_RWops* rw = SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size()));
        ASSERT_NE(rw, nullptr);
        int64_t w = 0, h = 0;
        EXPECT_EQ(IMAGE_FILE::DeclaredSize(rw, &w, &h), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(w, c.w) << c.what;
            EXPECT_EQ(h, c.h) << c.what;
        }
        EXPECT_EQ(SDL_RWtell(rw), 0) << c.what << ": the position is put back";
        SDL_RWclose(rw);
    }
}
