#pragma once
// One whole frame drawn by the scene function over the clear colour, as the
// screen shows it (0xAARRGGBB, top row first).
#include <cstdint>
#include <vector>

#include "ST/gfx/QALGFX.h"

template <typename Scene>
std::vector<uint32_t> CaptureFrame(QAL::QALGFX& g, uint32_t clear, Scene scene)
{
    std::vector<uint32_t> frame;
    g.CaptureFrames(&frame);
    g.SetClearColor(clear);
    if (g.BeginFrame() == 0) {
        scene();
        g.EndFrame();
        g.BeginPostFrame();
        g.EndPostFrame();
    }
    g.CaptureFrames(nullptr);
    return frame;
}
