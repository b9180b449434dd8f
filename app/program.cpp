#include "app/program.h"

Program::Program() = default;

// The main window goes first: it points at the About box and the settings.
Program::~Program() {
    main.reset();
    about.reset();
}
