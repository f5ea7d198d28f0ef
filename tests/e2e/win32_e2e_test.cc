// korvante.exe under Wine, on the pseudo-terminal: what only Windows has
// (batch files, names under its rules, text in the ANSI code page, exit
// codes for crashes and for the interrupt keys). Wine's console takes no Ctrl-Z from the pseudo-terminal, so
// the end of the input is a piped one here; the console's own end of input
// is tested on the line reader (tests/console/win32/console_input_test.cc).
#include <chrono>
#include <map>

#include "tests/e2e/launcher_fixture.h"
#include "tests/support/code_page_1252.h"
#include "text/utf16.h"

namespace korvante::e2e_support {
namespace {

// STATUS_CONTROL_C_EXIT (0xC000013A), as much of it as a Unix exit status
// keeps: wine64 ends with the program's exit code cut to 8 bits.
constexpr int interrupt_status = 0x3A;

class WindowsLauncher : public LauncherTest {
 protected:
  // `word` is the test program, in the mode KORVANTE_PROBE gives it.
  void install_probe(const std::string& word, const std::string& mode) {
    fs::remove(program(word));
    fs::copy_file(KORVANTE_PROBE_BIN, program(word));
    probe_mode = mode;
  }
  fs::path program(const std::string& word) const { return root / (word + ".EXE"); }

  ::e2e::LaunchOptions windows_options(const std::string& home = {}) const {
    ::e2e::LaunchOptions o = home.empty() ? options() : options_with_home(home);
    o.env.push_back("KORVANTE_PROBE=" + probe_mode);
    return o;
  }
  void start_piped(const std::string& typed, const std::string& home = {}) {
    ::e2e::LaunchOptions o = windows_options(home);
    o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
    start(o);
    terminal->write_stdin(typed);
    terminal->close_stdin();
  }
  // `word` as a batch file that hands its arguments on to the stand-in,
  // which lies in a folder of its own so that only the batch file is found.
  void batch_program(const fs::path& suite, const std::string& word) const {
    fs::create_directories(suite / "real");
    fs::copy_file(suite / (word + ".EXE"), suite / "real" / (word + ".EXE"));
    fs::remove(suite / (word + ".EXE"));
    std::ofstream(suite / (word + ".BAT")) << "@\"" << path_of(suite / "real" / (word + ".EXE")) << "\" %*\r\n";
  }
  // A program named CALC where cmd.exe would look for one: the current directory.
  void plant_calc() const { fs::copy_file(KORVANTE_SUITE_BIN, base / "CALC.EXE"); }

  std::string probe_mode;
};

// A session piped into the launcher, and what must come of it: the end
// with status 0, the programs' recorded words, texts on the final screen.
struct SessionCase {
  std::string name;
  std::string typed;
  // Program word -> what lies in its place: "" nothing, "folder", "garbage",
  // "batch" (a batch file handing on to the stand-in), or a probe mode.
  std::map<std::string, std::string> programs = {};
  Records records = {};  // "{tag}", "{data}", "{root}" stand for this run's values
  std::vector<std::string> on_screen = {};
  std::vector<std::string> not_on_screen = {};
  // Files laid in the data folder before the session, by name, dated
  // `age` before it (a negative age dates them after it).
  std::map<std::string, std::string> before = {};
  std::chrono::hours age = std::chrono::hours(1);
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class WindowsSessions : public WindowsLauncher, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(WindowsSessions, EndWithStatusZeroHavingRunWhatWasChosen) {
  const SessionCase& c = GetParam();
  for (const auto& [word, what] : c.programs) {
    if (what == "batch") {
      batch_program(root, word);
      continue;
    }
    fs::remove(program(word));
    if (what == "folder") {
      fs::create_directories(program(word));
    } else if (what == "garbage") {
      std::ofstream(program(word)) << "MZ? no es un programa";
    } else if (!what.empty()) {
      install_probe(word, what);
    }
  }
  for (const auto& [name, content] : c.before) {
    const fs::path file = root / "DATOS" / name;
    std::ofstream(file, std::ios::binary) << content;
    fs::last_write_time(file, fs::last_write_time(file) - c.age);
  }
  plant_calc();
  start_piped(c.typed);
  expect_session_end(c.records, c.on_screen, c.not_on_screen);
}

Records acob(const std::string& root) {
  return {{"ACOBDAT", "{tag}", "{data}", root}, {"ACOBMAT", "{tag}", "{data}", root + ".dta", root + ".rsa"}};
}
const Records abaco = {{"ABACO", "{tag}", "{root}", "{data}"}};

// Each root once, at the actors-objectives prompt: every word reaches the
// programs exactly, as Windows' rules for names let them be typed.
SessionCase hostile_roots() {
  SessionCase c{"HostileRootsReachTheProgramsExactly", "", {}, {}, {}, {}};
  for (const std::string root : {"a&b", "^x", "!x!", "%PATH%", "(x)", ";x", "ñandú", "'x'", "a,b=c", "100%"}) {
    c.typed += "\n4\n" + root + "\n";
    for (const TraceRecord& record : acob(root)) c.records.push_back(record);
  }
  c.typed += "\n0\n";
  return c;
}

// The structural analysis' runs after AEDAT's for the study `study`, each
// program given the launch tag as `tag`.
Records analysis_after_aedat(const std::string& tag, const std::string& study) {
  const std::string rse = study + ".rse";
  return {{"aemat", tag, "{data}", study + ".dte", rse}, {"aegraf", tag, "{data}", "ae.mdd", rse},
          {"aeproy", tag, "{data}", "ae.mdd", rse},      {"aegraf", tag, "{data}", "ae.mdi", rse},
          {"aeproy", tag, "{data}", "ae.mdi", rse},      {"aegraf", tag, "{data}", "ae.mm", rse}};
}

// AEDAT's record, then the analysis of `study` but for aemat's run: a
// probe in aemat's place records nothing.
Records aedat_then_analysis_but_aemat(const std::string& study) {
  Records records = analysis_after_aedat("{tag}", study);
  records.front() = {"AEDAT", "{tag}", "{data}", "aeinfo.tmp", "dte"};
  return records;
}

const SessionCase session_cases[] = {
    // (The input ending at each prompt, and the rows Linux shares, are in
    // common_faults_e2e_test.cc.)
    {"ControlZEndsThePipedInput", "\n1\x1a\n0\n", {}, abaco},
    // Names Windows cannot take as file names, or that name its devices,
    // are asked for again and never reach a program.
    {"WindowsNamesAreAskedForAgain", "\n4\nCON\nnul.txt\nCOM1\na:b\na*b\na?b\na<b\na>b\na\\b\nR\n", {}, acob("R")},
    // A NUL would cut a name into another data set's: refused like any
    // control character, typed or read from the information file.
    {"NulIsRefusedInNames",
     std::string("\n4\nR\0S\nR\n\n3\n2\nex\0pert\nE\n0\n", 26),
     {},
     {acob("R")[0], acob("R")[1], {"SMICEXP", "{tag}", "{data}", "SMICINFO.EST", "E.DTS", "E.RSS", "E.RSP"}}},
    {"NulInTheStudyName",
     "\n2\n\n",
     {{"AEDAT", "leaves-info EST\\x00X\\x0d\\x0a"}},
     {},
     {"Nombre de estudio no válido en <{data}aeinfo.tmp>: «EST\\x00X» contiene un carácter de control"}},
    {"EmptyInformationFile",
     "\n2\n\n",
     {{"AEDAT", "leaves-info "}},
     {},
     {"El archivo <{data}aeinfo.tmp> está vacío"},
     {"No encuentro"}},
    // Programs that ran and wrote nothing: the file is named, and said not
    // to be there; for IGO and DELFI what the program said stays in view.
    {"ResultNeverWritten",
     "\n4\nR\n",
     {{"ACOBMAT", "says ACOBMAT: faltan los datos"}},
     {acob("R")[0]},
     {"Archivo de resultados : {data}R.rsa (no se ha escrito)", "ACOBMAT: faltan los datos"}},
    {"GraphicsNeverWritten",
     "\n5\nR\n",
     {{"IGOGRA", "says IGOGRA: sin datos"}},
     {{"IGODAT", "{tag}", "{data}", "R"}, {"IGOCAL", "{tag}", "{data}", "R.dti", "R.rsi", "R.tmp"}},
     {"IGOGRA: sin datos", "Archivo de resultados : {data}R.rsi",
      "Archivo de graficos   : {data}R.rgi (no se ha escrito)"},
     {"R.rsi (no se ha escrito)"}},
    {"DelphiResultNeverWritten",
     "\n6\nR\n",
     {{"DELFICV", "says DELFICV: error"}},
     {{"DELFIDAT", "{tag}", "{data}R.ddf"}},
     {"DELFICV: error", "Archivo de datos     : {data}R.ddf", "Archivo de reultados : {data}R.rdf (no se ha escrito)"}},
    // A file that lay there before and that no program rewrote is not this
    // run's result: named where it lies, and said to be the one from before.
    {"OldResultInAnotherCaseNotRewritten",
     "\n4\nACT\n",
     {{"ACOBMAT", "says ACOBMAT: nada que hacer"}},
     {acob("ACT")[0]},
     {"Archivo de resultados : {data}act.rsa (es el de antes: no se ha vuelto a escribir)"},
     {},
     {{"act.rsa", "otro\r\n"}}},
    // (The probe takes one mode for all the programs it stands for.)
    {"OldImportanceResultsNotRewritten",
     "\n5\nI1\n",
     {{"IGOCAL", "says IGO: nada"}, {"IGOGRA", "says IGO: nada"}},
     {{"IGODAT", "{tag}", "{data}", "I1"}},
     {"IGO: nada", "Archivo de resultados : {data}i1.rsi (es el de antes: no se ha vuelto a escribir)",
      "Archivo de graficos   : {data}I1.RGI (es el de antes: no se ha vuelto a escribir)"},
     {},
     {{"i1.rsi", "viejo\r\n"}, {"I1.RGI", "viejo\r\n"}}},
    // aemat renames the study to OTRO; the others write EST1.rse, none OTRO.rse.
    {"RenamedStudyWithAnOldResult",
     "\n2\nEST1\n",
     {{"aemat", "renames-study OTRO"}},
     aedat_then_analysis_but_aemat("EST1"),
     {"Archivo de resultados : {data}OTRO.rse (es el de antes: no se ha vuelto a escribir)"},
     {},
     {{"OTRO.rse", "viejo\r\n"}}},
    // aemat renames the study to EST2, whose old, empty result is dated
    // tomorrow: what lay there is the judge, not the clock.
    {"RenamedStudyWithAnOldResultDatedTomorrow",
     "\n2\nEST1\n",
     {{"aemat", "renames-study EST2"}},
     aedat_then_analysis_but_aemat("EST1"),
     {"Archivo de resultados : {data}EST2.rse (es el de antes: no se ha vuelto a escribir)"},
     {},
     {{"EST2.rse", ""}},
     -std::chrono::hours(24)},
    // Names in another case are one file on Windows: a program that writes
    // P1.RSA, or AEINFO.TMP, over an old P1.rsa or aeinfo.tmp writes that
    // file, which keeps its name.
    {"AResultWrittenInAnotherCaseIsTheOldOneWrittenAgain",
     "\n4\nP1\n",
     {{"ACOBMAT", "writes-in-upper-case"}},
     {acob("P1")[0]},
     {"Archivo de resultados : {data}P1.rsa"},
     {"es el de antes", "no se ha escrito", "P1.RSA"},
     {{"P1.rsa", "viejo\r\n"}}},
    {"AnInformationFileWrittenInAnotherCaseIsThisRuns",
     "\n2\n",
     {{"AEDAT", "writes-in-upper-case NUEVO"}},
     analysis_after_aedat("{tag}", "NUEVO"),
     {"Archivo de resultados : {data}NUEVO.rse"},
     {"AEDAT no ha dejado", "VIEJO"},
     {{"aeinfo.tmp", "VIEJO\r\n"}}},
    // The analysis runs only on a study name AEDAT left in this run.
    {"AedatCrashedAnalysesNoEarlierStudy",
     "\n2\n\n",
     {{"AEDAT", "crash"}},
     {},
     {"AEDAT: terminó de forma anormal (0xC0000005)",
      "AEDAT no ha dejado esta vez un nombre de estudio en <{data}aeinfo.tmp>"},
     {"Archivo de resultados"},
     {{"aeinfo.tmp", "VIEJO\r\n"}}},
    // A batch file gets every word it can be given exactly; those payloads
    // that cmd.exe would read are refused at the prompt, and no CALC runs.
    {"BatchFilePayloadsStartNothingElse",
     "\n4\n\"&calc.exe\n%CMDCMDLINE:~-1%&calc.exe\nR&calc\n",
     {{"ACOBDAT", "batch"}},
     acob("R&calc"),
     {"Archivo de resultados : {data}R&calc.rsa"}},
    {"APercentSignNeverReachesABatchFile",
     "\n4\n100%\n",
     {{"ACOBDAT", "batch"}},
     {{"ACOBMAT", "{tag}", "{data}", "100%.dta", "100%.rsa"}},
     {"ACOBDAT: no se puede iniciar: el argumento 3 contiene «%»"},
     {"Archivo de resultados"}},
    // Programs that cannot run, or crash: named, and no result claimed.
    {"ACrashIsNamedWithItsCode", "\n1\n", {{"ABACO", "crash"}}, {}, {"ABACO: terminó de forma anormal (0xC0000005)"}},
    {"AMissingLibraryIsNamed",
     "\n5\nR\n",
     {{"IGODAT", "exit 0xC0000135"}},
     {{"IGOCAL", "{tag}", "{data}", "R.dti", "R.rsi", "R.tmp"}, {"IGOGRA", "{tag}", "{data}", "R.tmp", "R.rgi"}},
     {"IGODAT: no se puede iniciar: falta una biblioteca (DLL) que pide"},
     {"Archivo de graficos"}},
    {"AProgramsOwnExitCodeIsItsOwn", "\n1\n", {{"ABACO", "exit 0xFFFFFFFF"}}, {}, {}, {"ABACO:"}},
    {"FolderNamedLikeAProgram", "\n1\n", {{"ABACO", "folder"}}, {}, {"ABACO: no se puede iniciar: {root}ABACO."}},
    {"AFileThatIsNoProgram",
     "\n1\n",
     {{"ABACO", "garbage"}},
     {},
     {"ABACO: no se puede iniciar: no es un ejecutable que el sistema reconozca"}},
    hostile_roots(),
    // A script saved in the ANSI code page by an older editor: its root
    // reaches the programs as the characters it stands for.
    {"AnAnsiScriptsRootReachesTheProgramsAsItsCharacters",
     "\n4\nEnerg\xed"
     "a\n",
     {},
     acob("Energía"),
     {"Archivo de resultados : {data}Energía.rsa"}},
    // Ω has no form in code page 1252: the programs would get "?mega".
    {"AStudyNameTheProgramsCouldNotBeGivenRunsNothing",
     "\n2\nΩmega\n",
     {},
     {{"AEDAT", "{tag}", "{data}", "aeinfo.tmp", "dte"}},
     {"«Ωmega» contiene un carácter", "\\u03A9, que no está en la página de códigos ANSI de Windows"}},
    // Every refusal says why, above the prompt asked again, where the
    // input ends here.
    {"ADeviceNameIsRefusedSayingWhy",
     "\n4\naux\n",
     {},
     {},
     {"Nombre no válido: «aux» es el nombre de un dispositivo de Windows", "(digite solo la raíz) :"}},
    // Wrapped at the right margin after "nombre".
    {"AReservedCharacterIsRefusedSayingWhy",
     "\n5\na*b\n",
     {},
     {},
     {"Nombre no válido: «a*b» contiene un carácter que Windows no admite en un nombre", "de archivo"}},
    // 0x81 is no character of code page 1252: shown as the byte it is.
    {"AnUndefinedByteIsShownAsTheByte",
     "\n6\na\x81\n",
     {},
     {},
     {"Nombre no válido: «a\\x81» contiene un byte que la página de códigos ANSI de Windows no define"}},
    {"ANoBreakSpaceIsRefusedSayingWhy",
     "\n4\na\xc2\xa0"
     "b\n",
     {},
     {},
     {"Nombre no válido: «a\\u00A0b» contiene un blanco"}},
    {"AnExpertCodeIsRefusedSayingWhy",
     "\n3\n2\nCOM1\n",
     {},
     {},
     {"Nombre no válido: «COM1» es el nombre de un dispositivo de Windows", "Clave del experto :"}},
    {"AStudyNameOverFortyNineCharactersRunsNothing",
     "\n2\n\n",
     {{"AEDAT", "leaves-info " + std::string(50, 'E') + "\\x0d\\x0a"}},
     {},
     {"«" + std::string(49, 'E') + "…» tiene más de 49 caracteres"}},
    {"AStudyNameWithAnUndefinedByteRunsNothing",
     "\n2\n\n",
     {{"AEDAT", "leaves-info EST\\x81\\x0d\\x0a"}},
     {},
     {"«EST\\x81» contiene un byte que la página de códigos ANSI de Windows no define"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowsSessions, ::testing::ValuesIn(session_cases),
                         [](const ::testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

// `text` as a program of code page 1252, the prefix's, reads it.
std::string in_1252(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : utf16_from_utf8(text)) {
    for (int byte = 0; byte < 256; ++byte) {
      const std::string one(1, static_cast<char>(byte));
      if (testing_support::code_page_1252().decode(one) == std::u16string(1, unit)) {
        bytes += one;
        break;
      }
    }
  }
  return bytes;
}

// AEDAT, an older program, writes "Energía" in the ANSI code page.
TEST_F(WindowsLauncher, AStudyNameInTheAnsiCodePageReachesTheAnalysis) {
  install_probe("AEDAT", "ansi Energía");
  start_piped("\n2\n");
  Records expected = {{"AEDAT", in_1252(tag), "{data}", "aeinfo.tmp", "dte"}};
  for (const TraceRecord& record : analysis_after_aedat("{tag}", "Energía")) expected.push_back(record);
  expect_session_end(expected, {"Archivo de resultados : {data}Energía.rse"}, {"no válido"});
}

// The analysis programs are older ones too: they read their arguments in
// the ANSI code page and get exactly the bytes that AEDAT wrote, and the
// result file they name with them is the one the message shows.
TEST_F(WindowsLauncher, AnsiProgramsReadBackTheStudyNameAedatWrote) {
  for (const std::string word : {"AEDAT", "aemat", "aegraf", "aeproy"}) install_probe(word, "ansi Energía");
  start_piped("\n2\n");
  Records expected = {{"AEDAT", in_1252(tag), "{data}", "aeinfo.tmp", "dte"}};
  for (const TraceRecord& record : analysis_after_aedat(in_1252(tag),
                                                        "Energ\xed"
                                                        "a"))
    expected.push_back(record);
  expect_session_end(expected, {"Archivo de resultados : {data}Energía.rse"}, {});
  EXPECT_EQ(slurp(root / "DATOS" / "Energía.rse"), "ANSI\r\n");
}

TEST_F(WindowsLauncher, ATypedRootWithoutAnAnsiFormIsAskedForAgainWithTheReason) {
  start(windows_options());
  expect_pause();
  terminal->type("\r4\r");
  expect_screen_with("(digite solo la raíz) :");
  terminal->type("Ωmega\r");
  // The reason on the first rows, the prompt on its own row below them.
  ASSERT_TRUE(terminal->wait_until([&] {
    return terminal->row_text(1).starts_with("Nombre no válido: «Ωmega» contiene un carácter, \\u03A9, que no está") &&
           terminal->row_text(4).ends_with("(digite solo la raíz) :") && terminal->cursor().second == 4;
  })) << terminal->screen_text();
  EXPECT_TRUE(on_screen("página de códigos ANSI de Windows: los programas lo recibirían como «?»"))
      << terminal->screen_text();
  // Taken as the root asked for again, not as the answer to the pause.
  terminal->type("R\r");
  expect_pause();
  EXPECT_TRUE(on_screen("Archivo de resultados : " + data() + "R.rsa")) << terminal->screen_text();
  terminal->type("\r0\r");
  expect_exit_status(0);
  EXPECT_EQ(records(), (Records{{"ACOBDAT", tag, data(), "R"}, {"ACOBMAT", tag, data(), "R.dta", "R.rsa"}}));
}

// Wine shows a Unix symbolic link to a file as the file, one to a folder
// as a reparse point, and one to nothing as no file at all.
TEST_F(WindowsLauncher, ADelphiDataFileBehindALinkIsWhatTheLinkLeadsTo) {
  const fs::path datos = root / "DATOS";
  std::ofstream(datos / "real.ddf") << "datos";
  fs::create_directories(datos / "carpeta");
  const Records delficv_only = {{"DELFICV", "{tag}", "{data}R.ddf", "{data}R.rdf"}};
  // The message wraps after "es" on a screen of 80 columns.
  const std::string refused = "No puedo usar el archivo de datos <{data}R.ddf>: es";
  const struct {
    fs::path target;
    Records records;
    std::vector<std::string> shown;
  } cases[] = {
      {base / "fuera.ddf", {}, {refused, "un enlace simbólico a nada"}},
      {"real.ddf", delficv_only, {"Archivo de datos     : {data}R.ddf"}},
      {"carpeta", {}, {refused, "una carpeta"}},
  };
  for (const auto& c : cases) {
    fs::create_symlink(c.target, datos / "R.ddf");
    start_piped("\n6\nR\n");
    expect_session_end(c.records, c.shown, {});
    EXPECT_FALSE(fs::exists(base / "fuera.ddf")) << "nothing written through the link";
    fs::remove(datos / "R.ddf");
    fs::remove(base / "trace");
  }
}

TEST_F(WindowsLauncher, HostileSuiteRootsReachTheProgramsAsOneWordEach) {
  for (const std::string name : {"K&calc.exe", "K%PATH%", "K^x!y!", "K(x);y,z=w", "Kñandú'"}) {
    const fs::path suite = base / name;
    lay_out(suite);
    start_piped("\n1\n\n0\n", path_of(suite));
    expect_exit_status(0);
    const std::string folder = path_of(suite) + "\\";
    EXPECT_EQ(records(), (Records{{"ABACO", tag, folder, folder + "DATOS\\"}})) << name;
    fs::remove(base / "trace");
  }
}

TEST_F(WindowsLauncher, ABatchFileInAHostileSuiteRoot) {
  plant_calc();
  // "&" reaches the batch file as text; "%" cannot reach it at all.
  const struct {
    std::string name;
    bool runs;
  } cases[] = {{"K&calc", true}, {"K%PATH%", false}};
  for (const auto& c : cases) {
    const fs::path suite = base / c.name;
    lay_out(suite);
    batch_program(suite, "ACOBDAT");
    start_piped("\n4\nR\n", path_of(suite));
    expect_exit_status(0);
    const std::string data = path_of(suite) + "\\DATOS\\";
    const TraceRecord acobmat = {"ACOBMAT", tag, data, "R.dta", "R.rsa"};
    if (c.runs) {
      EXPECT_EQ(records(), (Records{{"ACOBDAT", tag, data, "R"}, acobmat})) << c.name;
    } else {
      EXPECT_EQ(records(), Records{acobmat}) << c.name;
      EXPECT_TRUE(on_screen("ACOBDAT: no se puede iniciar: el nombre del programa contiene «%»"))
          << terminal->screen_text();
    }
    fs::remove(base / "trace");
  }
}

TEST_F(WindowsLauncher, AnUnusableSuiteFolderIsShownAndTheMenuStillWorks) {
  std::ofstream(base / "archivo") << "x";
  for (const auto& [name, reason] : {std::pair<std::string, std::string>{"no-existe", "no existe"},
                                     std::pair<std::string, std::string>{"archivo", "no es una carpeta"}}) {
    start(windows_options(path_of(base / name)));
    expect_pause();
    EXPECT_TRUE(
        on_screen("La carpeta de la suite <" + path_of(base / name) + "> " + reason + "; la elige KORVANTE_HOME."))
        << terminal->screen_text();
    terminal->type("\r0\r");
    expect_exit_status(0);
  }
}

TEST_F(WindowsLauncher, AnUnusableDataFolderIsShownAndTheMenuStillWorks) {
  for (const auto& [file, reason] :
       {std::pair<bool, std::string>{false, "no existe"}, std::pair<bool, std::string>{true, "no es una carpeta"}}) {
    fs::remove_all(root / "DATOS");
    if (file) std::ofstream(root / "DATOS") << "x";
    start(windows_options());
    expect_pause();
    EXPECT_TRUE(
        on_screen("La carpeta de datos <" + data() + "> " + reason + "; los métodos dejan en ella sus archivos."))
        << terminal->screen_text();
    terminal->type("\r1\r");
    // The first pause prompt stands until the menu is drawn: ABACO's line
    // is waited for.
    expect_screen_with("ABACO: ábaco de Régnier");
    expect_pause();
    terminal->type("\r0\r");
    expect_exit_status(0);
  }
}

TEST_F(WindowsLauncher, ASuiteRootWithABlankIsRefusedBeforeAnythingRuns) {
  lay_out(base / "mi suite");
  start(windows_options(path_of(base / "mi suite")));
  expect_exit_status(2);
  EXPECT_TRUE(on_screen("korvante: KORVANTE_HOME da la carpeta de la suite «" + path_of(base / "mi suite") +
                        "», que contiene un blanco"))
      << terminal->screen_text();
  EXPECT_TRUE(records().empty());
}

// A root whose programs would be given another folder, or one that reads
// as another: refused before anything runs, as a root with a blank is.
TEST_F(WindowsLauncher, ASuiteRootTheProgramsCouldNotBeGivenIsRefusedBeforeAnythingRuns) {
  const struct {
    std::string folder;
    std::string said;
  } cases[] = {
      {"Ωmega",
       "», que contiene un carácter, \\u03A9, que no está en la página de códigos ANSI de Windows: los "
       "programas recibirían otra carpeta"},
      {"mi\xc2\xa0suite", "», que contiene un blanco que no es un espacio: se leería como otra carpeta"},
  };
  for (const auto& c : cases) {
    lay_out(base / c.folder);
    start(windows_options(path_of(base / c.folder)));
    expect_exit_status(2);
    terminal->settle();
    EXPECT_TRUE(on_screen("korvante: KORVANTE_HOME da la carpeta de la suite «" + path_of(base) + "\\" +
                          (c.folder == "Ωmega" ? c.folder : "mi\\u00A0suite") + c.said))
        << terminal->screen_text();
    EXPECT_FALSE(on_screen("Para continuar")) << terminal->screen_text();
    EXPECT_TRUE(records().empty());
  }
}

// Windows programs take "/?" for their help: it answers, clears nothing
// and runs nothing.
TEST_F(WindowsLauncher, SlashQuestionMarkAsksForTheHelp) {
  ::e2e::LaunchOptions o = windows_options();
  o.argv.push_back("/?");
  start(o);
  expect_exit_status(0);
  terminal->settle();
  EXPECT_TRUE(on_screen("Uso: korvante [--help | --version]")) << terminal->screen_text();
  EXPECT_TRUE(on_screen("/?, -h, --help")) << terminal->screen_text();
  EXPECT_FALSE(on_screen("Para continuar")) << terminal->screen_text();
  EXPECT_TRUE(records().empty());
}

// Standard output a pipe whose reader has gone: the session runs to its
// end, and the lost transcript is said once, with status 1.
TEST_F(WindowsLauncher, ATranscriptThatCannotBeWrittenIsAFailure) {
  ::e2e::LaunchOptions o = windows_options();
  o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
  o.stdout_closed_pipe = true;
  start(o);
  terminal->write_stdin("\n1\n\n10\n\n0\n");
  terminal->close_stdin();
  expect_exit_status(1);
  terminal->settle();
  EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}, {"DOC"}}));
  const std::string message = "korvante: error al escribir en la salida estándar: nadie lee ya la tubería";
  const std::string screen = unwrapped_screen();
  EXPECT_NE(screen.find(message), std::string::npos) << terminal->screen_text();
  EXPECT_EQ(screen.find(message), screen.rfind(message)) << "said once";
  EXPECT_FALSE(on_screen("Para continuar")) << "the transcript never reached the terminal";
}

TEST_F(WindowsLauncher, AProgramLeavingTheConsoleRawDoesNotBreakTheNextPrompt) {
  install_probe("ABACO", "leaves-console-raw");
  start(windows_options());
  expect_pause();
  terminal->type("\r1\r");
  expect_screen_with("crudo");
  expect_pause();
  // Without line input Enter would never end the line.
  terminal->type("\r");
  expect_menu();
  // Without echo the typing would not show.
  terminal->type("xyz");
  ASSERT_TRUE(terminal->wait_until([&] { return terminal->row_text(25).ends_with("Módulo : xyz"); }))
      << terminal->screen_text();
  terminal->type("\r0\r");
  expect_exit_status(0);
}

// Started in a window too small, then made larger while it runs, as a
// maximized window or a larger terminal tab makes the console's buffer on
// Windows (here a program of the session grows it, and the terminal with
// it: Wine's console never follows a resized pseudo-terminal by itself).
// The launcher takes the buffer as it is now: the pause prompt stands in
// its place, and clearing blanks every cell, so no line of the program
// stays under the menu.
TEST_F(WindowsLauncher, AConsoleMadeLargerIsUsedWhole) {
  install_probe("ABACO", "grows-screen 100x30");
  ::e2e::LaunchOptions o = windows_options();
  o.rows = 20;
  start(o);
  ASSERT_TRUE(terminal->wait_for_text("La ventana mide 80x20")) << terminal->screen_text();
  terminal->settle();
  terminal->type("\r1\r");
  ASSERT_TRUE(terminal->wait_for_text("pantalla 100x30")) << terminal->screen_text();
  terminal->resize(30, 100);
  // The program ends at this Enter: whatever the launcher draws next is
  // laid out on the larger terminal.
  terminal->type("\r");
  ASSERT_TRUE(terminal->wait_until([&] {
    return terminal->row_text(25) == std::string(46, ' ') + "Para continuar apoye <Enter> ..." &&
           terminal->cursor() == std::make_pair(80, 25);
  })) << "the pause prompt in column 47 of row 25:\n"
      << terminal->screen_text();
  terminal->type("\r");
  ASSERT_TRUE(terminal->wait_until([&] {
    return terminal->row_text(26) == std::string(16, ' ') + "    Módulo :" &&
           terminal->cursor() == std::make_pair(30, 26);
  })) << terminal->screen_text();
  terminal->settle();
  for (const int row : {24, 25, 27, 28, 29, 30}) {
    EXPECT_EQ(terminal->row_text(row), "") << "row " << row << " of\n" << terminal->screen_text();
  }
  terminal->type("0\r");
  expect_exit_status(0);
}

// A buffer taller than its window, as Windows 10 gives every console
// (9001 rows), left scrolled down by what ran before: the launcher's
// screen is the window. A window too small for the menu is said, and no
// move goes beyond it; clearing blanks the buffer and brings the window
// back to its top, where the screens' positions count from.
TEST_F(WindowsLauncher, ABufferTallerThanItsWindowIsJudgedByTheWindow) {
  const std::string pause = pause_text.substr(0, pause_text.size() - 1);
  for (const int rows : {20, 25}) {
    ::e2e::LaunchOptions o = windows_options();
    o.argv = {KORVANTE_WINE_RUN, KORVANTE_WINE_PREFIX, KORVANTE_PROBE_BIN, "runs-in-tall-buffer",
              path_of(KORVANTE_BIN)};
    o.rows = rows;
    start(o);
    ASSERT_TRUE(terminal->wait_for_text("Para continuar")) << rows << "\n" << terminal->screen_text();
    terminal->settle();
    if (rows == 20) {
      EXPECT_EQ(terminal->row_text(1), "La ventana mide 80x20; el menú necesita al menos 80x24.")
          << terminal->screen_text();
      // Row 25 lies beyond the window: the prompt stays where the text stands.
      EXPECT_EQ(terminal->row_text(2), pause) << terminal->screen_text();
    } else {
      EXPECT_EQ(terminal->row_text(25), std::string(46, ' ') + pause) << terminal->screen_text();
      EXPECT_EQ(terminal->cursor(), std::make_pair(80, 25)) << terminal->screen_text();
    }
    EXPECT_FALSE(on_screen("relleno")) << "the buffer was cleared:\n" << terminal->screen_text();
    terminal->type("\r0\r");
    // The probe's own exit status is no matter here.
    ASSERT_TRUE(terminal->wait_exit()) << rows << "\n" << terminal->screen_text();
  }
}

// --help, --version and /? answer and leave the console window's title
// alone: Wine's console hands every title it is given to the terminal
// (OSC 0), and none goes out.
TEST_F(WindowsLauncher, HelpAndVersionLeaveTheWindowsTitleAlone) {
  for (const std::string option : {"/?", "--help", "-h", "--version"}) {
    ::e2e::LaunchOptions o = windows_options();
    o.argv.push_back(option);
    start(o);
    expect_exit_status(0);
    terminal->settle();
    EXPECT_TRUE(on_screen(option == "--version" ? "korvante " : "Uso: korvante")) << terminal->screen_text();
    const std::string shown = terminal->raw_output();
    for (const std::string title : {"\x1b]0;", "\x1b]2;"}) {
      EXPECT_EQ(shown.find(title), std::string::npos) << option << ": " << testing::PrintToString(shown);
    }
  }
}

// The console window says what runs in it, and gets its title back when
// the launcher ends, by the menu's 0 or by the interrupt keys. Wine's
// console hands each title to the terminal (OSC 0); cmd.exe names the
// window first, as a user's own title would.
TEST_F(WindowsLauncher, TheConsoleWindowIsNamedWhileTheLauncherRunsAndPutBackAfter) {
  const std::string named = "\x1b]0;Korvante — métodos de prospectiva\x07";
  const std::string put_back = "\x1b]0;Antes\x07";
  const struct {
    std::string name;
    std::string typed;
  } cases[] = {{"0", "\r0\r"}, {"Ctrl-C", "\r\x03"}};
  for (const auto& c : cases) {
    ::e2e::LaunchOptions o = windows_options();
    o.argv = {KORVANTE_WINE_RUN, KORVANTE_WINE_PREFIX, KORVANTE_PROBE_BIN, "runs-titled", path_of(KORVANTE_BIN)};
    start(o);
    expect_pause();
    const std::string shown = terminal->raw_output();
    ASSERT_NE(shown.find(named), std::string::npos) << c.name;
    EXPECT_NE(shown.rfind(put_back, shown.find(named)), std::string::npos) << c.name << ": the title before";
    terminal->type(c.typed);
    // The probe's own exit status is no matter here.
    ASSERT_TRUE(terminal->wait_exit()) << c.name << "\n" << terminal->screen_text();
    // Wine's console, a process of its own, writes the title it was given
    // in its own time.
    const auto put_back_after_named = [&] {
      const std::string output = terminal->raw_output();
      return output.find(put_back, output.rfind(named)) != std::string::npos;
    };
    EXPECT_TRUE(terminal->wait_until(put_back_after_named)) << c.name << ": the title put back";
  }
}

// A program may name the window after itself: once it has ended, the
// window says again what runs in it.
TEST_F(WindowsLauncher, TheWindowIsNamedAgainAfterAProgramRenamedIt) {
  const std::string named = "\x1b]0;Korvante — métodos de prospectiva\x07";
  const std::string renamed = "\x1b]0;ABACO trabajando\x07";
  install_probe("ABACO", "names-window ABACO trabajando");
  start(windows_options());
  expect_pause();
  terminal->type("\r1\r");
  expect_screen_with("ventana: ABACO trabajando");
  EXPECT_TRUE(terminal->wait_until([&] {
    const std::string output = terminal->raw_output();
    const std::size_t at = output.rfind(renamed);
    return at != std::string::npos && output.find(named, at) != std::string::npos;
  })) << "the launcher's title after the program's";
  expect_pause();
  terminal->type("\r0\r");
  expect_exit_status(0);
}

// Clearing paints every cell in the colours the console had when the
// launcher started, a user's own (here yellow on blue, which Wine's console
// draws as SGR 93;44), not in black or in the terminal's own.
TEST_F(WindowsLauncher, AClearedScreenKeepsTheColoursOfStartUp) {
  const ::e2e::Colours start_up{"index 11", "index 4"};
  const auto cells_not_in = [&](const ::e2e::Colours& colours) {
    std::string cells;
    for (int row = 1; row <= terminal->rows(); ++row) {
      for (int column = 1; column <= terminal->cols(); ++column) {
        if (terminal->colours(row, column) == colours || cells.size() > 200) continue;
        cells += " " + std::to_string(row) + "," + std::to_string(column) + " " +
                 testing::PrintToString(terminal->colours(row, column));
      }
    }
    return cells;
  };
  ::e2e::LaunchOptions o = windows_options();
  o.argv = {KORVANTE_WINE_RUN, KORVANTE_WINE_PREFIX, KORVANTE_PROBE_BIN, "runs-coloured", path_of(KORVANTE_BIN)};
  start(o);
  expect_pause();
  EXPECT_EQ(cells_not_in(start_up), "") << "the first screen";
  terminal->type("\r");
  expect_menu();
  EXPECT_EQ(cells_not_in(start_up), "") << "the menu";
  terminal->type("0\r");
  ASSERT_TRUE(terminal->wait_exit()) << terminal->screen_text();
}

// The interrupt keys. Typed Ctrl-C reaches the console's handler routines
// through Wine's console; Wine's own default action for a program that has
// none ends it with status 0 (Windows': STATUS_CONTROL_C_EXIT), so the
// programs here end as Windows would end them, by a routine of their own.
TEST_F(WindowsLauncher, CtrlCAtTheLaunchersOwnPromptEndsItAtOnce) {
  start(windows_options());
  expect_pause();
  terminal->type("\r");
  expect_menu();
  terminal->type("\x03");
  expect_exit_status(interrupt_status);
}

TEST_F(WindowsLauncher, CtrlCEndingTheProgramEndsTheLauncher) {
  for (const std::string mode : {"waits-for-interrupt", "sends-interrupt"}) {
    install_probe("ABACO", mode);
    start(windows_options());
    expect_pause();
    terminal->type("\r1\r");
    if (mode == "waits-for-interrupt") {
      expect_screen_with("esperando");
      terminal->type("\x03");
    }
    const auto exit = terminal->wait_exit(10s);
    ASSERT_TRUE(exit) << mode << ": the launcher is still waiting\n" << terminal->screen_text();
    EXPECT_EQ(exit->code, interrupt_status) << mode << "\n" << terminal->screen_text();
  }
}

TEST_F(WindowsLauncher, CtrlCCaughtByAProgramLeavesTheLauncherWaitingForIt) {
  install_probe("ABACO", "catches-interrupt");
  start(windows_options());
  expect_pause();
  terminal->type("\r1\r");
  expect_screen_with("listo");
  terminal->type("\x03");
  terminal->settle();
  terminal->type("sigo\r");
  expect_screen_with("leido sigo");
  EXPECT_TRUE(on_screen("atrapado")) << terminal->screen_text();
  expect_pause();
  terminal->type("\r0\r");
  expect_exit_status(0);
}

TEST_F(WindowsLauncher, CtrlCAtThePausePromptFromAnotherProgramEndsTheLauncher) {
  // ABACO leaves a program behind that sends Ctrl-C to the console a while
  // later, when the launcher waits at its pause prompt.
  install_probe("ABACO", "interrupt-later");
  start(windows_options());
  expect_pause();
  terminal->type("\r1\r");
  expect_pause();
  const auto exit = terminal->wait_exit(10s);
  ASSERT_TRUE(exit) << terminal->screen_text();
  EXPECT_EQ(exit->code, interrupt_status);
}

}  // namespace
}  // namespace korvante::e2e_support
