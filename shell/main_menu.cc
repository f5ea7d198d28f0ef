#include "shell/main_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/input.h"
#include "console/output.h"
#include "console/screen.h"
#include "launcher/line_rooms.h"
#include "shell/selection.h"
#include "text/text.h"

namespace korvante {

namespace {

// Exactly 50 characters, centred with blanks, and the blanks before it:
// it stands centred over the boxes, which fill columns 17 to 70.
constexpr std::string_view caption = "        KORVANTE - PROSPECTIVA ESTRATEGICA        ";
constexpr std::size_t caption_indent = 18;

constexpr std::string_view title_box =
    "\t\t┌════════════════════════════════════════════════════┐\n"
    "\t\t│                                                    │\n"
    "\t\t│               METODOS DE KORVANTERIA               │\n"
    "\t\t│                                                    │\n"
    "\t\t└════════════════════════════════════════════════════┘\n";

constexpr std::string_view menu_box =
    "\t\t┌────────────────────────────────────────────────────┐\n"
    "\t\t│  1. ABACO : Abaco de Regnier                       │\n"
    "\t\t│  2. AE    : Análisis estructural                   │\n"
    "\t\t│  3. SMIC  : Sistema de matrices de impacto cruzado │\n"
    "\t\t│  4. ACOB  : Actores - Objetivos                    │\n"
    "\t\t│  5. IGO   : Importancia - Gobernabilidad           │\n"
    "\t\t│  6. DELFI : Delphi                                 │\n"
    "\t\t│                                                    │\n"
    "\t\t│ 10. DOC   : Documentación sobre los programas      │\n"
    "\t\t│                                                    │\n"
    "\t\t│  0.       : Termina                                │\n"
    "\t\t└────────────────────────────────────────────────────┘\n";

// The room the suite's menu has always given the pause line, kept so that
// a line cut at the same place reads the same (whatever is typed there is
// dropped); the selection is typed into menu_line_chars.
constexpr std::size_t pause_line_chars = 151;

// The pause prompt's place: the bottom right of an 80x25 console, where the
// suite's menu has always stood it, under the last method's messages.
constexpr int pause_column = 47;
constexpr int pause_row = 25;

void draw_menu() {
  clear_screen();
  print("\n\n");
  print(std::string(caption_indent, ' '));
  print(caption);
  print("\n\n");
  print(title_box);
  print("\n\n");
  print(menu_box);
  print("\n\n\t\t");
  print("    Módulo : ");
}

}  // namespace

const Method* show_main_menu() {
  move_cursor(pause_column, pause_row);
  print("Para continuar apoye <Enter> ... ");
  std::string pause_line;
  if (read_line(pause_line, pause_line_chars) == LineRead::ended) return nullptr;
  for (;;) {
    draw_menu();
    std::string typed;
    if (read_line(typed, menu_line_chars) == LineRead::ended) return nullptr;
    upper_case_in_place(typed);
    const std::optional<Selection> selection = select_module(typed, methods());
    if (!selection) continue;
    if (selection->method && !selection->method->echo.empty()) print(selection->method->echo);
    return selection->method;
  }
}

}  // namespace korvante
