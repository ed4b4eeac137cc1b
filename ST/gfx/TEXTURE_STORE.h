#pragma once
// Every texture of the renderer: a CPU copy of its texels that callers lock
// and write, and the GL texture drawn from it.
//
// Textures may be made, locked and freed on any thread (the loader makes
// them while the main thread draws the loading screen); only the render
// thread touches GL, uploading a texture when it is first bound after a change.
//
// A locked texture belongs to the thread that locked it until that thread
// unlocks it: the texels are written outside the store's lock, so no other
// thread may lock or free it meanwhile (checked in debug builds; refused in
// others), and drawing does not upload it: the render thread shows what was
// uploaded last until the owner unlocks.
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

namespace QAL {

class TEXTURE_STORE {
public:
    TEXTURE_STORE() = default;
    TEXTURE_STORE(const TEXTURE_STORE&) = delete;
    TEXTURE_STORE& operator=(const TEXTURE_STORE&) = delete;

    // The calling thread becomes the one that owns the GL context.
    void SetRenderThread();
    bool OnRenderThread() const { return OnRenderThread(std::this_thread::get_id()); }
    bool OnRenderThread(std::thread::id thread) const { return thread == renderThread; }
    void SetMaxSize(int texels) { maxSize = texels; }

    // A new texture of w x h ARGB texels (row after row); 0 if too large.
    unsigned long Add(int w, int h, std::vector<uint32_t> texels);
    // A render target made by the renderer; it has no CPU copy.
    unsigned long AddTarget(GLuint id, int w, int h);
    // The texels for writing, and the size; null for unknown handles, targets
    // and textures another thread holds locked. Locking again on the owning
    // thread gives the same texels.
    uint32_t* Lock(unsigned long handle, int* w, int* h);
    // Publishes what was written and gives the texture up; it is uploaded
    // when next bound. -1 for unknown handles, targets and other threads' locks.
    int Unlock(unsigned long handle);
    // -1 for unknown handles and textures another thread holds locked.
    int Free(unsigned long handle);
    bool Size(unsigned long handle, int* w, int* h) const;
    // True when the texels changed since the last upload.
    bool NeedsUpload(unsigned long handle) const;
    // Binds the texture to unit 0 (render thread only); false if there is none.
    bool Bind(unsigned long handle);
    // Deletes every GL texture (the context is going away).
    void ReleaseAll();

private:
    struct TEXTURE {
        GLuint id = 0;
        int w = 0;
        int h = 0;
        std::vector<uint32_t> texels;
        bool dirty = true;
        bool target = false;
        std::thread::id owner;  // the locking thread; none while unlocked
    };

    // False (and an assertion in debug builds) when another thread holds it.
    static bool MayTouch(const TEXTURE& tex);

    mutable std::mutex lock;
    std::unordered_map<unsigned long, TEXTURE> textures;
    std::vector<GLuint> doomed;  // freed off the render thread, deleted on it
    unsigned long nextHandle = 1;
    int maxSize = 0;
    std::thread::id renderThread;

    void Upload(TEXTURE& tex, bool withTexels);
    void DeleteDoomed();
};

} // namespace QAL
