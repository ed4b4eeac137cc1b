#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <epoxy/gl.h>
#include <sys/resource.h>
#include <zlib.h>

#include "CaptureStdout.h"
#include "FrameCapture.h"
#include "TestQuad.h"
#include "GLWindow.h"
#include "PngFile.h"
#include "TempDir.h"
#include "TestPack.h"
#include "TextFile.h"
#include "ST/core/JENUM.h"
#include "ST/gfx/QALGFX.h"
#include "PeakResident.h"

using QAL::QALGFX;

namespace {

constexpr uint32_t kBackground = 0xFF404040;

// One frame with the given scene, as the screen shows it.
template <typename Scene>
std::vector<uint32_t> Frame(QALGFX& g, Scene scene, uint32_t clear = kBackground)
{
    return CaptureFrame(g, clear, scene);
}

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

void ExpectNear(uint32_t got, uint32_t want, const std::string& what)
{
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(Channel(got, shift), Channel(want, shift), 1) << what << std::hex << " got " << got;
}

// A texture of one colour.
unsigned long Solid(QALGFX& g, int w, int h, uint32_t argb)
{
    const unsigned long t = g.TextureCreate(w, h);
    uint32_t* texels = g.TextureLock(t);
    for (int i = 0; i < w * h; ++i)
        texels[i] = argb;
    g.TextureUnlock(t);
    return t;
}

// A picture whose texels follow from their place.
bool WritePicture(const std::string& path, int w, int h, uint32_t (*texel)(int, int))
{
    std::vector<uint32_t> texels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texels.push_back(texel(x, y));
    return WritePng(path, w, h, texels);
}

class DrawTest : public ::testing::Test {
protected:
    GLWindow w{64, 64};
    QALGFX& g = w.gfx;
    void SetUp() override
    {
        ASSERT_TRUE(w.ok);
        g.SetAdaptScreen(64, 64);
    }
    uint32_t At(const std::vector<uint32_t>& f, int x, int y) const { return f[static_cast<size_t>(y) * 64 + x]; }
};

} // namespace

TEST_F(DrawTest, BlendModesOverAKnownBackground)
{
    // Grey texture, half-transparent red vertices, over dark grey.
    const unsigned long grey = Solid(g, 4, 4, 0xFF808080);
    const struct {
        int mode;
        uint32_t expected;
    } cases[] = {
        {QAL::JENUM::BLEND_SOLID, 0xFF800000},     // texture x colour, replacing
        {QAL::JENUM::BLEND_ALPHA, 0xFF602020},     // half of it over the background
        {QAL::JENUM::BLEND_ADD, 0xFF804040},       // half of it added
        {QAL::JENUM::BLEND_ADD_COLOR, 0xFFC08080}, // texture + colour, saturated, half added
    };
    for (const auto& c : cases) {
        const QAL::QAL4 q = Quad(64, 64, grey, c.mode, 0x80FF0000);
        const auto frame = Frame(g, [&] { g.RenderQAL4(&q); });
        ExpectNear(At(frame, 32, 32), c.expected, "mode " + std::to_string(c.mode));
    }
    const QAL::QAL4 untextured = Quad(64, 64, 0, QAL::JENUM::BLEND_SOLID, 0xFF123456);
    ExpectNear(At(Frame(g, [&] { g.RenderQAL4(&untextured); }), 5, 5), 0xFF123456, "no texture");
}

TEST_F(DrawTest, TransformedQuadCornersLandAroundTheHotSpot)
{
    const unsigned long white = g.GetDefaultTexture();
    const QAL::QAL4 q = Quad(20, 10, white, QAL::JENUM::BLEND_SOLID, 0xFFFF0000);
    struct Case {
        float angle, sx, sy;
        int hx, hy;
        int x0, y0, x1, y1;  // covered pixel rectangle, inclusive
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, 0, 0, 30, 30, 49, 39},
        {0.0f, 1.0f, 1.0f, 10, 5, 20, 25, 39, 34},
        {0.0f, 2.0f, 0.0f, 10, 5, 10, 20, 49, 39},  // scale y 0 takes scale x
        {static_cast<float>(M_PI / 2), 1.0f, 1.0f, 0, 0, 20, 30, 29, 49},  // clockwise: right becomes down
    };
    for (const Case& c : cases) {
        const auto frame = Frame(g, [&] { g.RenderQAL4(&q, 30, 30, c.sx, c.sy, c.angle, c.hx, c.hy); });
        const std::string what = "angle " + std::to_string(c.angle) + " hot " + std::to_string(c.hx);
        EXPECT_EQ(At(frame, c.x0, c.y0), 0xFFFF0000u) << what;
        EXPECT_EQ(At(frame, c.x1, c.y1), 0xFFFF0000u) << what;
        EXPECT_EQ(At(frame, c.x0 - 1, c.y0), kBackground) << what;
        EXPECT_EQ(At(frame, c.x1 + 1, c.y1), kBackground) << what;
        EXPECT_EQ(At(frame, c.x1, c.y1 + 1), kBackground) << what;
    }
}

TEST_F(DrawTest, LockedTexelsDrawAsWritten)
{
    const unsigned long t = g.TextureCreate(2, 2);
    uint32_t* texels = g.TextureLock(t);
    texels[0] = 0xFFFF0000;
    texels[1] = 0xFF00FF00;
    texels[2] = 0xFF0000FF;
    texels[3] = 0xFFFFFFFF;
    g.TextureUnlock(t);
    const QAL::QAL4 q = Quad(64, 64, t, QAL::JENUM::BLEND_ALPHA, 0xFFFFFFFF);
    const auto frame = Frame(g, [&] { g.RenderQAL4(&q); });
    EXPECT_EQ(At(frame, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(At(frame, 63, 0), 0xFF00FF00u);
    EXPECT_EQ(At(frame, 0, 63), 0xFF0000FFu);
    EXPECT_EQ(At(frame, 63, 63), 0xFFFFFFFFu);
}

TEST_F(DrawTest, TexturesMadeOnAnotherThreadDrawOnTheMainOne)
{
    unsigned long t = 0;
    std::thread loader([&] {
        t = g.TextureCreate(4, 4);
        uint32_t* texels = g.TextureLock(t);
        for (int i = 0; i < 16; ++i)
            texels[i] = 0xFF00FFFF;
        g.TextureUnlock(t);
        g.SetBlendMode(QAL::JENUM::BLEND_ALPHA);
    });
    loader.join();
    ASSERT_NE(t, 0u);
    const QAL::QAL4 q = Quad(64, 64, t, QAL::JENUM::BLEND_ALPHA, 0xFFFFFFFF);
    EXPECT_EQ(At(Frame(g, [&] { g.RenderQAL4(&q); }), 10, 10), 0xFF00FFFFu);
    std::thread freer([&] { EXPECT_EQ(g.TextureFree(t), 0); });
    freer.join();
    EXPECT_EQ(g.GetTextureW(t), -1);
}

TEST_F(DrawTest, PicturesLoadInTheTexelLayoutAtTheirOwnSize)
{
    TempDir dir;
    WritePicture("pic.png", 3, 5, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x << 16 | y << 8 | 7); });
    const unsigned long t = g.TextureLoad("pic.png");
    ASSERT_NE(t, g.GetDefaultTexture());
    EXPECT_EQ(g.lastTexW, 3);
    EXPECT_EQ(g.lastTexH, 5);
    const uint32_t* texels = g.TextureLock(t);
    EXPECT_EQ(texels[2 * 3 + 1], 0xFF010207u) << "x 1, y 2";

    std::ifstream png("pic.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WritePack("art", {{"gfx/pic.png", bytes, "kwef7"}}));
    g.lastTexW = 0;
    const unsigned long z = g.TextureLoadZip("art", "gfx/pic.png", "kwef7");
    ASSERT_NE(z, g.GetDefaultTexture());
    EXPECT_EQ(g.lastTexW, 3);
    EXPECT_EQ(g.TextureLock(z)[2 * 3 + 1], 0xFF010207u);
}

TEST_F(DrawTest, MissingPicturesGiveTheDefaultTextureAndSaySo)
{
    TempDir dir;
    ASSERT_TRUE(WritePack("art", {{"a.png", "not a picture", "kwef7"}}));
    struct Case {
        unsigned long (*load)(QALGFX&);
        const char* trace;
    } cases[] = {
        {[](QALGFX& gx) { return gx.TextureLoad("absent.png"); }, "\n\nTextue not load absent.png\n"},
        {[](QALGFX& gx) { return gx.TextureLoadZip("nopack", "a.png", "kwef7"); },
         "Zip open failed zip nopack ! name a.png ! pas ***\nZip textue not load 1 a.png\n"},
        {[](QALGFX& gx) { return gx.TextureLoadZip("art", "b.png", "kwef7"); },
         "\n\n\nZip find fail art b.png ***\nZip textue not load 3 b.png\n"},
        {[](QALGFX& gx) { return gx.TextureLoadZip("art", "a.png", "kwef7"); }, "Zip textue not load 2 a.png\n"},
        {[](QALGFX& gx) { return gx.TextureLoadZip("art", "a.png", "wrong"); }, "Zip textue not load 4 a.png\n"},
    };
    for (const Case& c : cases) {
        CaptureStdout out;
        EXPECT_EQ(c.load(g), g.GetDefaultTexture());
        EXPECT_NE(out.Take().find(c.trace), std::string::npos) << c.trace;
    }
}

namespace {

void PutBigEndian(std::string& s, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void PutChunk(std::string& png, const char* type, const std::string& body)
{
    PutBigEndian(png, static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    png += typed;
    PutBigEndian(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

// A PNG of a few hundred bytes that declares a w x h RGBA picture: one
// compressed row of zeros stands for all of them.
std::string DeclaredPng(uint32_t w, uint32_t h)
{
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header;
    PutBigEndian(header, w);
    PutBigEndian(header, h);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    PutChunk(png, "IHDR", header);
    const std::string row(1 + std::min<uint32_t>(w, 4096) * 4, '\0');
    std::string packed(compressBound(static_cast<uLong>(row.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(row.data()),
             static_cast<uLong>(row.size()));
    PutChunk(png, "IDAT", packed.substr(0, packedSize));
    PutChunk(png, "IEND", "");
    return png;
}

} // namespace

// Declared sizes are checked before anything is decoded: what no texture can
// hold is refused with a trace, and the stand-in texture shows instead.
TEST_F(DrawTest, PicturesNoTextureCanHoldAreRefusedBeforeDecoding)
{
    TempDir dir;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    ASSERT_GT(maxSide, 0);
    const struct {
        uint32_t w, h;
    } sizes[] = {{30000, 30000}, {static_cast<uint32_t>(maxSide) + 1, 1}, {1, static_cast<uint32_t>(maxSide) + 1},
                 {9000, 9000}, {0x7FFFFFFF, 2}};
    const long peakBefore = PeakResidentKb();
    for (const auto& size : sizes) {
        const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
        const std::string png = DeclaredPng(size.w, size.h);
        WriteTextFile(name + ".png", png);
        ASSERT_TRUE(WritePack("art", {{"pic.png", png, "kwef7"}}));
        const std::string refused = "Picture too large " + std::to_string(size.w) + " x " + std::to_string(size.h);
        CaptureStdout out;
        EXPECT_EQ(g.TextureLoad((name + ".png").c_str()), g.GetDefaultTexture()) << name;
        EXPECT_EQ(g.TextureLoadZip("art", "pic.png", "kwef7"), g.GetDefaultTexture()) << name;
        const std::string trace = out.Take();
        const size_t first = trace.find(refused);
        EXPECT_NE(first, std::string::npos) << trace;
        EXPECT_NE(trace.find(refused, first + 1), std::string::npos) << "also from the pack: " << trace;
    }
    EXPECT_LT(PeakResidentKb() - peakBefore, 256 * 1024) << "kB more at the peak";

    // A picture within the bounds still loads.
    WritePicture("fine.png", 2, 3, [](int, int) { return 0xFF00FF00u; });
    const unsigned long fine = g.TextureLoad("fine.png");
    EXPECT_NE(fine, g.GetDefaultTexture());
    EXPECT_EQ(g.GetTextureWH(fine), JST::iPOINT(2, 3));
}

TEST_F(DrawTest, ColourKeyedPicturesLoseTheirBackground)
{
    TempDir dir;
    WritePicture("key.png", 2, 1, [](int x, int) { return x == 0 ? 0xFF101010u : 0xFF801010u; });
    const unsigned long t = g.TextureLoadJA("key.png");
    const uint32_t* texels = g.TextureLock(t);
    EXPECT_EQ(texels[0] >> 24, 0u);
    EXPECT_EQ(texels[1] >> 24, 0xFFu);
}

TEST_F(DrawTest, ParticlesDrawInBatchesWithoutLosingAny)
{
    std::vector<QAL::QALPARTICLE> particles(1300);
    QAL::QALPARTICSYS sys;
    sys.texture = g.GetDefaultTexture();
    sys.sizeBase = 1;
    sys.size = 1.0f / (2.0f * std::tan(static_cast<float>(M_PI) / 8.0f) * 64.0f / 65.0f);  // one pixel
    sys.blend = QAL::JENUM::BLEND_POINT_ADD;
    for (size_t i = 0; i < particles.size(); ++i) {
        QAL::QALPARTICLE& p = particles[i];
        p.alive = i % 13 != 0;  // dead ones are skipped, not the end of the list
        p.x = static_cast<float>(i % 64) + 0.5f;
        p.y = static_cast<float>(i / 64) + 0.5f;
        p.color = 0xFFFFFFFF;
        p.next = i + 1 < particles.size() ? &particles[i + 1] : nullptr;
    }
    sys.first = particles.data();
    const auto frame = Frame(g, [&] { g.RenderJPARTIC(&sys); }, 0xFF000000);
    int lit = 0, expectedLit = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        expectedLit += particles[i].alive ? 1 : 0;
        lit += At(frame, static_cast<int>(i % 64), static_cast<int>(i / 64)) == 0xFFFFFFFFu ? 1 : 0;
    }
    EXPECT_EQ(lit, expectedLit);
    EXPECT_EQ(At(frame, 0, 0), 0xFF000000u) << "particle 0 is dead";
}

TEST_F(DrawTest, LinesAndBoxes)
{
    const auto frame = Frame(g, [&] { g.RenderBox(10, 10, 20, 20, 0xFFFF0000, 0xFF0000FF); }, 0xFF000000);
    EXPECT_EQ(At(frame, 15, 15), 0xFF0000FFu);
    EXPECT_EQ(At(frame, 15, 10), 0xFFFF0000u) << "top border";
    EXPECT_EQ(At(frame, 10, 15), 0xFFFF0000u) << "left border";
    EXPECT_EQ(At(frame, 15, 5), 0xFF000000u);
}

TEST_F(DrawTest, WorldRotationAndTheTwoDView)
{
    float p[2];
    g.SetWorldRotation(static_cast<float>(M_PI / 2), 32, 32, false);
    g.ProjectToBackBuffer(42, 32, p);
    EXPECT_NEAR(p[0], 32.0f, 1e-3);
    EXPECT_NEAR(p[1], 42.0f, 1e-3) << "clockwise: right of the centre turns below it";
    g.Set2DView();
    g.ProjectToBackBuffer(5, 7, p);
    EXPECT_NEAR(p[0], 5.0f, 1e-3);
    EXPECT_NEAR(p[1], 7.0f, 1e-3);
    g.SetDefaultView();
}

TEST_F(DrawTest, ScreenShotIsABitmapOfTheDisplay)
{
    TempDir dir;
    Frame(g, [] {});
    EXPECT_EQ(g.GetScreenShot(), 0);
    SDL_Surface* shot = SDL_LoadBMP("screenshot.bmp");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 64);
    EXPECT_EQ(shot->h, 64);
    SDL_FreeSurface(shot);
}

TEST_F(DrawTest, QueuedQuadsKeepTheirOrderAndTheTexelsTheySaw)
{
    const unsigned long t = Solid(g, 2, 2, 0xFFFF0000);
    const QAL::QAL4 small = Quad(8, 8, t, QAL::JENUM::BLEND_ALPHA, 0xFFFFFFFF);
    const QAL::QAL4 cover = Quad(8, 8, 0, QAL::JENUM::BLEND_ALPHA, 0xFF0000FF);
    const auto frame = Frame(g, [&] {
        g.RenderQAL4(&small, 0, 0, 1, 1, 0, 0, 0);
        // Rewritten between two draws: the first keeps red.
        uint32_t* texels = g.TextureLock(t);
        for (int i = 0; i < 4; ++i)
            texels[i] = 0xFF00FF00;
        g.TextureUnlock(t);
        g.RenderQAL4(&small, 16, 0, 1, 1, 0, 0, 0);
        g.RenderQAL4(&cover, 20, 0, 1, 1, 0, 0, 0);  // over the second, in order
        g.RenderQAL4(&small, 24, 0, 1, 1, 0, 0, 0);  // and under this one
    });
    EXPECT_EQ(At(frame, 4, 4), 0xFFFF0000u);
    EXPECT_EQ(At(frame, 17, 4), 0xFF00FF00u);
    EXPECT_EQ(At(frame, 22, 4), 0xFF0000FFu);
    EXPECT_EQ(At(frame, 26, 4), 0xFF00FF00u);

    // More quads than one batch holds: none is lost.
    const QAL::QAL4 dot = Quad(1, 1, 0, QAL::JENUM::BLEND_ALPHA, 0xFFFFFFFF);
    const auto many = Frame(g, [&] {
        for (int i = 0; i < 64 * 64; ++i)
            g.RenderQAL4(&dot, static_cast<float>(i % 64), static_cast<float>(i / 64), 1, 1, 0, 0, 0);
    }, 0xFF000000);
    EXPECT_EQ(std::count(many.begin(), many.end(), 0xFFFFFFFFu), 64 * 64);
}

TEST_F(DrawTest, SmoothedEdgesKeepTheirOwnTexelsAndTiledQuadsStillRepeat)
{
    // Two red rows over two blue ones, magnified 16 times.
    const unsigned long t = g.TextureCreate(4, 4);
    uint32_t* texels = g.TextureLock(t);
    for (int i = 0; i < 16; ++i)
        texels[i] = i < 8 ? 0xFFFF0000 : 0xFF0000FF;
    g.TextureUnlock(t);
    const QAL::QAL4 once = Quad(64, 64, t, QAL::JENUM::BLEND_SOLID, 0xFFFFFFFF);
    g.SetAnisotropic(true);
    const auto smooth = Frame(g, [&] { g.RenderQAL4(&once); });
    // The outer rows would take in the opposite edge under wrap addressing.
    for (int x : {0, 31, 63}) {
        EXPECT_EQ(At(smooth, x, 0), 0xFFFF0000u) << x;
        EXPECT_EQ(At(smooth, x, 63), 0xFF0000FFu) << x;
    }
    // A quad whose texel coordinates run to 2 shows the picture twice.
    QAL::QAL4 twice = once;
    twice.v[1].v = twice.v[2].v = 2.0f;
    g.SetAnisotropic(false);
    const auto tiled = Frame(g, [&] { g.RenderQAL4(&twice); });
    EXPECT_EQ(At(tiled, 10, 8), 0xFFFF0000u);
    EXPECT_EQ(At(tiled, 10, 24), 0xFF0000FFu);
    EXPECT_EQ(At(tiled, 10, 40), 0xFFFF0000u);
    EXPECT_EQ(At(tiled, 10, 56), 0xFF0000FFu);
}

// A frame whose scene pass draws nothing (the loading screen, a menu drawn
// in the post pass) skips clearing and copying the untouched scene: what
// the screen shows must be the same as if it did not.
TEST_F(DrawTest, AnEmptySceneShowsTheClearColourAndNothingOlder)
{
    const QAL::QAL4 red = Quad(32, 64, Solid(g, 1, 1, 0xFFFF0000), QAL::JENUM::BLEND_ALPHA, 0xFFFFFFFF);
    const QAL::QAL4 green = Quad(64, 32, Solid(g, 1, 1, 0xFF00FF00), QAL::JENUM::BLEND_ALPHA, 0xFFFFFFFF);
    const auto postOnly = [&](uint32_t clear) {
        std::vector<uint32_t> frame;
        g.CaptureFrames(&frame);
        g.SetClearColor(clear);
        if (g.BeginFrame() == 0) {
            g.EndFrame();
            g.BeginPostFrame();
            g.RenderQAL4(&green);
            g.EndPostFrame();
        }
        g.CaptureFrames(nullptr);
        return frame;
    };
    EXPECT_EQ(At(Frame(g, [&] { g.RenderQAL4(&red); }), 5, 40), 0xFFFF0000u) << "drawn into the scene";
    auto frame = Frame(g, [] {});
    EXPECT_EQ(At(frame, 5, 40), kBackground) << "the last frame's scene is gone";
    EXPECT_EQ(At(Frame(g, [] {}, 0xFF102030), 5, 40), 0xFF102030u) << "a new clear colour";
    frame = postOnly(0xFF102030);
    EXPECT_EQ(At(frame, 40, 5), 0xFF00FF00u) << "the post pass over the empty scene";
    EXPECT_EQ(At(frame, 40, 50), 0xFF102030u);
    frame = postOnly(kBackground);
    EXPECT_EQ(At(frame, 40, 50), kBackground) << "cleared again for another colour";
    EXPECT_EQ(At(Frame(g, [&] { g.RenderQAL4(&red); }), 5, 40), 0xFFFF0000u) << "and drawn into again";
    EXPECT_EQ(At(Frame(g, [] {}), 5, 40), kBackground);
}
