#include "tools/bake/PictureBaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "tools/bake/PictureCatalog.h"
#include "tools/bake/PictureImage.h"

namespace BAKE {

namespace {

constexpr int kThumbLongSide = 256;
constexpr int kJpegQuality = 90;
// Patterns are painted larger and shrunk, which smooths their edges.
constexpr int kPatternOversample = 2;

struct BakedPicture {
    std::string picture;
    std::string thumbnail;
};

PictureShape ThumbnailShape(PictureShape s)
{
    if (s.w >= s.h)
        return {kThumbLongSide, static_cast<int>(std::lround(double(kThumbLongSide) * s.h / s.w))};
    return {static_cast<int>(std::lround(double(kThumbLongSide) * s.w / s.h)), kThumbLongSide};
}

// The largest rectangle of the picture's shape, shrunk by the zoom and moved
// as close to the wished centre as the source allows.
SourceRect CropOf(const RgbImage& src, PictureShape shape, const PhotoSource& photo)
{
    const double aspect = double(shape.w) / shape.h;
    double w = src.w, h = w / aspect;
    if (h > src.h) {
        h = src.h;
        w = h * aspect;
    }
    w /= photo.zoom;
    h /= photo.zoom;
    const double x = std::clamp(photo.cx * src.w - w / 2, 0.0, src.w - w);
    const double y = std::clamp(photo.cy * src.h - h / 2, 0.0, src.h - h);
    return {x, y, w, h};
}

BakedPicture Bake(const PictureSpec& recipe)
{
    RgbImage source;
    SourceRect rect;
    if (recipe.painter != nullptr) {
        source = recipe.painter(recipe.shape.w * kPatternOversample, recipe.shape.h * kPatternOversample, recipe.seed);
        rect = {0, 0, double(source.w), double(source.h)};
    } else {
        source = DecodeImage(recipe.photo.path);
        if (source.Empty())
            return {};
        rect = CropOf(source, recipe.shape, recipe.photo);
    }
    const PictureShape thumb = ThumbnailShape(recipe.shape);
    return {EncodeJpeg(ResizeArea(source, rect, recipe.shape.w, recipe.shape.h), kJpegQuality),
            EncodeJpeg(ResizeArea(source, rect, thumb.w, thumb.h), kJpegQuality)};
}

// The total the book's label shows for so many pieces along the short side,
// counted the way the game counts it so that label and cut agree.
int AmountOf(const PictureSpec& recipe)
{
    if (recipe.shortSide <= 0)
        return 0;
    const PictureShape thumb = ThumbnailShape(recipe.shape);
    const float ratio = float(std::max(thumb.w, thumb.h)) / float(std::min(thumb.w, thumb.h));
    return recipe.shortSide * int(recipe.shortSide * ratio + 0.5f);
}

std::string CreditOf(const PictureSpec& recipe)
{
    const PhotoSource& p = recipe.photo;
    return "Picture " + recipe.name + ".jpg: " + p.path + ", Debian package " + p.package + ", by " + p.author +
           ", " + p.licence;
}

void AddPicture(pugi::xml_node group, const PictureSpec& recipe)
{
    pugi::xml_node pic = group.append_child("pic");
    pic.append_attribute("adrSm") = ("t_" + recipe.name + ".jpg").c_str();
    pic.append_attribute("adrFm") = (recipe.name + ".jpg").c_str();
    pic.append_attribute("amount") = AmountOf(recipe);
    pic.append_attribute("rot") = recipe.rotation ? "true" : "false";
}

std::string XmlText(const pugi::xml_document& doc)
{
    std::ostringstream text;
    doc.save(text, "\t", pugi::format_indent);
    return text.str();
}

// Bakes on every core; decoding the large photographs dominates the time.
std::vector<BakedPicture> BakeAll(const std::vector<const PictureSpec*>& specs)
{
    // Loaders start lazily inside SDL_image, which is not safe from several threads.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    std::vector<BakedPicture> baked(specs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < specs.size(); i = next++)
            baked[i] = Bake(*specs[i]);
    };
    std::vector<std::thread> workers(std::max(2u, std::thread::hardware_concurrency()));
    for (std::thread& t : workers)
        t = std::thread(work);
    for (std::thread& t : workers)
        t.join();
    return baked;
}

// Puts one baked picture into the packs; false when it could not be made.
bool Add(BakeOutput& out, const PictureSpec& recipe, const BakedPicture& baked)
{
    if (baked.picture.empty() || baked.thumbnail.empty()) {
        std::fprintf(stderr, "kusochki-bake: picture %s left out: %s is missing or unreadable (package %s)\n",
                     recipe.name.c_str(), recipe.photo.path.c_str(), recipe.photo.package.c_str());
        return false;
    }
    out.AddToPack("low", recipe.name + ".jpg", baked.picture);
    out.AddToPack("pre", "t_" + recipe.name + ".jpg", baked.thumbnail);
    if (recipe.painter == nullptr)
        out.Credit(CreditOf(recipe));
    return true;
}

} // namespace

void BakePictures(BakeOutput& out, const std::string&)
{
    const std::vector<PictureGroup> book = PictureBook();
    std::vector<const PictureSpec*> specs;
    for (const PictureGroup& group : book)
        for (const PictureSpec& recipe : group.pictures)
            specs.push_back(&recipe);
    const std::vector<BakedPicture> baked = BakeAll(specs);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("pzls");
    size_t next = 0;
    for (const PictureGroup& group : book) {
        pugi::xml_node node = root.append_child("group");
        node.append_attribute("theme") = group.theme.c_str();
        for (const PictureSpec& recipe : group.pictures)
            if (Add(out, recipe, baked[next++]))
                AddPicture(node, recipe);
    }
    out.AddFile("pzls.xml", XmlText(doc));
}

} // namespace BAKE
