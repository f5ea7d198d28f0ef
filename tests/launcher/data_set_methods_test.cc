#include <gtest/gtest.h>

#include "tests/support/dialogue_test_support.h"
#include "tests/support/code_page_1252.h"

namespace korvante {
namespace {

using namespace testing_support;
using Lines = std::vector<std::string>;

const std::string acob_prompt = "{clear}\n\n\n\tArchivo de datos (digite solo la raíz) : ";
const std::string igo_prompt = "{clear}\n\n\n\tArchivo de datos (digite solo la raiz) : ";
const std::string delfi_prompt = "{clear}\n\n\n  Nombre del archivo para los datos (digite solo la raiz) : ";

const Lines acob_lines = {tagged("ACOBDAT {tag} /K/DATOS/ R"), tagged("ACOBMAT {tag} /K/DATOS/ R.dta R.rsa")};
const Lines igo_lines = {tagged("IGODAT {tag} /K/DATOS/ R"), tagged("IGOCAL {tag} /K/DATOS/ R.dti R.rsi R.tmp"),
                         tagged("IGOGRA {tag} /K/DATOS/ R.tmp R.rgi")};
const Lines delfi_lines = {tagged("DELFIDAT {tag} /K/DATOS/R.ddf"), tagged("DELFICV {tag} /K/DATOS/R.ddf /K/DATOS/R.rdf")};

// The transcript from the method's selection on.
std::string from_selection(const LauncherRun& run) {
  const std::string& t = run.console.transcript;
  return t.substr(t.find(menu_prompt) + menu_prompt.size());
}

TEST(DataSetMethods, CommandLinesForOneRoot) {
  const struct {
    std::string module;
    Lines lines;
  } cases[] = {
      {"4", {tagged("ACOBDAT {tag} /K/DATOS/ ENC1"), tagged("ACOBMAT {tag} /K/DATOS/ ENC1.dta ENC1.rsa")}},
      {"5",
       {tagged("IGODAT {tag} /K/DATOS/ ENC1"), tagged("IGOCAL {tag} /K/DATOS/ ENC1.dti ENC1.rsi ENC1.tmp"),
        tagged("IGOGRA {tag} /K/DATOS/ ENC1.tmp ENC1.rgi")}},
      {"6", {tagged("DELFIDAT {tag} /K/DATOS/ENC1.ddf"), tagged("DELFICV {tag} /K/DATOS/ENC1.ddf /K/DATOS/ENC1.rdf")}},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nENC1\n");
    EXPECT_EQ(run.method_commands(), c.lines) << c.module;
  }
}

TEST(DataSetMethods, ActorsObjectivesMessageStandsOverTheLastScreen) {
  const LauncherRun run = run_launcher_on("\n4\nENC1\n");
  EXPECT_EQ(from_selection(run),
            " en 4\n" + acob_prompt +
                tagged("{run ACOBDAT {tag} /K/DATOS/ ENC1}{run ACOBMAT {tag} /K/DATOS/ ENC1.dta ENC1.rsa}"
                       "{move 12,12}Archivo de resultados : /K/DATOS/ENC1.rsa\n") +
                pause_prompt);
}

TEST(DataSetMethods, ImportanceGovernabilityMessagesOnAClearedScreen) {
  const LauncherRun run = run_launcher_on("\n5\nenc1\n");
  const std::string t = from_selection(run);
  EXPECT_EQ(t.substr(t.find("{run IGOGRA")),
            tagged("{run IGOGRA {tag} /K/DATOS/ enc1.tmp enc1.rgi}{clear}"
                   "{move 12,12}Archivo de resultados : /K/DATOS/enc1.rsi\n"
                   "{move 12,14}Archivo de graficos   : /K/DATOS/enc1.rgi\n") +
                pause_prompt);
  EXPECT_EQ(t.substr(0, igo_prompt.size()), igo_prompt);
}

TEST(DataSetMethods, ResultMessagesNameTheFilesAsTheyLieOnDisk) {
  const struct {
    std::string module;
    std::vector<std::string> on_disk;  // in the data folder after the programs
    std::string message;
  } cases[] = {
      {"4", {"R.RSA"}, "{move 12,12}Archivo de resultados : /K/DATOS/R.RSA\n"},
      {"4", {"R.RSA", "R.rsa"}, "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa\n"},
      {"4", {"r.rsa"}, "{move 12,12}Archivo de resultados : /K/DATOS/r.rsa\n"},
      {"5", {"R.Rsi", "R.RGI"},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/R.Rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.RGI\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nR\n", [&](fake::Console& console) {
      console.programs_write = false;
      // insert_or_assign: on `files[data + name] = "x"` GCC 12 at -O3 warns
      // falsely of overlapping copies (-Wrestrict).
      for (const std::string& name : c.on_disk) console.files.insert_or_assign(data + name, "x");
    });
    EXPECT_EQ(after_last_command(run), c.message + pause_prompt) << c.on_disk.size();
  }
}

TEST(DataSetMethods, AFileTheProgramsDidNotWriteIsNotAnnouncedAsTheResult) {
  const struct {
    std::string module;
    std::set<std::string> writing_nothing;  // programs that run to their end and leave no file
    std::string after;                      // after the last program, up to the pause
  } cases[] = {
      {"4", {"ACOBMAT"}, "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa (no se ha escrito)\n"},
      // Not cleared: what the programs said of their failure stays in view.
      {"5", {"IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/R.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi (no se ha escrito)\n"},
      {"5", {"IGOCAL", "IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/R.rsi (no se ha escrito)\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi (no se ha escrito)\n"},
      {"6", {"DELFICV"},
       "{move 12,12}Archivo de datos     : /K/DATOS/R.ddf\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/R.rdf (no se ha escrito)\n"},
      {"6", {"DELFIDAT"},
       "{move 12,12}Archivo de datos     : /K/DATOS/R.ddf (no se ha escrito)\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/R.rdf\n"},
      // Programs that write nothing of what the messages name change nothing.
      {"4", {"ACOBDAT"}, "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa\n"},
      {"5", {"IGODAT"},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/R.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nR\n",
                                            [&](fake::Console& console) { console.writes_nothing = c.writing_nothing; });
    EXPECT_EQ(after_last_command(run), c.after + pause_prompt) << *c.writing_nothing.begin();
  }
  // A file of that name in another case, or a folder in its place.
  const LauncherRun other_case = run_launcher_on("\n4\nR\n", [](fake::Console& c) {
    c.writes_nothing = {"ACOBMAT"};
    c.files[data + "r.RSA"] = "x";
  });
  EXPECT_EQ(after_last_command(other_case), "{move 12,12}Archivo de resultados : /K/DATOS/r.RSA\n" + pause_prompt);
  const LauncherRun folder = run_launcher_on("\n4\nR\n", [](fake::Console& c) {
    c.writes_nothing = {"ACOBMAT"};
    c.kinds[data + "R.rsa"] = PathKind::folder;
  });
  EXPECT_EQ(after_last_command(folder),
            "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa (no se ha escrito)\n" + pause_prompt);
}

TEST(DataSetMethods, DelphiMessagesOnAClearedScreen) {
  const LauncherRun run = run_launcher_on("\n6\nD1\n");
  const std::string t = from_selection(run);
  EXPECT_EQ(t, delfi_prompt +
                   tagged("{run DELFIDAT {tag} /K/DATOS/D1.ddf}{run DELFICV {tag} /K/DATOS/D1.ddf /K/DATOS/D1.rdf}"
                          "{clear}{move 12,12}Archivo de datos     : /K/DATOS/D1.ddf\n"
                          "{move 12,14}Archivo de reultados : /K/DATOS/D1.rdf\n") +
                   pause_prompt);
}

// A refused root is asked for again on a cleared screen, with the reason
// on its first rows; the empty line and a "." stay silent, as they always
// were. A row per reason.
TEST(DataSetMethods, RefusedRootsAreAskedForAgainSayingWhy) {
  const std::string r19(19, 'r');
  const struct {
    std::string root;
    std::string reason;  // after "Nombre no válido: "; empty: silent
  } cases[] = {
      {"", ""},
      {"ENC1.dta", ""},
      {".", ""},
      {std::string(20, 'r'), "«" + r19 + "…» tiene más de 19 caracteres"},
      {"ñandúñandúñandúñandú", "«ñandúñandúñandúñand…» tiene más de 19 caracteres"},  // 20 characters
      {"mi estudio", "«mi estudio» contiene un blanco"},  // would reach the programs as two words
      {"   ", "«   » contiene un blanco"},
      {" lead", "« lead» contiene un blanco"},
      {"../../x", "«../../x» contiene una barra (/)"},  // would leave the data folder
      {"a/b", "«a/b» contiene una barra (/)"},
      // Would be cut to the root of another data set, "nu".
      {std::string("nu\0ll", 5), "«nu\\x00ll» contiene un carácter de control"},
      {"a\tb", "«a\\x09b» contiene un carácter de control"},  // control characters would reach the terminal
      {"a\x1b[2Jb", "«a\\x1B[2Jb» contiene un carácter de control"},
      {"\x7f", "«\\x7F» contiene un carácter de control"},
      {"a\xc2\x9b" "31mb", "«a\\u009B31mb» contiene un carácter de control"},  // CSI of the C1 range, in UTF-8
      {"a\xc2\x85", "«a\\u0085» contiene un carácter de control"},
      // Would read as another name: "a b", "ab".
      {"a\xc2\xa0" "b", "«a\\u00A0b» contiene un blanco"},
      {"a\xe2\x80\x83" "b", "«a\\u2003b» contiene un blanco"},
      {"a\xe2\x80\xa8" "b", "«a\\u2028b» contiene un blanco"},
      {"a\xe2\x80\x8b" "b", "«a\\u200Bb» contiene un carácter invisible"},
      {"a\xe2\x80\xae" "b", "«a\\u202Eb» contiene un carácter invisible"},
      {"a\xef\xbb\xbf" "b", "«a\\uFEFFb» contiene un carácter invisible"},
  };
  const std::string prompt = acob_prompt.substr(std::string("{clear}").size());
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n4\n" + c.root + "\nok\n");
    EXPECT_EQ(run.method_commands().at(0), tagged("ACOBDAT {tag} /K/DATOS/ ok")) << testing::PrintToString(c.root);
    const std::string again =
        c.reason.empty() ? acob_prompt : "{clear}Nombre no válido: " + c.reason + "\n{move 1,1}" + prompt;
    EXPECT_EQ(from_selection(run), " en 4\n" + acob_prompt + again + tagged("{run ACOBDAT {tag} /K/DATOS/ ok}") +
                                       tagged("{run ACOBMAT {tag} /K/DATOS/ ok.dta ok.rsa}") +
                                       "{move 12,12}Archivo de resultados : /K/DATOS/ok.rsa\n" + pause_prompt)
        << testing::PrintToString(c.root);
  }
}

TEST(DataSetMethods, AcceptedRootsReachTheProgramsByteForByte) {
  const std::string accepted[] = {
      "enc1",
      "ENC1",
      std::string(19, 'r'),
      "ñandúñandúñandúñand",    // 19 characters, 23 bytes
      R"(a;b|c$(x)'"\z*?&>)",   // no shell reads them
      "\xff\xfe\xc3",            // not UTF-8: one character each
      "a\xe2\x80\x90" "b",       // a hyphen, visible
  };
  for (const std::string& root : accepted) {
    const LauncherRun run = run_launcher_on("\n5\n" + root + "\n");
    ASSERT_FALSE(run.method_commands().empty()) << testing::PrintToString(root);
    EXPECT_EQ(run.method_commands()[0], tagged("IGODAT {tag} /K/DATOS/ ") + root) << testing::PrintToString(root);
  }
}

TEST(DataSetMethods, OnWindowsTheFoldersAndTheNamesFollowItsRules) {
  const Suite windows = windows_suite("\\K", has_1252_form);
  const LauncherRun run = run_launcher_on("\n4\nEnergía\n", [](fake::Console&) {}, windows);
  EXPECT_EQ(run.method_commands(),
            (Lines{tagged("ACOBDAT {tag} \\K\\DATOS\\ Energía"), tagged("ACOBMAT {tag} \\K\\DATOS\\ Energía.dta Energía.rsa")}));
  EXPECT_TRUE(run.console.transcript.starts_with("{clear}{folder \\K}"));
  // Refused on Windows only: its reserved characters and device names,
  // bytes that no Windows name can hold, and characters that the programs'
  // ANSI code page has no form for; then the same as everywhere.
  for (const std::string root : {"a:b", "a\\b", "CON", "nul", "COM1", "\"&calc.exe", "\xff\xfe", "Ωmega", "a b"}) {
    const LauncherRun refused = run_launcher_on("\n6\n" + root + "\nok\n", [](fake::Console&) {}, windows);
    EXPECT_EQ(refused.method_commands().at(0), tagged("DELFIDAT {tag} \\K\\DATOS\\ok.ddf")) << testing::PrintToString(root);
  }
}

// What only Windows refuses looks like any usable name: "aux" is a
// plausible abbreviation, Ω a letter like any other. Each is said above
// the prompt asked again; a row per reason.
TEST(DataSetMethods, OnWindowsEachRefusalIsSaidAboveThePrompt) {
  const struct {
    std::string root;
    std::string reason;
  } cases[] = {
      {"CON", "«CON» es el nombre de un dispositivo de Windows"},
      {"aux", "«aux» es el nombre de un dispositivo de Windows"},
      {"AUX.dat", "«AUX.dat» es el nombre de un dispositivo de Windows"},
      {"COM1", "«COM1» es el nombre de un dispositivo de Windows"},
      {"a:b", "«a:b» contiene un carácter que Windows no admite en un nombre de archivo"},
      {"a*b", "«a*b» contiene un carácter que Windows no admite en un nombre de archivo"},
      // A byte that code page 1252 leaves undefined, shown as the byte it is.
      {"a\x81", "«a\\x81» contiene un byte que la página de códigos ANSI de Windows no define"},
      {"Ωmega", "«Ωmega» contiene un carácter que no está en la página de códigos ANSI de Windows: los programas lo "
                "recibirían como «?»"},
      {"a b", "«a b» contiene un blanco"},
  };
  const std::string prompt = acob_prompt.substr(std::string("{clear}").size());
  for (const auto& c : cases) {
    const LauncherRun run =
        run_launcher_on("\n4\n" + c.root + "\nok\n", [](fake::Console&) {}, windows_suite("\\K", has_1252_form));
    EXPECT_EQ(run.method_commands().at(0), tagged("ACOBDAT {tag} \\K\\DATOS\\ ok")) << c.root;
    EXPECT_TRUE(from_selection(run).starts_with(" en 4\n" + acob_prompt + "{clear}Nombre no válido: " + c.reason +
                                                "\n{move 1,1}" + prompt + "{run"))
        << from_selection(run);
  }
}

TEST(DataSetMethods, DelphiRunsByWhatLiesAtTheDataFile) {
  const std::string data_file = data + "R.ddf";
  const std::string refusal = "{clear}{move 12,12}No puedo usar el archivo de datos </K/DATOS/R.ddf>: ";
  const struct {
    std::function<void(fake::Console&)> setup;
    Lines lines;
    std::string after;  // the screen after the root was typed
  } cases[] = {
      {[](fake::Console&) {}, delfi_lines, ""},
      {[&](fake::Console& c) { c.files[data_file] = "x"; }, {delfi_lines[1]}, ""},
      {[&](fake::Console& c) {
         c.files[data_file] = "x";
         c.unreadable.insert(data_file);
       },
       {}, refusal + "no se puede leer\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::folder; }, {}, refusal + "es una carpeta\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::not_a_file; }, {},
       refusal + "no es un archivo normal (es una FIFO, un dispositivo o un socket)\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::broken_link; }, {},
       refusal + "es un enlace simbólico a nada\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::unknown; }, {}, refusal + "no se puede examinar\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n6\nR\n\n1\n", c.setup);
    // The main loop goes on after the method: ABACO is chosen next.
    Lines expected = c.lines;
    expected.push_back(tagged("ABACO {tag} /K/ /K/DATOS/"));
    EXPECT_EQ(run.method_commands(), expected) << c.after;
    if (!c.after.empty()) {
      const std::string t = from_selection(run);
      EXPECT_EQ(t.substr(delfi_prompt.size(), c.after.size() + pause_prompt.size()), c.after + pause_prompt);
    }
    EXPECT_EQ(run.console.open_files, 0);
  }
}

TEST(DataSetMethods, AFailedProgramIsNamedInPlaceOfTheResult) {
  const struct {
    std::string module;
    std::map<std::string, CommandResult> results;
    Lines lines;        // every program of the method runs all the same
    std::string after;  // after the last program, up to the pause
  } cases[] = {
      {"4", {{"ACOBDAT", not_found}}, acob_lines, "{move 12,12}ACOBDAT: no se encuentra el programa\n"},
      {"4", {{"ACOBMAT", killed_by(11)}}, acob_lines, "{move 12,12}ACOBMAT: terminó por la señal 11\n"},
      {"4", {{"ACOBDAT", cannot_start("permiso denegado")}, {"ACOBMAT", not_found}}, acob_lines,
       "{move 12,12}ACOBDAT: no se puede iniciar: permiso denegado\n"
       "{move 12,13}ACOBMAT: no se encuentra el programa\n"},
      // A program that ran is the program's business, whatever its status.
      {"4", {{"ACOBDAT", exits_with(3)}, {"ACOBMAT", exits_with(127)}}, acob_lines,
       "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa\n"},
      {"5", {{"IGOCAL", not_found}}, igo_lines, "{clear}{move 12,12}IGOCAL: no se encuentra el programa\n"},
      {"5", {{"IGOGRA", killed_by(6)}}, igo_lines, "{clear}{move 12,12}IGOGRA: terminó por la señal 6\n"},
      {"6", {{"DELFIDAT", {RunOutcome::crashed, 0xC0000005u, ""}}}, delfi_lines,
       "{clear}{move 12,12}DELFIDAT: terminó de forma anormal (0xC0000005)\n"},
      {"6", {{"DELFICV", not_found}}, delfi_lines, "{clear}{move 12,12}DELFICV: no se encuentra el programa\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nR\n", programs_end(c.results));
    EXPECT_EQ(run.method_commands(), c.lines) << c.after;
    EXPECT_EQ(after_last_command(run), c.after + pause_prompt);
  }
}

TEST(DataSetMethods, EndOfInputAtTheRootPromptEndsTheProgram) {
  const std::pair<std::string, std::string> modules[] = {{"4", acob_prompt}, {"5", igo_prompt}, {"6", delfi_prompt}};
  for (const auto& [module, prompt] : modules) {
    for (std::string typed : {"", "\n", "a.b\n", "a b"}) {
      const LauncherRun run = run_launcher_on("\n" + module + "\n" + typed);
      // Asked again on a cleared screen, above which a reason may stand.
      EXPECT_TRUE(ended_at(run, prompt.substr(std::string("{clear}").size()))) << module << testing::PrintToString(typed);
      EXPECT_TRUE(run.method_commands().empty()) << module << testing::PrintToString(typed);
    }
  }
}

}  // namespace
}  // namespace korvante
