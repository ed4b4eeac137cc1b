#include <gtest/gtest.h>

#include <vector>

#include "FrameCapture.h"
#include "GLWindow.h"
#include "ST/core/JENUM.h"
#include "ST/gfx/QALGFX.h"

using QAL::QALGFX;

TEST(QALGFX, FrameStateMachineRefusesOutOfOrderCalls)
{
    GLWindow w;
    ASSERT_TRUE(w.ok);
    QALGFX& g = w.gfx;
    EXPECT_EQ(g.EndFrame(), -1);
    EXPECT_EQ(g.BeginPostFrame(), -1);
    EXPECT_EQ(g.EndPostFrame(), -1);
    EXPECT_EQ(g.frameState, QALGFX::FRAME_IDLE);

    EXPECT_EQ(g.BeginFrame(), 0);
    EXPECT_EQ(g.BeginFrame(), -1);
    EXPECT_EQ(g.BeginPostFrame(), -1) << "post pass needs the scene closed";
    EXPECT_EQ(g.EndPostFrame(), -1);
    EXPECT_EQ(g.frameState, QALGFX::FRAME_SCENE);
    EXPECT_EQ(g.EndFrame(), 0);
    EXPECT_EQ(g.EndFrame(), -1);
    EXPECT_EQ(g.BeginPostFrame(), 0);
    EXPECT_EQ(g.BeginFrame(), -1);
    EXPECT_EQ(g.EndPostFrame(), 0);
    EXPECT_EQ(g.frameState, QALGFX::FRAME_IDLE);
}

TEST(QALGFX, WithoutADeviceNothingOpens)
{
    QALGFX g;
    EXPECT_EQ(g.BeginFrame(), -1);
    EXPECT_EQ(g.frameState, QALGFX::FRAME_IDLE);
    EXPECT_EQ(g.TextureCreate(4, 4), 0u);
}

TEST(QALGFX, BackSizeIsLogicalOnceAdapted)
{
    GLWindow w(200, 100);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.gfx.GetBackWidth(), 200);
    EXPECT_EQ(w.gfx.GetBackHeight(), 100);
    w.gfx.SetAdaptScreen(100, 50);
    EXPECT_EQ(w.gfx.GetBackWidth(), 100);
    EXPECT_EQ(w.gfx.GetBackHeight(), 50);
    EXPECT_FLOAT_EQ(w.gfx.adapt.scaleX, 2.0f);
}

TEST(QALGFX, BlendModeCache)
{
    GLWindow w;
    ASSERT_TRUE(w.ok);
    QALGFX& g = w.gfx;
    EXPECT_EQ(g.GetBlendMode(), QALGFX::NO_BLEND_MODE) << "the first call always applies";
    EXPECT_EQ(g.SetBlendMode(QAL::JENUM::BLEND_ADD), 0);
    EXPECT_EQ(g.SetBlendMode(QAL::JENUM::BLEND_ADD), 1);
    EXPECT_EQ(g.SetBlendMode(QAL::JENUM::BLEND_LAYER + 1), 0);
    EXPECT_EQ(g.GetBlendMode(), QAL::JENUM::BLEND_ADD);
    EXPECT_EQ(g.SetBlendMode(-1), 0);
    EXPECT_EQ(g.GetBlendMode(), QAL::JENUM::BLEND_ADD);
}

TEST(QALGFX, LayersClampToDepth)
{
    EXPECT_FLOAT_EQ(QALGFX::ConvertLayer(-5), 0.0f);
    EXPECT_FLOAT_EQ(QALGFX::ConvertLayer(50), 0.5f);
    EXPECT_FLOAT_EQ(QALGFX::ConvertLayer(250), 1.0f);
    EXPECT_EQ(QALGFX::FlToDw(1.0f), 0x3F800000u);
}

TEST(QALGFX, DisplayModesKeepLandscape60HzOnly)
{
    auto mode = [](int w, int h, int hz) {
        SDL_DisplayMode m{};
        m.format = SDL_PIXELFORMAT_RGB888;
        m.w = w;
        m.h = h;
        m.refresh_rate = hz;
        return m;
    };
    std::vector<JST::iPOINT> list{{1, 1}};
    QALGFX::FilterModes({mode(1920, 1080, 60), mode(1920, 1080, 75), mode(768, 1024, 60), mode(1024, 768, 60),
                         mode(1024, 768, 60)},
                        list);
    const std::vector<JST::iPOINT> expected{{1920, 1080}, {1024, 768}, {1024, 768}};
    EXPECT_EQ(list, expected);
}

TEST(QALGFX, TexturesAndTheDefaultTexture)
{
    GLWindow w;
    ASSERT_TRUE(w.ok);
    QALGFX& g = w.gfx;
    const unsigned long def = g.GetDefaultTexture();
    ASSERT_NE(def, 0u);
    EXPECT_EQ(g.GetTextureWH(def), JST::iPOINT(8, 8));
    EXPECT_EQ(g.TextureLock(def)[63], 0xFFFFFFFFu);
    EXPECT_EQ(g.TextureFree(def), -1);
    EXPECT_EQ(g.GetTextureW(def), 8) << "the default texture survives a free";

    const unsigned long t = g.TextureCreate(5, 3);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(g.lastTexW, 5);
    EXPECT_EQ(g.lastTexH, 3);
    uint32_t* texels = g.TextureLock(t);
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(texels[14], 0u) << "created blank";
    EXPECT_EQ(g.TextureUnlock(t), 0);
    g.TextureLock(def);
    EXPECT_EQ(g.lastTexW, 8) << "locking records the locked texture's size";
    EXPECT_EQ(g.TextureFree(t), 0);
    EXPECT_EQ(g.GetTextureW(t), -1);
    EXPECT_EQ(g.GetTextureWH(t), JST::iPOINT(-1, -1));
    EXPECT_EQ(g.TextureUnlock(t), -1);
    EXPECT_EQ(g.TextureCreate(0, 4), 0u);
}

namespace {

// Draws an untransformed quad in logical coordinates, in one colour.
void DrawRect(QALGFX& g, float x1, float y1, float x2, float y2, uint32_t argb)
{
    g.stage[0] = {x1, y1, 0, argb, 0, 0};
    g.stage[1] = {x1, y2, 0, argb, 0, 1};
    g.stage[2] = {x2, y2, 0, argb, 1, 1};
    g.stage[3] = {x2, y1, 0, argb, 1, 0};
    g.BindTexture(0);
    g.SetBlendMode(QAL::JENUM::BLEND_ALPHA);
    g.RenderBuffer(1);
}

} // namespace

TEST(QALGFX, LogicalScreenIsLetterboxedIntoTheBackBuffer)
{
    GLWindow w(192, 108);
    ASSERT_TRUE(w.ok);
    QALGFX& g = w.gfx;
    g.SetAdaptScreen(128, 96);  // scale 1.125, picture 144 x 108 at x 24
    EXPECT_EQ(g.adapt.offsetX, 24);
    EXPECT_EQ(g.adapt.scaledW, 144);
    float p[2];
    g.ProjectToBackBuffer(0, 0, p);
    EXPECT_NEAR(p[0], 24.0f, 1e-3);
    EXPECT_NEAR(p[1], 0.0f, 1e-3);
    g.ProjectToBackBuffer(128, 96, p);
    EXPECT_NEAR(p[0], 168.0f, 1e-3);
    EXPECT_NEAR(p[1], 108.0f, 1e-3);

    const auto frame = CaptureFrame(g, 0xFF000000, [&] { DrawRect(g, 0, 0, 128, 96, 0xFF00FF00); });
    ASSERT_EQ(frame.size(), 192u * 108u);
    auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * 192 + x]; };
    EXPECT_EQ(at(23, 50), 0xFF000000u) << "left bar";
    EXPECT_EQ(at(24, 50), 0xFF00FF00u);
    EXPECT_EQ(at(24, 0), 0xFF00FF00u) << "top row, drawn top-down";
    EXPECT_EQ(at(167, 107), 0xFF00FF00u);
    EXPECT_EQ(at(168, 50), 0xFF000000u) << "right bar";
}

TEST(QALGFX, TranslucentArtDoesNotDarkenTheCopiedScene)
{
    GLWindow w(32, 32);
    ASSERT_TRUE(w.ok);
    QALGFX& g = w.gfx;
    g.SetAdaptScreen(32, 32);
    const auto frame = CaptureFrame(g, 0xFFFFFFFF, [&] { DrawRect(g, 0, 0, 32, 32, 0x80000000); });
    ASSERT_FALSE(frame.empty());
    const uint32_t c = frame[16 * 32 + 16];
    EXPECT_NEAR(static_cast<int>(c & 0xFF), 127, 2) << std::hex << c;
    EXPECT_EQ(c >> 24, 0xFFu);
}

TEST(QALGFX, EveryEdgePixelSurvivesTheCopyToTheScreen)
{
    GLWindow w(40, 30);
    ASSERT_TRUE(w.ok);
    QALGFX& g = w.gfx;
    g.SetAdaptScreen(40, 30);
    const auto frame = CaptureFrame(g, 0xFF000000, [&] {
        DrawRect(g, 0, 0, 1, 30, 0xFFFF0000);    // left column
        DrawRect(g, 39, 0, 40, 30, 0xFF0000FF);  // right column
        DrawRect(g, 1, 0, 39, 1, 0xFF00FF00);    // top row
        DrawRect(g, 1, 29, 39, 30, 0xFFFFFF00);  // bottom row
    });
    ASSERT_EQ(frame.size(), 40u * 30u);
    auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * 40 + x]; };
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(0, 29), 0xFFFF0000u);
    EXPECT_EQ(at(1, 15), 0xFF000000u);
    EXPECT_EQ(at(39, 0), 0xFF0000FFu);
    EXPECT_EQ(at(38, 15), 0xFF000000u);
    EXPECT_EQ(at(20, 0), 0xFF00FF00u);
    EXPECT_EQ(at(20, 1), 0xFF000000u);
    EXPECT_EQ(at(20, 29), 0xFFFFFF00u);
    EXPECT_EQ(at(20, 28), 0xFF000000u);
}
