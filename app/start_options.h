// How this run was asked to start, from the command line (app/command_line). Every field's
// default is the program as it starts with no argument.
#pragma once

struct StartOptions {};
