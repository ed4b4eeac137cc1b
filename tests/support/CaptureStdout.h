#pragma once
// Collects what the code under test traces on standard output. Captures
// nest: one made while another is capturing leaves the output to the outer
// one (its Take gives nothing), so helpers that quieten their own work can
// be called from tests that are capturing.
#include <string>

#include <gtest/gtest.h>

class CaptureStdout {
public:
    CaptureStdout() : outermost(depth++ == 0)
    {
        if (outermost)
            testing::internal::CaptureStdout();
    }
    ~CaptureStdout()
    {
        if (active)
            Stop();
    }
    CaptureStdout(const CaptureStdout&) = delete;
    CaptureStdout& operator=(const CaptureStdout&) = delete;

    std::string Take()
    {
        if (!active)
            return {};
        return Stop();
    }

private:
    static inline int depth = 0;
    const bool outermost;
    bool active = true;

    std::string Stop()
    {
        active = false;
        --depth;
        return outermost ? testing::internal::GetCapturedStdout() : std::string();
    }
};
