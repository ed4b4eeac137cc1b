// A cached part of the scene on a letterboxed screen: drawn into its layer
// and shown from it exactly where a direct drawing would land, and the
// draws after it still in the letterbox.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FrameCapture.h"
#include "GLWindow.h"
#include "TestQuad.h"
#include "ST/gfx/CACHED_LAYER.h"
#include "ST/core/JENUM.h"
#include "Argb.h"

namespace {


// A 96 x 48 display showing a 32 x 24 screen: scale 2, 16-pixel bars.
class LetterboxedLayer : public ::testing::Test {
protected:
    GLWindow w{96, 48};
    QAL::QALGFX& g = w.gfx;
    QAL::CACHED_LAYER cache;

    void SetUp() override
    {
        ASSERT_TRUE(w.ok);
        g.SetAdaptScreen(32, 24);
        ASSERT_EQ(g.adapt.offsetX, 16);
        ASSERT_EQ(g.adapt.scaleX, 2.0f);
    }
    void Square(float x, float y, uint32_t colour)
    {
        const QAL::QAL4 q = Quad(8, 8, g.GetDefaultTexture(), QAL::JENUM::BLEND_ALPHA, colour);
        g.RenderQAL4(&q, x, y, 1.0f, 1.0f, 0.0f, 0, 0);
    }
    // Red through the layer (at logical x 4 and 20), green drawn after it.
    std::vector<uint32_t> Frame(uint64_t look, int right = 1 << 30)
    {
        return CaptureFrame(g, kBlack, [&] {
            cache.Show(g, false, look, [&] {
                Square(4, 4, kRed);
                Square(20, 4, kRed);
            }, right);
            Square(12, 14, kGreen);
        });
    }
    static uint32_t At(const std::vector<uint32_t>& f, int x, int y) { return f.at(static_cast<size_t>(y) * 96 + x); }
    // The device pixel at the middle of a logical one.
    static uint32_t AtLogical(const std::vector<uint32_t>& f, int x, int y) { return At(f, 16 + 2 * x + 1, 2 * y + 1); }
};

} // namespace

TEST_F(LetterboxedLayer, ShowsWhereADirectDrawingLands)
{
    for (const uint64_t look : {uint64_t{1}, uint64_t{1}}) {  // drawn into the layer, then shown from it alone
        const auto f = Frame(look);
        ASSERT_EQ(f.size(), 96u * 48u);
        EXPECT_EQ(AtLogical(f, 8, 8), kRed);
        EXPECT_EQ(AtLogical(f, 24, 8), kRed);
        EXPECT_EQ(AtLogical(f, 2, 8), kBlack);
        EXPECT_EQ(AtLogical(f, 16, 18), kGreen) << "a draw after the layer stays in the letterbox";
        EXPECT_EQ(At(f, 8, 20), kBlack) << "nothing in the left bar";
        EXPECT_EQ(At(f, 88, 20), kBlack) << "nothing in the right bar";
    }
}

TEST_F(LetterboxedLayer, BoundsAreLogical)
{
    const auto f = Frame(2, 16);
    EXPECT_EQ(AtLogical(f, 8, 8), kRed);
    EXPECT_EQ(AtLogical(f, 24, 8), kBlack) << "right of the bound, not shown";
}
