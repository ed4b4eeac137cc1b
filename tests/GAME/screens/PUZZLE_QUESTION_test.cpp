// The quit, the save and the delete question from the baked data, run by
// the game's frame: their answers, what wins when two come in one frame, a
// layout that keeps to the window at every screen size and (with
// KUSOCHKI_SHOTS set) how they look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "CaptureStdout.h"
#include "ClickSound.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "Keys.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PUZZLE_DELETE_QUEST.h"
#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "Boxes.h"

namespace {

using GAME::WINDOW_RESULT;

constexpr uint32_t kQuestionBackdrop = 0xFF6F8FA8u;

struct KIND {
    const char* name;
    std::function<PUZZLE_QUESTION*()> make;
    char* GAME::TEXTS::*text;  // what it says, in the bound context
};

// Deleting a save asks with the save's thumbnail for its icon.
PUZZLE_QUESTION* DeleteQuestion()
{
    std::unique_ptr<FRAME> save;
    {
        const QAL::PACK_SCOPE thumbnails(GAME::Ctx().res.C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
        save = std::make_unique<FRAME>("t_marigold.jpg", false, 3);
    }
    return new PUZZLE_DELETE_QUEST(*save);
}

const KIND kKinds[] = {
    {"quit", [] { return new PUZZLE_QUIT_QUEST(); }, &GAME::TEXTS::chTEXT_EXIT_GAME},
    {"save", [] { return new PUZZLE_SAVE_QUEST(); }, &GAME::TEXTS::chTEXT_SAVE_PUZZLE},
    {"delete", &DeleteQuestion, &GAME::TEXTS::chTEXT_DELETE_SAVE},
};

// A question over a plain background, opened as the game opens it: from
// the GUI pack, over the dimming sized to the screen.
class QuestionScene {
public:
    GameHarness h;
    std::unique_ptr<PUZZLE_QUESTION> question;

    static GameHarness::OPTIONS Options(int w, int height, QAL::LANGUAGE language)
    {
        GameHarness::OPTIONS o;
        o.width = w;
        o.height = height;
        o.language = language;
        return o;
    }

    explicit QuestionScene(const KIND& kind, int w = 1024, int height = 768,
                           QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN)
        : h(Options(w, height, language))
    {
        if (!h.ok)
            return;
        blackTranslucent->SetSizePix(w, height);
        blackTranslucent->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        blackTranslucent->SetPos(w / 2, height / 2);
        {
            const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
            question.reset(kind.make());
        }
        h.game.SetClearColor(static_cast<int>(kQuestionBackdrop));
        h.Show(
            [this] {
                question->Update(0, 0.0f);
                return static_cast<int>(question->Result());
            }, {}, [this] { question->Render(0); });
        h.Frame();
    }
    void Click(const JSPRITE& at) { h.Click(static_cast<int>(at.pos.x), static_cast<int>(at.pos.y)); }
    // What the question answered in the last frame.
    WINDOW_RESULT Said() const { return static_cast<WINDOW_RESULT>(h.lastResult); }
};

BOX Around(const JST::fPOINT& at, int w, int h)
{
    return {at.x - static_cast<float>(w) / 2, at.y - static_cast<float>(h) / 2, at.x + static_cast<float>(w) / 2,
            at.y + static_cast<float>(h) / 2};
}

} // namespace

TEST(PuzzleQuestion, OkAndEnterSayYesCancelAndEscapeSayNoOnce)
{
    for (const KIND& kind : kKinds) {
        struct Case {
            const char* what;
            std::function<void(QuestionScene&)> act;
            WINDOW_RESULT answer;
        } cases[] = {
            {"OK", [](QuestionScene& s) { s.Click(*s.question->okButton); }, WINDOW_RESULT::OK},
            {"Enter", [](QuestionScene& s) { s.h.Key(VK_RETURN); }, WINDOW_RESULT::OK},
            {"Cancel", [](QuestionScene& s) { s.Click(*s.question->cancelButton); }, WINDOW_RESULT::CANCEL},
            {"Escape", [](QuestionScene& s) { s.h.Key(VK_ESCAPE); }, WINDOW_RESULT::CANCEL},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            QuestionScene s(kind);
            ASSERT_TRUE(s.h.ok);
            ClickSound click;
            ASSERT_TRUE(click.Loaded());
            EXPECT_EQ(s.Said(), WINDOW_RESULT::NONE) << "no answer before one is given";
            c.act(s);
            EXPECT_EQ(s.Said(), c.answer);
            EXPECT_TRUE(click.Played());
            s.h.Frame();
            EXPECT_EQ(s.Said(), WINDOW_RESULT::NONE) << "answers once";
        }
    }
}

TEST(PuzzleQuestion, HeldEnterAnswersInTheFrameItWentDownOnly)
{
    QuestionScene s(kKinds[0]);
    ASSERT_TRUE(s.h.ok);
    {
        CaptureStdout quiet;
        s.h.game.input.EventKeyDown(13);
    }
    s.h.Frame();
    EXPECT_EQ(s.Said(), WINDOW_RESULT::OK);
    for (int i = 0; i < 3; ++i) {
        s.h.Frame();
        EXPECT_EQ(s.Said(), WINDOW_RESULT::NONE) << "still held, frame " << i;
    }
}

TEST(PuzzleQuestion, OkClickedWhileEscapeGoesDownSaysYes)
{
    QuestionScene s(kKinds[1]);
    ASSERT_TRUE(s.h.ok);
    const JSPRITE& ok = *s.question->okButton;
    s.h.MoveTo(static_cast<int>(ok.pos.x), static_cast<int>(ok.pos.y));
    s.h.Press();
    GameHarness::PushButton(SDL_BUTTON_LEFT, false);
    s.h.PushKey(VK_ESCAPE);
    s.h.Frame();
    EXPECT_EQ(s.Said(), WINDOW_RESULT::OK);
}

// The question starts at the icon's right edge on the centre line; it and
// the icon stay inside the window and clear of each other and the buttons.
TEST(PuzzleQuestion, EverythingKeepsInsideTheWindowAtEveryScreenSize)
{
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH})
    for (const KIND& kind : kKinds) {
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1280, 1024}, {1920, 1080}}) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                         (language == QAL::LANGUAGE::ENGLISH ? " in English" : ""));
            QuestionScene s(kind, w, h, language);
            ASSERT_TRUE(s.h.ok);
            const PUZZLE_QUESTION& q = *s.question;
            EXPECT_EQ(q.pos.x, static_cast<float>(w / 2));
            EXPECT_EQ(q.pos.y, static_cast<float>(h / 2));
            const BOX window = Around(q.pos, q.size.x, q.size.y);
            const BOX icon = Around(q.icon->pos, q.icon->size.x, q.icon->size.y);
            const float textLeft = q.icon->pos.x + static_cast<float>(q.icon->size.x / 2);
            const BOX text{textLeft, q.pos.y - static_cast<float>(big->height) / 2,
                           textLeft + static_cast<float>(big->GetStringLenght(GAME::Ctx().text.*kind.text)),
                           q.pos.y + static_cast<float>(big->height) / 2};
            const BOX ok = Around(q.okButton->pos, q.okButton->frameSize.x, q.okButton->frameSize.y);
            const BOX cancel = Around(q.cancelButton->pos, q.cancelButton->frameSize.x, q.cancelButton->frameSize.y);
            EXPECT_TRUE(icon.Inside(window));
            // A save's thumbnail stands on its mount inside the icon's square.
            if (const auto* d = dynamic_cast<const PUZZLE_DELETE_QUEST*>(&q)) {
                ASSERT_TRUE(d->thumbnail);
                const int mount = 2 * PUZZLE_DELETE_QUEST::MOUNT;
                EXPECT_TRUE(Around(d->thumbnail->pos, static_cast<int>(d->thumbnail->quad.v[2].x) + mount,
                                   static_cast<int>(d->thumbnail->quad.v[2].y) + mount)
                                .Inside(icon));
            }
            EXPECT_TRUE(text.Inside(window));
            EXPECT_FALSE(text.Overlaps(icon));
            // The buttons sit on the lower edge, a quarter of them below it,
            // as on every dialog of the game, and stay on screen.
            const BOX screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
            for (const BOX* b : {&ok, &cancel}) {
                EXPECT_TRUE(b->Inside(screen));
                EXPECT_TRUE(b->left >= window.left && b->right <= window.right && b->top >= window.top);
                EXPECT_EQ(b->bottom - window.bottom, (b->bottom - b->top) / 4);
            }
            EXPECT_FALSE(ok.Overlaps(cancel));
            EXPECT_EQ(ok.right, cancel.left) << "side by side, meeting at the centre line";
            EXPECT_EQ(ok.right, q.pos.x);
            for (const BOX* b : {&icon, &text})
                EXPECT_TRUE(!b->Overlaps(ok) && !b->Overlaps(cancel));
        }
    }
}

TEST(PuzzleQuestionLook, EachQuestionAtThreeSizes)
{
    for (const KIND& kind : kKinds) {
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1280, 1024}, {1920, 1080}}) {
            QuestionScene s(kind, w, h);
            ASSERT_TRUE(s.h.ok);
            const auto frame =
                s.h.Screenshot(std::string("question_") + kind.name + "_" + std::to_string(w) + "x" + std::to_string(h));
            ASSERT_EQ(frame.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
            const uint32_t corner = s.h.At(frame, w - 5, h - 5);
            EXPECT_LT(corner & 0xFF, kQuestionBackdrop & 0xFF) << "the screen behind is dimmed";
            EXPECT_NE(s.h.At(frame, w / 2 + 200, h / 2 - 100), corner) << "the window is not";
        }
    }
}

// What could not be written is said in the same window with OK alone, in
// its middle; OK, Enter and Escape all close it. Each text keeps inside
// the window, right of the icon.
TEST(PuzzleNotice, OkAloneClosesItAndEachTextKeepsInsideTheWindow)
{
    char* GAME::TEXTS::* const texts[] = {&GAME::TEXTS::chTEXT_SAVE_FAILED, &GAME::TEXTS::chTEXT_RECOVERY_FAILED, &GAME::TEXTS::chTEXT_SETTINGS_FAILED,
                                  &GAME::TEXTS::chTEXT_PICTURE_GONE};
    int n = 0;
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH})
    for (char* GAME::TEXTS::*text : texts) {
        const KIND kind{"notice", [text] { return new PUZZLE_NOTICE(GAME::Ctx().text.*text); }, text};
        QuestionScene s(kind, 1024, 768, language);
        ASSERT_TRUE(s.h.ok);
        const PUZZLE_QUESTION& q = *s.question;
        EXPECT_EQ(q.cancelButton, nullptr);
        EXPECT_EQ(q.okButton->pos.x, q.pos.x);
        const float textLeft = q.icon->pos.x + static_cast<float>(q.icon->size.x / 2);
        const BOX window = Around(q.pos, q.size.x, q.size.y);
        std::string line;
        for (const char* c = GAME::Ctx().text.*text;; ++c) {
            if (*c == '\n' || *c == '\0') {
                // Clear of the frame's corners too.
                EXPECT_LE(textLeft + static_cast<float>(big->GetStringLenght(line.c_str())), window.right - 40) << line;
                line.clear();
                if (*c == '\0')
                    break;
                continue;
            }
            line += *c;
        }
        s.h.Screenshot("notice_" + std::to_string(n++ % 4) + (language == QAL::LANGUAGE::ENGLISH ? "_en" : ""));
        s.h.Key(n % 2 == 0 ? VK_RETURN : VK_ESCAPE);
        EXPECT_NE(s.Said(), WINDOW_RESULT::NONE);
    }
}
