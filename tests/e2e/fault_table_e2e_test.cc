// Faults the launcher must survive: input that ends anywhere, hostile
// bytes, programs that are missing, crash or misbehave, odd information
// files, a closed output and odd terminal sizes. Each row is a scripted
// session piped into the real launcher on a pseudo-terminal, and what must
// come of it: the end with status 0, the programs' recorded lines, the
// texts on the final screen and those that must not be there.
#include <fcntl.h>
#include <signal.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

#include "tests/e2e/launcher_fixture.h"

namespace korvante::e2e_support {
namespace {

struct FaultCase {
  std::string name;
  std::string typed;                                // piped in, then the input ends
  std::map<std::string, std::string> scripts = {};  // program word -> shell body ("" removes the program)
  Records records = {};                             // "{tag}", "{data}", "{root}", "{base}" stand for this run's values
  std::vector<std::string> on_screen = {};          // each on the final screen, with those stand-ins
  std::vector<std::string> not_on_screen = {};
  std::string prepare = {};  // a shell command run before the launcher starts
  std::string marks = {};    // what the scripts leave in {base}/marks, when given
  int rows = 25, cols = 80;
  bool exec_fails = false;  // valgrind dies of an exec that fails, and cannot run the row
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultTable : public LauncherTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTable, EndsWithStatusZeroHavingRunWhatWasChosen) {
  const FaultCase& c = GetParam();
  if (c.exec_fails && under_valgrind()) GTEST_SKIP() << "valgrind cannot follow an exec that fails";
  for (const auto& [word, body] : c.scripts) {
    if (body.empty()) {
      fs::remove(root / word);
    } else {
      replace_program(word, expand(body));
    }
  }
  if (!c.prepare.empty()) {
    ASSERT_EQ(std::system(expand(c.prepare).c_str()), 0) << c.prepare;
  }
  ::e2e::LaunchOptions o = options(c.rows, c.cols);
  o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
  start(o);
  terminal->write_stdin(c.typed);
  terminal->close_stdin();
  expect_session_end(c.records, c.on_screen, c.not_on_screen);
  if (!c.marks.empty()) {
    EXPECT_EQ(slurp(base / "marks"), c.marks);
  }
}

const std::string long_line(100000, 'x');

// An AEDAT that leaves `what` in the information file's place.
std::map<std::string, std::string> aedat_leaves(const std::string& command) { return {{"AEDAT", command}}; }

Records analysis_records(const std::string& name) {
  const std::string rse = name + ".rse";
  return {{"aemat", "{tag}", "{data}", name + ".dte", rse}, {"aegraf", "{tag}", "{data}", "ae.mdd", rse},
          {"aeproy", "{tag}", "{data}", "ae.mdd", rse},     {"aegraf", "{tag}", "{data}", "ae.mdi", rse},
          {"aeproy", "{tag}", "{data}", "ae.mdi", rse},     {"aegraf", "{tag}", "{data}", "ae.mm", rse}};
}

// AEDAT's record, then the analysis of `name` by every program not in
// `replaced`: a script in a program's place records nothing.
Records study_records(const std::string& name, std::initializer_list<std::string_view> replaced) {
  Records records = {{"AEDAT", "{tag}", "{data}", "aeinfo.tmp", "dte"}};
  for (const TraceRecord& record : analysis_records(name)) {
    if (std::find(replaced.begin(), replaced.end(), record[0]) == replaced.end()) records.push_back(record);
  }
  return records;
}

// An analysis program that renames the study to `name` and writes the
// result it is told.
std::string renames_study_to(const std::string& name) {
  return "printf '" + name + "\\n' > \"$2aeinfo.tmp\"; : > \"$2$4\"";
}

const Records acob_r = {{"ACOBDAT", "{tag}", "{data}", "R"}, {"ACOBMAT", "{tag}", "{data}", "R.dta", "R.rsa"}};
const Records abaco = {{"ABACO", "{tag}", "{root}", "{data}"}};

// A script that leaves a mark, then ends by `signal`.
std::string marks_then_dies_of(const std::string& signal) {
  return "echo cayendo >> {base}/marks; kill -" + signal + " $$";
}

const FaultCase fault_cases[] = {
    // (The input ending at each prompt, and the rows Windows shares, are
    // in common_faults_e2e_test.cc.)
    // Hostile bytes.
    {"LongLineAtMenu", "\n" + long_line + "\n1\n", {}, abaco},
    {"LongLineAtPause", long_line + "\n1\n", {}, abaco},
    {"LongRootAskedAgain", "\n4\n" + long_line + "\nR\n", {}, acob_r},
    {"LongExpertCodeAskedAgain",
     "\n3\n2\n" + long_line + "\nE\n0\n",
     {},
     {{"SMICEXP", "{tag}", "{data}", "SMICINFO.EST", "E.DTS", "E.RSS", "E.RSP"}}},
    // A NUL is kept in the line: "1\0ABACO" still holds ABACO, and a root
    // holding one is refused rather than cut into another data set's name.
    {"NulIsKeptAndRefusedInNames",
     std::string("\n1\0ABACO\n\n4\nR\0S\nR\n\n3\n2\nex\0pert\nE\n0\n", 35),
     {},
     {abaco[0], acob_r[0], acob_r[1], {"SMICEXP", "{tag}", "{data}", "SMICINFO.EST", "E.DTS", "E.RSS", "E.RSP"}}},
    {"InvalidUtf8Root",
     "\n5\n\xff\xfe\xc3\n",
     {},
     {{"IGODAT", "{tag}", "{data}", "\xff\xfe\xc3"},
      {"IGOCAL", "{tag}", "{data}", "\xff\xfe\xc3.dti", "\xff\xfe\xc3.rsi", "\xff\xfe\xc3.tmp"},
      {"IGOGRA", "{tag}", "{data}", "\xff\xfe\xc3.tmp", "\xff\xfe\xc3.rgi"}}},
    {"SubstituteByteEndsTheInput", "\n1\x1a\n0\n", {}, abaco},
    {"ShellMetacharactersReachTheProgramVerbatim",
     "\n4\n;rm|*$(x)'\"\\&>o`\n",
     {},
     {{"ACOBDAT", "{tag}", "{data}", ";rm|*$(x)'\"\\&>o`"},
      {"ACOBMAT", "{tag}", "{data}", ";rm|*$(x)'\"\\&>o`.dta", ";rm|*$(x)'\"\\&>o`.rsa"}}},
    // Names that would split into other words, leave the data folder or
    // reach the terminal raw never reach a program.
    {"RootsThatWouldSplitOrLeaveAreAskedAgain", "\n4\nmi estudio\n../../x\n \nR\n", {}, acob_r},
    {"RootWithAnEscapeSequenceIsAskedAgain",
     "\n4\n\x1b]0;x\x07\na\xc2\x9b"
     "2J\nR\n",
     {},
     acob_r},
    // Names that read as others ("P Q", "café") are refused, saying why
    // with the character written out; the input ends at the prompt asked again.
    {"RootDrawnAsABlankIsRefusedSayingWhy",
     "\n4\nP\xe2\xa0\x80Q\n",
     {},
     {},
     {"Nombre no válido: «P\\u2800Q» contiene un carácter que parece un blanco", "(digite solo la raíz) :"}},
    {"RootNotAsUnicodeComposesItIsRefusedSayingWhy",
     "\n5\ncafe\xcc\x81\n",
     {},
     {},
     {"Nombre no válido: «cafe\\u0301» no está escrito como Unicode lo compone (NFC)", "(digite solo la raiz) :"}},
    {"ExpertCodesThatWouldSplitOrLeaveAreAskedAgain",
     "\n3\n2\na b\n../../x\n\x1b[2J\nE\n0\n",
     {},
     {{"SMICEXP", "{tag}", "{data}", "SMICINFO.EST", "E.DTS", "E.RSS", "E.RSP"}}},
    // Programs that are missing or cannot start: named, the sequence goes
    // on, and no result is claimed.
    {"MissingFirstProgramOfASequence",
     "\n5\nR\n",
     {{"IGODAT", ""}},
     {{"IGOCAL", "{tag}", "{data}", "R.dti", "R.rsi", "R.tmp"}, {"IGOGRA", "{tag}", "{data}", "R.tmp", "R.rgi"}},
     {"IGODAT: no se encuentra el programa"},
     {"Archivo de resultados", "Archivo de graficos"}},
    // Programs that ran and wrote nothing: the file is named, and said not
    // to be there; for IGO and DELFI what the program said stays in view.
    {"ResultNeverWritten",
     "\n4\nR\n",
     {{"ACOBMAT", "echo 'ACOBMAT: faltan los datos'; exit 1"}},
     {acob_r[0]},
     {"Archivo de resultados : {data}R.rsa (no se ha escrito)", "ACOBMAT: faltan los datos"}},
    {"GraphicsNeverWritten",
     "\n5\nR\n",
     {{"IGOGRA", "echo 'IGOGRA: sin datos'; exit 3"}},
     {{"IGODAT", "{tag}", "{data}", "R"}, {"IGOCAL", "{tag}", "{data}", "R.dti", "R.rsi", "R.tmp"}},
     {"IGOGRA: sin datos", "Archivo de resultados : {data}R.rsi",
      "Archivo de graficos   : {data}R.rgi (no se ha escrito)"},
     {"R.rsi (no se ha escrito)"}},
    {"DelphiResultNeverWritten",
     "\n6\nR\n",
     {{"DELFICV", "echo 'DELFICV: error'"}},
     {{"DELFIDAT", "{tag}", "{data}R.ddf"}},
     {"DELFICV: error", "Archivo de datos     : {data}R.ddf", "Archivo de reultados : {data}R.rdf (no se ha escrito)"}},
    // A file that lay there before and that no program rewrote is not this
    // run's result: named where it lies, and said to be the one from before.
    {"OldResultInAnotherCaseNotRewritten",
     "\n4\nACT\n",
     {{"ACOBMAT", "exit 0"}},
     {{"ACOBDAT", "{tag}", "{data}", "ACT"}},
     {"Archivo de resultados : {data}act.rsa (es el de antes: no se ha vuelto a escribir)"},
     {},
     "printf 'otro\\n' > {data}act.rsa && touch -d '1 hour ago' {data}act.rsa"},
    {"OldImportanceResultsNotRewritten",
     "\n5\nI1\n",
     {{"IGOCAL", "echo 'IGOCAL: nada que hacer'"}, {"IGOGRA", "exit 0"}},
     {{"IGODAT", "{tag}", "{data}", "I1"}},
     {"IGOCAL: nada que hacer", "Archivo de resultados : {data}i1.rsi (es el de antes: no se ha vuelto a escribir)",
      "Archivo de graficos   : {data}I1.RGI (es el de antes: no se ha vuelto a escribir)"},
     {},
     "printf 'viejo\\n' > {data}i1.rsi && printf 'viejo\\n' > {data}I1.RGI"},
    // aemat renames the study to OTRO; every program wrote EST1.rse, none OTRO.rse.
    {"RenamedStudyWithAnOldResult",
     "\n2\nEST1\n",
     {{"aemat", renames_study_to("OTRO")}},
     study_records("EST1", {"aemat"}),
     {"Archivo de resultados : {data}OTRO.rse (es el de antes: no se ha vuelto a escribir)"},
     {},
     "printf 'viejo\\n' > {data}OTRO.rse && touch -d '1 hour ago' {data}OTRO.rse"},
    // A result file the user cannot read was written all the same: the
    // screen is cleared for it as for any.
    {"UnreadableResultIsWritten",
     "\n5\nR\n",
     {{"IGOGRA", "echo 'IGOGRA: escrito'; : > \"$2$4\"; chmod 000 \"$2$4\""}},
     {{"IGODAT", "{tag}", "{data}", "R"}, {"IGOCAL", "{tag}", "{data}", "R.dti", "R.rsi", "R.tmp"}},
     {"Archivo de resultados : {data}R.rsi", "Archivo de graficos   : {data}R.rgi"},
     {"IGOGRA: escrito", "no se ha escrito"}},
    // The analysis runs only on a study name AEDAT left in this run.
    {"AedatKilledAnalysesNoEarlierStudy",
     "\n2\n\n",
     {{"AEDAT", marks_then_dies_of("SEGV")}},
     {},
     {"AEDAT: terminó por la señal 11", "AEDAT no ha dejado esta vez un nombre de estudio en <{data}aeinfo.tmp>"},
     {"Archivo de resultados"},
     "printf 'VIEJO\\n' > {data}aeinfo.tmp",
     "cayendo\n"},
    // A Delphi data set DELFIDAT writes in another case is found, and run once.
    {"DelfidatWritingUpperCaseIsRunOnce",
     "\n6\nP1\n\n6\nP1\n",
     {{"DELFIDAT", ": > \"${2%.ddf}.DDF\""}},
     {{"DELFICV", "{tag}", "{data}P1.DDF", "{data}P1.rdf"}, {"DELFICV", "{tag}", "{data}P1.DDF", "{data}P1.rdf"}},
     {"Archivo de datos     : {data}P1.DDF"}},
    // What lay at every name a result may take is noted before the
    // programs run, in any case; a file this run wrote wins over one that
    // lay there, and no clock has a say.
    // aemat renames the study to EST2, whose old, empty result is dated
    // tomorrow (a file copied from another time zone).
    {"RenamedStudyWithAnOldResultDatedTomorrow",
     "\n2\nEST1\n",
     {{"aemat", renames_study_to("EST2")}},
     study_records("EST1", {"aemat"}),
     {"Archivo de resultados : {data}EST2.rse (es el de antes: no se ha vuelto a escribir)"},
     {},
     ": > {data}EST2.rse && touch -d tomorrow {data}EST2.rse"},
    // ... and its result written by aeproy with a date a day behind (a
    // share whose server's clock runs late).
    {"RenamedStudyWrittenWithAnEarlierDate",
     "\n2\nEST1\n",
     {{"aemat", renames_study_to("EST2")},
      {"aeproy", "printf 'nuevo\\n' > \"$2EST2.rse\" && touch -d yesterday \"$2EST2.rse\""}},
     study_records("EST1", {"aemat", "aeproy"}),
     {"Archivo de resultados : {data}EST2.rse"},
     {"es el de antes", "no se ha escrito"}},
    {"ResultWrittenInUpperCaseBesideAnOldOne",
     "\n4\nP1\n",
     {{"ACOBMAT", "echo \"ACOBMAT: escrito $2${4%.rsa}.RSA\"; : > \"$2${4%.rsa}.RSA\""}},
     {{"ACOBDAT", "{tag}", "{data}", "P1"}},
     {"ACOBMAT: escrito {data}P1.RSA", "Archivo de resultados : {data}P1.RSA"},
     {"es el de antes", "{data}P1.rsa"},
     "printf 'viejo\\n' > {data}P1.rsa && touch -d '3 days ago' {data}P1.rsa"},
    {"FreshInformationFileInUpperCaseBesideAnOldOne",
     "\n2\n",
     aedat_leaves("printf 'NUEVO\\n' > \"${2}AEINFO.TMP\""),
     analysis_records("NUEVO"),
     {"Archivo de resultados : {data}NUEVO.rse"},
     {"AEDAT no ha dejado", "VIEJO"},
     "printf 'VIEJO\\n' > {data}aeinfo.tmp && touch -d '1 hour ago' {data}aeinfo.tmp"},
    // A Delphi data set in several cases, none the name told: the user
    // chooses by renaming; nothing runs.
    {"DelphiDataSetInTwoCases",
     "\n6\nP1\n",
     {},
     {},
     {"Hay varios archivos de datos para P1: <{data}P1.DDF>, <{data}p1.ddf>; cambie el nombre de los que sobren"},
     {"Archivo de datos"},
     "printf 'datos\\n' > {data}p1.ddf && printf 'datos\\n' > {data}P1.DDF"},
    {"DelphiDataSetBesideALinkToNothing",
     "\n6\nP1\n",
     {},
     {},
     {"Hay varios archivos de datos para P1: <{data}P1.DDF>, <{data}p1.ddf>; cambie el nombre de los que sobren"},
     {"Archivo de datos"},
     "printf 'datos\\n' > {data}p1.ddf && ln -s {base}/no-existe {data}P1.DDF"},
    // A data folder that cannot be used is said on the first screen.
    {"MissingDataFolder",
     "",
     {},
     {},
     {"La carpeta de datos <{data}> no existe; los métodos dejan en ella sus archivos."},
     {"La carpeta de la suite"},
     "rmdir {root}DATOS"},
    {"DataFolderIsAFile",
     "",
     {},
     {},
     {"La carpeta de datos <{data}> no es una carpeta; los métodos dejan en ella sus archivos."},
     {},
     "rmdir {root}DATOS && : > {root}DATOS"},
    {"MissingAbaco", "\n1\n", {{"ABACO", ""}}, {}, {"ABACO: no se encuentra el programa"}},
    {"MissingDocumentation", "\n10\n", {{"DOC", ""}}, {}, {"DOC: no se encuentra el programa"}},
    {"ProgramWithoutTheRightToRun",
     "\n1\n",
     {},
     {},
     {"ABACO: no se puede iniciar: {root}ABACO no tiene permiso de"},
     {},
     "rm {root}ABACO && printf '#!/bin/sh\\n' > {root}ABACO"},
    {"ProgramWithoutItsInterpreter",
     "\n1\n",
     {{"ABACO", ""}},
     {},
     {"ABACO: no se puede iniciar: falta el intérprete o el cargador que pide"},
     {},
     "printf '#!/no/existe/sh\\n' > {root}ABACO && chmod +x {root}ABACO",
     "",
     25,
     80,
     true},
    {"FolderNamedLikeAProgram",
     "\n1\n",
     {{"ABACO", ""}},
     {},
     {"ABACO: no se puede iniciar: {root}ABACO es una carpeta"},
     {},
     "mkdir {root}ABACO"},
    {"ProgramKilledBySignal",
     "\n1\n\n1\n",
     {{"ABACO", marks_then_dies_of("SEGV")}},
     {},
     {"ABACO: terminó por la señal 11"},
     {},
     "",
     "cayendo\ncayendo\n"},
    {"ProgramKilledInASequence",
     "\n6\nR\n",
     {{"DELFIDAT", marks_then_dies_of("SEGV")}},
     {{"DELFICV", "{tag}", "{data}R.ddf", "{data}R.rdf"}},
     {"DELFIDAT: terminó por la señal 11"},
     {"Archivo de datos", "Archivo de reultados"},
     "",
     "cayendo\n"},
    // Odd information files: never a hang, never a crash, never a name
    // that cannot be a file name.
    {"InformationFileIsAFifo",
     "\n2\n\n",
     aedat_leaves("mkfifo \"$2aeinfo.tmp\""),
     {},
     {"No se puede leer <{data}aeinfo.tmp>: no es un archivo normal (es una FIFO, un dispositivo o un socket)"},
     {"No encuentro"}},
    {"InformationFileIsAFolder",
     "\n2\n\n",
     aedat_leaves("mkdir \"$2aeinfo.tmp\""),
     {},
     {"No se puede leer <{data}aeinfo.tmp>: es una carpeta"},
     {"No encuentro"}},
    // The empty file AEDAT left is named, not an old one in another case.
    {"EmptyInformationFileBesideAnOldOne",
     "\n2\n\n",
     aedat_leaves(": > \"$2$3\""),
     {},
     {"El archivo <{data}aeinfo.tmp> está vacío"},
     {"No encuentro", "VIEJO"},
     "printf 'VIEJO\\n' > {data}AEINFO.TMP"},
    {"NulInTheStudyName",
     "\n2\n\n",
     aedat_leaves("printf 'EST\\000X\\n' > \"$2$3\""),
     {},
     {"Nombre de estudio no válido en <{data}aeinfo.tmp>: «EST\\x00X» contiene un carácter de control"}},
    {"StudyNameDrawnWithABlank",
     "\n2\n\n",
     aedat_leaves("printf 'P\\342\\240\\200Q\\n' > \"$2$3\""),
     {},
     {"Nombre de estudio no válido en <{data}aeinfo.tmp>: «P\\u2800Q» contiene un carácter que parece un blanco"}},
    {"InformationFileIsBinary",
     "\n2\n\n",
     aedat_leaves("printf '\\001\\377BIN\\000zz\\n' > \"$2AEINFO.TMP\""),
     {},
     {"Nombre de estudio no válido en <{data}AEINFO.TMP>: «\\x01"}},
    {"InformationFileOfOneGibibyte",
     "\n2\n\n",
     aedat_leaves("truncate -s 1G \"$2aeinfo.tmp\""),
     {},
     {"Nombre de estudio no válido en <{data}aeinfo.tmp>: «\\x00\\x00\\x00"}},
    // Read no further than a study name needs, and refused: its first 49
    // characters would name another study.
    {"InformationFileWithoutLineEnd",
     "\n2\n\n",
     aedat_leaves("head -c 3000000 /dev/zero | tr '\\0' 'n' > \"$2aeinfo.tmp\""),
     {},
     {"Nombre de estudio no válido en <{data}aeinfo.tmp>: «" + std::string(49, 'n') + "…» tiene más de 49 caracteres"}},
    {"StaleInformationFileInAnotherCase",
     "\n2\n",
     aedat_leaves("printf 'NUEVO\\n' > \"$2$3\""),
     analysis_records("NUEVO"),
     {"Archivo de resultados : {data}NUEVO.rse"},
     {"VIEJO"},
     "printf 'VIEJO\\n' > {data}AEINFO.TMP"},
    // Odd terminals.
    {"TinyTerminal", "\n1\n\n0\n", {}, abaco, {}, {}, "", "", 10, 20},
    {"HugeTerminal", "\n1\n", {}, abaco, {"ABACO: "}, {}, "", "", 100, 300},
};

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable, ::testing::ValuesIn(fault_cases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(LauncherTest, ProgramLeavingTheTerminalRawDoesNotBreakTheNextPrompt) {
  replace_program("ABACO", "stty raw -echo; echo crudo");
  start();
  expect_pause();
  terminal->type("\r1\r");
  expect_screen_with("crudo");
  expect_pause();
  // In raw mode Enter would stay a carriage return and the line would never end.
  terminal->type("\r");
  expect_menu();
  terminal->type("0\r");
  expect_exit_status(0);
}

TEST_F(LauncherTest, AProgramLeavingTheTerminalNonBlockingDoesNotEndTheLauncher) {
  // ABACO leaves the terminal's input non-blocking; DOC then tells how the
  // flags of its standard input stand.
  replace_program("ABACO", "perl -MFcntl -e 'fcntl(STDIN, F_SETFL, O_NONBLOCK) or die'; echo sin bloqueo");
  replace_program("DOC", "grep '^flags' /proc/self/fdinfo/0 > " + (base / "flags").string());
  start();
  expect_pause();
  terminal->type("\r1\r");
  expect_screen_with("sin bloqueo");
  expect_pause();
  // A read that took EAGAIN for the end of the input would end the launcher here.
  terminal->type("\r");
  expect_menu();
  terminal->type("10\r");
  expect_pause();
  std::ifstream in(base / "flags");
  std::string key, octal;
  ASSERT_TRUE(in >> key >> octal);
  EXPECT_EQ(std::stoul(octal, nullptr, 8) & O_NONBLOCK, 0u) << "the next program found the input non-blocking";
  terminal->type("\r0\r");
  expect_exit_status(0);
}

TEST_F(LauncherTest, ANonBlockingTerminalIsWaitedOnNotTakenForTheEnd) {
  // Started with its input non-blocking, as a program before it may have
  // left the terminal: every read finds nothing yet, and must wait.
  ::e2e::LaunchOptions o = options();
  o.argv.insert(o.argv.begin(), {"/usr/bin/perl", "-MFcntl", "-e",
                                 "fcntl(STDIN, F_SETFL, O_NONBLOCK) or die; exec @ARGV or die", "--"});
  start(o);
  expect_pause();
  terminal->type("\r");
  expect_menu();
  terminal->type("1\r");
  expect_screen_with("ABACO: ábaco de Régnier");
  expect_pause();
  terminal->type("\r0\r");
  expect_exit_status(0);
  EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}}));
}

TEST_F(LauncherTest, ProgramsStartWithDefaultSignalsAndNoneBlocked) {
  replace_program("ABACO", "grep -E '^Sig(Blk|Ign)' /proc/self/status > " + (base / "signals").string());
  start();
  expect_pause();
  terminal->type("\r1\r");
  expect_pause();
  std::ifstream in(base / "signals");
  // The C library's own signals between 31 and SIGRTMIN are left ignored
  // by posix_spawn in every child, and no program may use them as its own.
  unsigned long long library_own = 0;
  for (int signal_number = 32; signal_number < SIGRTMIN; ++signal_number) library_own |= 1ull << (signal_number - 1);
  std::map<std::string, unsigned long long> masks;
  for (std::string key, hex; in >> key >> hex;) masks[key] = std::stoull(hex, nullptr, 16) & ~library_own;
  EXPECT_EQ(masks, (std::map<std::string, unsigned long long>{{"SigBlk:", 0}, {"SigIgn:", 0}}))
      << "SIGPIPE, SIGINT and SIGQUIT at their default actions, nothing blocked";
}

TEST_F(LauncherTest, HugeTerminalKeepsThePositions) {
  start(100, 300);
  ASSERT_TRUE(terminal->wait_until([&] { return terminal->cursor() == std::make_pair(80, 25); }));
  terminal->settle();
  EXPECT_EQ(terminal->row_text(25), std::string(46, ' ') + pause_text.substr(0, pause_text.size() - 1));
  terminal->type("\r");
  ASSERT_TRUE(terminal->wait_for_text("Módulo :"));
  terminal->settle();
  EXPECT_EQ(terminal->cursor(), std::make_pair(30, 26)) << "no scrolling on a tall terminal";
  EXPECT_EQ(terminal->row_text(3), std::string(26, ' ') + "KORVANTE - PROSPECTIVA ESTRATEGICA");
}

// The open descriptors of process `pid` and whether each is close-on-exec.
std::map<int, bool> descriptors_of(pid_t pid) {
  std::map<int, bool> fds;
  const fs::path proc = "/proc/" + std::to_string(pid);
  for (const auto& entry : fs::directory_iterator(proc / "fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    std::ifstream info(proc / "fdinfo" / entry.path().filename());
    std::string key, flags;
    while (info >> key >> flags && key != "flags:") {}
    fds[fd] = (std::stoul(flags, nullptr, 8) & O_CLOEXEC) != 0;
  }
  return fds;
}

TEST_F(LauncherTest, ProgramsSeeOnlyTheirThreeStandardStreams) {
  if (under_valgrind()) GTEST_SKIP() << "valgrind hands descriptors of its own to the programs";
  replace_program("ABACO", "echo esperando; exec sleep 30");
  start();
  expect_pause();
  // The Delphi data file is opened and closed on the way; then a program waits.
  terminal->type("\r6\rD\r");
  expect_pause();
  terminal->type("\r1\r");
  expect_screen_with("esperando");
  for (const auto& [fd, close_on_exec] : descriptors_of(terminal->pid())) {
    if (fd > 2) {
      EXPECT_TRUE(close_on_exec) << "the launcher's descriptor " << fd << " would reach a program";
    }
  }
  std::ifstream children("/proc/" + std::to_string(terminal->pid()) + "/task/" + std::to_string(terminal->pid()) +
                         "/children");
  pid_t program = 0;
  ASSERT_TRUE(children >> program);
  std::vector<int> program_fds;
  for (const auto& [fd, close_on_exec] : descriptors_of(program)) program_fds.push_back(fd);
  EXPECT_EQ(program_fds, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace korvante::e2e_support
