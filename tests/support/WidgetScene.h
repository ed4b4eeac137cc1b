#pragma once
// Widgets under test: a drawing game whose working folder holds the test
// images, and the mouse and keyboard of each frame. A frame is: events,
// then the widget's Update, then the input's end-of-frame ageing (Step).
#include <cstdint>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "ST/core/ST_INPUT.h"

class WidgetScene {
public:
    TempDir dir;
    GameGfx g;
    QAL::ST_INPUT& input;

    WidgetScene(int w, int h) : g(w, h), input(g.game.input) {}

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

    void MoveTo(int x, int y) { input.EventMouseMove(x, y); }
    void Press() { input.EventMouseLkm(true); }
    void Release() { input.EventMouseLkm(false); }
    void PressRight() { input.EventMouseRkm(true); }
    // A key that goes down in this frame, with the text it types (if any).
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

    // Keys go up at the end of the frame they went down in.
    template <typename Widget>
    int Step(Widget& w)
    {
        const int r = w.Update(0, 0.0f);
        EndFrame();
        return r;
    }

    void EndFrame()
    {
        for (int vk : down)
            input.EventKeyUp(vk);
        down.clear();
        input.Update(0);
    }

private:
    std::vector<int> down;
};
