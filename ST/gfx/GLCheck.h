#pragma once
// Debug builds report the first GL error after each wrapped call.
#include <epoxy/gl.h>

namespace QAL {
void GLReportError(GLenum error, const char* call, const char* file, int line);
}

#ifdef NDEBUG
#define GL_CHECK(call) call
#else
#define GL_CHECK(call)                                                      \
    do {                                                                    \
        call;                                                               \
        if (const GLenum glCheckErr = glGetError(); glCheckErr != GL_NO_ERROR) \
            ::QAL::GLReportError(glCheckErr, #call, __FILE__, __LINE__);    \
    } while (false)
#endif
