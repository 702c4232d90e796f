#pragma once
// The launcher's shared state that the main screen hands to the gadget editor.

namespace editstate {
int &editKeyFlag();         // 0 or 1
int &editedGadgetNumber();  // 1 to 56, 0 before the first hand-over
}  // namespace editstate
