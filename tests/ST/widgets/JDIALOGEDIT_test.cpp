#include <gtest/gtest.h>

#include <memory>

#include <SDL_mixer.h>

#include "BlockFont.h"
#include "WavFile.h"
#include "CaptureStdout.h"
#include "WidgetScene.h"
#include "ST/sound/ST_SS.h"
#include "ST/widgets/JDIALOGEDIT.h"

using QAL::JDIALOGEDIT;

namespace {

// A 640 x 480 screen, a 400 x 240 window, 24-pixel OK and Cancel frames and
// a font of line height 20.
class JDIALOGEDITTest : public ::testing::Test {
protected:
    WidgetScene s{640, 480};
    std::unique_ptr<QAL::JFONT> font;
    std::unique_ptr<JDIALOGEDIT> dialog;

    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        s.g.game.middle = {320, 240};
        CaptureStdout quiet;
        WritePng("window.png", 400, 240, 0xFFF7F0DCu);
        WidgetScene::Strip("ok.png", 24, 24, {0xFF00AA00, 0xFF00CC00, 0xFF008800, 0xFF444444});
        WidgetScene::Strip("cancel.png", 24, 24, {0xFFAA0000, 0xFFCC0000, 0xFF880000, 0xFF444444});
        WritePng("box.png", 8, 8, 0xFFFFFFFFu);
        WriteBlockFont("f.fnt", 20, 10, 14, {{'a', 0xFF000000}});
        font = std::make_unique<QAL::JFONT>("f.fnt", 0);
        // The game's texts and colour; the font draws none of their letters.
        const JDIALOGEDIT::LOOK look{"window.png", "ok.png", "cancel.png", "Новый игрок",
                                     "Пожалуйста, введите ваше имя", -13744777};
        dialog = std::make_unique<JDIALOGEDIT>(look, "box.png", font.get());
    }
    void Type(const std::u16string& text)
    {
        for (char16_t c : text) {
            s.Key(65, std::u16string(1, c));
            CaptureStdout quiet;
            s.Step(*dialog);
        }
    }
    int Key(int vk)
    {
        s.Key(vk);
        return s.Step(*dialog);
    }
    int Click(int x, int y)
    {
        s.MoveTo(x, y);
        s.Press();
        s.Step(*dialog);
        s.Release();
        return s.Step(*dialog);
    }
};

} // namespace

TEST_F(JDIALOGEDITTest, LaysOutAroundTheScreenMiddle)
{
    EXPECT_EQ(dialog->textBox->width, 400.0f);
    EXPECT_EQ(dialog->okButton->pos.x, 308.0f) << "the two buttons meet at x";
    EXPECT_EQ(dialog->cancelButton->pos.x, 332.0f);
    EXPECT_EQ(dialog->okButton->pos.y, 340.0f);
    EXPECT_EQ(dialog->textBox->x, 120.0f);
    EXPECT_EQ(dialog->textBox->y, 273.0f);

    // An owner moving it does not move it for long: drawing centres it.
    dialog->SetPos(100, 100);
    EXPECT_EQ(dialog->okButton->pos.x, 88.0f);
    const auto f = s.g.Frame(0xFF000000, [&] { dialog->Render(0); });
    EXPECT_EQ(dialog->pos.x, 320.0f);
    EXPECT_EQ(dialog->pos.y, 240.0f);
    EXPECT_EQ(dialog->okButton->pos.x, 308.0f);
    EXPECT_EQ(s.g.At(f, 125, 125), 0xFFF7F0DCu) << "window from (120, 120)";
    EXPECT_EQ(s.g.At(f, 115, 125), 0xFF000000u);
    EXPECT_EQ(s.g.At(f, 300, 340), 0xFF00AA00u);
    EXPECT_EQ(s.g.At(f, 340, 340), 0xFFAA0000u);
}

TEST_F(JDIALOGEDITTest, EnterGivesTheNameInUtf8AndEmptiesTheBox)
{
    QAL::ST_SS mixer;
    ASSERT_TRUE(mixer.enabled);
    const std::string wav = SilentWav(22050 * 5);
    std::unique_ptr<QAL::ST_A> click(mixer.GetSound(wav.data(), static_cast<unsigned>(wav.size())));
    click->setMultistriam(true);
    dialog->clickSound = click.get();

    Type(u"\u0410\u043D\u044F");  // Аня
    EXPECT_EQ(Key(13), 1);
    std::unique_ptr<char[]> name(dialog->TakeResult());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name.get(), "\u0410\u043D\u044F");
    EXPECT_TRUE(dialog->textBox->text.empty());
    EXPECT_EQ(dialog->TakeResult(), nullptr) << "taken once";
    EXPECT_EQ(Mix_PlayingMusic() + Mix_Playing(-1), 1);
    Mix_HaltChannel(-1);
}

TEST_F(JDIALOGEDITTest, NothingEnteredOrCancelAnswersMinusOne)
{
    EXPECT_EQ(Key(13), -1) << "nothing entered";
    EXPECT_EQ(dialog->result, nullptr);
    Type(u"ab");
    EXPECT_EQ(Key(27), -1);
    EXPECT_TRUE(dialog->textBox->text.empty()) << "cancel empties the box";
    EXPECT_EQ(Key(65), 0) << "a key that types nothing";
}

TEST_F(JDIALOGEDITTest, ButtonsAnswerLikeTheKeys)
{
    Type(u"ab");
    EXPECT_EQ(Click(300, 340), 1);
    std::unique_ptr<char[]> name(dialog->TakeResult());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name.get(), "ab");
    Type(u"cd");
    EXPECT_EQ(Click(340, 340), -1);
    EXPECT_TRUE(dialog->textBox->text.empty());
    EXPECT_EQ(Click(320, 200), 0) << "on the window itself";
}
