// A check box's label as drawn: its words stand level with the box,
// however many lines it has and whatever line feeds it starts or ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/players/CHEBOX_TEXT.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace {

bool Red(uint32_t c) { return ((c >> 16) & 0xFF) > 160 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90; }

} // namespace

TEST(CHEBOX_TEXT, LabelLinesStandCentredOnTheBox)
{
    GameHarness h;
    ASSERT_TRUE(h.ok);
    ASSERT_NE(comix, nullptr);
    const int colour = comix->GetColor();
    const struct {
        const char* label;
        int lines;  // drawn
    } cases[] = {
        {"1024x768", 1},
        {"\n(системное)", 1},
        {"\n(системное)\n(2560x1440)", 2},
        {"На весь экран\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<GAME::CHEBOX_TEXT> option;
        {
            const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
            option = std::make_unique<GAME::CHEBOX_TEXT>(c.label, comix);
        }
        constexpr int x = 300, y = 384;
        option->SetPos(x, y);
        h.Show([] { return 0; }, {}, [&] {
            comix->SetColor(static_cast<int>(0xFFFF0000u));
            option->Render();
        });
        const std::vector<uint32_t> shot = h.Screenshot();
        ASSERT_FALSE(shot.empty());
        // The label's red ink, right of the box.
        int top = h.Height(), bottom = -1;
        for (int py = 0; py < h.Height(); ++py)
            for (int px = x + 28; px < x + 400; ++px)
                if (Red(h.At(shot, px, py))) {
                    top = std::min(top, py);
                    bottom = std::max(bottom, py);
                }
        ASSERT_GE(bottom, top) << "drawn";
        const float lineHeight = static_cast<float>(comix->height) * comix->GetSize();
        EXPECT_NEAR((top + bottom) / 2.0f, static_cast<float>(y), 4.0f) << "ink from " << top << " to " << bottom;
        EXPECT_LT(static_cast<float>(bottom - top), lineHeight * static_cast<float>(c.lines)) << "lines drawn";
        EXPECT_GT(static_cast<float>(bottom - top), lineHeight * static_cast<float>(c.lines - 1)) << "lines drawn";
    }
    comix->SetColor(colour);
}
