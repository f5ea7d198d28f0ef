// The dialogue's prompts and screen openings as the recording console
// writes them: the system's own words, typed here once for every test and
// the fuzzer. They are kept apart from the product's texts on purpose, so
// that a change of wording there is a change a test sees.
#pragma once

#include <string>

namespace korvante::testing_support {

inline const std::string pause_prompt = "{move 47,25}Para continuar apoye <Enter> ... ";
// The main menu from its clearing to its title, and its prompt below the boxes.
inline const std::string menu_start =
    "{clear}\n\n" + std::string(18, ' ') + "        KORVANTE - PROSPECTIVA ESTRATEGICA        ";
inline const std::string menu_prompt = "\n\n\t\t    Módulo : ";
// The root prompts stand on a cleared screen, below the reason of a refusal.
inline const std::string acob_prompt = "\n\n\n\tArchivo de datos (digite solo la raíz) : ";
inline const std::string igo_prompt = "\n\n\n\tArchivo de datos (digite solo la raiz) : ";
inline const std::string delfi_prompt = "\n\n\n  Nombre del archivo para los datos (digite solo la raiz) : ";
inline const std::string refusal_start = "Nombre no válido: ";
// The cross-impact submenu: its title, and its prompt below the box.
inline const std::string submenu_start = "{clear}{move 1,7}\t\t  SISTEMA DE MATRICES DE IMPACTO CRUZADO - SMIC\n\n";
inline const std::string submenu_prompt = "\n\t\t\t          ";
inline const std::string expert_prompt = "\t\t\tClave del experto : ";

}  // namespace korvante::testing_support
