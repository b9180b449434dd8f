// The character a key event carries: the code of its text's first character, or 0 for an
// event with no text (a Shift press on its own, an arrow). Return and Enter always give 13.
#pragma once

class QKeyEvent;

namespace platform {

int CharacterCode(const QKeyEvent& event);

}  // namespace platform
