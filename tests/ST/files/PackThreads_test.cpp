#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "CaptureStdout.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "TestPack.h"
#include "TextFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/iFile.h"
#include "ST/gfx/JSPRITE.h"

namespace {

char kWorkerPack[] = "worker.pak";
char kFramePack[] = "frame.pak";
char kThreadsPass[] = "kwef7";

// Bytes that a mixed-up read could not pass for, and that take a while to expand.
std::string Noise(size_t n, uint32_t seed)
{
    std::string s(n, '\0');
    for (char& c : s) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return s;
}

// The whole entry, from the pack selected on this thread.
std::string ReadFromSelectedPack(const char* name)
{
    using QAL::ifile;
    if (ifile.ZipOpen(ifile.currentPack) != 1 || ifile.ZipFindFile(name) != 1 || ifile.ZipReadFile(ifile.currentPass) != 1)
        return {};
    return std::string(reinterpret_cast<const char*>(ifile.data), ifile.dataSize);
}

} // namespace

// The loader thread reads packs while the frame thread may read them too
// (a screen made on the fly, a plain file): each thread's pack, archive and
// entry buffer are its own. Run under ThreadSanitizer as well.
TEST(PackReading, TwoThreadsReadPacksAtOnce)
{
    TempDir dir;
    GameGfx g{16, 16};
    ASSERT_TRUE(g.ok);
    const std::string noise = Noise(200000, 7);
    const std::string xml = "<doc><from var=\"worker pack\"/></doc>";
    WriteTextFile("plain.xml", "<doc><from var=\"plain file\"/></doc>");
    ASSERT_TRUE(WritePng("pic.png", 24, 10, 0xFF2040C0u));
    ASSERT_TRUE(WritePack(kWorkerPack, {{"noise.bin", noise, kThreadsPass}, {"doc.xml", xml, kThreadsPass}}));
    ASSERT_TRUE(WritePack(kFramePack, {{"pic.png", ReadTextFile("pic.png"), kThreadsPass}, {"other.bin", Noise(300000, 9), kThreadsPass}}));

    constexpr int kRounds = 60;
    std::atomic<int> workerFailures{0};
    CaptureStdout quiet;
    std::thread worker([&] {
        for (int i = 0; i < kRounds; ++i) {
            {
                const QAL::PACK_SCOPE scope(kWorkerPack, kThreadsPass);
                const bool read = ReadFromSelectedPack("noise.bin") == noise;
                const auto doc = QAL::GetXML("doc.xml");
                if (!read || doc == nullptr || std::string(doc->child("doc").child("from").attribute("var").value()) != "worker pack")
                    ++workerFailures;
            }
            // No pack selected on this thread: the plain file, whatever the other thread selected.
            const auto plain = QAL::GetXML("plain.xml");
            if (plain == nullptr || std::string(plain->child("doc").child("from").attribute("var").value()) != "plain file")
                ++workerFailures;
        }
        QAL::ifile.ZipCloze();
        QAL::ifile.ZipClearData();
    });

    int frameFailures = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QAL::PACK_SCOPE scope(kFramePack, kThreadsPass);
        JSPRITE sprite("pic.png", 0);
        if (sprite.GetTexture() == g.gfx.GetDefaultTexture() || sprite.size != JST::iPOINT(24, 10))
            ++frameFailures;
        if (ReadFromSelectedPack("other.bin").size() != 300000)
            ++frameFailures;
    }
    worker.join();
    QAL::ifile.ZipCloze();
    QAL::ifile.ZipClearData();
    EXPECT_EQ(frameFailures, 0);
    EXPECT_EQ(workerFailures.load(), 0);
}
