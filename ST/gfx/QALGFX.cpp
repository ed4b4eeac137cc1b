#include "ST/gfx/QALGFX.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "ST/core/JENUM.h"
#include "ST/core/Trace.h"
#include "ST/core/iSys.h"
#include "ST/files/iFile.h"
#include "ST/gfx/IMAGE_FILE.h"
#include "ST/gfx/GLCheck.h"

namespace QAL {

namespace {

constexpr int kPointBatch = 500;
// Consecutive quads with the same texture, blend mode and view go to the
// device as one draw, in their order, so the pixels are the same.
constexpr int kBatchQuads = 2048;

std::vector<GLushort> QuadIndices()
{
    std::vector<GLushort> indices;
    indices.reserve(kBatchQuads * 6);
    for (int q = 0; q < kBatchQuads; ++q)
        for (int corner : {0, 2, 1, 0, 3, 2})
            indices.push_back(static_cast<GLushort>(q * 4 + corner));
    return indices;
}

const char* OrEmpty(const char* s) { return s != nullptr ? s : ""; }

} // namespace

void GLReportError(GLenum error, const char* call, const char* file, int line)
{
    Trace(std::string("GFX: GL error ") + std::to_string(error) + " in " + call + " at " + file + ":" +
          std::to_string(line));
}

QALGFX::QALGFX()
{
    Trace("Grafix init... ");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Trace(std::string("GFX: video init failed: ") + SDL_GetError());
    // The pixel format is fixed when the window is made, before Init runs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Trace("========================================");
    Trace("About hardware:");
    Trace(std::string("D3D Driver:    ") + OrEmpty(SDL_GetCurrentVideoDriver()));
    Trace(std::string("Description:   ") + OrEmpty(SDL_GetDisplayName(0)));
    Trace("========================================");
}

QALGFX::~QALGFX()
{
    if (context == nullptr)
        return;
    SDL_GL_MakeCurrent(window, context);
    ReleaseSceneTarget();
    textures.ReleaseAll();
    ReleaseBuffers();
    glDeleteSamplers(1, &sampler);
    glDeleteSamplers(1, &copySampler);
    shader.Release();
    SDL_GL_DeleteContext(context);
}

void QALGFX::SetQuality(int q)
{
    if (q == 0 || q == 1)
        quality = q;
}

void QALGFX::SetBackBuffer(int w, int h)
{
    if (w > 0 && h > 0) {
        backW = w;
        backH = h;
    }
}

int QALGFX::GetBackWidth() const { return adapt.logicalW != 0 ? adapt.logicalW : backW; }

int QALGFX::GetBackHeight() const { return adapt.logicalH != 0 ? adapt.logicalH : backH; }

bool QALGFX::CreateContext()
{
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, quality == 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, quality == 1 ? 4 : 0);
    context = SDL_GL_CreateContext(window);
    multisample = context != nullptr && quality == 1;
    if (context == nullptr && quality == 1) {
        Trace("CheckDeviceMultiSampleType NO");
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        context = SDL_GL_CreateContext(window);
    }
    if (context == nullptr) {
        // Last resort, like the reference rasteriser: any renderer at all.
        SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 0);
        context = SDL_GL_CreateContext(window);
    }
    if (context == nullptr) {
        Trace(std::string("GFX: no OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);
    return true;
}

int QALGFX::Init(SDL_Window* win)
{
    window = win;
    if (window == nullptr || !CreateContext())
        return -2;
    SDL_GetWindowSize(window, &backW, &backH);
    videoMode = {backW, backH, false};
    textures.SetRenderThread();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    textures.SetMaxSize(maxTextureSize);

    if (!shader.Create() || !CreateBuffers())
        return -2;
    if (!CreateSceneTarget())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Message", "!!!PipeC!!!", window);
    SetDefaultView();
    ApplyFixedStates();
    CreateDefaultTexture();
    frameState = FRAME_IDLE;
    Trace("Grafix ok");
    return 0;
}

bool QALGFX::CreateBuffers()
{
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const std::vector<GLushort> indices = QuadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    batch.reserve(kBatchQuads * 4);
    glGenBuffers(1, &pointVbo);
    glBindBuffer(GL_ARRAY_BUFFER, pointVbo);
    glBufferData(GL_ARRAY_BUFFER, kPointBatch * sizeof(QALVERTEX), nullptr, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, kBatchQuads * 4 * sizeof(QALVERTEX), nullptr, GL_DYNAMIC_DRAW);
    // ARGB words are B, G, R, A bytes in memory: exactly GL's BGRA attribute layout.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QALVERTEX), reinterpret_cast<void*>(offsetof(QALVERTEX, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QALVERTEX),
                          reinterpret_cast<void*>(offsetof(QALVERTEX, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QALVERTEX), reinterpret_cast<void*>(offsetof(QALVERTEX, u)));

    glGenVertexArrays(1, &pointVao);
    glBindVertexArray(pointVao);
    glBindBuffer(GL_ARRAY_BUFFER, pointVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QALVERTEX), reinterpret_cast<void*>(offsetof(QALVERTEX, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QALVERTEX),
                          reinterpret_cast<void*>(offsetof(QALVERTEX, color)));
    glDisableVertexAttribArray(2);
    glBindVertexArray(vao);
    return glGetError() == GL_NO_ERROR;
}

void QALGFX::ReleaseBuffers()
{
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteBuffers(1, &pointVbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteVertexArrays(1, &pointVao);
    vbo = ibo = pointVbo = vao = pointVao = 0;
}

bool QALGFX::CreateSceneTarget()
{
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, backW, backH, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The scene is copied to the screen as it looks: its alpha says nothing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &sceneFbo);
        glDeleteTextures(1, &id);
        sceneFbo = 0;
        sceneTexture = 0;
        return false;
    }
    sceneTexture = textures.AddTarget(id, backW, backH);
    sceneClear = false;
    return true;
}

void QALGFX::ReleaseSceneTarget()
{
    if (sceneFbo != 0)
        glDeleteFramebuffers(1, &sceneFbo);
    sceneFbo = 0;
    if (sceneTexture != 0)
        textures.Free(sceneTexture);
    sceneTexture = 0;
}

void QALGFX::ApplyFixedStates()
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    if (multisample)
        glEnable(GL_MULTISAMPLE);
    else
        glDisable(GL_MULTISAMPLE);
    glUseProgram(shader.program);
    glBindVertexArray(vao);
    if (sampler == 0) {
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
        wrapS = wrapT = GL_REPEAT;
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") || epoxy_gl_version() >= 46)
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &maxAnisotropy);
        Trace("D3DSAMP_MAXANISOTROPY: " + std::to_string(static_cast<int>(maxAnisotropy)));
        // Unscaled art must be pixel-exact: nearest texel until asked otherwise.
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glGenSamplers(1, &copySampler);
        glSamplerParameteri(copySampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(copySampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    glBindSampler(0, sampler);
    // The device's states are new: make the next SetBlendMode apply its own.
    const int mode = blendMode;
    blendMode = NO_BLEND_MODE;
    if (mode != NO_BLEND_MODE)
        SetBlendMode(mode);
}

void QALGFX::CreateDefaultTexture()
{
    defaultTexture = TextureCreate(8, 8);
    if (uint32_t* texels = TextureLock(defaultTexture)) {
        for (int i = 0; i < 64; ++i)
            texels[i] = 0xFFFFFFFFu;
        TextureUnlock(defaultTexture);
    }
}

void QALGFX::ClearTarget()
{
    const float a = ((clearColor >> 24) & 0xFF) / 255.0f;
    const float r = ((clearColor >> 16) & 0xFF) / 255.0f;
    const float g = ((clearColor >> 8) & 0xFF) / 255.0f;
    const float b = (clearColor & 0xFF) / 255.0f;
    glClearColor(r, g, b, a);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

int QALGFX::BeginFrame()
{
    if (frameState != FRAME_IDLE || context == nullptr || sceneFbo == 0)
        return -1;
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glViewport(0, 0, backW, backH);
    toScene = true;
    // The scene is drawn upside down into its texture: sprites follow.
    glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, GL_LOWER_LEFT);
    if (pendingBlend >= 0) {
        const int mode = pendingBlend;
        pendingBlend = -1;
        SetBlendMode(mode);
    }
    if (!sceneClear || sceneClearedWith != clearColor) {
        ClearTarget();
        sceneClear = true;
        sceneClearedWith = clearColor;
    }
    // Whatever view the last frame ended in, the scene is drawn in
    // logical coordinates, letterboxed like the post pass.
    SetLogicalView();
    // Every frame starts with the default texture filter: a pass that
    // switched it on and left it so (the magnifier, the cut preview) would
    // otherwise change the next frame before anything sets it, and two
    // frames of the same scene would differ.
    SetAnisotropic(false);
    frameState = FRAME_SCENE;
    return 0;
}

bool QALGFX::BeginLayer(unsigned int fbo)
{
    if (frameState != FRAME_SCENE || fbo == 0)
        return false;
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

unsigned long QALGFX::AddRenderTarget(unsigned int glTexture, int w, int h)
{
    return textures.AddTarget(glTexture, w, h);
}

void QALGFX::EndLayer()
{
    if (frameState != FRAME_SCENE)
        return;
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
}

int QALGFX::EndFrame()
{
    if (frameState != FRAME_SCENE)
        return -1;
    Flush();
    frameState = FRAME_SCENE_DONE;
    return 0;
}

int QALGFX::BeginPostFrame()
{
    if (frameState != FRAME_SCENE_DONE)
        return -1;
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The back buffer is stretched onto the window's real pixels, as a
    // presented back buffer would be.
    int drawW = 0, drawH = 0;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    glViewport(0, 0, drawW, drawH);
    toScene = false;
    glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, GL_UPPER_LEFT);
    ClearTarget();
    frameState = FRAME_POST;
    // A loading screen, or a menu drawn wholly in this pass, leaves the scene
    // as cleared: the copy would change nothing but the state it leaves.
    if (sceneClear && (clearColor >> 24) == 0xFF) {
        SetBlendMode(JENUM::BLEND_ALPHA);
        SetDefaultView();
    } else {
        CopySceneToScreen();
    }
    SetLogicalView();
    return 0;
}

int QALGFX::EndPostFrame()
{
    if (frameState != FRAME_POST)
        return -1;
    Flush();
    if (capture != nullptr)
        ReadBackBuffer(*capture);
    SDL_GL_SwapWindow(window);
    frameState = FRAME_IDLE;
    return 0;
}

void QALGFX::CopySceneToScreen()
{
    const float w = static_cast<float>(backW);
    const float h = static_cast<float>(backH);
    stage[0] = {0, 0, 0, 0xFFFFFFFFu, 0, 0};
    stage[1] = {0, h, 0, 0xFFFFFFFFu, 0, 1};
    stage[2] = {w, h, 0, 0xFFFFFFFFu, 1, 1};
    stage[3] = {w, 0, 0, 0xFFFFFFFFu, 1, 0};
    BindTexture(sceneTexture);
    SetBlendMode(JENUM::BLEND_ALPHA);
    SetDefaultView();
    // The scene target has the back buffer's size: nearest sampling copies it
    // texel for pixel, whatever filtering the game has switched on.
    glBindSampler(0, copySampler);
    RenderBuffer(1);
    Flush();
    glBindSampler(0, sampler);
}

void QALGFX::ReadBackBuffer(std::vector<uint32_t>& out)
{
    int w = 0, h = 0;
    ReadFramebuffer(GL_BACK, out, &w, &h);
}

void QALGFX::ReadFramebuffer(GLenum buffer, std::vector<uint32_t>& out, int* w, int* h)
{
    Flush();
    SDL_GL_GetDrawableSize(window, w, h);
    std::vector<uint32_t> rows(static_cast<size_t>(*w) * *h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, *w, *h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    out.resize(rows.size());
    // GL reads bottom-up; callers want the top row first.
    for (int y = 0; y < *h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * *w], &rows[static_cast<size_t>(*h - 1 - y) * *w],
                    static_cast<size_t>(*w) * sizeof(uint32_t));
}

void QALGFX::ResetDevice()
{
    if (context == nullptr)
        return;
    Flush();
    ReleaseBuffers();
    ReleaseSceneTarget();
    CreateSceneTarget();
    CreateBuffers();
    ApplyFixedStates();
    SetDefaultView();
}

void QALGFX::ChangeVideoMode(int w, int h, bool fullScreen)
{
    if (w == videoMode.w && h == videoMode.h && fullScreen == videoMode.full)
        return;
    Trace("ChangeVideoMode...");
    const bool live = context != nullptr;
    if (live) {
        SDL_GL_MakeCurrent(window, context);
        Flush();
    }
    for (int step = 1; step <= 7; ++step) {
        Trace("ChangeVideoMode..." + std::to_string(step));
        if (live && step == 1)
            ReleaseBuffers();
        if (live && step == 5)
            ReleaseSceneTarget();
    }
    Trace("ChangeVideoMode...9");
    if (quality == 1 && !multisample)
        Trace("ChanegeVideoMode() CheckDeviceMultiSampleType NO");
    Trace("ChangeVideoMode...10");
    backW = w;
    backH = h;
    videoMode = {w, h, fullScreen};
    Trace("ChangeVideoMode...11");
    for (const char* step : {"11.5", "12", "12.3", "12.6", "13"})
        Trace(std::string("ChangeVideoMode...") + step);
    if (live) {
        CreateSceneTarget();
        CreateBuffers();
    }
    for (int step = 17; step <= 23; ++step)
        Trace("ChangeVideoMode..." + std::to_string(step));
    if (live) {
        ApplyFixedStates();
        SetDefaultView();
        isys.SetFocusWindow(window);
    }
    Trace("change video mode ok");
}

void QALGFX::FilterModes(const std::vector<SDL_DisplayMode>& modes, std::vector<JST::iPOINT>& list)
{
    list.clear();
    for (const SDL_DisplayMode& m : modes) {
        if (SDL_BYTESPERPIXEL(m.format) != 4 || SDL_ISPIXELFORMAT_ALPHA(m.format))
            continue;
        if (m.w >= m.h && m.refresh_rate == 60)
            list.emplace_back(m.w, m.h);
    }
}

void QALGFX::fGetAvailableResolution(std::vector<JST::iPOINT>& list)
{
    std::vector<SDL_DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) == 0)
            modes.push_back(m);
    }
    FilterModes(modes, list);
}

void QALGFX::SetAdaptScreen(int w, int h)
{
    adapt.Fit(w, h, backW, backH);
    SetDefaultView();
    if (adapt.scaleX != 1.0f)
        SetWorldScale(adapt.scaleX, adapt.scaleY, true);
    // The world's y points up after the default view's flip: down is negative.
    if (adapt.offsetX != 0 || adapt.offsetY != 0)
        SetWorldPosition(static_cast<float>(adapt.offsetX), -static_cast<float>(adapt.offsetY), 0.0f);
}

void QALGFX::SetLogicalView()
{
    if (adapt.logicalW > 0 && adapt.logicalH > 0)
        SetAdaptScreen(adapt.logicalW, adapt.logicalH);
    else
        SetDefaultView();
}

void QALGFX::SetCamera(const QALVIEW& view)
{
    Flush();
    camera = view;
}

namespace {

// A picture no texture can hold is refused before it is decoded.
IMAGE_FILE PictureFor(GLint maxTextureSize)
{
    IMAGE_FILE image;
    if (maxTextureSize > 0)
        image.maxSide = std::min<int>(maxTextureSize, IMAGE_FILE::MAX_SIDE);
    return image;
}

} // namespace

unsigned long QALGFX::TextureFailed(const std::string& line, int emptyLinesBefore)
{
    if (defaultTexture == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "errrrrror", "defaultTexture not exist!!!", window);
        return 0;
    }
    for (int i = 0; i < emptyLinesBefore; ++i)
        Trace("");
    Trace(line);
    return defaultTexture;
}

unsigned long QALGFX::TextureLoad(const char* path)
{
    BeforeTextureChange();
    IMAGE_FILE image = PictureFor(maxTextureSize);
    const unsigned long tex = image.Load(path) ? textures.Add(image.w, image.h, std::move(image.texels)) : 0;
    if (tex == 0)
        return TextureFailed(std::string("Textue not load ") + (path != nullptr ? path : ""), 2);
    lastTexW = image.w;
    lastTexH = image.h;
    return tex;
}

unsigned long QALGFX::TextureLoadZip(const char* pack, const char* name, const char* password)
{
    BeforeTextureChange();
    const std::string packName = pack != nullptr ? pack : "";
    const std::string entry = name != nullptr ? name : "";
    // The password never reaches the log.
    const char* const hidden = "***";
    if (ifile.ZipOpen(pack) != 1) {
        Trace("Zip open failed zip " + packName + " ! name " + entry + " ! pas " + hidden);
        return defaultTexture != 0 ? TextureFailed("Zip textue not load 1 " + entry, 0) : 0;
    }
    if (ifile.ZipFindFile(name) != 1) {
        Trace("");
        Trace("");
        Trace("");
        Trace("Zip find fail " + packName + " " + entry + " " + hidden);
        if (defaultTexture == 0)
            return 0;
        ifile.ZipClearData();
        ifile.ZipCloze();
        return TextureFailed("Zip textue not load 3 " + entry, 0);
    }
    if (ifile.ZipReadFile(password) != 1) {
        ifile.ZipCloze();
        return defaultTexture != 0 ? TextureFailed("Zip textue not load 4 " + entry, 0) : 0;
    }
    IMAGE_FILE image = PictureFor(maxTextureSize);
    const bool decoded = image.Load(ifile.data, ifile.dataSize);
    ifile.ZipClearData();
    ifile.ZipCloze();
    if (decoded) {
        lastTexW = image.w;
        lastTexH = image.h;
    }
    const unsigned long tex = decoded ? textures.Add(image.w, image.h, std::move(image.texels)) : 0;
    return tex != 0 ? tex : TextureFailed("Zip textue not load 2 " + entry, 0);
}

unsigned long QALGFX::TextureLoadJA(const char* path)
{
    BeforeTextureChange();
    IMAGE_FILE image = PictureFor(maxTextureSize);
    if (!image.Load(path) || image.texels.empty())
        return TextureFailed(std::string("Textue not load ") + (path != nullptr ? path : ""), 0);
    // Everything as dark as the corner texel, or a little lighter, is see-through.
    const uint32_t key = image.texels[0];
    auto close = [key](uint32_t t, int shift) {
        return static_cast<int>((t >> shift) & 0xFF) < static_cast<int>((key >> shift) & 0xFF) + 10;
    };
    for (uint32_t& t : image.texels)
        if (close(t, 0) && close(t, 8) && close(t, 16))
            t &= 0x00FFFFFFu;
    const unsigned long tex = textures.Add(image.w, image.h, std::move(image.texels));
    if (tex == 0)
        return TextureFailed(std::string("Textue not load ") + (path != nullptr ? path : ""), 0);
    lastTexW = image.w;
    lastTexH = image.h;
    return tex;
}

unsigned long QALGFX::TextureLoadJA(const char*, const char*)
{
    return defaultTexture;
}

unsigned long QALGFX::TextureCreate(int w, int h)
{
    BeforeTextureChange();
    if (context == nullptr)
        return 0;
    const unsigned long tex = textures.Add(w, h, {});
    if (tex != 0) {
        lastTexW = w;
        lastTexH = h;
    }
    return tex;
}

uint32_t* QALGFX::TextureLock(unsigned long handle)
{
    int w = 0, h = 0;
    uint32_t* texels = textures.Lock(handle, &w, &h);
    if (w > 0) {
        lastTexW = w;
        lastTexH = h;
    }
    return texels;
}

int QALGFX::TextureUnlock(unsigned long handle)
{
    BeforeTextureChange();
    return textures.Unlock(handle);
}

int QALGFX::TextureFree(unsigned long handle)
{
    if (handle == defaultTexture || handle == sceneTexture)
        return -1;
    BeforeTextureChange();
    return textures.Free(handle);
}

int QALGFX::GetTextureW(unsigned long handle) const
{
    int w = -1, h = -1;
    return textures.Size(handle, &w, &h) ? w : -1;
}

int QALGFX::GetTextureH(unsigned long handle) const
{
    int w = -1, h = -1;
    return textures.Size(handle, &w, &h) ? h : -1;
}

JST::iPOINT QALGFX::GetTextureWH(unsigned long handle) const
{
    int w = -1, h = -1;
    if (!textures.Size(handle, &w, &h))
        return {-1, -1};
    return {w, h};
}

int QALGFX::SetBlendMode(int mode)
{
    if (mode == blendMode)
        return 1;
    if (mode < 0 || mode > JENUM::BLEND_LAYER)
        return 0;
    // Off the render thread (the loader setting up the loading screen) the
    // states wait for the next frame.
    if (!textures.OnRenderThread()) {
        pendingBlend = mode;
        return 0;
    }
    ApplyBlendMode(mode);
    return 0;
}

void QALGFX::ApplyBlendMode(int mode)
{
    Flush();
    const bool additive = mode == 2 || mode == 3 || mode == 5;
    // Alpha accumulates as coverage, so a layer drawn on a clear target
    // composes over the scene exactly as its draws would have; the scene's
    // own alpha is never shown.
    if (mode == 0) {
        glDisable(GL_BLEND);
    } else if (mode == JENUM::BLEND_LAYER) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glEnable(GL_BLEND);
        // Adding light to a layer leaves its coverage as it was.
        if (additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The point-alpha mode keeps whatever colour operation was set before.
    if (mode != 4)
        glUniform1i(shader.uAddColor, mode == 3 ? 1 : 0);
    glUniform1i(shader.uPoint, mode == 4 || mode == 5 ? 1 : 0);
    blendMode = mode;
}

void QALGFX::BindTexture(unsigned long handle)
{
    if (handle == boundTexture && !textures.NeedsUpload(handle))
        return;
    Flush();
    const bool textured = textures.Bind(handle);
    boundTexture = textured ? handle : 0;
    glUniform1i(shader.uTextured, textured ? 1 : 0);
}

void QALGFX::UploadMatrix()
{
    QALMATRIX m = camera.Combined();
    // Rows of the scene texture run top-down like every other texture's.
    if (toScene)
        m = m * QALMATRIX::Scaling(1.0f, -1.0f, 1.0f);
    // Every draw comes through here: one in the scene pass (or a layer of
    // it, which is drawn into the scene after) leaves the scene not clear.
    if (toScene)
        sceneClear = false;
    glUniformMatrix4fv(shader.uMatrix, 1, GL_FALSE, &m.m[0][0]);
}

int QALGFX::RenderBuffer(int quad)
{
    if (context == nullptr)
        return -1;
    if (quad != 1) {
        Flush();
        UploadMatrix();
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, 3 * sizeof(QALVERTEX), stage, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr);
        return 0;
    }
    if (batch.size() >= kBatchQuads * 4)
        Flush();
    batch.insert(batch.end(), stage, stage + 4);
    if (!batchQuads)
        Flush();
    return 0;
}

void QALGFX::Flush()
{
    if (batch.empty() || context == nullptr)
        return;
    UploadMatrix();
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(QALVERTEX)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch.clear();
}

void QALGFX::BeforeTextureChange()
{
    // Uploads rebind textures, and queued quads must see the old texels.
    if (!textures.OnRenderThread())
        return;
    Flush();
    boundTexture = 0;
}

int QALGFX::RenderQAL4(const QAL4* q)
{
    if (q == nullptr || context == nullptr)
        return -1;
    StageAsStored(q->v, 4, q->layer, q->color);
    return DrawStaged(4, q->tex, q->blend);
}

int QALGFX::RenderQAL4(const QAL4* q, float x, float y, float sx, float sy, float angle, int hx, int hy)
{
    if (q == nullptr || context == nullptr)
        return -1;
    StageTransformed(q->v, 4, x, y, sx, sy, angle, hx, hy, ConvertLayer(q->layer), q->color);
    return DrawStaged(4, q->tex, q->blend);
}

int QALGFX::RenderQAL3(const QAL3* t)
{
    if (t == nullptr || context == nullptr)
        return -1;
    StageAsStored(t->v, 3, t->layer, t->color);
    return DrawStaged(3, t->tex, t->blend);
}

int QALGFX::RenderQAL3(const QAL3* t, float x, float y, float sx, float sy, float angle, int hx, int hy)
{
    if (t == nullptr || context == nullptr)
        return -1;
    StageTransformed(t->v, 3, x, y, sx, sy, angle, hx, hy, ConvertLayer(t->layer), t->color);
    return DrawStaged(3, t->tex, t->blend);
}

void QALGFX::StageAsStored(const QALVERTEX4* v, int corners, int layer, unsigned long color)
{
    const float depth = -ConvertLayer(layer);
    for (int i = 0; i < corners; ++i)
        stage[i] = {v[i].x, v[i].y, depth, static_cast<uint32_t>(color), v[i].u, v[i].v};
}

int QALGFX::DrawStaged(int corners, unsigned long tex, int blend)
{
    if (anisoWanted)
        SetAnisotropyHigh(StagedShrinks(corners, tex));
    WrapStaged(corners);
    BindTexture(tex);
    SetBlendMode(blend);
    return RenderBuffer(corners == 4 ? 1 : 0);
}

void QALGFX::StageTransformed(const QALVERTEX4* v, int corners, float x, float y, float sx, float sy, float angle,
                              int hx, int hy, float depth, unsigned long color)
{
    if (sy == 0.0f)
        sy = sx;
    // A triangle's width runs to its bottom-right corner, a quad's to its top-right.
    const float w = v[corners == 4 ? 3 : 2].x - v[0].x;
    const float h = v[1].y - v[0].y;
    const float left = -static_cast<float>(hx) * sx;
    const float top = -static_cast<float>(hy) * sy;
    const float right = (w - static_cast<float>(hx)) * sx;
    const float bottom = (h - static_cast<float>(hy)) * sy;
    const float offsets[4][2] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    const float c = angle == 0.0f ? 1.0f : std::cos(angle);
    const float s = angle == 0.0f ? 0.0f : std::sin(angle);
    for (int i = 0; i < corners; ++i) {
        const float px = offsets[i][0];
        const float py = offsets[i][1];
        const float cx = angle == 0.0f ? x + px : x + px * c - py * s;
        const float cy = angle == 0.0f ? y + py : y + px * s + py * c;
        stage[i] = {cx, cy, depth, static_cast<uint32_t>(color), v[i].u, v[i].v};
    }
}

void QALGFX::DrawLines(const QALVERTEX* points, int count)
{
    if (context == nullptr)
        return;
    Flush();
    UploadMatrix();
    BindTexture(0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(QALVERTEX)), points, GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, count);
}

void QALGFX::RenderLine(float x1, float y1, float x2, float y2, unsigned long color)
{
    // Lines run through pixel centres, which sit half a pixel inside here.
    const float half = 0.5f / (adapt.scaleX > 0.0f ? adapt.scaleX : 1.0f);
    const uint32_t c = static_cast<uint32_t>(color);
    const QALVERTEX line[2] = {{x1 + half, y1 + half, 1.0f, c, 0, 0}, {x2 + half, y2 + half, 1.0f, c, 0, 0}};
    DrawLines(line, 2);
}

void QALGFX::RenderBox(float x1, float y1, float x2, float y2, unsigned long border, unsigned long fill)
{
    if (context == nullptr)
        return;
    const uint32_t f = static_cast<uint32_t>(fill);
    stage[0] = {x1, y1, 1.0f, f, 0, 0};
    stage[1] = {x1, y2, 1.0f, f, 0, 0};
    stage[2] = {x2, y2, 1.0f, f, 0, 0};
    stage[3] = {x2, y1, 1.0f, f, 0, 0};
    BindTexture(0);
    RenderBuffer(1);
    RenderLine(x1, y1, x1, y2, border);
    RenderLine(x1, y1, x2, y1, border);
    RenderLine(x1, y2, x2, y2, border);
    RenderLine(x2, y2, x2, y1, border);
}

void QALGFX::RenderPoint(float x, float y, unsigned long color, float size)
{
    if (context == nullptr)
        return;
    const uint32_t c = static_cast<uint32_t>(color);
    stage[0] = {x, y, 1.0f, c, 0, 0};
    stage[1] = {x, y + size, 1.0f, c, 0, 0};
    stage[2] = {x + size, y + size, 1.0f, c, 0, 0};
    stage[3] = {x + size, y, 1.0f, c, 0, 0};
    BindTexture(0);
    SetBlendMode(JENUM::BLEND_ALPHA);
    RenderBuffer(1);
}

void QALGFX::RenderJPARTIC(const QALPARTICSYS* sys)
{
    if (sys == nullptr || sys->first == nullptr || context == nullptr)
        return;
    Flush();
    BindTexture(sys->texture);
    // A point's size on the back buffer, as the reference camera scaled it:
    // viewport height x point size / eye distance.
    // On a letterboxed screen points grow with the picture, as every other
    // draw does under the world's scale.
    const float eyeScale = 2.0f * std::tan(static_cast<float>(M_PI) / 8.0f) * static_cast<float>(backH) /
                           static_cast<float>(backH + 1) * adapt.scaleY;
    glUniform1f(shader.uPointSize, sys->size * static_cast<float>(sys->sizeBase) * eyeScale);
    SetBlendMode(sys->blend);
    UploadMatrix();
    glBindVertexArray(pointVao);
    glBindBuffer(GL_ARRAY_BUFFER, pointVbo);
    QALVERTEX batch[kPointBatch];
    int n = 0;
    auto flush = [&] {
        glBufferData(GL_ARRAY_BUFFER, kPointBatch * sizeof(QALVERTEX), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(QALVERTEX)), batch);
        glDrawArrays(GL_POINTS, 0, n);
        n = 0;
    };
    for (const QALPARTICLE* p = sys->first; p != nullptr; p = p->next) {
        if (!p->alive)
            continue;
        batch[n++] = {p->x, p->y, p->z, p->color, 0, 0};
        if (n == kPointBatch)
            flush();
    }
    if (n > 0)
        flush();
    glBindVertexArray(vao);
}

float QALGFX::ConvertLayer(int layer)
{
    if (layer < 0)
        layer = 0;
    if (layer > 100)
        layer = 100;
    return static_cast<float>(layer) / 100.0f;
}

unsigned long QALGFX::FlToDw(float f)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

void QALGFX::SetDefaultView()
{
    Flush();
    camera.SetDefault(backW, backH);
}

void QALGFX::SetWorldScale(float x, float y, bool keep)
{
    Flush();
    if (!keep)
        SetDefaultView();
    camera.Scale(x, y);
}

void QALGFX::SetWorldPosition(float x, float y, float z)
{
    Flush();
    camera.Translate(x, y, z);
}

void QALGFX::SetWorldRotation(float angle, float cx, float cy, bool keep)
{
    Flush();
    if (!keep)
        SetDefaultView();
    camera.Rotate(angle, cx, cy);
}

void QALGFX::Set2DView()
{
    Flush();
    camera.Set2D(backW, backH);
}

int QALGFX::GetScreenShot()
{
    if (context == nullptr)
        return -1;
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    ReadFramebuffer(GL_FRONT, pixels, &w, &h);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return -1;
    const int saved = SDL_SaveBMP(surface, "screenshot.bmp");
    SDL_FreeSurface(surface);
    return saved == 0 ? 0 : -1;
}

void QALGFX::SetAnisotropic(bool on)
{
    Flush();
    if (adapt.logicalW != backW && adapt.logicalH != backH)
        on = true;
    if (sampler == 0)
        return;
    const GLint filter = on ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    // The anisotropy itself follows each draw (DrawStaged).
    anisoWanted = on;
    if (!on)
        SetAnisotropyHigh(false);
}

// A filtered texel at a quad's edge mixes in its neighbour beyond the
// edge: under wrap addressing that is the opposite edge of the image, a
// seam of the wrong colour along a picture that does not repeat (a book
// page's border showing through at its paper's edge). So only an axis
// whose texel coordinates leave 0..1, a tiled one, wraps; the other
// clamps to its edge texels.
void QALGFX::WrapStaged(int corners)
{
    bool insideS = true, insideT = true;
    for (int i = 0; i < corners; ++i) {
        insideS = insideS && stage[i].u >= 0.0f && stage[i].u <= 1.0f;
        insideT = insideT && stage[i].v >= 0.0f && stage[i].v <= 1.0f;
    }
    SetWrap(insideS ? GL_CLAMP_TO_EDGE : GL_REPEAT, insideT ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

void QALGFX::SetWrap(GLint s, GLint t)
{
    if (sampler == 0 || (s == wrapS && t == wrapT))
        return;
    Flush();
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, s);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, t);
    wrapS = s;
    wrapT = t;
}

// Anisotropic filtering only changes what a shrunk texture looks like; a
// software rasteriser pays for it on every texel all the same, so it is up
// only for draws that shrink their texture.
void QALGFX::SetAnisotropyHigh(bool high)
{
    if (maxAnisotropy <= 1.0f || sampler == 0 || high == anisoHigh)
        return;
    Flush();
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY, high ? maxAnisotropy : 1.0f);
    anisoHigh = high;
}

// Whether the staged corners show more texels than device pixels along
// either edge from corner 0.
bool QALGFX::StagedShrinks(int corners, unsigned long tex) const
{
    int tw = 0, th = 0;
    if (!textures.Size(tex, &tw, &th))
        return false;
    const float px = adapt.logicalW > 0 ? static_cast<float>(backW) / static_cast<float>(adapt.logicalW) : 1.0f;
    const float py = adapt.logicalH > 0 ? static_cast<float>(backH) / static_cast<float>(adapt.logicalH) : 1.0f;
    const auto shrinks = [&](const QALVERTEX& a, const QALVERTEX& b) {
        const float dx = (b.x - a.x) * px, dy = (b.y - a.y) * py;
        const float pixels = std::sqrt(dx * dx + dy * dy);
        const float du = (b.u - a.u) * static_cast<float>(tw), dv = (b.v - a.v) * static_cast<float>(th);
        return std::sqrt(du * du + dv * dv) > pixels * 1.001f;
    };
    return shrinks(stage[0], stage[1]) || shrinks(stage[0], stage[corners == 4 ? 3 : 2]);
}

void QALGFX::ProjectToBackBuffer(float x, float y, float out[2]) const
{
    camera.Project(x, y, backW, backH, out);
}

} // namespace QAL
