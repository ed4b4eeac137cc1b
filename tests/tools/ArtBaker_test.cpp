#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "tools/bake/ArtBaker.h"
#include "SourceTree.h"

namespace {

// How the game cuts an image: into frames side by side, or not at all.
enum class Layout { Plain, Map4, Check2, Slider4, Tile, TileX, TileY };

struct ArtCase {
    const char* pack;
    const char* name;
    int w, h;
    Layout layout;
};

using L = Layout;
const ArtCase kArt[] = {
    {"loading", "loadwin.png", 480, 320, L::Plain},
    {"menu", "up_panel.png", 640, 64, L::Plain},
    {"menu", "menu_panel.png", 720, 112, L::Plain},
    {"menu", "top_button.png", 336, 84, L::Map4},
    {"menu", "trophy_button.png", 336, 84, L::Map4},
    {"menu", "compleate_button.png", 336, 84, L::Map4},
    {"menu", "play_button.png", 448, 112, L::Map4},
    {"menu", "cut_button.png", 336, 84, L::Map4},
    {"menu", "exit_button.png", 336, 84, L::Map4},
    {"menu", "settings_button.png", 336, 84, L::Map4},
    {"menu", "Border.png", 64, 256, L::TileY},
    {"menu", "left_corner.png", 320, 320, L::Plain},
    {"menu", "right_corner.png", 320, 320, L::Plain},
    {"menu", "white_plain.png", 32, 32, L::Plain},
    {"menu", "QSadow.png", 64, 64, L::Plain},
    {"menu", "button_trash.png", 192, 48, L::Map4},
    {"menu", "button_right.png", 256, 64, L::Map4},
    {"menu", "button_left.png", 256, 64, L::Map4},
    {"menu", "lenolium.jpg", 256, 256, L::Tile},
    {"menu", "Cursor.png", 32, 48, L::Plain},
    {"menu", "complit_rotation.png", 48, 48, L::Plain},
    {"menu", "complit_no_rotation.png", 48, 48, L::Plain},
    {"menu", "change_player.png", 248, 64, L::Plain},
    {"menu", "gallery_button.png", 576, 64, L::Map4},
    {"book", "1-1.png", 64, 64, L::Plain},
    {"book", "2-1.png", 128, 64, L::TileX},
    {"book", "3-1.png", 64, 64, L::Plain},
    {"book", "4-1.png", 128, 64, L::TileX},
    {"book", "5-1.png", 64, 64, L::Plain},
    {"book", "1-2.png", 64, 128, L::TileY},
    {"book", "2-2.png", 256, 256, L::Tile},
    {"book", "3-2.png", 64, 128, L::TileY},
    {"book", "4-2.png", 256, 256, L::Tile},
    {"book", "5-2.png", 64, 128, L::TileY},
    {"book", "1-3.png", 64, 64, L::Plain},
    {"book", "2-3.png", 128, 64, L::TileX},
    {"book", "3-3.png", 64, 64, L::Plain},
    {"book", "4-3.png", 128, 64, L::TileX},
    {"book", "5-3.png", 64, 64, L::Plain},
    {"book", "gallery_button.png", 576, 64, L::Map4},
    {"gui", "button_ok.png", 224, 56, L::Map4},
    {"gui", "button_replay.png", 224, 56, L::Map4},
    {"gui", "button_cancel.png", 224, 56, L::Map4},
    {"gui", "button_flat.png", 960, 56, L::Map4},
    {"gui", "slider_right.png", 160, 40, L::Map4},
    {"gui", "slider_left.png", 160, 40, L::Map4},
    {"gui", "slider_3.png", 160, 40, L::Slider4},
    {"gui", "checkbox_button.png", 80, 40, L::Check2},
    {"gui", "window_mini.png", 720, 400, L::Plain},
    {"gui", "window_standart.png", 840, 640, L::Plain},
    {"gui", "trofi_fon.png", 400, 120, L::Plain},
    {"gui", "zoom.png", 96, 96, L::Plain},
    {"gui", "liderboard_fon.png", 510, 112, L::Plain},
    {"gui", "liderboard_tablica.png", 600, 64, L::Plain},
    {"gui", "under_table.png", 616, 68, L::Plain},
    {"gui", "players_fon.png", 400, 120, L::Plain},
    {"gui", "players_stroke.png", 420, 70, L::Plain},
    {"gui", "Names_back.jpg", 420, 420, L::Plain},
    {"gui", "edit_name_box.png", 400, 61, L::Plain},
    {"gui", "violin.png", 64, 88, L::Plain},
    {"gui", "gear.png", 96, 96, L::Plain},
    {"gui", "fortepiano.png", 80, 80, L::Plain},
    {"gui", "score_fon.png", 80, 56, L::Plain},
    {"gui", "select_fon.png", 320, 240, L::Plain},
    {"gui", "check_rotate.png", 80, 40, L::Check2},
    {"gui", "ExitQ.png", 160, 160, L::Plain},
    {"gui", "window_save_fon.png", 160, 160, L::Plain},
    {"gui", "window_standart_2_2.png", 128, 128, L::Tile},
    {"gui", "rotation_text.png", 350, 96, L::Plain},
    {"gui", "complit_tablica.png", 440, 256, L::Plain},
    {"gui", "avtor_fon.png", 360, 440, L::Plain},
    {"gui", "windows_FAQ_fon1.png", 160, 160, L::Plain},
    {"gui", "windows_FAQ_fon2.png", 160, 160, L::Plain},
    {"gui", "windows_FAQ_fon3.png", 160, 160, L::Plain},
    {"gui", "white_plain.png", 32, 32, L::Plain},
    {"gui", "QSadow.png", 64, 64, L::Plain},
    {"level", "score_panel.png", 480, 64, L::Plain},
    {"level", "PlayPanel.png", 800, 128, L::Plain},
    {"level", "exit_button.png", 352, 88, L::Map4},
    {"level", "button_ghost.png", 352, 88, L::Map4},
    {"level", "button_hint.png", 352, 88, L::Map4},
    {"level", "button_image.png", 352, 88, L::Map4},
    {"level", "button_sort.png", 352, 88, L::Map4},
    {"level", "button_magnifier.png", 352, 88, L::Map4},
    {"level", "button_border.png", 352, 88, L::Map4},
    {"level", "settings_button.png", 352, 88, L::Map4},
    {"level", "x1_button.png", 128, 32, L::Map4},
    {"level", "x2_button.png", 128, 32, L::Map4},
    {"level", "x3_button.png", 128, 32, L::Map4},
    {"level", "close_button.png", 128, 32, L::Map4},
    {"pocket", "button_pocket.png", 256, 64, L::Map4},
    {"pocket", "pocket2-1.png", 64, 128, L::TileY},
    {"pocket", "pocket1-2.png", 128, 64, L::TileX},
    {"pocket", "pocket1-1.png", 128, 128, L::Tile},
    {"pocket", "pocket2-2.png", 64, 64, L::Plain},
    {"effects", "1trackbar_but.png", 64, 64, L::Plain},
    {"effects", "cursor_stars1.png", 128, 128, L::Plain},
    {"effects", "bonus.png", 128, 64, L::Plain},
    {"effects", "ice_piece.png", 64, 64, L::Plain},
    {"trofei", "trofi_fon.png", 400, 120, L::Plain},
    {"trofei", "zoom.png", 96, 96, L::Plain},
};

const char* kTrophies[] = {"trofi_sobiratel", "trofi_master", "trofi_terpenie", "trofi_meditaciya", "trofi_nepostoyanstvo",
                           "trofi_mudrec"};
const int kTrophyLevels[] = {5, 3, 4, 4, 4, 6};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Decoded as the game decodes it, then turned into RGBA bytes.
SurfacePtr Decode(const std::string& bytes)
{
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!raw)
        return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {rgba, SDL_FreeSurface};
}

const uint8_t* Px(const SDL_Surface* s, int x, int y)
{
    return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// Mean brightness of the visible pixels of one frame.
double FrameBrightness(const SDL_Surface* s, int frame, int frames)
{
    const int fw = s->w / frames;
    double sum = 0, weight = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = frame * fw; x < (frame + 1) * fw; ++x) {
            const uint8_t* p = Px(s, x, y);
            sum += p[3] * (p[0] * 0.3 + p[1] * 0.59 + p[2] * 0.11);
            weight += p[3];
        }
    return weight > 0 ? sum / weight : 0;
}

// Golden pixels near the frame's edges, where the rim goes and icons do not.
int GoldenRim(const SDL_Surface* s, int frame, int frames)
{
    const int fw = s->w / frames;
    const int band = 6;
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < fw; ++x) {
            if (x >= band && y >= band && x < fw - band && y < s->h - band)
                continue;
            const uint8_t* p = Px(s, frame * fw + x, y);
            n += p[3] > 200 && p[0] > 230 && p[1] > 180 && p[1] < 225 && p[2] < 60;
        }
    return n;
}

// Mean colour step between two columns (or rows) of the image.
double LineDifference(const SDL_Surface* s, bool columns, int a, int b)
{
    const int n = columns ? s->h : s->w;
    double diff = 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t* p = columns ? Px(s, a, i) : Px(s, i, a);
        const uint8_t* q = columns ? Px(s, b, i) : Px(s, i, b);
        for (int c = 0; c < 4; ++c)
            diff += std::abs(p[c] - q[c]);
    }
    return diff / n;
}

// The seam where the image meets its next copy must look like any other
// step inside the image.
void ExpectSeamless(const SDL_Surface* s, bool columns, const std::string& what)
{
    const int size = columns ? s->w : s->h;
    double inner = 0;
    for (int i = 0; i + 1 < size; ++i)
        inner = std::max(inner, LineDifference(s, columns, i, i + 1));
    const double seam = LineDifference(s, columns, size - 1, 0);
    EXPECT_LE(seam, inner + 8) << what << (columns ? " left/right" : " top/bottom");
}

class ArtBakerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        baked = new BAKE::BakeOutput;
        BAKE::BakeArt(*baked, AssetsDir());
    }
    static void TearDownTestSuite()
    {
        delete baked;
        baked = nullptr;
    }
    static SurfacePtr Load(const std::string& pack, const std::string& name)
    {
        const auto p = baked->packs.find(pack);
        if (p == baked->packs.end() || !p->second.count(name))
            return {nullptr, SDL_FreeSurface};
        return Decode(p->second.at(name));
    }
    static BAKE::BakeOutput* baked;
};
BAKE::BakeOutput* ArtBakerTest::baked = nullptr;

TEST_F(ArtBakerTest, EveryImageIsInItsPackAtItsSize)
{
    for (const ArtCase& a : kArt) {
        SCOPED_TRACE(std::string(a.pack) + "/" + a.name);
        const SurfacePtr s = Load(a.pack, a.name);
        ASSERT_TRUE(s) << "missing or not decodable";
        EXPECT_EQ(s->w, a.w);
        EXPECT_EQ(s->h, a.h);
    }
    for (size_t k = 0; k < std::size(kTrophies); ++k)
        for (int level = 1; level <= kTrophyLevels[k]; ++level) {
            const std::string name = kTrophies[k] + std::to_string(level) + ".png";
            const SurfacePtr s = Load("trofei", name);
            ASSERT_TRUE(s) << name;
            EXPECT_EQ(s->w, 64) << name;
            EXPECT_EQ(s->h, 64) << name;
        }
    const SurfacePtr lord = Load("trofei", "trofi_povelitel.png");
    ASSERT_TRUE(lord);
    EXPECT_EQ(lord->w, 64);
}

TEST_F(ArtBakerTest, ButtonFramesBrightenDarkenAndSinkWithAGoldenRim)
{
    for (const ArtCase& a : kArt) {
        if (a.layout != Layout::Map4)
            continue;
        SCOPED_TRACE(std::string(a.pack) + "/" + a.name);
        const SurfacePtr s = Load(a.pack, a.name);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->w % 4, 0);
        const double normal = FrameBrightness(s.get(), 0, 4);
        EXPECT_GT(FrameBrightness(s.get(), 1, 4), normal + 5);
        EXPECT_LT(FrameBrightness(s.get(), 2, 4), normal - 5);
        EXPECT_GT(GoldenRim(s.get(), 3, 4), GoldenRim(s.get(), 0, 4) + s->h);
    }
}

TEST_F(ArtBakerTest, PressedFaceMovesDownRight)
{
    const SurfacePtr s = Load("menu", "play_button.png");
    ASSERT_TRUE(s);
    const int fw = s->w / 4;
    // The top-left corner of the face: first visible pixel on the diagonal.
    auto corner = [&](int frame) {
        for (int d = 0; d < fw; ++d)
            if (Px(s.get(), frame * fw + d, d)[3] > 128)
                return d;
        return -1;
    };
    EXPECT_EQ(corner(2), corner(0) + 1);
}

TEST_F(ArtBakerTest, CheckBoxesShowANavyTickOnlyWhenChecked)
{
    for (const char* name : {"checkbox_button.png", "check_rotate.png"}) {
        SCOPED_TRACE(name);
        const SurfacePtr s = Load("gui", name);
        ASSERT_TRUE(s);
        EXPECT_LT(FrameBrightness(s.get(), 1, 2), FrameBrightness(s.get(), 0, 2) - 10);
        // Both frames are complete boxes: the checked one is drawn alone.
        EXPECT_GT(Px(s.get(), s->w * 3 / 4, s->h / 2)[3], 200);
        EXPECT_GT(Px(s.get(), s->w / 4, s->h / 2)[3], 200);
    }
}

TEST_F(ArtBakerTest, TexturesRepeatWithoutASeam)
{
    for (const ArtCase& a : kArt) {
        if (a.layout != Layout::Tile && a.layout != Layout::TileX && a.layout != Layout::TileY)
            continue;
        const SurfacePtr s = Load(a.pack, a.name);
        ASSERT_TRUE(s) << a.name;
        if (a.layout != Layout::TileY)
            ExpectSeamless(s.get(), true, a.name);
        if (a.layout != Layout::TileX)
            ExpectSeamless(s.get(), false, a.name);
    }
}

TEST_F(ArtBakerTest, SliderTrackIsUniformAlongItsLength)
{
    const SurfacePtr s = Load("gui", "slider_3.png");
    ASSERT_TRUE(s);
    const int fw = s->w / 4;
    for (int x = fw; x < 2 * fw - 1; ++x)
        EXPECT_EQ(LineDifference(s.get(), true, fw, x), 0) << x;
}

TEST_F(ArtBakerTest, BorderStripeIsSymmetricAndItsRightHalfUnused)
{
    const SurfacePtr s = Load("menu", "Border.png");
    ASSERT_TRUE(s);
    for (int x = 0; x < 16; ++x)
        EXPECT_LE(LineDifference(s.get(), true, x, 31 - x), 4) << x;
    for (int x = 32; x < 64; ++x)
        EXPECT_EQ(Px(s.get(), x, 100)[3], 0) << x;
}

TEST_F(ArtBakerTest, CursorTipIsTheTopLeftPixel)
{
    const SurfacePtr s = Load("menu", "Cursor.png");
    ASSERT_TRUE(s);
    EXPECT_GT(Px(s.get(), 1, 1)[3], 128);
    EXPECT_EQ(Px(s.get(), 30, 2)[3], 0);
}

TEST_F(ArtBakerTest, ParticlesAreWhiteSoTheirColoursTintThem)
{
    for (const char* name : {"1trackbar_but.png", "cursor_stars1.png", "ice_piece.png"}) {
        const SurfacePtr s = Load("effects", name);
        ASSERT_TRUE(s) << name;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const uint8_t* p = Px(s.get(), x, y);
                if (p[3] > 32) {
                    ASSERT_GT(std::min({p[0], p[1], p[2]}), 225) << name << " at " << x << "," << y;
                }
            }
    }
}

TEST_F(ArtBakerTest, ShadowFadesToClearEdgesAroundADarkMiddle)
{
    const SurfacePtr s = Load("menu", "QSadow.png");
    ASSERT_TRUE(s);
    EXPECT_LT(Px(s.get(), 0, 32)[3], 16);
    EXPECT_LT(Px(s.get(), 32, 63)[3], 16);
    EXPECT_GT(Px(s.get(), 32, 32)[3], 160);
    EXPECT_LT(Px(s.get(), 32, 32)[0], 64);
}

TEST_F(ArtBakerTest, TwoBakesAreByteIdentical)
{
    BAKE::BakeOutput again;
    BAKE::BakeArt(again, AssetsDir());
    EXPECT_TRUE(again.packs == baked->packs);
}

} // namespace
