#pragma once
// Widgets under test, run by the game harness: the working folder holds the
// test images (and, when asked, the baked game data), input is queued as
// platform events, and Step runs one real frame in which the widget's
// Update is the scene's: events, update, the input's ageing, drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "FrameCapture.h"
#include "GameHarness.h"
#include "PngFile.h"
#include "ST/core/ST_INPUT.h"

class WidgetScene {
public:
    GameHarness h;

    // The harness's application and renderer under the names widget tests use.
    struct VIEW {
        GameHarness& h;
        QAL::ST_GAME& game;
        QAL::QALGFX& gfx;
        const bool ok;
        const int width;
        const int height;

        // One whole frame of just this scene over the clear colour, as the
        // screen shows it (0xAARRGGBB, top row first).
        template <typename Scene>
        std::vector<uint32_t> Frame(uint32_t clear, Scene scene)
        {
            return CaptureFrame(gfx, clear, scene);
        }
        uint32_t At(const std::vector<uint32_t>& frame, int x, int y) const { return h.At(frame, x, y); }
    } g;
    QAL::ST_INPUT& input;

    WidgetScene(int w, int h, bool baked = false)
        : h(GameHarness::OPTIONS{w, h, baked}), g{this->h, this->h.game, this->h.game.gfx, this->h.ok, w, h},
          input(this->h.game.input)
    {
    }

    // An image of equal frames side by side, frame i all in colours[i].
    static void Strip(const std::string& name, int frameW, int h, const std::vector<uint32_t>& colours)
    {
        const int n = static_cast<int>(colours.size());
        std::vector<uint32_t> texels(static_cast<size_t>(frameW * n * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < frameW * n; ++x)
                texels[static_cast<size_t>(y * frameW * n + x)] = colours[static_cast<size_t>(x / frameW)];
        WritePng(name, frameW * n, h, texels);
    }

    // Input, delivered through the window procedure at once, so that the
    // widget's queries see it before the next Step does.
    void MoveTo(int x, int y) { Deliver([&] { h.PushMove(x, y); }); }
    void Press() { Deliver([] { GameHarness::PushButton(SDL_BUTTON_LEFT, true); }); }
    void Release() { Deliver([] { GameHarness::PushButton(SDL_BUTTON_LEFT, false); }); }
    void PressRight() { Deliver([] { GameHarness::PushButton(SDL_BUTTON_RIGHT, true); }); }
    // A key that goes down now, with the text it types (if any), and up
    // in the next Step; handed to the input object as the window
    // procedure hands it.
    void Key(int vk, const std::u16string& typed = u"")
    {
        size_t i = 0;
        for (; i < typed.size() && i + 1 < QAL::ST_INPUT::TYPED_UNITS; ++i)
            input.typed[i] = typed[i];
        input.typed[i] = 0;
        CaptureStdout quiet;  // key downs are traced
        input.EventKeyDown(vk);
        down.push_back(vk);
    }

    // One frame with the widget as the scene; its Update's answer.
    template <typename Widget>
    int Step(Widget& w)
    {
        // Keys go up after the widget saw them, before the frame ages the input.
        h.Show([this, &w] {
            const int r = w.Update(0, 0.0f);
            for (int vk : down)
                input.EventKeyUp(vk);
            down.clear();
            return r;
        });
        // The widget is run whether or not anything asked for the frame:
        // a test changes it between steps.
        h.game.RequestFrame();
        h.Frame();
        h.Show({});
        return h.lastResult;
    }

private:
    std::vector<int> down;

    template <typename Push>
    void Deliver(Push push)
    {
        push();
        CaptureStdout quiet;  // key downs are traced
        h.game.PumpMessages();
    }
};
