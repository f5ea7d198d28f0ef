// Faults the launcher survives alike on Linux and on Windows (korvante.exe
// under Wine), one table for both: input that ends at each prompt, a
// program missing or writing nothing, files an earlier session left. Each
// row is a session piped into the real launcher, and what must come of it:
// the end with status 0, the programs' recorded lines, the texts on the
// final screen and those that must not be there. The rows only one system
// has are in fault_table_e2e_test.cc and win32_e2e_test.cc.
#include <chrono>
#include <map>

#include "tests/e2e/launcher_fixture.h"

namespace korvante::e2e_support {
namespace {

// What lies in a program's place for a row.
enum class Program {
  missing,         // nothing
  writes_nothing,  // a program that ends at once with status 0
};

struct CommonFault {
  std::string name;
  std::string typed;  // piped in, then the input ends
  std::map<std::string, Program> programs = {};
  Records records = {};  // "{tag}", "{data}", "{root}" stand for this run's values
  std::vector<std::string> on_screen = {};
  std::vector<std::string> not_on_screen = {};
  // Files of an earlier session in the data folder, by name: their one
  // line, ended as the system ends lines, dated an hour before the session.
  std::map<std::string, std::string> before = {};
};

void PrintTo(const CommonFault& c, std::ostream* os) { *os << c.name; }

class CommonFaults : public LauncherTest, public ::testing::WithParamInterface<CommonFault> {
 protected:
  fs::path program(const std::string& word) const { return on_windows ? root / (word + ".EXE") : root / word; }

  ::e2e::LaunchOptions session_options(const std::map<std::string, Program>& programs) {
    ::e2e::LaunchOptions o = options();
    for (const auto& [word, what] : programs) {
      fs::remove(program(word));
      if (what != Program::writes_nothing) continue;
#ifdef KORVANTE_PROBE_BIN
      // The test program, in the mode its variable gives every copy of it.
      fs::copy_file(KORVANTE_PROBE_BIN, program(word));
      o.env.push_back("KORVANTE_PROBE=exit 0");
#else
      replace_program(word, "exit 0");
#endif
    }
    return o;
  }
};

TEST_P(CommonFaults, EndWithStatusZeroHavingRunWhatWasChosen) {
  const CommonFault& c = GetParam();
  ::e2e::LaunchOptions o = session_options(c.programs);
  for (const auto& [name, line] : c.before) {
    const fs::path file = root / "DATOS" / name;
    std::ofstream(file, std::ios::binary) << line << (on_windows ? "\r\n" : "\n");
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
  }
  o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
  start(o);
  terminal->write_stdin(c.typed);
  terminal->close_stdin();
  expect_session_end(c.records, c.on_screen, c.not_on_screen);
}

const Records abaco = {{"ABACO", "{tag}", "{root}", "{data}"}};

const CommonFault common_faults[] = {
    // The input ends at each prompt.
    {"EndAtPause", "", {}, {}, {"Para continuar"}},
    {"EndAtMenu", "\n", {}, {}, {"Módulo :"}},
    {"EndAtActorsObjectivesRoot", "\n4\n", {}, {}, {"(digite solo la raíz) :"}},
    {"EndAtImportanceGovernabilityRoot", "\n5\n", {}, {}, {"(digite solo la raiz) :"}},
    {"EndAtDelphiRoot", "\n6\n", {}, {}, {"Nombre del archivo para los datos"}},
    {"EndAtNoEncuentroWait", "\n2\n", {{"AEDAT", Program::writes_nothing}}, {}, {"No encuentro <{data}aeinfo.tmp>"}},
    {"EndAtSubmenu", "\n3\n", {}, {}, {"SMIC para el promedio"}},
    {"EndAtExpertCode", "\n3\n2\n", {}, {}, {"Clave del experto :"}},
    {"EndAfterAMethod", "\n1\n", {}, abaco, {"ABACO: ábaco de Régnier"}},
    // A program missing from a sequence: named, the sequence goes on, and
    // no result is claimed.
    {"MissingProgramInASequence",
     "\n4\nR\n",
     {{"ACOBMAT", Program::missing}},
     {{"ACOBDAT", "{tag}", "{data}", "R"}},
     {"ACOBMAT: no se encuentra el programa"},
     {"Archivo de resultados"}},
    // A result that lay there before and that its program wrote again is this run's.
    {"OldResultRewritten",
     "\n4\nA1\n",
     {},
     {{"ACOBDAT", "{tag}", "{data}", "A1"}, {"ACOBMAT", "{tag}", "{data}", "A1.dta", "A1.rsa"}},
     {"Archivo de resultados : {data}A1.rsa"},
     {"es el de antes", "no se ha escrito"},
     {{"A1.rsa", "viejo"}}},
    // The analysis runs only on a study name AEDAT left in this run.
    {"AedatWritingNothingAnalysesNoEarlierStudy",
     "\n2\n\n",
     {{"AEDAT", Program::writes_nothing}},
     {},
     {"AEDAT no ha dejado esta vez un nombre de estudio en <{data}aeinfo.tmp>"},
     {"Archivo de resultados", "AEINFO"},
     {{"AEINFO.TMP", "VIEJO"}}},
    // A Delphi data set found under another case is the existing one, named as it lies.
    {"DelphiDataSetInUpperCaseIsTheExistingOne",
     "\n6\nP1\n",
     {},
     {{"DELFICV", "{tag}", "{data}P1.DDF", "{data}P1.rdf"}},
     {"Archivo de datos     : {data}P1.DDF", "Archivo de reultados : {data}P1.rdf"},
     {},
     {{"P1.DDF", "datos"}}},
};

INSTANTIATE_TEST_SUITE_P(Faults, CommonFaults, ::testing::ValuesIn(common_faults),
                         [](const ::testing::TestParamInfo<CommonFault>& info) { return info.param.name; });

}  // namespace
}  // namespace korvante::e2e_support
