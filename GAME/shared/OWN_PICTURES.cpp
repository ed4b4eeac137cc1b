#include "GAME/shared/OWN_PICTURES.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/RegularFile.h"
#include "ST/gfx/IMAGE_FILE.h"

namespace fs = std::filesystem;

namespace GAME {

namespace {

constexpr int kJpegQuality = 90;

std::string Made(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return path;
}

std::string AppPart()
{
    if (QAL::TheGame() == nullptr)
        return "Kusochki/";
    const std::string company = QAL::TheGame()->companyName.empty() ? "" : QAL::TheGame()->companyName + "/";
    return company + QAL::TheGame()->productName + "/";
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The picture's size and time name its cache files: a changed picture
// gets new ones and the old ones are simply never asked for again.
std::string CacheKey(const std::string& name, const fs::path& source)
{
    std::error_code error;
    const auto bytes = fs::file_size(source, error);
    const auto time = fs::last_write_time(source, error).time_since_epoch().count();
    std::ostringstream key;
    key << std::hex << std::hash<std::string>{}(name + "|" + std::to_string(bytes) + "|" + std::to_string(time));
    return key.str();
}

std::string ThumbFile(const std::string& key) { return OWN_PICTURES::CacheFolder() + key + ".thumb.jpg"; }

std::string FittedFile(const std::string& key, int w, int h)
{
    return OWN_PICTURES::CacheFolder() + key + "-" + std::to_string(w) + "x" + std::to_string(h) + ".jpg";
}

bool NonEmptyFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0;
}

// The texels as a JPEG, written atomically.
bool WriteJpeg(const std::string& path, const std::vector<uint32_t>& texels, int w, int h)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texels.data()), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return false;
    std::string bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * 4 + (1 << 20), '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = out != nullptr && IMG_SaveJPG_RW(surface, out, 0, kJpegQuality) == 0;
    const Sint64 size = out != nullptr ? SDL_RWtell(out) : 0;
    if (out != nullptr)
        SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!encoded || size <= 0)
        return false;
    bytes.resize(static_cast<size_t>(size));
    std::string error;
    if (!QAL::AtomicFile::Write(path, bytes, &error)) {
        QAL::Trace("Own picture cache not written: " + error);
        return false;
    }
    return true;
}

bool MakeFitted(const QAL::IMAGE_FILE& image, int boxW, int boxH, const std::string& path,
                std::vector<uint32_t>& fitted, int& fw, int& fh)
{
    OWN_PICTURES::FitInside(image.w, image.h, boxW, boxH, fw, fh);
    fitted = OWN_PICTURES::Scale(image.texels, image.w, image.h, fw, fh);
    return WriteJpeg(path, fitted, fw, fh);
}

bool Decode(const std::string& source, QAL::IMAGE_FILE& image)
{
    if (!image.Load(source.c_str()) || image.w <= 0 || image.h <= 0) {
        QAL::Trace("Own picture skipped (not a picture the game reads, damaged or too large): " + source);
        return false;
    }
    return true;
}

} // namespace

OWN_PICTURES::~OWN_PICTURES()
{
    stop = true;
    Join();
}

void OWN_PICTURES::Join()
{
    if (worker.joinable())
        worker.join();
}

void OWN_PICTURES::Start(int w, int h)
{
    stop = true;
    Join();
    stop = false;
    {
        const std::lock_guard<std::mutex> guard(lock);
        queue.clear();
        done.clear();
        running = false;
        boxW = w;
        boxH = h;
        pending = 0;
    }
    for (const std::string& name : Scan())
        Add(name);
}

void OWN_PICTURES::Add(const std::string& name)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        queue.push_back(name);
        ++pending;
        if (running)
            return;  // the worker comes to it
        running = true;
    }
    Join();
    worker = std::thread([this] { Run(); });
}

void OWN_PICTURES::Run()
{
    for (;;) {
        std::string name;
        int w = 0;
        int h = 0;
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (queue.empty() || stop) {
                running = false;
                return;
            }
            name = queue.front();
            queue.erase(queue.begin());
            w = boxW;
            h = boxH;
        }
        READY ready;
        const bool ok = Prepare(name, w, h, ready);
        const std::lock_guard<std::mutex> guard(lock);
        if (ok)
            done.push_back(ready);
        --pending;
    }
}

std::vector<OWN_PICTURES::READY> OWN_PICTURES::Take()
{
    const std::lock_guard<std::mutex> guard(lock);
    std::vector<READY> taken;
    taken.swap(done);
    return taken;
}

std::string OWN_PICTURES::Folder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string root = data != nullptr && *data != '\0' ? std::string(data)
                                                        : std::string(home != nullptr ? home : ".") + "/.local/share";
    return Made(root + "/" + AppPart() + FOLDER_NAME + "/");
}

std::string OWN_PICTURES::CacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string root = cache != nullptr && *cache != '\0' ? std::string(cache)
                                                          : std::string(home != nullptr ? home : ".") + "/.cache";
    return Made(root + "/" + AppPart() + "pictures/");
}

bool OWN_PICTURES::IsRef(const std::string& ref)
{
    return ref.rfind(REF_PREFIX, 0) == 0;
}

std::string OWN_PICTURES::NameOf(const std::string& ref)
{
    if (!IsRef(ref))
        return "";
    const std::string name = ref.substr(std::strlen(REF_PREFIX));
    return BareName(name) ? name : "";
}

bool OWN_PICTURES::BareName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

bool OWN_PICTURES::KnownKind(const std::string& name)
{
    const std::string ext = Lower(fs::path(name).extension().string());
    return ext == ".jpg" || ext == ".jpeg" || ext == ".png" || ext == ".webp";
}

std::string OWN_PICTURES::Source(const std::string& name)
{
    if (!BareName(name) || !KnownKind(name))
        return "";
    const std::string folder = Folder();
    const fs::path path = fs::path(folder) / name;
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (error || !fs::exists(link))
        return "";
    if (fs::is_symlink(link)) {
        const fs::path target = fs::weakly_canonical(path, error);
        const fs::path inside = fs::weakly_canonical(folder, error);
        const std::string t = target.string();
        const std::string f = inside.string() + "/";
        if (error || t.rfind(f, 0) != 0) {
            QAL::Trace("Own picture skipped (a link out of the pictures folder): " + name);
            return "";
        }
    }
    if (!fs::is_regular_file(path, error)) {
        QAL::Trace("Own picture skipped (not a file): " + name);
        return "";
    }
    const auto bytes = fs::file_size(path, error);
    if (error || bytes == 0 || bytes > static_cast<uintmax_t>(MAX_FILE_BYTES)) {
        QAL::Trace("Own picture skipped (empty or too big a file): " + name);
        return "";
    }
    return path.string();
}

std::vector<std::string> OWN_PICTURES::Scan()
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(Folder(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (KnownKind(name) && !Source(name).empty())
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool OWN_PICTURES::Prepare(const std::string& name, int boxW, int boxH, READY& out)
{
    const std::string source = Source(name);
    if (source.empty())
        return false;
    const std::string key = CacheKey(name, source);
    out.name = name;
    out.thumbFile = ThumbFile(key);
    const bool haveThumb = NonEmptyFile(out.thumbFile);
    // The play-field picture is named by its own size, which only the
    // decoded picture tells: a cached thumbnail means the picture decoded
    // before, and the play-field one is made when the puzzle starts.
    if (haveThumb)
        return true;
    QAL::IMAGE_FILE image;
    if (!Decode(source, image))
        return false;
    std::vector<uint32_t> fitted;
    int fw = 0;
    int fh = 0;
    int bw = boxW;
    int bh = boxH;
    FitInside(image.w, image.h, bw, bh, fw, fh);
    if (!MakeFitted(image, bw, bh, FittedFile(key, fw, fh), fitted, fw, fh))
        return false;
    int tw = 0;
    int th = 0;
    FitInside(fw, fh, THUMB_SIDE, THUMB_SIDE, tw, th);
    return WriteJpeg(out.thumbFile, Scale(fitted, fw, fh, tw, th), tw, th);
}

std::string OWN_PICTURES::ThumbFor(const std::string& name)
{
    const std::string source = Source(name);
    if (source.empty())
        return "";
    const std::string thumb = ThumbFile(CacheKey(name, source));
    return NonEmptyFile(thumb) ? thumb : "";
}

std::string OWN_PICTURES::Fitted(const std::string& name, int boxW, int boxH)
{
    const std::string source = Source(name);
    if (source.empty()) {
        QAL::Trace("Own picture gone or unusable: " + name);
        return "";
    }
    const std::string key = CacheKey(name, source);
    int64_t w = 0;
    int64_t h = 0;
    std::FILE* file = QAL::RegularFile::Open(source);
    SDL_RWops* rw = file != nullptr ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    const bool sized = rw != nullptr && QAL::IMAGE_FILE::DeclaredSize(rw, &w, &h);
    if (rw != nullptr)
        SDL_RWclose(rw);
    int fw = 0;
    int fh = 0;
    if (sized && w > 0 && h > 0 && w <= QAL::IMAGE_FILE::MAX_SIDE && h <= QAL::IMAGE_FILE::MAX_SIDE) {
        FitInside(static_cast<int>(w), static_cast<int>(h), boxW, boxH, fw, fh);
        if (NonEmptyFile(FittedFile(key, fw, fh)))
            return FittedFile(key, fw, fh);
    }
    QAL::IMAGE_FILE image;
    if (!Decode(source, image))
        return "";
    std::vector<uint32_t> fitted;
    FitInside(image.w, image.h, boxW, boxH, fw, fh);
    const std::string path = FittedFile(key, fw, fh);
    return MakeFitted(image, boxW, boxH, path, fitted, fw, fh) ? path : "";
}

std::string OWN_PICTURES::Import(const std::string& path)
{
    const fs::path from(path);
    std::error_code error;
    if (!KnownKind(from.filename().string()) || !fs::is_regular_file(from, error)) {
        QAL::Trace("Dropped file not taken (not a JPEG, PNG or WebP file): " + path);
        return "";
    }
    const auto bytes = fs::file_size(from, error);
    if (error || bytes == 0 || bytes > static_cast<uintmax_t>(MAX_FILE_BYTES)) {
        QAL::Trace("Dropped file not taken (empty or too big): " + path);
        return "";
    }
    std::string content;
    if (QAL::RegularFile::Read(path, content) != QAL::RegularFile::READ || content.size() != bytes)
        return "";
    const std::string folder = Folder();
    const std::string stem = from.stem().string();
    const std::string ext = from.extension().string();
    std::string name = from.filename().string();
    for (int n = 2; fs::exists(fs::path(folder) / name, error); ++n) {
        // The same file dropped again is the one already there.
        std::string was;
        if (QAL::RegularFile::Read((fs::path(folder) / name).string(), was) == QAL::RegularFile::READ && was == content)
            return name;
        name = stem + " (" + std::to_string(n) + ")" + ext;
    }
    if (!BareName(name))
        return "";
    std::string why;
    if (!QAL::AtomicFile::Write(folder + name, content, &why)) {
        QAL::Trace("Dropped file not copied: " + why);
        return "";
    }
    return name;
}

void OWN_PICTURES::FitInside(int w, int h, int boxW, int boxH, int& outW, int& outH)
{
    outW = std::max(w, 1);
    outH = std::max(h, 1);
    if (boxW <= 0 || boxH <= 0)
        return;
    const double s = std::min({1.0, static_cast<double>(boxW) / outW, static_cast<double>(boxH) / outH});
    outW = std::max(1, static_cast<int>(std::lround(outW * s)));
    outH = std::max(1, static_cast<int>(std::lround(outH * s)));
}

namespace {

// The source texels one output texel covers along one axis, with the share
// of each: a box filter over fractional borders.
struct SPAN {
    int first = 0;
    std::vector<float> weights;
};

std::vector<SPAN> Spans(int src, int dst)
{
    std::vector<SPAN> spans(static_cast<size_t>(dst));
    const double scale = static_cast<double>(src) / dst;
    for (int d = 0; d < dst; ++d) {
        const double a = d * scale;
        const double b = std::min(static_cast<double>(src), (d + 1) * scale);
        SPAN& s = spans[static_cast<size_t>(d)];
        s.first = std::min(static_cast<int>(a), src - 1);
        for (int i = s.first; i < src && i < b; ++i) {
            const double cover = std::min(b, i + 1.0) - std::max(a, static_cast<double>(i));
            s.weights.push_back(static_cast<float>(cover / (b - a)));
        }
    }
    return spans;
}

} // namespace

std::vector<uint32_t> OWN_PICTURES::Scale(const std::vector<uint32_t>& src, int sw, int sh, int dw, int dh)
{
    std::vector<uint32_t> out(static_cast<size_t>(dw) * static_cast<size_t>(dh));
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || src.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh))
        return out;
    const std::vector<SPAN> xs = Spans(sw, dw);
    const std::vector<SPAN> ys = Spans(sh, dh);
    std::vector<float> acc(static_cast<size_t>(dw) * 4);
    for (int y = 0; y < dh; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const SPAN& ySpan = ys[static_cast<size_t>(y)];
        for (size_t j = 0; j < ySpan.weights.size(); ++j) {
            const uint32_t* line =
                &src[static_cast<size_t>(ySpan.first + static_cast<int>(j)) * static_cast<size_t>(sw)];
            const float wy = ySpan.weights[j];
            for (int x = 0; x < dw; ++x) {
                const SPAN& xSpan = xs[static_cast<size_t>(x)];
                float c[4] = {0, 0, 0, 0};
                for (size_t i = 0; i < xSpan.weights.size(); ++i) {
                    const uint32_t t = line[xSpan.first + static_cast<int>(i)];
                    const float wx = xSpan.weights[i];
                    c[0] += wx * static_cast<float>(t >> 24);
                    c[1] += wx * static_cast<float>(t >> 16 & 0xFF);
                    c[2] += wx * static_cast<float>(t >> 8 & 0xFF);
                    c[3] += wx * static_cast<float>(t & 0xFF);
                }
                float* a = &acc[static_cast<size_t>(x) * 4];
                for (int k = 0; k < 4; ++k)
                    a[k] += wy * c[k];
            }
        }
        uint32_t* dst = &out[static_cast<size_t>(y) * static_cast<size_t>(dw)];
        for (int x = 0; x < dw; ++x) {
            const float* a = &acc[static_cast<size_t>(x) * 4];
            uint32_t t = 0;
            for (int k = 0; k < 4; ++k)
                t = t << 8 | static_cast<uint32_t>(std::clamp(std::lround(a[k]), 0L, 255L));
            dst[x] = t;
        }
    }
    return out;
}

} // namespace GAME
