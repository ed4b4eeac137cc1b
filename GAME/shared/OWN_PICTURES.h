#pragma once
// The player's own photographs: JPEG, PNG and WebP files in the pictures
// folder of the game's data, shared by every player. Each is scaled down to
// fit the play field and gets a thumbnail; both are kept in a cache folder
// under the name of the picture's size and time, so a changed picture is
// made again and an unchanged one never. The work runs on a worker thread
// and the frame thread takes what is done: the book never waits.
//
// Saves and progress records name such a picture as REF_PREFIX plus its
// bare file name, which can only ever resolve inside the pictures folder.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace GAME {

class OWN_PICTURES {
public:
    static constexpr const char* REF_PREFIX = "@pictures/";
    static constexpr const char* FOLDER_NAME = "pictures";  // beside the players' folders
    static constexpr int THUMB_SIDE = 256;         // the thumbnail's longer side
    static constexpr int64_t MAX_FILE_BYTES = int64_t{256} << 20;

    struct READY {
        std::string name;       // bare file name in the pictures folder
        std::string thumbFile;  // the cached thumbnail, a JPEG
    };

    OWN_PICTURES() = default;
    OWN_PICTURES(const OWN_PICTURES&) = delete;
    OWN_PICTURES& operator=(const OWN_PICTURES&) = delete;
    // Stops the worker after the picture it is on.
    ~OWN_PICTURES();

    // Scans the folder and prepares every usable picture in name order for
    // a play field of boxW x boxH; a run still going is stopped first.
    void Start(int boxW, int boxH);
    // One more picture (a dropped file) after those already asked for.
    void Add(const std::string& name);
    // The pictures prepared since the last call, in the order asked for.
    std::vector<READY> Take();
    bool Busy() const { return pending.load() > 0; }

    // The play field's height on a screen this high: the engine keeps a
    // margin above and below the picture.
    static int FieldHeight(int screenHeight) { return screenHeight - screenHeight / 10; }
    // The cached thumbnail of a picture of the folder; empty when none.
    static std::string ThumbFor(const std::string& name);

    // $XDG_DATA_HOME/<company>/<product>/pictures/, made when missing.
    static std::string Folder();
    // $XDG_CACHE_HOME (else ~/.cache)/<company>/<product>/pictures/, made when missing.
    static std::string CacheFolder();
    static bool IsRef(const std::string& ref);
    static std::string Ref(const std::string& name) { return REF_PREFIX + name; }
    // The bare name a reference holds; empty when it holds anything else.
    static std::string NameOf(const std::string& ref);
    // A plain file name: no folder, no "." or "..", no control characters.
    static bool BareName(const std::string& name);
    static bool KnownKind(const std::string& name);
    // The picture's full path when it is a usable file of the folder (a
    // symbolic link must stay inside it); empty, traced, otherwise.
    static std::string Source(const std::string& name);
    // Usable pictures of the folder, sorted by name.
    static std::vector<std::string> Scan();
    // The play-field picture for a box of boxW x boxH, made now when the
    // cache lacks it; empty when the picture is gone or unusable.
    static std::string Fitted(const std::string& name, int boxW, int boxH);
    // Thumbnail and play-field picture into the cache; false for a bad file.
    static bool Prepare(const std::string& name, int boxW, int boxH, READY& out);
    // Copies a file into the folder under a free name; the name, or empty
    // when the file is not a picture the game takes.
    static std::string Import(const std::string& path);
    // Area-averaged scaling of 0xAARRGGBB texels.
    static std::vector<uint32_t> Scale(const std::vector<uint32_t>& src, int sw, int sh, int dw, int dh);
    // The largest size of the same shape inside the box, never larger than w x h.
    static void FitInside(int w, int h, int boxW, int boxH, int& outW, int& outH);

private:
    std::mutex lock;
    std::vector<std::string> queue;
    std::vector<READY> done;
    std::atomic<int> pending{0};
    std::atomic<bool> stop{false};
    std::thread worker;
    bool running = false;  // the worker is between its start and its return; under lock
    int boxW = 0;
    int boxH = 0;

    void Run();
    void Join();
};

} // namespace GAME
