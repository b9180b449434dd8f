// The one table that binds each control's events to the operation it runs. Only the events
// bound here are handled; all others are ignored.
#pragma once

#include "app/program.h"

void BindAboutBoxEvents(Program& program);
void BindMainWindowEvents(Program& program);
