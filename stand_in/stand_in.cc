// The stand-in for the suite's method programs: one program installed under
// every program word. It checks the launch tag, records how it was started
// when KORVANTE_TRACE names a file, and does the least the launcher relies
// on, saying in one line what it did. Under its own name it is the suite's
// tool.
#include "stand_in/stand_in.h"

#include "console/input.h"
#include "launcher/launch_tag.h"
#include "launcher/program_words.h"
#include "shell/options.h"
#include "stand_in/outputs.h"
#include "stand_in/trace.h"

namespace korvante::stand_in {

namespace {

// What AEDAT keeps of the study name typed: far more than a study name may
// hold, so that one too long reaches the information file, and the
// launcher's refusal, as it would from the suite's own AEDAT.
constexpr std::size_t typed_study_name_chars = 200;

// AEDAT names the study: it asks for the name and leaves it on the first
// line of the information file it is told to write.
int run_aedat(const std::vector<std::string>& args) {
  if (args.size() < 4) {
    say("AEDAT: faltan la carpeta de datos y el archivo de información\n");
    return 2;
  }
  say("Nombre del estudio : ");
  std::string name;
  if (read_line(name, typed_study_name_chars) == LineRead::ended) {
    say("\nAEDAT: sin nombre de estudio, nada escrito\n");
    return 1;
  }
  const std::string path = args[2] + args[3];
  if (!write_file(path, name + "\n")) {
    say("AEDAT: no puedo escribir " + path + "\n");
    return 1;
  }
  say("AEDAT: estudio " + name + " anotado en " + path + "\n");
  return 0;
}

int run_program(const Program& program, const std::vector<std::string>& args) {
  std::string written;
  for (const std::string& path : output_paths(program, args)) {
    if (!write_file(path, std::string(program.word) + " (sustituto)\n")) {
      say(std::string(program.word) + ": no puedo escribir " + path + "\n");
      return 1;
    }
    written += " " + path;
  }
  say(std::string(program.word) + ": " +
      (written.empty() ? std::string(program.what) + " (sustituto)" : "escrito" + written) + "\n");
  return 0;
}

// Under its own name: the version and the usage as every platform tells
// them, anything else the platform's.
int run_as_tool(const std::vector<std::string>& args) {
  if (args.size() == 2 && (args[1] == "--version" || args[1] == "-V")) {
    say(version_text(own_name, KORVANTE_VERSION));
    return 0;
  }
  if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
    say(std::string(tool_usage()));
    return 0;
  }
  return run_tool(args);
}

}  // namespace

int run(const std::vector<std::string>& args) {
  const std::string& word = args.at(0);
  if (word == own_name) return run_as_tool(args);
  append_trace(encode_trace_record(args));

  if (word == program::DOC) {
    say("DOC: documentación de los programas de Korvante (sustituto)\n");
    return 0;
  }
  if (args.size() < 2 || args[1] != launch_tag) {
    say(word + ": se lanza solo desde el menú de Korvante\n");
    return 2;
  }
  if (word == program::AEDAT) return run_aedat(args);
  if (const Program* program = program_of(word)) return run_program(*program, args);
  say(word + ": programa desconocido\n");
  return 2;
}

}  // namespace korvante::stand_in
