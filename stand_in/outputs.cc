#include "stand_in/outputs.h"

#include "launcher/program_words.h"

namespace korvante::stand_in {

namespace {

const std::vector<Program>& programs() {
  // A function-local static, built on the first call and shared by every later one.
  static const std::vector<Program> table = {
      {program::ABACO, "ábaco de Régnier", {}},
      {program::aemat, "matriz del análisis estructural", {{4, "", false}}},
      {program::aegraf, "gráfico del análisis estructural", {{4, "", false}}},
      {program::aeproy, "proyección del análisis estructural", {{4, "", false}}},
      {program::SMICDAT, "datos SMIC", {{3, "", false}}},
      {program::SMICEXP, "SMIC de un experto", {{5, "", false}, {6, "", false}}},
      {program::SMICPRO, "SMIC del promedio", {}},
      {program::ACOBDAT, "datos de actores y objetivos", {{3, ".dta", false}}},
      {program::ACOBMAT, "matrices de actores y objetivos", {{4, "", false}}},
      {program::IGODAT, "datos de importancia y gobernabilidad", {{3, ".dti", false}}},
      {program::IGOCAL, "cálculo de importancia y gobernabilidad", {{4, "", false}, {5, "", false}}},
      {program::IGOGRA, "gráfico de importancia y gobernabilidad", {{4, "", false}}},
      {program::DELFIDAT, "datos Delphi", {{2, "", true}}},
      {program::DELFICV, "cálculo Delphi", {{3, "", true}}},
  };
  return table;
}

}  // namespace

const Program* program_of(std::string_view word) {
  for (const Program& program : programs()) {
    if (program.word == word) return &program;
  }
  return nullptr;
}

std::vector<std::string> output_paths(const Program& program, const std::vector<std::string>& args) {
  std::vector<std::string> paths;
  for (const Output& output : program.outputs) {
    // An index past the line is skipped, and so is a file in the data folder when argument 2 is
    // missing.
    if (output.index >= args.size() || (!output.full_path && args.size() < 3)) continue;
    // No separator is added: ACOBDAT with arguments {word, tag, "/d/", "estudio"} gives
    // "/d/estudio.dta".
    paths.push_back((output.full_path ? "" : args[2]) + args[output.index] + std::string(output.suffix));
  }
  return paths;
}

}  // namespace korvante::stand_in
