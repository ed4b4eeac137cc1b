#pragma once
// Collects what the code under test traces on standard output.
#include <string>

#include <gtest/gtest.h>

class CaptureStdout {
public:
    CaptureStdout() { testing::internal::CaptureStdout(); }
    ~CaptureStdout()
    {
        if (!taken)
            testing::internal::GetCapturedStdout();
    }
    CaptureStdout(const CaptureStdout&) = delete;
    CaptureStdout& operator=(const CaptureStdout&) = delete;

    std::string Take()
    {
        taken = true;
        return testing::internal::GetCapturedStdout();
    }

private:
    bool taken = false;
};
