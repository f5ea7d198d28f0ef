// The pause prompt and the main menu.
#pragma once

#include "launcher/method_runner.h"

namespace korvante {

// The pause prompt, then the menu until a line chooses something. The
// entry chosen; null when the user ends the program or the typed input
// has ended.
const Method* show_main_menu();

}  // namespace korvante
