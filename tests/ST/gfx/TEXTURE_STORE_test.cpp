// Textures made, written and freed on one thread while another draws them:
// the promise the loader thread relies on. Run under the thread sanitizer
// build (KUSOCHKI_TSAN) to see that it is kept.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "FrameCapture.h"
#include "GLWindow.h"
#include "TestQuad.h"
#include "ST/core/JENUM.h"

namespace {

void Fill(QAL::QALGFX& gfx, unsigned long tex, uint32_t argb)
{
    if (uint32_t* t = gfx.TextureLock(tex)) {
        for (int i = 0; i < 16 * 16; ++i)
            t[i] = argb;
        gfx.TextureUnlock(tex);
    }
}

} // namespace

TEST(TEXTURE_STORE, DrawingWhileAnotherThreadMakesFillsAndFreesTextures)
{
    GLWindow w(32, 32);
    ASSERT_TRUE(w.ok);
    w.gfx.SetAdaptScreen(32, 32);
    std::atomic<unsigned long> shown{0};
    std::atomic<bool> done{false};
    std::thread maker([&] {
        for (int round = 0; round < 200; ++round) {
            const unsigned long tex = w.gfx.TextureCreate(16, 16);
            Fill(w.gfx, tex, 0xFF000000u | static_cast<uint32_t>(round));
            const unsigned long old = shown.exchange(tex);
            Fill(w.gfx, tex, 0xFF00FF00u);
            if (old != 0)
                w.gfx.TextureFree(old);
        }
        done = true;
    });
    int frames = 0;
    while (!done || frames < 5) {
        const QAL::QAL4 q = Quad(32, 32, shown.load(), QAL::JENUM::BLEND_SOLID, 0xFFFFFFFFu);
        CaptureFrame(w.gfx, 0xFF000000u, [&] { w.gfx.RenderQAL4(&q); });
        ++frames;
    }
    maker.join();
    // What the last texture holds once its writer is done.
    const QAL::QAL4 q = Quad(32, 32, shown.load(), QAL::JENUM::BLEND_SOLID, 0xFFFFFFFFu);
    const auto frame = CaptureFrame(w.gfx, 0xFF000000u, [&] { w.gfx.RenderQAL4(&q); });
    EXPECT_EQ(frame.at(16 * 32 + 16), 0xFF00FF00u);
}

// Texels being written on another thread are not uploaded half done: the
// texture shows what it showed before until its writer unlocks it, and
// nobody else may lock or free it meanwhile.
TEST(TEXTURE_STORE, ATextureLockedElsewhereWaitsForItsUnlock)
{
    GLWindow w(32, 32);
    ASSERT_TRUE(w.ok);
    w.gfx.SetAdaptScreen(32, 32);
    const unsigned long tex = w.gfx.TextureCreate(16, 16);
    Fill(w.gfx, tex, 0xFF0000FFu);
    const QAL::QAL4 q = Quad(32, 32, tex, QAL::JENUM::BLEND_SOLID, 0xFFFFFFFFu);
    const auto draw = [&] { return CaptureFrame(w.gfx, 0xFF000000u, [&] { w.gfx.RenderQAL4(&q); }).at(16 * 32 + 16); };
    EXPECT_EQ(draw(), 0xFF0000FFu);

    std::atomic<int> step{0};
    std::thread writer([&] {
        uint32_t* t = w.gfx.TextureLock(tex);
        for (int i = 0; i < 16 * 16; ++i)
            t[i] = 0xFFFF0000u;
        step = 1;
        while (step != 2)
            std::this_thread::yield();
        w.gfx.TextureUnlock(tex);
        step = 3;
    });
    while (step != 1)
        std::this_thread::yield();
#ifdef NDEBUG
    EXPECT_EQ(w.gfx.TextureLock(tex), nullptr) << "held by the writer";
    EXPECT_EQ(w.gfx.TextureFree(tex), -1);
#endif
    EXPECT_EQ(draw(), 0xFF0000FFu) << "the old texels until the unlock";
    step = 2;
    while (step != 3)
        std::this_thread::yield();
    writer.join();
    EXPECT_EQ(draw(), 0xFFFF0000u);
}
