#pragma once
// The one shader pair that covers every blend mode: texture x colour or
// texture + colour, and point sprites.
#include <epoxy/gl.h>

namespace QAL {

class QALSHADER {
public:
    GLuint program = 0;
    GLint uMatrix = -1;     // row-vector world * view * projection
    GLint uTextured = -1;   // 0: colour from the vertices alone
    GLint uAddColor = -1;   // 1: texture + colour, saturating
    GLint uPoint = -1;      // 1: sample at the point-sprite coordinate
    GLint uTexture = -1;
    GLint uPointSize = -1;  // pixels

    // Compiles and links; false (and a trace) on failure.
    bool Create();
    void Release();
};

} // namespace QAL
