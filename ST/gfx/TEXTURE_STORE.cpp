#include "ST/gfx/TEXTURE_STORE.h"

#include <cassert>

namespace QAL {

bool TEXTURE_STORE::MayTouch(const TEXTURE& tex)
{
    const bool mine = tex.owner == std::thread::id() || tex.owner == std::this_thread::get_id();
    assert(mine && "a texture locked by another thread");
    return mine;
}

void TEXTURE_STORE::SetRenderThread()
{
    renderThread = std::this_thread::get_id();
}

unsigned long TEXTURE_STORE::Add(int w, int h, std::vector<uint32_t> texels)
{
    if (w <= 0 || h <= 0 || (maxSize > 0 && (w > maxSize || h > maxSize)))
        return 0;
    texels.resize(static_cast<size_t>(w) * h, 0u);
    std::lock_guard guard(lock);
    const unsigned long handle = nextHandle++;
    TEXTURE& tex = textures[handle];
    tex.w = w;
    tex.h = h;
    tex.texels = std::move(texels);
    // Uploaded when first bound: most new textures are written right away.
    return handle;
}

unsigned long TEXTURE_STORE::AddTarget(GLuint id, int w, int h)
{
    std::lock_guard guard(lock);
    const unsigned long handle = nextHandle++;
    TEXTURE& tex = textures[handle];
    tex.id = id;
    tex.w = w;
    tex.h = h;
    tex.dirty = false;
    tex.target = true;
    return handle;
}

uint32_t* TEXTURE_STORE::Lock(unsigned long handle, int* w, int* h)
{
    std::lock_guard guard(lock);
    auto it = textures.find(handle);
    if (it == textures.end())
        return nullptr;
    TEXTURE& tex = it->second;
    *w = tex.w;
    *h = tex.h;
    if (tex.target || !MayTouch(tex))
        return nullptr;
    tex.owner = std::this_thread::get_id();
    return tex.texels.data();
}

int TEXTURE_STORE::Unlock(unsigned long handle)
{
    std::lock_guard guard(lock);
    auto it = textures.find(handle);
    if (it == textures.end() || it->second.target || !MayTouch(it->second))
        return -1;
    it->second.owner = std::thread::id();
    // Uploaded when next drawn: a texture written many times between two
    // draws (the cutter's picture) goes to the device once.
    it->second.dirty = true;
    return 0;
}

int TEXTURE_STORE::Free(unsigned long handle)
{
    std::lock_guard guard(lock);
    auto it = textures.find(handle);
    if (it == textures.end() || !MayTouch(it->second))
        return -1;
    if (it->second.id != 0) {
        if (OnRenderThread())
            glDeleteTextures(1, &it->second.id);
        else
            doomed.push_back(it->second.id);
    }
    textures.erase(it);
    return 0;
}

bool TEXTURE_STORE::Size(unsigned long handle, int* w, int* h) const
{
    std::lock_guard guard(lock);
    auto it = textures.find(handle);
    if (it == textures.end())
        return false;
    *w = it->second.w;
    *h = it->second.h;
    return true;
}

bool TEXTURE_STORE::NeedsUpload(unsigned long handle) const
{
    std::lock_guard guard(lock);
    auto it = textures.find(handle);
    return it != textures.end() && it->second.dirty;
}

bool TEXTURE_STORE::Bind(unsigned long handle)
{
    std::lock_guard guard(lock);
    DeleteDoomed();
    auto it = handle != 0 ? textures.find(handle) : textures.end();
    if (it == textures.end())
        return false;
    // Texels another thread is writing wait for its unlock.
    const bool writtenElsewhere = it->second.owner != std::thread::id() && !OnRenderThread(it->second.owner);
    if (it->second.dirty && (!writtenElsewhere || it->second.id == 0))
        Upload(it->second, !writtenElsewhere);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, it->second.id);
    return true;
}

void TEXTURE_STORE::Upload(TEXTURE& tex, bool withTexels)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Without its texels the texture is only made, and stays to be uploaded.
    const uint32_t* texels = withTexels ? tex.texels.data() : nullptr;
    if (tex.id == 0) {
        glGenTextures(1, &tex.id);
        glBindTexture(GL_TEXTURE_2D, tex.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        // ARGB words are B, G, R, A bytes in memory: GL's BGRA order.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.w, tex.h, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
    } else if (withTexels) {
        glBindTexture(GL_TEXTURE_2D, tex.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex.w, tex.h, GL_BGRA, GL_UNSIGNED_BYTE, texels);
    }
    tex.dirty = !withTexels;
}

void TEXTURE_STORE::DeleteDoomed()
{
    if (!doomed.empty())
        glDeleteTextures(static_cast<GLsizei>(doomed.size()), doomed.data());
    doomed.clear();
}

void TEXTURE_STORE::ReleaseAll()
{
    std::lock_guard guard(lock);
    DeleteDoomed();
    for (auto& [handle, tex] : textures) {
        if (tex.id != 0)
            glDeleteTextures(1, &tex.id);
        tex.id = 0;
        tex.dirty = true;
    }
}

} // namespace QAL
