// Every widget in each of its states, drawn from the baked game data as the
// game loads it. The checks make sure every image and font the widgets name
// is in the packs; with KUSOCHKI_GALLERY set to a folder, the frames are
// also saved there as PNG files for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "BakedData.h"
#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/context/WIDGET_LOOKS.h"
#include "WidgetScene.h"
#include "GAME/shared/SharedArt.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTON.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JDIALOGEDIT.h"
#include "ST/widgets/JLISTBOX.h"
#include "ST/widgets/JMOUSEB.h"
#include "ST/widgets/JSLIDER_E.h"

namespace fs = std::filesystem;

namespace {

// The game's working folder as the game sees it: its packs and font
// descriptions, with the configuration files written with their defaults.
class Gallery {
public:
    WidgetScene s;
    std::unique_ptr<JSPRITE> desk;
    std::string traces;

    Gallery(int w, int h) : s(w, h, true)
    {
        if (!s.h.ok)
            return;
        baked = true;
        traces = s.h.loadTraces;
        CaptureStdout traced;
        {
            const QAL::PACK_SCOPE menu(GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
            desk = std::make_unique<JSPRITE>(GAME::Ctx().res.chMAIN_MENU_LENOLIUM, 0);
        }
        desk->SetSizePix(w, h);
        desk->StreckenTexelz();
        desk->SetPos(w / 2, h / 2);
        desk->hotSpot = {w / 2, h / 2};
        traces += traced.Take();
    }

    bool Baked() const { return baked; }

    void Label(int x, int y, const char* text)
    {
        comix->SetColor(static_cast<int>(0xFFFFFFFFu));
        comix->align = 0;
        comix->Rende(x, y, text);
    }

    template <typename Scene>
    std::vector<uint32_t> Shot(const std::string& name, Scene scene)
    {
        auto frame = s.g.Frame(0xFF000000, [&] {
            desk->Render(0);
            scene();
        });
        if (const char* dir = std::getenv("KUSOCHKI_GALLERY")) {
            fs::create_directories(dir);
            WritePng((fs::path(dir) / (name + ".png")).string(), s.g.width, s.g.height, frame);
        }
        return frame;
    }

private:
    bool baked = false;
};

// Nothing fell back to the white stand-in texture.
void ExpectAllLoaded(const std::string& traces)
{
    EXPECT_EQ(traces.find("not load"), std::string::npos) << traces;
    EXPECT_EQ(traces.find("Cant open"), std::string::npos) << traces;
}

} // namespace

TEST(WidgetGallery, ButtonsInEachState)
{
    Gallery gl(1024, 768);
    ASSERT_TRUE(gl.Baked());
    PackSelection pack;
    CaptureStdout traced;
    pack.Use(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    JBUTTONMAP4 ok[4] = {JBUTTONMAP4(GAME::Ctx().res.chBUTTON_OK), JBUTTONMAP4(GAME::Ctx().res.chBUTTON_OK), JBUTTONMAP4(GAME::Ctx().res.chBUTTON_OK),
                         JBUTTONMAP4(GAME::Ctx().res.chBUTTON_OK)};
    JBUTTONMAP4 cancel(GAME::Ctx().res.chBUTTON_CANCEL);
    JBUTTONCHK box[2] = {JBUTTONCHK(GAME::Ctx().res.chPTNS_GM_CHBOX), JBUTTONCHK(GAME::Ctx().res.chPTNS_GM_CHBOX)};
    JBUTTONCHK rotate[2] = {JBUTTONCHK(GAME::Ctx().res.chPTNS_GM_CHBOX_ROT), JBUTTONCHK(GAME::Ctx().res.chPTNS_GM_CHBOX_ROT)};
    pack.Use(GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
    BUTTONACT play[4] = {BUTTONACT(GAME::Ctx().res.chMAIN_MENU_DWN_PANELKA_PLAY, nullptr),
                         BUTTONACT(GAME::Ctx().res.chMAIN_MENU_DWN_PANELKA_PLAY, nullptr),
                         BUTTONACT(GAME::Ctx().res.chMAIN_MENU_DWN_PANELKA_PLAY, nullptr),
                         BUTTONACT(GAME::Ctx().res.chMAIN_MENU_DWN_PANELKA_PLAY, nullptr)};
    JBUTTON panel(GAME::Ctx().res.chMAIN_MENU_UP_PANELKA);
    pack.Use(nullptr, nullptr);
    ExpectAllLoaded(traced.Take());

    const char* states[] = {"0 normal", "1 over", "2 pressed", "3 disabled"};
    for (int i = 0; i < 4; ++i) {
        ok[i].SetPos(200 + 150 * i, 130);
        ok[i].SetState(i);
        play[i].SetPos(200 + 150 * i, 300);
        play[i].SetState(i);
    }
    cancel.SetPos(800, 130);
    // The tip appears in the second update with the pointer over the button.
    play[1].tipFont = comix;
    play[1].tipText = "Играть";
    gl.s.g.game.timer.delta = 0.02f;
    gl.s.MoveTo(350, 300);
    gl.s.Step(play[1]);
    gl.s.Step(play[1]);
    ASSERT_TRUE(play[1].tipShown);
    for (int i = 0; i < 2; ++i) {
        box[i].SetPos(200 + 150 * i, 480);
        box[i].checked = i;
        rotate[i].SetPos(500 + 150 * i, 480);
        rotate[i].checked = i;
    }
    panel.SetPos(512, 620);

    gl.Shot("buttons", [&] {
        for (int i = 0; i < 4; ++i) {
            ok[i].Render(0);
            play[i].Render(0);
            gl.Label(200 + 150 * i, 185, states[i]);
            gl.Label(200 + 150 * i, 375, states[i]);
        }
        cancel.Render(0);
        gl.Label(800, 185, "cancel");
        for (int i = 0; i < 2; ++i) {
            box[i].Render(0);
            rotate[i].Render(0);
            gl.Label(200 + 150 * i, 525, i == 0 ? "unchecked" : "checked");
            gl.Label(500 + 150 * i, 525, i == 0 ? "unchecked" : "checked");
        }
        panel.Render(0);
        gl.Label(512, 680, "plain button");
        play[1].RenderTip();
    });
}

TEST(WidgetGallery, SlidersAtTheirEndsMiddleAndDragged)
{
    Gallery gl(1024, 768);
    ASSERT_TRUE(gl.Baked());
    PackSelection pack;
    CaptureStdout traced;
    pack.Use(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    std::vector<std::unique_ptr<QAL::JSLIDER_E>> across;
    std::vector<std::unique_ptr<JVSLIDER_E>> down;
    for (int i = 0; i < 4; ++i) {
        across.push_back(std::make_unique<QAL::JSLIDER_E>(GAME::Ctx().res.chPTNS_GM_SLIDER, GAME::Ctx().res.chBUTTONMINUS, GAME::Ctx().res.chBUTTONPLUS));
        down.push_back(std::make_unique<JVSLIDER_E>(GAME::Ctx().res.chPTNS_GM_SLIDER, GAME::Ctx().res.chBUTTONMINUS, GAME::Ctx().res.chBUTTONPLUS));
    }
    pack.Use(nullptr, nullptr);
    ExpectAllLoaded(traced.Take());

    const int percents[] = {0, 50, 100, 30};
    const int values[] = {0, 5, 10, 0};
    for (int i = 0; i < 4; ++i) {
        across[static_cast<size_t>(i)]->SetTotalSize(336.0f);
        across[static_cast<size_t>(i)]->SetPos(120.0f, 100.0f + 110.0f * static_cast<float>(i));
        across[static_cast<size_t>(i)]->SetMin(2);
        across[static_cast<size_t>(i)]->SetMax(30);
        across[static_cast<size_t>(i)]->SetValue(percents[i]);
        down[static_cast<size_t>(i)]->SetTotalSize(252.0f);
        down[static_cast<size_t>(i)]->SetPos(600.0f + 110.0f * static_cast<float>(i), 180.0f);
        down[static_cast<size_t>(i)]->SetMaxMin(0, i == 3 ? 0 : 10);
        down[static_cast<size_t>(i)]->SetValue(values[i]);
    }
    // The last horizontal one is being dragged, its increase button pressed.
    QAL::JSLIDER_E& dragged = *across[3];
    gl.s.MoveTo(static_cast<int>(dragged.knobX), static_cast<int>(dragged.knobY));
    gl.s.Press();
    gl.s.Step(dragged);
    gl.s.MoveTo(350, 500);
    gl.s.Step(dragged);
    ASSERT_TRUE(dragged.dragging);
    dragged.increase->SetState(JBUTTONMAP4::STATE_PRESSED);

    gl.Shot("sliders", [&] {
        const char* names[] = {"minimum", "middle", "maximum", "dragged"};
        for (int i = 0; i < 4; ++i) {
            across[static_cast<size_t>(i)]->Render(0);
            down[static_cast<size_t>(i)]->Render(0);
            comix->SetColor(static_cast<int>(0xFFFFFFFFu));
            comix->Render(120, 135 + 110 * i, "%s: %.1f", names[i],
                             static_cast<double>(across[static_cast<size_t>(i)]->GetValue()));
            gl.Label(600 + 110 * i, 500, i == 3 ? "range 0" : names[i]);
        }
    });
}

TEST(WidgetGallery, DialogWithACyrillicNameAndAScrolledList)
{
    Gallery gl(1024, 768);
    ASSERT_TRUE(gl.Baked());
    PackSelection pack;
    gl.s.g.game.middle = {512, 384};
    CaptureStdout traced;
    pack.Use(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    QAL::JDIALOGEDIT dialog(GAME::NameDialogLook(GAME::Ctx()), GAME::Ctx().res.chEDITBOX, big);
    dialog.promptFont = comix;
    JLISTBOX list(GAME::PlayerListLook(GAME::Ctx()));
    pack.Use(nullptr, nullptr);
    ExpectAllLoaded(traced.Take());

    // Ёлка-2 typed key by key, a refused space on the way.
    for (const char16_t* key : {u"\u0401", u"\u043B", u" ", u"\u043A", u"\u0430", u"-", u"2"}) {
        gl.s.Key(65, key);
        CaptureStdout quiet;
        gl.s.Step(dialog);
    }
    EXPECT_EQ(dialog.textBox->text, L"\u0401\u043B\u043A\u0430-2");
    dialog.textBox->caret.visible = true;
    gl.Shot("dialog", [&] { dialog.Render(0); });

    // As the player-selection window lays it out at 1024 x 768.
    char names[9][24] = {"Анна", "Борис", "Вера", "Глеб", "Дарья", "Ёлка-2", "Player", "Женя", "Зоя"};
    {
        CaptureStdout quiet;
        for (auto& name : names)
            list.AddElement(big, name);
    }
    list.SetPos(512.0f - 420.0f + 42.0f, 384.0f - 320.0f + 168.0f);
    list.SetSize(420.0f, 420.0f);
    gl.s.Step(list);
    list.scroll->SetValue(2);
    gl.s.Step(list);
    gl.s.MoveTo(static_cast<int>(list.pos.x) + 50, static_cast<int>(list.pos.y) + 70 + 35);
    gl.s.Press();
    gl.s.Step(list);
    gl.s.Release();
    gl.s.Step(list);
    EXPECT_EQ(list.offset, 2);
    EXPECT_STREQ(list.GetSelectedString(), "Ёлка-2") << "second row from the top, two scrolled past";
    gl.Shot("list", [&] { list.Render(0); });

    // Fewer names than rows: no scroll bar.
    pack.Use(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    JLISTBOX shortList(GAME::PlayerListLook(GAME::Ctx()));
    pack.Use(nullptr, nullptr);
    {
        CaptureStdout quiet;
        for (int i = 0; i < 3; ++i)
            shortList.AddElement(big, names[i]);
    }
    shortList.SetPos(list.pos.x, list.pos.y);
    shortList.SetSize(420.0f, 420.0f);
    gl.s.Step(shortList);
    gl.Shot("list_short", [&] { shortList.Render(0); });
}

// 1024 x 640 on a 1024 x 768 display: black bars above and below.
TEST(WidgetGallery, CursorWithLetterboxBars)
{
    Gallery gl(1024, 768);
    ASSERT_TRUE(gl.Baked());
    PackSelection pack;
    gl.s.g.gfx.SetAdaptScreen(1024, 640);
    gl.desk->SetSizePix(1024, 640);
    gl.desk->StreckenTexelz();
    gl.desk->SetPos(512, 320);
    gl.desk->hotSpot = {512, 320};
    CaptureStdout traced;
    pack.Use(GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
    JMOUSEB mouse(GAME::Ctx().res.chCURNAME);
    pack.Use(nullptr, nullptr);
    ExpectAllLoaded(traced.Take());
    mouse.CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    gl.s.MoveTo(500, 380);
    gl.s.Step(mouse);
    const auto f = gl.Shot("cursor", [&] { mouse.Render(0); });
    EXPECT_EQ(gl.s.g.At(f, 640, 10), 0xFF000000u);
    EXPECT_EQ(gl.s.g.At(f, 640, 760), 0xFF000000u);
    EXPECT_NE(gl.s.g.At(f, 5, 500), 0xFF000000u);
}
