// Players in a temporary profile folder of a real bound application: first
// starts, the settings record on disk, names and settings files from
// outside, and deleting players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include <unistd.h>

#include "CaptureStdout.h"
#include "Fifo.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GAME/players/PROFILE.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/iFile.h"

namespace fs = std::filesystem;

using GAME::PROFILE;
using GAME::PUZZLE_PLAYER_PROFILE;

namespace {

const std::string kDefault = "Игрок";

// The harness's application bound as the game's, with its profile folder.
class ProfileTest : public ::testing::Test {
protected:
    GameHarness h{GameHarness::OPTIONS{.width = 1024, .height = 768}};
    std::string traces;

    void SetUp() override
    {
        ASSERT_TRUE(h.ok);
        // A desktop larger than the screen, so that the running screen is a
        // choice of its own and not "the desktop's".
        h.game.systemRes = {1920, 1080};
    }
    fs::path Dir() const { return h.profile.Root() / "H" / "H"; }
    fs::path Settings(const std::string& player) const { return Dir() / player / "set.bin"; }

    std::unique_ptr<PROFILE> Start()
    {
        CaptureStdout out;
        auto p = std::make_unique<PROFILE>(nullptr);
        traces = out.Take();
        return p;
    }
    template <typename F>
    void Traced(F f)
    {
        CaptureStdout out;
        f();
        traces = out.Take();
    }
    void Remember(const std::string& name) const { TempProfile::Write(Dir() / "LC.pzl", name); }
    void Store(const std::string& player, const void* bytes) const
    {
        fs::create_directories(Dir() / player);
        ASSERT_EQ(QAL::ifile.SaveData(Settings(player).c_str(), bytes, sizeof(PUZZLE_PLAYER_PROFILE)), 0);
    }
    // The entries of the game's profile folder.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(Dir()))
            names.insert(e.path().filename().string());
        return names;
    }
};

PUZZLE_PLAYER_PROFILE StoredRecord()
{
    PUZZLE_PLAYER_PROFILE r;
    r.screen = 786432;
    r.musicVolume = 0.7f;
    r.soundVolume = 0.4f;
    r.background = static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_2);
    r.showFaq = false;
    r.totalScore = 4321;
    return r;
}

uint8_t ByteAt(const PUZZLE_PLAYER_PROFILE& r, size_t offset)
{
    uint8_t b = 0;
    std::memcpy(&b, reinterpret_cast<const uint8_t*>(&r) + offset, 1);
    return b;
}

} // namespace

TEST_F(ProfileTest, FreshInstallationMakesTheDefaultPlayerAndItsSettingsAtTheFirstSave)
{
    struct Case {
        const char* what;
        bool profileFolder;
    } cases[] = {{"no profile folder at all", false}, {"a profile folder without LC.pzl", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(c.profileFolder ? Dir() / kDefault : Dir());
        fs::remove(Dir() / "LC.pzl");
        auto p = Start();
        EXPECT_EQ(p->playerName, kDefault);
        EXPECT_EQ(p->firstStart, c.profileFolder ? 0 : 1) << "a first start asks for the player window";
        EXPECT_EQ(TempProfile::Read(Dir() / "LC.pzl"), kDefault) << "the bare name, no line end";
        EXPECT_TRUE(fs::is_directory(Dir() / kDefault));
        EXPECT_FALSE(fs::exists(Settings(kDefault))) << "written at the first save";
        Traced([&] { p->SaveSettings(); });
        ASSERT_EQ(fs::file_size(Settings(kDefault)), sizeof(PUZZLE_PLAYER_PROFILE));
        auto again = Start();
        EXPECT_EQ(again->playerName, kDefault);
        EXPECT_FLOAT_EQ(again->settings->musicVolume, 0.3f);
        EXPECT_FLOAT_EQ(again->settings->soundVolume, 0.3f);
        EXPECT_EQ(again->settings->background, 0xFFFFFFFFu);
        EXPECT_TRUE(again->settings->customCursor);
        EXPECT_TRUE(again->settings->showFaq);
        EXPECT_EQ(again->settings->screen, 786432);
    }
}

TEST_F(ProfileTest, RunningResolutionWinsOverTheStoredOne)
{
    PUZZLE_PLAYER_PROFILE stored = StoredRecord();
    stored.screen = 2073600;
    stored.fullScreen = true;
    Remember("Вася");
    Store("Вася", &stored);
    auto p = Start();
    ASSERT_EQ(p->playerName, "Вася");
    EXPECT_EQ(p->settings->screen, 786432) << "1024 x 768 runs";
    EXPECT_FALSE(p->settings->fullScreen) << "in a window";
    EXPECT_FLOAT_EQ(p->settings->musicVolume, 0.7f) << "the rest as stored";
    EXPECT_EQ(p->settings->totalScore, 4321);
}

// On disk every byte 0x0A is preceded by 0x0D.
TEST_F(ProfileTest, RecordWithLineFeedsIsLongerOnDiskAndReadsBackExactly)
{
    auto p = Start();
    PUZZLE_PLAYER_PROFILE& r = *p->settings;
    r.playSeconds = 0x0A0A0A0A;
    r.reserved68 = 0x000A0A00;
    r.reserved19 = r.reserved50[0] = 10;
    r.totalScore = 0x0A1A;
    r.background = static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_1);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    const auto k = static_cast<uintmax_t>(std::count(bytes, bytes + sizeof r, 0x0A));
    ASSERT_GE(k, 9u);
    const PUZZLE_PLAYER_PROFILE saved = r;
    Traced([&] { p->SaveSettings(); });
    EXPECT_EQ(fs::file_size(Settings(kDefault)), sizeof r + k);
    auto again = Start();
    EXPECT_EQ(std::memcmp(again->settings.get(), &saved, sizeof saved), 0);
}

TEST_F(ProfileTest, DeletingTheLastPlayerLeavesTheDefaultOne)
{
    auto p = Start();
    Traced([&] { EXPECT_EQ(p->ChoosePlayer("Вася"), PROFILE::PLAYERS::CHANGED); });
    EXPECT_EQ(TempProfile::Read(Dir() / "LC.pzl"), "Вася");
    ASSERT_TRUE(fs::exists(Settings("Вася"))) << "a new player's defaults are written";
    Traced([&] { EXPECT_EQ(p->DeletePlayer(kDefault), PROFILE::PLAYERS::CHANGED); });
    EXPECT_EQ(p->playerName, "Вася") << "another player went: the current one stays";
    EXPECT_FALSE(fs::exists(Dir() / kDefault));
    p->settings->totalScore = 77;
    Traced([&] { p->SaveSettings(); });
    Traced([&] { EXPECT_EQ(p->DeletePlayer("Вася"), PROFILE::PLAYERS::CHANGED); });
    EXPECT_EQ(p->playerName, kDefault);
    EXPECT_EQ(TempProfile::Read(Dir() / "LC.pzl"), kDefault);
    EXPECT_TRUE(fs::is_directory(Dir() / kDefault));
    EXPECT_FALSE(fs::exists(Dir() / "Вася"));
    EXPECT_EQ(p->settings->totalScore, 0) << "the default player starts afresh";
}

// Whether remembered in LC.pzl or typed, such a name never becomes a
// folder: the default player is used instead, and the listing of player
// folders leaves such names out too.
TEST_F(ProfileTest, UnusableNamesAreNeverFolders)
{
    const std::string bad[] = {
        "", ".", "..", "a/b", "../../outside", "Bo\nb", "Bob\n\n", "Bo\tb", std::string("Bo\0b", 4), "Bob\x7f",
        "ABCDEFGHIJKLMNOPQRSTU",  // 21 bytes
        "Александров",            // 11 letters, 22 bytes
    };
    for (const std::string& name : bad) {
        SCOPED_TRACE("\"" + name + "\"");
        Remember(name);
        auto p = Start();
        EXPECT_EQ(p->playerName, kDefault);
        EXPECT_NE(traces.find("refused"), std::string::npos) << traces;
        Traced([&] { p->ChoosePlayer(name); });
        EXPECT_EQ(p->playerName, kDefault);
        EXPECT_NE(traces.find("refused"), std::string::npos) << traces;
        EXPECT_EQ(Entries(), (std::set<std::string>{"game.xml", "LC.pzl", kDefault}));
        EXPECT_FALSE(fs::exists(h.profile.Root() / "outside"));
        EXPECT_TRUE(fs::exists(Settings(kDefault)));
    }
    // The longest name there may be, and one in Russian.
    for (const std::string name : {"ABCDEFGHIJKLMNOPQRST", "Вася"}) {
        Remember(name);
        auto p = Start();
        EXPECT_EQ(p->playerName, name);
        EXPECT_TRUE(fs::is_directory(Dir() / name));
    }
    fs::create_directories(Dir() / "Long name of some player");
    fs::create_directories(Dir() / "tab\tname");
    auto p = Start();
    Traced([&] { p->GetNames(); });
    std::set<std::string> listed;
    for (const QAL::QALVECPTR<char*>* n = p->names; n != nullptr; n = n->next)
        listed.insert(n->name);
    EXPECT_EQ(listed, (std::set<std::string>{kDefault, "ABCDEFGHIJKLMNOPQRST", "Вася"}));
}

TEST_F(ProfileTest, DamagedSettingsFieldsLoadAtTheirDefaults)
{
    struct Case {
        const char* what;
        void (*damage)(PUZZLE_PLAYER_PROFILE&);
        bool (*loaded)(const PUZZLE_PLAYER_PROFILE&);
    } cases[] = {
        {"music too loud", [](PUZZLE_PLAYER_PROFILE& r) { r.musicVolume = 1.5f; },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.musicVolume == 0.3f; }},
        {"sound below zero", [](PUZZLE_PLAYER_PROFILE& r) { r.soundVolume = -0.25f; },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.soundVolume == 0.3f; }},
        {"music not a number", [](PUZZLE_PLAYER_PROFILE& r) { r.musicVolume = std::numeric_limits<float>::quiet_NaN(); },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.musicVolume == 0.3f; }},
        {"sound infinite", [](PUZZLE_PLAYER_PROFILE& r) { r.soundVolume = std::numeric_limits<float>::infinity(); },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.soundVolume == 0.3f; }},
        {"background not configured", [](PUZZLE_PLAYER_PROFILE& r) { r.background = 0x12345678u; },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.background == 0xFFFFFFFFu; }},
        {"screen not offered", [](PUZZLE_PLAYER_PROFILE& r) { r.screen = 12345; },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.screen == 786432; }},
        {"silence and the loudest, kept",
         [](PUZZLE_PLAYER_PROFILE& r) { r.musicVolume = 0.0f, r.soundVolume = 1.0f; },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.musicVolume == 0.0f && r.soundVolume == 1.0f; }},
        {"trophy levels beyond the last, the last",
         [](PUZZLE_PLAYER_PROFILE& r) { std::fill(std::begin(r.trophies), std::end(r.trophies), uint8_t{255}); },
         [](const PUZZLE_PLAYER_PROFILE& r) {
             for (int f = 0; f < PUZZLE_PLAYER_PROFILE::TROPHY_FAMILIES; ++f)
                 if (r.trophies[f] != GAME::TROPHY_RULES::LastLevel(f))
                     return false;
             return GAME::TROPHY_RULES::LastLevel(0) == 5 && GAME::TROPHY_RULES::LastLevel(6) == 1;
         }},
        {"totals below zero, none",
         [](PUZZLE_PLAYER_PROFILE& r) { r.playSeconds = -1, r.puzzlesCompleted = std::numeric_limits<int32_t>::min(); },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.playSeconds == 0 && r.puzzlesCompleted == 0; }},
        {"a configured background, kept",
         [](PUZZLE_PLAYER_PROFILE& r) { r.background = static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_0); },
         [](const PUZZLE_PLAYER_PROFILE& r) { return r.background == static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_0); }},
    };
    Remember("Вася");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PUZZLE_PLAYER_PROFILE stored = StoredRecord();
        c.damage(stored);
        Store("Вася", &stored);
        auto p = Start();
        EXPECT_TRUE(c.loaded(*p->settings));
        EXPECT_EQ(p->settings->totalScore, 4321) << "the other fields as stored";
    }
    // A flag's byte holding neither 0 nor 1 is read as set.
    for (size_t offset : {offsetof(PUZZLE_PLAYER_PROFILE, fastCollector), offsetof(PUZZLE_PLAYER_PROFILE, customCursor),
                          offsetof(PUZZLE_PLAYER_PROFILE, showFaq)}) {
        SCOPED_TRACE(offset);
        PUZZLE_PLAYER_PROFILE stored = StoredRecord();
        uint8_t bytes[sizeof stored];
        std::memcpy(bytes, &stored, sizeof stored);
        bytes[offset] = 0xA7;
        Store("Вася", bytes);
        auto p = Start();
        EXPECT_EQ(ByteAt(*p->settings, offset), 1);
    }
}

TEST_F(ProfileTest, DeletingNeverReachesOutsideTheProfileFolder)
{
    auto p = Start();
    // A player folder that is a link to a folder elsewhere.
    const fs::path elsewhere = h.profile.Root() / "elsewhere";
    TempProfile::Write(elsewhere / "precious", "keep me");
    fs::create_directory_symlink(elsewhere, Dir() / "Link");
    for (const std::string name : {"..", ".", "../H", "", "Link/.."}) {
        SCOPED_TRACE("\"" + name + "\"");
        Traced([&] { EXPECT_EQ(p->DeletePlayer(name), PROFILE::PLAYERS::UNCHANGED); });
        EXPECT_TRUE(fs::exists(Dir() / "game.xml"));
        EXPECT_TRUE(fs::exists(Dir() / kDefault));
    }
    Traced([&] { EXPECT_EQ(p->DeletePlayer("Link"), PROFILE::PLAYERS::CHANGED); });
    EXPECT_FALSE(fs::exists(fs::symlink_status(Dir() / "Link"))) << "the link itself goes";
    EXPECT_EQ(TempProfile::Read(elsewhere / "precious"), "keep me");
    EXPECT_EQ(p->playerName, kDefault);
}

// game.xml follows the player's screen choice when the settings are saved.
TEST_F(ProfileTest, SavingKeepsGameXmlInStepWithTheScreenChoice)
{
    struct Case {
        int screen;
        int w, h;
        bool full;
    } cases[] = {
        {0, 1920, 1080, true},  // the desktop's, always full screen
        {786432, 1024, 768, false},
        {1296000, 1440, 900, false},
        {2073600, 1920, 1080, false},
        {12345, 1024, 768, false},  // not one the game offers: as it runs
    };
    auto p = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        h.game.CreateConfig(1024, 768, false, false);
        p->settings->screen = c.screen;
        p->settings->fullScreen = false;
        Traced([&] { p->SaveSettings(); });
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((Dir() / "game.xml").c_str()));
        const pugi::xml_node main = doc.first_child().first_child();
        EXPECT_EQ(main.attribute("resX").as_int(), c.w);
        EXPECT_EQ(main.attribute("resY").as_int(), c.h);
        EXPECT_EQ(main.attribute("FullScreen").as_bool(), c.full);
    }
}

// A settings file or LC.pzl that is there but cannot be read (a pipe, which
// must not hold the start up either; a folder; a file closed to the user)
// is never written over: the defaults hold for the run and saving says it
// did not save.
TEST_F(ProfileTest, FilesThatCannotBeReadAreNeverWrittenOver)
{
    Remember("Вася");
    const PUZZLE_PLAYER_PROFILE stored = StoredRecord();
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> unchanged;
    };
    std::string bytes;
    std::vector<Case> cases = {
        {"a pipe", [&] { ASSERT_TRUE(Fifo(Settings("Вася")).Made()); }, [&] { return fs::is_fifo(Settings("Вася")); }},
        {"a folder", [&] { fs::create_directories(Settings("Вася")); },
         [&] { return fs::is_directory(Settings("Вася")); }},
    };
    if (::geteuid() != 0)
        cases.push_back({"closed to the user",
                         [&] {
                             Store("Вася", &stored);
                             bytes = TempProfile::Read(Settings("Вася"));
                             fs::permissions(Settings("Вася"), fs::perms::none);
                         },
                         [&] {
                             fs::permissions(Settings("Вася"), fs::perms::owner_read);
                             return TempProfile::Read(Settings("Вася")) == bytes;
                         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Dir() / "Вася");
        fs::create_directories(Dir() / "Вася");
        c.make();
        std::unique_ptr<PROFILE> p;
        EXPECT_FALSE(Fifo::WaitsOn(Settings("Вася").string(), [&] { p = Start(); }));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->playerName, "Вася");
        EXPECT_TRUE(p->SettingsKept());
        EXPECT_FLOAT_EQ(p->settings->musicVolume, 0.3f) << "the defaults, not zeros";
        EXPECT_TRUE(p->settings->customCursor);
        EXPECT_EQ(p->settings->totalScore, 0);
        bool saved = true;
        Traced([&] { saved = p->SaveSettings(); });
        EXPECT_FALSE(saved);
        EXPECT_EQ(traces.find("Saved "), std::string::npos) << traces;
        EXPECT_TRUE(c.unchanged());
        // Another player's file is that player's own business.
        Traced([&] { p->ChoosePlayer(kDefault); });
        EXPECT_FALSE(p->SettingsKept());
        Traced([&] { EXPECT_TRUE(p->SaveSettings()); });
        EXPECT_NE(traces.find("Saved "), std::string::npos) << traces;
        Traced([&] { p->ChoosePlayer("Вася"); });
        EXPECT_TRUE(c.unchanged());
    }
    // LC.pzl a pipe: the default player, and the pipe stays.
    fs::remove(Dir() / "LC.pzl");
    const Fifo last(Dir() / "LC.pzl");
    ASSERT_TRUE(last.Made());
    std::unique_ptr<PROFILE> p;
    EXPECT_FALSE(last.WaitsOn([&] { p = Start(); }));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->playerName, kDefault);
    Traced([&] { p->ChoosePlayer("Вася"); });
    EXPECT_TRUE(fs::is_fifo(Dir() / "LC.pzl"));
}

// A short or empty record is a damaged one: it is kept aside as it was and
// the player starts from the defaults, not from zeros.
TEST_F(ProfileTest, AShortSettingsFileIsKeptAsideAndTheDefaultsTakeItsPlace)
{
    Remember("Вася");
    const PUZZLE_PLAYER_PROFILE stored = StoredRecord();
    for (const size_t size : {size_t{0}, size_t{10}, sizeof stored - 1}) {
        SCOPED_TRACE(size);
        fs::remove_all(Dir() / "Вася");
        const std::string bytes(reinterpret_cast<const char*>(&stored), size);
        TempProfile::Write(Settings("Вася"), bytes);
        auto p = Start();
        EXPECT_FALSE(p->SettingsKept());
        EXPECT_FLOAT_EQ(p->settings->musicVolume, 0.3f);
        EXPECT_FLOAT_EQ(p->settings->soundVolume, 0.3f);
        EXPECT_TRUE(p->settings->customCursor);
        EXPECT_TRUE(p->settings->showFaq);
        EXPECT_EQ(TempProfile::Read(Settings("Вася").string() + ".damaged1"), bytes);
        EXPECT_EQ(fs::file_size(Settings("Вася")), sizeof stored) << "a whole record in its place";
    }
}

// An editor's final line end is no part of the last player's name.
TEST_F(ProfileTest, TheLastPlayerFileMayEndInALineEnd)
{
    for (const std::string text : {"Вася\n", "Вася\r\n", "Вася"}) {
        Remember(text);
        auto p = Start();
        EXPECT_EQ(p->playerName, "Вася") << text;
        EXPECT_EQ(traces.find("refused"), std::string::npos) << traces;
    }
}

// The player's folder renamed or deleted while the game runs comes back at
// the next save, and "Saved" is traced only when the record is on disk.
TEST_F(ProfileTest, AFolderGoneDuringPlayIsMadeAgainAtTheNextSave)
{
    auto p = Start();
    p->settings->totalScore = 55;
    fs::remove_all(Dir());
    bool saved = false;
    Traced([&] { saved = p->SaveSettings(); });
    EXPECT_TRUE(saved);
    EXPECT_NE(traces.find("Saved "), std::string::npos);
    EXPECT_EQ(fs::file_size(Settings(kDefault)), sizeof(PUZZLE_PLAYER_PROFILE));
    const QAL::AtomicFile::FULL_DISK full;
    Traced([&] { saved = p->SaveSettings(); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(traces.find("Saved "), std::string::npos) << traces;
    EXPECT_NE(traces.find("No space left on device"), std::string::npos) << traces;
}
