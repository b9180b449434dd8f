// A fontconfig configuration of the program's own, given before Qt first asks for a font.
// The system's configuration reads some ninety rule files at start-up and runs every font
// match through their rules; this one keeps every font directory of the system (so a
// character the program's faces lack still finds a font that has it), the rendering the
// system sets by default, the user's own settings file, and only the few rules that lead the
// faces the program uses and the generic families to the same fonts as before.
#pragma once

namespace platform {

// Call before the QApplication is made. Leaves the system's configuration in place, and
// returns false, when FONTCONFIG_FILE or FONTCONFIG_PATH chooses another, when fontconfig
// refuses this one, or when it finds no Liberation Sans, the face most of the layout uses.
bool UseOwnFontConfiguration();

}  // namespace platform
