#include "platform/sdl_audio_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The name the SDL 2 runtime package installs; the development link is not needed.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

bool FindAll(void* library, SdlAudioLibrary& sdl) {
    return Find(library, "SDL_SetHint", sdl.SetHint) &&
           Find(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
           Find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
           Find(library, "SDL_TLSCleanup", sdl.TLSCleanup) &&
           Find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
           Find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
           Find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
           Find(library, "SDL_QueueAudio", sdl.QueueAudio) &&
           Find(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
           Find(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
           Find(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
           Find(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
           Find(library, "SDL_FreeWAV", sdl.FreeWAV) &&
           Find(library, "SDL_NewAudioStream", sdl.NewAudioStream) &&
           Find(library, "SDL_AudioStreamPut", sdl.AudioStreamPut) &&
           Find(library, "SDL_AudioStreamFlush", sdl.AudioStreamFlush) &&
           Find(library, "SDL_AudioStreamAvailable", sdl.AudioStreamAvailable) &&
           Find(library, "SDL_AudioStreamGet", sdl.AudioStreamGet) &&
           Find(library, "SDL_FreeAudioStream", sdl.FreeAudioStream);
}

const SdlAudioLibrary* Load() {
    // Never closed: SDL's own threads may still run in it while the program exits.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static SdlAudioLibrary sdl;
    return FindAll(library, sdl) ? &sdl : nullptr;
}

}  // namespace

const SdlAudioLibrary* LoadSdlAudioLibrary() {
    static const SdlAudioLibrary* const loaded = Load();  // once, whichever thread asks first
    return loaded;
}

}  // namespace platform
