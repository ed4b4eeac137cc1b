#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "ParticleGame.h"
#include "PngFile.h"
#include "TempDir.h"
#include "TestPack.h"
#include "ST/files/iFile.h"
#include "ST/gfx/PARTIC.h"
#include "DefaultImage.h"

using QAL::PARTIC;

namespace {


// A w x h opaque white image; returns the file's bytes.
std::string WhitePng(const std::string& path, int w, int h)
{
    WritePng(path, w, h, 0xFFFFFFFFu);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class DrawnEmitter : public ParticleGame {
protected:
    TempDir dir;
    void SetUp() override
    {
        ParticleGame::SetUp();
        ASSERT_TRUE(app.ok);
    }
};

} // namespace

TEST_F(DrawnEmitter, ImageComesFromTheCurrentPackOrTheFileAndIsGivenBack)
{
    QAL::QALGFX& gfx = app.gfx;
    const std::string png = WhitePng("spark.png", 4, 6);
    ASSERT_TRUE(WritePack("fx.zip", {{"spark.png", WhitePng("tall.png", 4, 10), "pw"}}));
    unsigned long fromFile = 0;
    {
        PARTIC p("spark.png", kImg, 0);
        fromFile = p.sys.texture;
        EXPECT_NE(fromFile, gfx.GetDefaultTexture());
        EXPECT_EQ(p.sys.sizeBase, 6);
    }
    EXPECT_EQ(gfx.GetTextureW(fromFile), -1) << "freed with the emitter";

    char pack[] = "fx.zip";
    char pass[] = "pw";
    QAL::ifile.ZipSetCurrentPack(pack);
    QAL::ifile.ZipSetCurrentPass(pass);
    {
        PARTIC p("spark.png", kImg, 0);
        EXPECT_EQ(p.sys.sizeBase, 10) << "the pack's image, not the file";
    }
    QAL::ifile.ZipSetCurrentPack(nullptr);
    QAL::ifile.ZipSetCurrentPass(nullptr);

    gfx.TextureFree(gfx.TextureCreate(300, 500));
    {
        PARTIC p("missing.png", kImg, 0);
        EXPECT_EQ(p.sys.texture, gfx.GetDefaultTexture());
        EXPECT_EQ(p.sys.sizeBase, 8) << "the stand-in's size, not the last image's";
    }
    EXPECT_EQ(gfx.GetTextureW(gfx.GetDefaultTexture()), 8) << "the stand-in survives the emitter";
}

TEST_F(DrawnEmitter, EveryLiveParticleIsDrawnBeyondOneBatchAndTheDeadAreNot)
{
    WhitePng("dot.png", 4, 4);
    PARTIC p("dot.png", kImg, 0);
    ASSERT_EQ(p.sys.sizeBase, 4);
    p.SetType(QAL::JP_FALL);
    // Two pixels across: the renderer's point scale is about 0.83.
    p.sys.size = 2.0f / (4.0f * 2.0f * std::tan(static_cast<float>(M_PI) / 8.0f) * 96.0f / 97.0f);
    p.sys.blend = QAL::JENUM::BLEND_POINT_ALPHA;
    p.startColor = p.midColor = p.endColor = p.tpl.color = 0xFFFFFFFF;
    p.tpl.vy = p.tpl.ay = 0;
    p.tpl.life = 100;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            p.ShootAt(1, 4 * x + 1, 4 * y + 1);
    ASSERT_EQ(p.sys.count, 768);

    auto lit = [&](const std::vector<uint32_t>& f, int x, int y) {
        return app.At(f, 4 * x, 4 * y) == 0xFFFFFFFFu && app.At(f, 4 * x + 1, 4 * y + 1) == 0xFFFFFFFFu &&
               app.At(f, 4 * x + 3, 4 * y + 3) == 0xFF000000u;
    };
    auto frame = app.Frame(0xFF000000, [&] { p.Render(0); });
    ASSERT_EQ(frame.size(), 128u * 96u);
    int count = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            count += lit(frame, x, y) ? 1 : 0;
    EXPECT_EQ(count, 768) << "the oldest 268 come in a second batch";

    // Every third one gets no life left: the second update marks it dead.
    auto list = List(p);
    for (size_t i = 0; i < list.size(); i += 3)
        list[i]->life = 0;
    Step(p, 0.001f);
    Step(p, 0.001f);
    EXPECT_EQ(p.sys.count, 768) << "dead, not yet freed";
    frame = app.Frame(0xFF000000, [&] { p.Render(0); });
    for (int i = 0; i < 768; ++i) {
        const int made = 767 - i;  // the list runs newest first
        ASSERT_EQ(lit(frame, made % 32, made / 32), i % 3 != 0) << "particle " << made;
    }
    Step(p, 0.001f);
    EXPECT_EQ(p.sys.count, 512);
}
