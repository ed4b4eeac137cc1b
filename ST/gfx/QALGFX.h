#pragma once
// The engine's only drawing service: an OpenGL 3.3 core device, textures,
// the two-pass frame (scene into an off-screen target, then a post pass on
// the screen), blend modes, views, and the adapted logical screen.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

#include "ST/gfx/ADAPT_SCREEN.h"
#include "ST/gfx/QAL4.h"
#include "ST/gfx/QALPARTICSYS.h"
#include "ST/gfx/QALMATRIX.h"
#include "ST/gfx/QALVIEW.h"
#include "ST/gfx/QALSHADER.h"
#include "ST/gfx/TEXTURE_STORE.h"
#include "ST/core/iPOINT.h"

namespace QAL {

// One staged vertex: position, ARGB colour, texel coordinates (24 bytes).
struct QALVERTEX {
    float x, y, z;
    uint32_t color;
    float u, v;
};

class QALGFX {
public:
    enum FRAME_STATE { FRAME_IDLE = 0, FRAME_SCENE = 1, FRAME_SCENE_DONE = 2, FRAME_POST = 3 };
    static constexpr int NO_BLEND_MODE = 8;

    ADAPT_SCREEN adapt;
    unsigned long clearColor = 0;   // ARGB
    bool batchQuads = true;         // false: one draw per quad (for measuring)
    int frameState = FRAME_IDLE;
    int lastTexW = 0;               // size of the texture loaded, created or locked last
    int lastTexH = 0;

    QALGFX();
    QALGFX(const QALGFX&) = delete;
    QALGFX& operator=(const QALGFX&) = delete;
    ~QALGFX();

    // Device creation for the window: 0, or -2 when no context can be made.
    int Init(SDL_Window* window);
    bool IsReady() const { return context != nullptr; }
    void SetQuality(int quality);
    void SetBackBuffer(int w, int h);
    int GetBackWidth() const;
    int GetBackHeight() const;
    // The device's own pixels, letterbox included: what layers and the
    // scene texture are made of.
    int GetDeviceWidth() const { return backW; }
    int GetDeviceHeight() const { return backH; }
    void SetClearColor(unsigned long argb) { clearColor = argb; }

    // Frame protocol: 0 -Begin-> 1 -End-> 2 -BeginPost-> 3 -EndPost-> 0.
    int BeginFrame();
    int EndFrame();
    int BeginPostFrame();
    int EndPostFrame();
    void ResetDevice();
    void ChangeVideoMode(int w, int h, bool fullScreen);
    void fGetAvailableResolution(std::vector<JST::iPOINT>& list);
    // The usable modes out of a display's list: landscape, 60 Hz, 32-bit.
    static void FilterModes(const std::vector<SDL_DisplayMode>& modes, std::vector<JST::iPOINT>& list);
    void SetAdaptScreen(int w, int h);

    // Textures: handles 0 = none; texels are 0xAARRGGBB words, row after row.
    // A load that fails returns the white default texture (0 before Init).
    unsigned long TextureLoad(const char* path);
    unsigned long TextureLoadZip(const char* pack, const char* name, const char* password);
    // As TextureLoad, with the colour of texel (0, 0) and those near it made transparent.
    unsigned long TextureLoadJA(const char* path);
    unsigned long TextureLoadJA(const char* path, const char* alphaPath);
    unsigned long TextureCreate(int w, int h);
    uint32_t* TextureLock(unsigned long tex);
    int TextureUnlock(unsigned long tex);
    int TextureFree(unsigned long tex);
    int GetTextureW(unsigned long tex) const;
    int GetTextureH(unsigned long tex) const;
    JST::iPOINT GetTextureWH(unsigned long tex) const;
    unsigned long GetScreen() const { return sceneTexture; }
    unsigned long GetDefaultTexture() const { return defaultTexture; }

    // Between BeginFrame and EndFrame: draws go to a layer's framebuffer
    // (RENDER_LAYER, back-buffer sized, cleared to transparent) until EndLayer.
    bool BeginLayer(unsigned int fbo);
    // Lets sprites draw from a GL texture rendered to; freed with TextureFree.
    unsigned long AddRenderTarget(unsigned int glTexture, int w, int h);
    void EndLayer();

    int SetBlendMode(int mode);
    int GetBlendMode() const { return blendMode; }
    void BindTexture(unsigned long tex);
    // Draws the staged vertices: 1 as a quad, 0 as the triangle (0, 2, 1).
    // Quads may wait in a batch until the state changes or Flush is called.
    int RenderBuffer(int quad);
    void Flush();
    QALVERTEX stage[4] = {};

    // Quads and triangles as stored (at -depth), or moved, scaled and turned
    // about the hot spot (at +depth); positive angles turn clockwise.
    int RenderQAL4(const QAL4* q);
    int RenderQAL4(const QAL4* q, float x, float y, float sx, float sy, float angle, int hx, int hy);
    int RenderQAL3(const QAL3* t);
    int RenderQAL3(const QAL3* t, float x, float y, float sx, float sy, float angle, int hx, int hy);
    void RenderLine(float x1, float y1, float x2, float y2, unsigned long color);
    void RenderBox(float x1, float y1, float x2, float y2, unsigned long border, unsigned long fill);
    void RenderPoint(float x, float y, unsigned long color, float size);
    // Every live particle of the system as a point sprite.
    void RenderJPARTIC(const QALPARTICSYS* sys);

    static float ConvertLayer(int layer);
    static unsigned long FlToDw(float f);

    // Views.
    void SetDefaultView();
    void SetWorldScale(float x, float y, bool keep);
    void SetWorldPosition(float x, float y, float z);
    // Turns the world by angle (clockwise) about a game point.
    void SetWorldRotation(float angle, float cx, float cy, bool keep);
    // One game unit per back-buffer pixel, without the default view's world.
    void Set2DView();
    void SetView(float, float, float, float) {}
    // The logical screen as SetAdaptScreen places it (the default view
    // while no logical size is set).
    void SetLogicalView();
    // For a caller that switches views for a moment and must leave the
    // next draws where it found them.
    const QALVIEW& GetCamera() const { return camera; }
    void SetCamera(const QALVIEW& view);
    // Saves the displayed frame as screenshot.bmp in the working directory;
    // 0 on success, negative on failure.
    int GetScreenShot();
    void SetAnisotropic(bool on);
    // Where a game point lands on the back buffer, in pixels from the
    // top-left edge (pixel centres at +0.5), under the current views.
    void ProjectToBackBuffer(float x, float y, float out[2]) const;

    // The frame as the player sees it, read just before it is shown
    // (0xAARRGGBB, top row first). Pass null to stop capturing.
    void CaptureFrames(std::vector<uint32_t>* out) { capture = out; }

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int quality = 0;
    bool multisample = false;
    int backW = 0;
    int backH = 0;
    struct { int w = 0, h = 0; bool full = false; } videoMode;
    int blendMode = NO_BLEND_MODE;
    float maxAnisotropy = 1.0f;
    bool anisoWanted = false;  // the game asked for smooth filtering
    bool anisoHigh = false;    // the sampler's anisotropy is up
    GLint wrapS = 0, wrapT = 0;  // the sampler's addressing
    bool toScene = false;
    // The scene target holds nothing but this clear colour (nothing was drawn
    // into it since): clearing it again or copying it over the screen, just
    // cleared with the same opaque colour, would change no pixel.
    bool sceneClear = false;
    unsigned long sceneClearedWith = 0;

    QALSHADER shader;
    GLuint vao = 0, vbo = 0, ibo = 0, pointVbo = 0;
    GLuint sampler = 0;       // the game's filtering choice
    GLuint copySampler = 0;   // always nearest, for the scene copy
    GLuint sceneFbo = 0;
    unsigned long sceneTexture = 0;
    unsigned long defaultTexture = 0;
    TEXTURE_STORE textures;
    GLint maxTextureSize = 0;
    GLuint pointVao = 0;
    int pendingBlend = -1;      // asked for off the render thread
    unsigned long boundTexture = 0;
    std::vector<QALVERTEX> batch;  // quads waiting for one draw
    std::vector<uint32_t>* capture = nullptr;

    QALVIEW camera;

    bool CreateContext();
    bool CreateBuffers();
    void ReleaseBuffers();
    bool CreateSceneTarget();
    void ReleaseSceneTarget();
    void ApplyFixedStates();
    void CreateDefaultTexture();
    void ClearTarget();
    void CopySceneToScreen();
    void UploadMatrix();
    void ReadBackBuffer(std::vector<uint32_t>& out);
    void ReadFramebuffer(GLenum buffer, std::vector<uint32_t>& out, int* w, int* h);
    void ApplyBlendMode(int mode);
    bool StagedShrinks(int corners, unsigned long tex) const;
    void SetAnisotropyHigh(bool high);
    void WrapStaged(int corners);
    void SetWrap(GLint s, GLint t);
    void BeforeTextureChange();
    unsigned long TextureFailed(const std::string& line, int emptyLinesBefore);
    void StageAsStored(const QALVERTEX4* v, int corners, int layer, unsigned long color);
    int DrawStaged(int corners, unsigned long tex, int blend);
    void StageTransformed(const QALVERTEX4* v, int corners, float x, float y, float sx, float sy, float angle, int hx,
                          int hy, float depth, unsigned long color);
    void DrawLines(const QALVERTEX* points, int count);
};

} // namespace QAL
