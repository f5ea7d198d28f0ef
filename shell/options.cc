/*
 * Reads the launcher's arguments for the help or version option and builds the texts those options
 * print. The parts that differ by platform come in through HelpFacts, and the option rows are
 * lined up by the longest spelling.
 */
#include "shell/options.h"

#include <algorithm>

namespace korvante {

Request requested(const std::vector<std::string>& arguments, bool slash_help) {
  for (const std::string& argument : arguments) {
    // Arguments are checked in order, so "--version -h" asks for the version; "/?" counts only
    // when slash_help is set.
    if (argument == "--help" || argument == "-h" || (slash_help && argument == "/?")) return Request::help;
    if (argument == "--version") return Request::version;
  }
  // Also the answer for an empty argument list.
  return Request::menu;
}

namespace {

// An option and what it does, in columns: the long options one under the
// other, the descriptions one under the other.
std::string option_rows(std::string_view help_options) {
  // The column where the last "--" starts: 4 in "-h, --help", 8 in "/?, -h, --help", so
  // "--version" stands under "--help".
  const std::size_t long_at = help_options.rfind("--");
  const std::string version = std::string(long_at, ' ') + "--version";
  // Two blanks past the longer option: "-h, --help" (10) against "    --version" (13) gives width
  // 15.
  const std::size_t width = std::max(help_options.size(), version.size()) + 2;
  auto row = [&](std::string_view option, std::string_view what) {
    // Since width is at least two more than either option, the padding never goes negative, and
    // both descriptions start in the same column.
    return "  " + std::string(option) + std::string(width - option.size(), ' ') + std::string(what) + "\n";
  };
  return row(help_options, "muestra esta ayuda y termina") + row(version, "muestra la versión y termina");
}

}  // namespace

std::string help_text(const HelpFacts& facts) {
  return "Uso: korvante [--help | --version]\n"
         "\n"
         "Menú de los métodos de prospectiva de la suite Korvante: ábaco de Régnier,\n"
         "análisis estructural, SMIC, actores y objetivos, importancia y\n"
         "gobernabilidad, Delphi, y la documentación de la suite. Para el método\n"
         "elegido pide el nombre de los datos cuando hace falta, arranca sus\n"
         "programas uno tras otro y dice dónde quedan los resultados. Las respuestas\n"
         "pueden llegar de un guion por la entrada estándar.\n"
         "\n"
         "La suite está en la carpeta que nombra la variable KORVANTE_HOME; si no está\n"
         "definida, en " +
         std::string(facts.default_root) +
         ".\n"
         "Allí están sus programas, y en su subcarpeta DATOS sus datos y resultados.\n"
         "\n"
         "Opciones:\n" +
         option_rows(facts.help_options) +
         "\n"
         "Manual: " +
         std::string(facts.manual) + "\n";
}

std::string version_text(std::string_view program, std::string_view version) {
  return std::string(program) + " " + std::string(version) + "\n";
}

}  // namespace korvante
