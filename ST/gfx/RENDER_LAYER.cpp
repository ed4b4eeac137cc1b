#include "ST/gfx/RENDER_LAYER.h"

#include <epoxy/gl.h>

#include "ST/gfx/QALGFX.h"

namespace QAL {

RENDER_LAYER::~RENDER_LAYER()
{
    Release();
}

bool RENDER_LAYER::Fit(QALGFX& gfx)
{
    // The device's pixels, not the logical screen's: a letterboxed scene is
    // drawn into it as into the scene texture, and shown texel for pixel.
    const int bw = gfx.GetDeviceWidth(), bh = gfx.GetDeviceHeight();
    if (fbo != 0 && w == bw && h == bh && owner == &gfx)
        return true;
    Release();
    if (bw <= 0 || bh <= 0 || !gfx.GetTextureWH(gfx.GetScreen()).x)
        return false;
    gfx.Flush();
    glGenTextures(1, &glTexture);
    glBindTexture(GL_TEXTURE_2D, glTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bw, bh, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glTexture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // The renderer remembers what it bound last; make it bind again.
    gfx.BindTexture(0);
    if (!complete) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &glTexture);
        fbo = glTexture = 0;
        return false;
    }
    owner = &gfx;
    w = bw;
    h = bh;
    texture = gfx.AddRenderTarget(glTexture, bw, bh);
    ++generation;
    return true;
}

void RENDER_LAYER::Release()
{
    if (owner == nullptr)
        return;
    if (fbo != 0)
        glDeleteFramebuffers(1, &fbo);
    if (texture != 0)
        owner->TextureFree(texture);  // deletes the GL texture
    fbo = glTexture = 0;
    texture = 0;
    owner = nullptr;
    w = h = 0;
}

} // namespace QAL
