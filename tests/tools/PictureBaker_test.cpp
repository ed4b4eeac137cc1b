#include "tools/bake/PictureBaker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "tools/bake/PictureCatalog.h"
#include "tools/bake/PictureImage.h"
#include "tools/bake/PicturePatterns.h"

namespace {

using BAKE::RgbImage;

BAKE::BakeOutput Bake()
{
    BAKE::BakeOutput out;
    BAKE::BakePictures(out, "");
    return out;
}

struct Picture {
    std::string picture, thumbnail;
    int amount = 0;
    bool rot = false;
};

// The groups of pzls.xml as the book reads them: only the nesting counts.
std::vector<std::vector<Picture>> ReadBook(const BAKE::BakeOutput& out)
{
    std::vector<std::vector<Picture>> book;
    pugi::xml_document doc;
    if (out.files.count("pzls.xml") == 0 || !doc.load_string(out.files.at("pzls.xml").c_str()))
        return book;
    for (pugi::xml_node group : doc.first_child().children()) {
        book.emplace_back();
        for (pugi::xml_node pic : group.children())
            book.back().push_back({pic.attribute("adrFm").as_string(), pic.attribute("adrSm").as_string(),
                                   pic.attribute("amount").as_int(), pic.attribute("rot").as_bool()});
    }
    return book;
}

std::string Entry(const BAKE::BakeOutput& out, const std::string& pack, const std::string& name)
{
    const auto p = out.packs.find(pack);
    if (p == out.packs.end() || p->second.count(name) == 0)
        return {};
    return p->second.at(name);
}

// The book's piece arithmetic, from the thumbnail's size.
int CountFromMin(int m, int w, int h)
{
    const float r = float(std::max(w, h)) / float(std::min(w, h));
    return m * int(m * r + 0.5f);
}

int MinFromCount(int n, int w, int h)
{
    const float d = float(std::min(w, h)) / float(std::max(w, h));
    const float D = 4 * d * n;
    const int longSide = int(std::sqrt(D) / (2 * d));
    return std::min(n / longSide, longSide);
}

// Share of 16x16 blocks whose colours hardly vary: flat areas make poor puzzles.
double FlatShare(const RgbImage& img)
{
    int blocks = 0, flat = 0;
    for (int by = 0; by + 16 <= img.h; by += 16)
        for (int bx = 0; bx + 16 <= img.w; bx += 16) {
            double sum = 0, sq = 0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x)
                    for (int c = 0; c < 3; ++c) {
                        sum += img.At(x, y)[c];
                        sq += img.At(x, y)[c] * img.At(x, y)[c];
                    }
            const double n = 16 * 16 * 3, mean = sum / n;
            ++blocks;
            if (sq / n - mean * mean < 4.0)
                ++flat;
        }
    return blocks == 0 ? 1.0 : double(flat) / blocks;
}

class PictureBakerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { baked = new BAKE::BakeOutput(Bake()); }
    static void TearDownTestSuite()
    {
        delete baked;
        baked = nullptr;
    }
    static BAKE::BakeOutput* baked;
};

BAKE::BakeOutput* PictureBakerTest::baked = nullptr;

TEST_F(PictureBakerTest, FourGroupsOfAtLeastEightNameTheirPicturesAndThumbnailsInTheirPacks)
{
    const auto book = ReadBook(*baked);
    ASSERT_GE(book.size(), 4u);
    size_t largest = 0;
    for (size_t g = 0; g < 4; ++g) {
        EXPECT_GE(book[g].size(), 8u) << "group " << g;
        largest = std::max(largest, book[g].size());
    }
    EXPECT_GT(largest, 8u) << "one group pages";

    std::set<std::string> pictures, thumbnails;
    for (const auto& group : book)
        for (const Picture& p : group) {
            EXPECT_FALSE(Entry(*baked, "low", p.picture).empty()) << p.picture;
            EXPECT_FALSE(Entry(*baked, "pre", p.thumbnail).empty()) << p.thumbnail;
            EXPECT_TRUE(pictures.insert(p.picture).second) << "named twice: " << p.picture;
            EXPECT_TRUE(thumbnails.insert(p.thumbnail).second) << "named twice: " << p.thumbnail;
        }
    EXPECT_EQ(baked->packs["low"].size(), pictures.size());
    EXPECT_EQ(baked->packs["pre"].size(), thumbnails.size());
}

TEST_F(PictureBakerTest, PicturesFitThePlayFieldAndThumbnailsKeepTheirShape)
{
    for (const auto& group : ReadBook(*baked))
        for (const Picture& p : group) {
            SCOPED_TRACE(p.picture);
            const RgbImage full = BAKE::DecodeImageBytes(Entry(*baked, "low", p.picture));
            const RgbImage thumb = BAKE::DecodeImageBytes(Entry(*baked, "pre", p.thumbnail));
            ASSERT_FALSE(full.Empty());
            ASSERT_FALSE(thumb.Empty());
            // Below the set-up panel at 1024x768 the field is 924 x 479.
            EXPECT_LE(full.w, 924);
            EXPECT_LE(full.h, 479);
            EXPECT_GE(std::min(full.w, full.h), 300);
            EXPECT_EQ(std::max(thumb.w, thumb.h), 256);
            // The label counts from the thumbnail, the cut from the picture.
            EXPECT_EQ(int64_t(thumb.w) * full.h, int64_t(thumb.h) * full.w);
            EXPECT_LT(FlatShare(full), 0.06);
        }
}

TEST_F(PictureBakerTest, AmountsAndRotationsVaryAndEveryLabelIsACountTheCutMakes)
{
    std::set<int> amounts;
    std::set<bool> rotations;
    for (const auto& group : ReadBook(*baked)) {
        std::set<bool> groupRotations;
        for (const Picture& p : group) {
            amounts.insert(p.amount);
            rotations.insert(p.rot);
            groupRotations.insert(p.rot);
            if (p.amount == 0)
                continue;
            const RgbImage thumb = BAKE::DecodeImageBytes(Entry(*baked, "pre", p.thumbnail));
            const int shortSide = MinFromCount(p.amount, thumb.w, thumb.h);
            EXPECT_GE(shortSide, 3) << p.picture;
            EXPECT_LE(shortSide, 15) << p.picture;
            EXPECT_EQ(CountFromMin(shortSide, thumb.w, thumb.h), p.amount) << p.picture;
        }
        EXPECT_EQ(groupRotations.size(), 2u) << "every group mixes turning and fixed pieces";
    }
    EXPECT_EQ(amounts.count(0), 1u);
    EXPECT_GE(amounts.size(), 6u);
    EXPECT_EQ(rotations.size(), 2u);
}

TEST_F(PictureBakerTest, EveryPhotographIsCreditedWithPackageAuthorAndLicence)
{
    size_t photographs = 0;
    for (const BAKE::PictureGroup& group : BAKE::PictureBook())
        for (const BAKE::PictureSpec& recipe : group.pictures) {
            if (recipe.painter != nullptr)
                continue;
            ++photographs;
            const std::string head = "Picture " + recipe.name + ".jpg: ";
            const auto line = std::find_if(baked->credits.begin(), baked->credits.end(),
                                           [&](const std::string& l) { return l.rfind(head, 0) == 0; });
            ASSERT_NE(line, baked->credits.end()) << recipe.name;
            for (const std::string& part : {recipe.photo.package, recipe.photo.author, recipe.photo.licence}) {
                EXPECT_FALSE(part.empty()) << recipe.name;
                EXPECT_NE(line->find(part), std::string::npos) << *line;
            }
        }
    EXPECT_EQ(baked->credits.size(), photographs);
}

TEST_F(PictureBakerTest, TwoBakesAreByteIdentical)
{
    const BAKE::BakeOutput again = Bake();
    EXPECT_EQ(again.files, baked->files);
    EXPECT_EQ(again.credits, baked->credits);
    EXPECT_TRUE(again.packs == baked->packs);
}

TEST(PicturePatterns, SameSeedSamePictureOtherSeedOtherPicture)
{
    const struct {
        const char* name;
        BAKE::PatternPainter paint;
    } painters[] = {{"glass", BAKE::PaintStainedGlass},
                    {"truchet", BAKE::PaintTruchet},
                    {"marble", BAKE::PaintMarble},
                    {"fractal", BAKE::PaintFractal},
                    {"quilt", BAKE::PaintQuilt},
                    {"landscape", BAKE::PaintLandscape}};
    for (const auto& p : painters) {
        SCOPED_TRACE(p.name);
        const RgbImage a = p.paint(96, 72, 1), b = p.paint(96, 72, 1), c = p.paint(96, 72, 2);
        ASSERT_EQ(a.w, 96);
        ASSERT_EQ(a.h, 72);
        EXPECT_EQ(a.px, b.px);
        EXPECT_NE(a.px, c.px);
    }
}

RgbImage Filled(int w, int h, std::initializer_list<uint8_t> rgb)
{
    RgbImage img(w, h);
    for (size_t i = 0; i < img.px.size(); ++i)
        img.px[i] = rgb.begin()[i % 3];
    return img;
}

TEST(PictureResize, AveragesCoveredPixelsInLinearLight)
{
    // Half black, half white: the mean light is 50 %, which is 188 in sRGB.
    RgbImage halves = Filled(4, 2, {0, 0, 0});
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            std::fill_n(halves.At(x, y), 3, uint8_t(255));
    const struct {
        const char* name;
        RgbImage src;
        BAKE::SourceRect from;
        int w, h;
        int expectFirst, expectLast; // red of the first and the last output pixel
    } cases[] = {
        {"uniform colour stays", Filled(10, 10, {90, 20, 200}), {0, 0, 10, 10}, 3, 3, 90, 90},
        {"one pixel from halves", halves, {0, 0, 4, 2}, 1, 1, 188, 188},
        {"halves keep their sides", halves, {0, 0, 4, 2}, 2, 1, 0, 255},
        {"crop inside the white half", halves, {2, 0, 2, 2}, 1, 1, 255, 255},
        {"a quarter of a black pixel, three of white", halves, {1.75, 0, 1, 2}, 1, 1, 225, 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RgbImage out = BAKE::ResizeArea(c.src, c.from, c.w, c.h);
        ASSERT_EQ(out.w, c.w);
        ASSERT_EQ(out.h, c.h);
        EXPECT_EQ(out.At(0, 0)[0], c.expectFirst);
        EXPECT_EQ(out.At(c.w - 1, c.h - 1)[0], c.expectLast);
    }
}

TEST(PictureResize, JpegRoundTripKeepsSizeAndIsRepeatable)
{
    const RgbImage img = BAKE::PaintQuilt(120, 90, 3);
    const std::string a = BAKE::EncodeJpeg(img, 90), b = BAKE::EncodeJpeg(img, 90);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    const RgbImage back = BAKE::DecodeImageBytes(a);
    EXPECT_EQ(back.w, 120);
    EXPECT_EQ(back.h, 90);
}

} // namespace
