#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ST/gfx/IMAGE_FILE.h"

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
