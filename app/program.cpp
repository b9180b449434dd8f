#include "app/program.h"

#include "platform/screen_scale.h"
#include "platform/speech.h"

Program::Program() = default;

// The main window goes first: it points at the About box and the settings.
Program::~Program() {
    main.reset();
    about.reset();
    platform::CloseSpeech();  // opened only if the run's prompts were spoken
    // The next run in this process starts from the layout's own size, as a new process does.
    platform::SetScreenScale(platform::kSmallestScale);
}
