// Frames per second drawing many alpha-blended sprites at 1024 x 768, the
// way sprites draw: one transformed quad each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <SDL.h>

#include "BenchShort.h"
#include "ST/core/JENUM.h"
#include "ST/gfx/QALGFX.h"

namespace {

using Clock = std::chrono::steady_clock;

QAL::QAL4 Sprite(unsigned long tex, float size)
{
    QAL::QAL4 q{};
    q.v[0] = {0, 0, 0, 0};
    q.v[1] = {0, size, 0, 1};
    q.v[2] = {size, size, 1, 1};
    q.v[3] = {size, 0, 1, 0};
    q.tex = tex;
    q.blend = QAL::JENUM::BLEND_ALPHA;
    q.layer = 50;
    q.color = 0xC0FFFFFF;
    return q;
}

double FramesPerSecond(QAL::QALGFX& gfx, int sprites, int textureCount, float size = 64.0f)
{
    std::vector<unsigned long> textures;
    for (int i = 0; i < textureCount; ++i) {
        const unsigned long t = gfx.TextureCreate(64, 64);
        uint32_t* texels = gfx.TextureLock(t);
        for (int k = 0; k < 64 * 64; ++k)
            texels[k] = 0x80000000u | static_cast<uint32_t>(i * 2654435761u & 0xFFFFFF);
        gfx.TextureUnlock(t);
        textures.push_back(t);
    }
    std::vector<QAL::QAL4> quads;
    for (int i = 0; i < sprites; ++i)
        quads.push_back(Sprite(textures[static_cast<size_t>(i) % textures.size()], size));
    auto frame = [&] {
        gfx.BeginFrame();
        for (int i = 0; i < sprites; ++i)
            gfx.RenderQAL4(&quads[static_cast<size_t>(i)], static_cast<float>(i * 37 % 960), static_cast<float>(i * 53 % 704),
                           1.0f, 1.0f, 0.0f, 32, 32);
        gfx.EndFrame();
        gfx.BeginPostFrame();
        gfx.EndPostFrame();
        // Count finished frames, not queued ones.
        glFinish();
    };
    frame();
    const int frames = BenchSize(20, 2);
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (unsigned long t : textures)
        gfx.TextureFree(t);
    return frames / seconds;
}

} // namespace

int main()
{
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    {
        QAL::QALGFX gfx;
        if (window == nullptr || gfx.Init(window) != 0)
            return 1;
        gfx.SetAdaptScreen(1024, 768);
        // Batched and one-draw-per-quad runs alternate, so a busy machine
        // slows both alike; the best of three is kept.
        const bool brief = BenchShort();
        for (int sprites : brief ? std::vector<int>{250} : std::vector<int>{250, 1000, 4000}) {
            for (int textures : brief ? std::vector<int>{8} : std::vector<int>{1, 8, 250}) {
                double best[2] = {0.0, 0.0};
                for (int round = 0; round < BenchSize(3, 1); ++round) {
                    for (int batched = 0; batched < 2; ++batched) {
                        gfx.batchQuads = batched == 1;
                        best[batched] = std::max(best[batched], FramesPerSecond(gfx, sprites, textures));
                    }
                }
                std::printf("bench: sprites_%d_textures_%d_one_draw_each %.1f fps\n", sprites, textures, best[0]);
                std::printf("bench: sprites_%d_textures_%d_batched %.1f fps\n", sprites, textures, best[1]);
            }
        }
        // 2 x 2 sprites: next to no pixels to fill, so this is the cost of
        // handing quads to the driver.
        double tiny[2] = {0.0, 0.0};
        for (int round = 0; round < BenchSize(3, 1); ++round) {
            for (int batched = 0; batched < 2; ++batched) {
                gfx.batchQuads = batched == 1;
                tiny[batched] = std::max(tiny[batched], FramesPerSecond(gfx, 4000, 1, 2.0f));
            }
        }
        std::printf("bench: tiny_sprites_4000_one_draw_each %.1f fps\n", tiny[0]);
        std::printf("bench: tiny_sprites_4000_batched %.1f fps\n", tiny[1]);
    }
    SDL_DestroyWindow(window);
    return 0;
}
