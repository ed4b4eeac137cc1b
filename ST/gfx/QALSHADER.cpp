#include "ST/gfx/QALSHADER.h"

#include <string>

#include "ST/core/Trace.h"

namespace QAL {

namespace {

const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uMatrix;
uniform float uPointSize;
out vec4 vColor;
out vec2 vUV;
void main()
{
    gl_Position = uMatrix * vec4(aPos, 1.0);
    gl_PointSize = uPointSize;
    vColor = aColor;
    vUV = aUV;
}
)";

const char* const kFragmentSource = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uAddColor;
uniform int uPoint;
out vec4 fragColor;
void main()
{
    vec2 uv = uPoint == 1 ? gl_PointCoord : vUV;
    vec4 t = uTextured == 1 ? texture(uTexture, uv) : vec4(1.0);
    vec3 rgb = uAddColor == 1 ? min(t.rgb + vColor.rgb, vec3(1.0)) : t.rgb * vColor.rgb;
    fragColor = vec4(rgb, t.a * vColor.a);
}
)";

GLuint Compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Trace(std::string("GFX: shader compile failed: ") + log);
    glDeleteShader(shader);
    return 0;
}

} // namespace

bool QALSHADER::Create()
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Trace("GFX: shader link failed");
        Release();
        return false;
    }
    uMatrix = glGetUniformLocation(program, "uMatrix");
    uTextured = glGetUniformLocation(program, "uTextured");
    uAddColor = glGetUniformLocation(program, "uAddColor");
    uPoint = glGetUniformLocation(program, "uPoint");
    uTexture = glGetUniformLocation(program, "uTexture");
    uPointSize = glGetUniformLocation(program, "uPointSize");
    glUseProgram(program);
    glUniform1i(uTexture, 0);
    return true;
}

void QALSHADER::Release()
{
    if (program != 0)
        glDeleteProgram(program);
    program = 0;
}

} // namespace QAL
