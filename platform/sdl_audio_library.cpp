/*
 * Opens the SDL 2 library on the first request and hands out a table of the audio functions found
 * in it. LoadSdlAudioLibrary keeps the outcome of Load, which gets the handle from dlopen and has
 * FindAll fill the table. The result is all or nothing: callers get null when the library or one
 * listed function is absent. A failure is kept too, so later calls do not try again.
 */
#include "platform/sdl_audio_library.h"

#include <dlfcn.h>

#include "platform/library_symbol.h"

namespace platform {

namespace {

// The name the SDL 2 runtime package installs; the development link is not needed.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

// The chain stops at the first missing name and leaves the later slots unfilled, so the table may
// be used only when this returns true.
bool FindAll(void* library, SdlAudioLibrary& sdl) {
    return FindSymbol(library, "SDL_SetHint", sdl.SetHint) &&
           FindSymbol(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
           FindSymbol(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
           FindSymbol(library, "SDL_TLSCleanup", sdl.TLSCleanup) &&
           FindSymbol(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
           FindSymbol(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
           FindSymbol(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
           FindSymbol(library, "SDL_QueueAudio", sdl.QueueAudio) &&
           FindSymbol(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
           FindSymbol(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
           FindSymbol(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
           FindSymbol(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
           FindSymbol(library, "SDL_FreeWAV", sdl.FreeWAV) &&
           FindSymbol(library, "SDL_NewAudioStream", sdl.NewAudioStream) &&
           FindSymbol(library, "SDL_AudioStreamPut", sdl.AudioStreamPut) &&
           FindSymbol(library, "SDL_AudioStreamFlush", sdl.AudioStreamFlush) &&
           FindSymbol(library, "SDL_AudioStreamAvailable", sdl.AudioStreamAvailable) &&
           FindSymbol(library, "SDL_AudioStreamGet", sdl.AudioStreamGet) &&
           FindSymbol(library, "SDL_FreeAudioStream", sdl.FreeAudioStream);
}

const SdlAudioLibrary* Load() {
    // Never closed: SDL's own threads may still run in it while the program exits.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    // Static because callers keep using the table through the returned pointer after this function
    // ends.
    static SdlAudioLibrary sdl;
    return FindAll(library, sdl) ? &sdl : nullptr;
}

}  // namespace

const SdlAudioLibrary* LoadSdlAudioLibrary() {
    static const SdlAudioLibrary* const loaded = Load();  // once, whichever thread asks first
    return loaded;
}

}  // namespace platform
