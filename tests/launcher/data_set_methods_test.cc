#include <gtest/gtest.h>

#include "tests/support/code_page_1252.h"
#include "tests/support/dialogue_test_support.h"

namespace korvante {
namespace {

using namespace testing_support;
using Lines = std::vector<std::string>;

// Each root prompt on the screen cleared for it.
const std::string acob_screen = "{clear}" + acob_prompt;
const std::string igo_screen = "{clear}" + igo_prompt;
const std::string delfi_screen = "{clear}" + delfi_prompt;

const Lines acob_lines = {tagged("ACOBDAT {tag} /K/DATOS/ R"), tagged("ACOBMAT {tag} /K/DATOS/ R.dta R.rsa")};
const Lines igo_lines = {tagged("IGODAT {tag} /K/DATOS/ R"), tagged("IGOCAL {tag} /K/DATOS/ R.dti R.rsi R.tmp"),
                         tagged("IGOGRA {tag} /K/DATOS/ R.tmp R.rgi")};
const Lines delfi_lines = {tagged("DELFIDAT {tag} /K/DATOS/R.ddf"),
                           tagged("DELFICV {tag} /K/DATOS/R.ddf /K/DATOS/R.rdf")};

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
            " en 4\n" + acob_screen +
                tagged("{run ACOBDAT {tag} /K/DATOS/ ENC1}{run ACOBMAT {tag} /K/DATOS/ ENC1.dta ENC1.rsa}"
                       "{move 12,12}Archivo de resultados : /K/DATOS/ENC1.rsa\n") +
                pause_prompt);
}

TEST(DataSetMethods, ImportanceGovernabilityMessagesOnAClearedScreen) {
  const LauncherRun run = run_launcher_on("\n5\nenc1\n");
  const std::string t = from_selection(run);
  EXPECT_EQ(t.substr(t.find("{run IGOGRA")), tagged("{run IGOGRA {tag} /K/DATOS/ enc1.tmp enc1.rgi}{clear}"
                                                    "{move 12,12}Archivo de resultados : /K/DATOS/enc1.rsi\n"
                                                    "{move 12,14}Archivo de graficos   : /K/DATOS/enc1.rgi\n") +
                                                 pause_prompt);
  EXPECT_EQ(t.substr(0, igo_screen.size()), igo_screen);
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
      {"5",
       {"R.Rsi", "R.RGI"},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/R.Rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.RGI\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nR\n", [&](fake::Console& console) {
      console.programs_write = false;
      // Written by the method's programs: by its first one, in the test.
      console.on_command = [&console, &c](const std::string&) {
        // insert_or_assign: on `files[data + name] = "x"` GCC 12 at -O3 warns
        // falsely of overlapping copies (-Wrestrict).
        for (const std::string& name : c.on_disk) console.files.insert_or_assign(data + name, "x");
      };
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
      {"5",
       {"IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/R.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi (no se ha escrito)\n"},
      {"5",
       {"IGOCAL", "IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/R.rsi (no se ha escrito)\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi (no se ha escrito)\n"},
      {"6",
       {"DELFICV"},
       "{move 12,12}Archivo de datos     : /K/DATOS/R.ddf\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/R.rdf (no se ha escrito)\n"},
      {"6",
       {"DELFIDAT"},
       "{move 12,12}Archivo de datos     : /K/DATOS/R.ddf (no se ha escrito)\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/R.rdf\n"},
      // Programs that write nothing of what the messages name change nothing.
      {"4", {"ACOBDAT"}, "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa\n"},
      {"5",
       {"IGODAT"},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/R.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on(
        "\n" + c.module + "\nR\n", [&](fake::Console& console) { console.writes_nothing = c.writing_nothing; });
    EXPECT_EQ(after_last_command(run), c.after + pause_prompt) << *c.writing_nothing.begin();
  }
  // A folder in its place.
  const LauncherRun folder = run_launcher_on("\n4\nR\n", [](fake::Console& c) {
    c.writes_nothing = {"ACOBMAT"};
    c.kinds[data + "R.rsa"] = PathKind::folder;
  });
  EXPECT_EQ(after_last_command(folder),
            "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa (no se ha escrito)\n" + pause_prompt);
}

// A file that lay in the data folder an hour before the session, from
// another data set or another run: its stamp is what the launcher notes.
void lay_old(fake::Console& c, const std::string& name, std::string content = "viejo\n") {
  c.stamps[data + name] = {true, 3, 1000 + c.stamps.size(), 0, c.clock - 3'600'000'000'000};
  c.files.insert_or_assign(data + name, std::move(content));
}

const std::string from_before = " (es el de antes: no se ha vuelto a escribir)";

TEST(DataSetMethods, AResultThatLayThereBeforeIsNotThisRunsResult) {
  const struct {
    std::string what;
    std::string module, root;
    std::vector<std::string> old;  // laid in the data folder before the session
    std::set<std::string> writing_nothing;
    std::string after;  // after the last program, up to the pause
  } cases[] = {
      {"another data set's file in another case",
       "4",
       "ACT",
       {"act.rsa"},
       {"ACOBMAT"},
       "{move 12,12}Archivo de resultados : /K/DATOS/act.rsa" + from_before + "\n"},
      {"the old file of the same name",
       "4",
       "A1",
       {"A1.rsa"},
       {"ACOBMAT"},
       "{move 12,12}Archivo de resultados : /K/DATOS/A1.rsa" + from_before + "\n"},
      {"the old file rewritten", "4", "A1", {"A1.rsa"}, {}, "{move 12,12}Archivo de resultados : /K/DATOS/A1.rsa\n"},
      // Rewritten with the very bytes it held: a write all the same.
      {"the old file rewritten as it was",
       "4",
       "A1",
       {"A1.rsa:ACOBMAT (sustituto)\n"},
       {},
       "{move 12,12}Archivo de resultados : /K/DATOS/A1.rsa\n"},
      // Not cleared: what the programs said of it stays in view.
      {"both old, neither rewritten",
       "5",
       "I1",
       {"i1.rsi", "I1.RGI"},
       {"IGOCAL", "IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/i1.rsi" + from_before +
           "\n"
           "{move 12,14}Archivo de graficos   : /K/DATOS/I1.RGI" +
           from_before + "\n"},
      {"a new one beside an old one in another case",
       "5",
       "I1",
       {"i1.rsi", "I1.RGI"},
       {"IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/I1.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/I1.RGI" +
           from_before + "\n"},
      {"one old, one never written",
       "5",
       "I1",
       {"I1.rsi"},
       {"IGOCAL", "IGOGRA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/I1.rsi" + from_before +
           "\n"
           "{move 12,14}Archivo de graficos   : /K/DATOS/I1.rgi (no se ha escrito)\n"},
      {"both old, both rewritten",
       "5",
       "I1",
       {"I1.rsi", "I1.rgi"},
       {},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/I1.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/I1.rgi\n"},
      // The data set is the user's, new or not; its result is this run's or not.
      {"an old Delphi result",
       "6",
       "D1",
       {"D1.ddf", "D1.rdf"},
       {"DELFICV"},
       "{move 12,12}Archivo de datos     : /K/DATOS/D1.ddf\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/D1.rdf" +
           from_before + "\n"},
      {"an old Delphi result rewritten",
       "6",
       "D1",
       {"D1.ddf", "D1.rdf"},
       {},
       "{clear}{move 12,12}Archivo de datos     : /K/DATOS/D1.ddf\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/D1.rdf\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\n" + c.root + "\n", [&](fake::Console& console) {
      for (const std::string& old : c.old) {
        const std::size_t colon = old.find(':');
        if (colon == std::string::npos) {
          lay_old(console, old);
        } else {
          lay_old(console, old.substr(0, colon), old.substr(colon + 1));
        }
      }
      console.writes_nothing = c.writing_nothing;
    });
    EXPECT_EQ(after_last_command(run), c.after + pause_prompt) << c.what;
  }
}

// What lies at a result's name is found one way: of the files that match
// it in any case, the one this run wrote wins over those that lay there;
// where none or several were written, the told name when it is there,
// else the first in byte order.
TEST(DataSetMethods, AResultThisRunWroteInAnotherCaseIsTheOneAnnounced) {
  const struct {
    std::string what;
    std::string module;
    std::vector<std::string> old;      // laid three days before, as P1's
    std::vector<std::string> written;  // by the method's last program, in place of what it is told
    std::string after;                 // after the last program, up to the pause
  } cases[] = {
      {"ACOBMAT writes P1.RSA beside an old P1.rsa",
       "4",
       {"P1.rsa"},
       {"P1.RSA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/P1.RSA\n"},
      {"ACOBMAT writes p1.rsa beside an old P1.RSA and an old P1.rsa",
       "4",
       {"P1.RSA", "P1.rsa"},
       {"p1.rsa"},
       "{move 12,12}Archivo de resultados : /K/DATOS/p1.rsa\n"},
      {"ACOBMAT rewrites P1.rsa beside an old P1.RSA",
       "4",
       {"P1.RSA", "P1.rsa"},
       {"P1.rsa"},
       "{move 12,12}Archivo de resultados : /K/DATOS/P1.rsa\n"},
      // None written: the told name, else the first in byte order.
      {"nothing written beside two old ones",
       "4",
       {"P1.RSA", "P1.rsa"},
       {},
       "{move 12,12}Archivo de resultados : /K/DATOS/P1.rsa" + from_before + "\n"},
      {"nothing written beside two old ones in other cases",
       "4",
       {"p1.RSA", "P1.RSA"},
       {},
       "{move 12,12}Archivo de resultados : /K/DATOS/P1.RSA" + from_before + "\n"},
      // Two written: the same.
      {"two written, one of them told",
       "4",
       {},
       {"P1.RSA", "P1.rsa"},
       "{move 12,12}Archivo de resultados : /K/DATOS/P1.rsa\n"},
      {"two written in other cases",
       "4",
       {},
       {"p1.rsa", "P1.RSA"},
       "{move 12,12}Archivo de resultados : /K/DATOS/P1.RSA\n"},
      {"IGOGRA writes P1.RGI beside an old P1.rgi",
       "5",
       {"P1.rgi"},
       {"P1.rsi", "P1.RGI"},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/P1.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/P1.RGI\n"},
      {"DELFICV writes P1.RDF beside an old p1.rdf",
       "6",
       {"P1.ddf", "p1.rdf"},
       {"P1.RDF"},
       "{clear}{move 12,12}Archivo de datos     : /K/DATOS/P1.ddf\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/P1.RDF\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nP1\n", [&](fake::Console& console) {
      for (const std::string& name : c.old) {
        lay_old(console, name);
        console.stamps[data + name].modified -= 3 * 86'400'000'000'000;
      }
      console.programs_write = false;
      console.on_command = [&console, &c](const std::string& line) {
        if (!line.starts_with("ACOBMAT ") && !line.starts_with("IGOGRA ") && !line.starts_with("DELFICV ")) return;
        for (const std::string& name : c.written) console.files.insert_or_assign(data + name, "nuevo\n");
      };
    });
    EXPECT_EQ(after_last_command(run), c.after + pause_prompt) << c.what;
  }
}

// A program may leave its result where the user cannot read it: written
// all the same, and the screen cleared as for any result.
TEST(DataSetMethods, AResultFileThatCannotBeReadIsWrittenAllTheSame) {
  const struct {
    std::string module;
    std::vector<std::string> unreadable;
    std::string after;
  } cases[] = {
      {"4", {"R.rsa"}, "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa\n"},
      {"5",
       {"R.rsi", "R.rgi"},
       "{clear}{move 12,12}Archivo de resultados : /K/DATOS/R.rsi\n"
       "{move 12,14}Archivo de graficos   : /K/DATOS/R.rgi\n"},
      {"6",
       {"R.rdf"},
       "{clear}{move 12,12}Archivo de datos     : /K/DATOS/R.ddf\n"
       "{move 12,14}Archivo de reultados : /K/DATOS/R.rdf\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.module + "\nR\n", [&](fake::Console& console) {
      for (const std::string& name : c.unreadable) console.unreadable.insert(data + name);
    });
    EXPECT_EQ(after_last_command(run), c.after + pause_prompt) << c.module;
  }
  // One that lay there before and was not rewritten is still the old one.
  const LauncherRun old = run_launcher_on("\n4\nR\n", [](fake::Console& c) {
    lay_old(c, "R.rsa");
    c.unreadable.insert(data + "R.rsa");
    c.writes_nothing = {"ACOBMAT"};
  });
  EXPECT_EQ(after_last_command(old),
            "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa" + from_before + "\n" + pause_prompt);
}

// A line that wraps over a long suite path takes the rows it needs: the
// next one starts below its end, at row 14 when it fits on one row.
TEST(DataSetMethods, ResultLinesThatWrapAreNotOverwritten) {
  // From column 12, "Archivo de resultados : " and the path, on 80 columns:
  // a path of 45 characters ends on the last column of row 12.
  const struct {
    std::size_t path_chars;  // of the first line's path
    std::optional<ScreenSize> screen;
    std::set<std::string> writing_nothing;
    int second_row;
  } cases[] = {
      {45, ScreenSize{80, 25}, {}, 14},
      {46, ScreenSize{80, 25}, {}, 14},
      {125, ScreenSize{80, 25}, {}, 14},
      {126, ScreenSize{80, 25}, {}, 15},
      {205, ScreenSize{80, 25}, {}, 15},
      {206, ScreenSize{80, 25}, {}, 16},
      // The note after the path counts too.
      {106, ScreenSize{80, 25}, {"IGOCAL"}, 14},
      {107, ScreenSize{80, 25}, {"IGOCAL"}, 15},
      {126, ScreenSize{132, 25}, {}, 14},
      {126, std::nullopt, {}, 14},
  };
  for (const auto& c : cases) {
    // "/DATOS/R.rsi" is 12 of the path's characters; the rest is the root.
    // (Appended, not "/" + a string: GCC 12 at -O3 warns falsely of that.)
    const std::string long_root = std::string("/").append(c.path_chars - 13, 'k');
    const std::string long_data = long_root + "/DATOS/";
    const LauncherRun run = run_launcher_on(
        "\n5\nR\n",
        [&](fake::Console& console) {
          console.screen = c.screen;
          console.writes_nothing = c.writing_nothing;
        },
        posix_suite(long_root));
    const std::string t = after_last_command(run);
    const std::string second = "{move 12," + std::to_string(c.second_row) + "}Archivo de graficos   : " + long_data;
    EXPECT_TRUE(t.find("{move 12,12}Archivo de resultados : " + long_data + "R.rsi") != std::string::npos) << t;
    EXPECT_TRUE(t.find(second) != std::string::npos) << c.path_chars << " " << t;
  }
}

// A CJK character takes two columns of the terminal, a joining accent
// none: the rows are counted in columns, and a wide character that does
// not fit at a row's end starts the next one.
TEST(DataSetMethods, ResultLinesOverWideCharactersTakeTheirColumns) {
  const auto times = [](const std::string& piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
  };
  const std::string han = "\xe6\xbc\xa2";  // 漢
  const struct {
    std::string root;
    int second_row;
  } cases[] = {
      // "Archivo de resultados : /", the root, "/DATOS/R.rsi" from column
      // 12: 69 columns on row 12, 80 on row 13, the next line on row 14.
      {"/" + times(han, 16), 14},
      {"/" + times(han, 56), 14},          // 22 on row 12, 34 and the rest on row 13
      {"/" + times(han, 57), 15},          // 151 columns in 94 characters
      {"/" + times("x\xcc\x81", 60), 14},  // x́: 97 columns in 157 characters
      // One column left at the end of row 12 for 漢: row 13 takes it and
      // the 78 columns after it, a 79th goes on to row 14.
      {"/" + std::string(43, 'k') + han + std::string(66, 'k'), 14},
      {"/" + std::string(43, 'k') + han + std::string(67, 'k'), 15},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on(
        "\n5\nR\n",
        [](fake::Console& console) {
          console.screen = ScreenSize{80, 25};
        },
        posix_suite(c.root));
    const std::string t = after_last_command(run);
    const std::string second =
        "{move 12," + std::to_string(c.second_row) + "}Archivo de graficos   : " + c.root + "/DATOS/R.rgi";
    EXPECT_NE(t.find(second), std::string::npos) << c.second_row << " " << t;
  }
}

TEST(DataSetMethods, DelphiMessagesOnAClearedScreen) {
  const LauncherRun run = run_launcher_on("\n6\nD1\n");
  const std::string t = from_selection(run);
  EXPECT_EQ(t, delfi_screen +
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
      {"a\xc2\x9b"
       "31mb",
       "«a\\u009B31mb» contiene un carácter de control"},  // CSI of the C1 range, in UTF-8
      {"a\xc2\x85", "«a\\u0085» contiene un carácter de control"},
      // Would read as another name: "a b", "ab".
      {"a\xc2\xa0"
       "b",
       "«a\\u00A0b» contiene un blanco"},
      {"a\xe2\x80\x83"
       "b",
       "«a\\u2003b» contiene un blanco"},
      {"a\xe2\x80\xa8"
       "b",
       "«a\\u2028b» contiene un blanco"},
      {"a\xe2\x80\x8b"
       "b",
       "«a\\u200Bb» contiene un carácter invisible"},
      {"a\xe2\x80\xae"
       "b",
       "«a\\u202Eb» contiene un carácter invisible"},
      {"a\xef\xbb\xbf"
       "b",
       "«a\\uFEFFb» contiene un carácter invisible"},
      // Would read as another by Unicode's tables: "P Q", "P/Q", "P.Q", "café".
      {"P\xe2\xa0\x80Q", "«P\\u2800Q» contiene un carácter que parece un blanco"},
      {"P\xe3\x85\xa4Q", "«P\\u3164Q» contiene un carácter invisible"},
      {"P\xe2\x88\x95Q", "«P\\u2215Q» contiene un carácter que se confunde con «/»"},
      {"P\xef\xbc\xbcQ", "«P\\uFF3CQ» contiene un carácter que se confunde con «\\»"},
      {"P\xe2\x80\xa4Q", "«P\\u2024Q» contiene un carácter que se confunde con «.»"},
      {"P\xe2\x81\xa5Q", "«P\\u2065Q» contiene un carácter que Unicode no asigna"},
      {"cafe\xcc\x81", "«cafe\\u0301» no está escrito como Unicode lo compone (NFC)"},
      {"\xe2\x84\xab", "«\\u212B» no está escrito como Unicode lo compone (NFC)"},
      // Too long: the accent stays with its letter.
      {std::string(18, 'r') + "e\xcc\x81x", "«" + std::string(18, 'r') + "e\\u0301…» tiene más de 19 caracteres"},
  };
  const std::string& prompt = acob_prompt;
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n4\n" + c.root + "\nok\n");
    EXPECT_EQ(run.method_commands().at(0), tagged("ACOBDAT {tag} /K/DATOS/ ok")) << testing::PrintToString(c.root);
    const std::string again =
        c.reason.empty() ? acob_screen : "{clear}Nombre no válido: " + c.reason + "\n{move 1,1}" + prompt;
    EXPECT_EQ(from_selection(run), " en 4\n" + acob_screen + again + tagged("{run ACOBDAT {tag} /K/DATOS/ ok}") +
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
      "ñandúñandúñandúñand",   // 19 characters, 23 bytes
      R"(a;b|c$(x)'"\z*?&>)",  // no shell reads them
      "\xff\xfe\xc3",          // not UTF-8: one character each
      "a\xe2\x80\x90"
      "b",                         // a hyphen, visible
      "caf\xc3\xa9",               // é as Unicode composes it
      "\xe2\xa0\x81",              // a Braille cell with a dot
      "\xe6\xbc\xa2\xe5\xad\x97",  // 漢字
  };
  for (const std::string& root : accepted) {
    const LauncherRun run = run_launcher_on("\n5\n" + root + "\n");
    ASSERT_FALSE(run.method_commands().empty()) << testing::PrintToString(root);
    EXPECT_EQ(run.method_commands()[0], tagged("IGODAT {tag} /K/DATOS/ ") + root) << testing::PrintToString(root);
  }
}

TEST(DataSetMethods, OnWindowsTheFoldersAndTheNamesFollowItsRules) {
  const Suite windows = windows_suite("\\K", has_1252_form);
  const LauncherRun run = run_launcher_on(
      "\n4\nEnergía\n", [](fake::Console&) {}, windows);
  EXPECT_EQ(run.method_commands(), (Lines{tagged("ACOBDAT {tag} \\K\\DATOS\\ Energía"),
                                          tagged("ACOBMAT {tag} \\K\\DATOS\\ Energía.dta Energía.rsa")}));
  EXPECT_TRUE(run.console.transcript.starts_with("{clear}{folder \\K}"));
  // Refused on Windows only: its reserved characters and device names,
  // bytes that no Windows name can hold, and characters that the programs'
  // ANSI code page has no form for; then the same as everywhere.
  for (const std::string root : {"a:b", "a\\b", "CON", "nul", "COM1", "\"&calc.exe", "\xff\xfe", "Ωmega", "a b"}) {
    const LauncherRun refused = run_launcher_on(
        "\n6\n" + root + "\nok\n", [](fake::Console&) {}, windows);
    EXPECT_EQ(refused.method_commands().at(0), tagged("DELFIDAT {tag} \\K\\DATOS\\ok.ddf"))
        << testing::PrintToString(root);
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
      {"Ωmega",
       "«Ωmega» contiene un carácter, \\u03A9, que no está en la página de códigos ANSI de Windows: los programas lo "
       "recibirían como «?»"},
      {"a b", "«a b» contiene un blanco"},
  };
  const std::string& prompt = acob_prompt;
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on(
        "\n4\n" + c.root + "\nok\n", [](fake::Console&) {}, windows_suite("\\K", has_1252_form));
    EXPECT_EQ(run.method_commands().at(0), tagged("ACOBDAT {tag} \\K\\DATOS\\ ok")) << c.root;
    EXPECT_TRUE(from_selection(run).starts_with(" en 4\n" + acob_screen + "{clear}Nombre no válido: " + c.reason +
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
       {},
       refusal + "no se puede leer\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::folder; }, {}, refusal + "es una carpeta\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::not_a_file; },
       {},
       refusal + "no es un archivo normal (es una FIFO, un dispositivo o un socket)\n"},
      {[&](fake::Console& c) { c.kinds[data_file] = PathKind::broken_link; },
       {},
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
      EXPECT_EQ(t.substr(delfi_screen.size(), c.after.size() + pause_prompt.size()), c.after + pause_prompt);
    }
    EXPECT_EQ(run.console.open_files, 0);
  }
}

// What lies at the data file's name is found one way: the name told,
// else the same name in any case. A data set found under another case is
// the existing one: never made anew, and named as it lies. Where several
// files match, none the name told, which is the data set is the user's
// to say: neither program runs, and every one of them is named, in byte
// order.
TEST(DataSetMethods, DelphiFindsItsDataSetInAnyCase) {
  const std::string refusal = "{clear}{move 12,12}Hay varios archivos de datos para P1: ";
  const std::string rename = "; cambie el nombre de los que sobren\n";
  const struct {
    std::string what;
    std::function<void(fake::Console&)> setup;
    Lines lines;
    std::string after;  // after the root was typed, up to the pause
  } cases[] = {
      {"an existing data set in upper case",
       [](fake::Console& c) { lay_old(c, "P1.DDF"); },
       {tagged("DELFICV {tag} /K/DATOS/P1.DDF /K/DATOS/P1.rdf")},
       tagged("{run DELFICV {tag} /K/DATOS/P1.DDF /K/DATOS/P1.rdf}{clear}"
              "{move 12,12}Archivo de datos     : /K/DATOS/P1.DDF\n"
              "{move 12,14}Archivo de reultados : /K/DATOS/P1.rdf\n")},
      {"the told name before another case",
       [](fake::Console& c) {
         lay_old(c, "P1.DDF");
         lay_old(c, "P1.ddf");
       },
       {tagged("DELFICV {tag} /K/DATOS/P1.ddf /K/DATOS/P1.rdf")},
       ""},
      // An older DELFIDAT writes its data file in upper case: DELFICV gets it so.
      {"a new data set written in upper case",
       [](fake::Console& c) {
         c.programs_write = false;
         c.on_command = [&c](const std::string& line) {
           if (line.starts_with("DELFIDAT ")) c.files[data + "P1.DDF"] = "datos\n";
           if (line.starts_with("DELFICV ")) c.files[data + "P1.RDF"] = "resultados\n";
         };
       },
       {tagged("DELFIDAT {tag} /K/DATOS/P1.ddf"), tagged("DELFICV {tag} /K/DATOS/P1.DDF /K/DATOS/P1.rdf")},
       tagged("{run DELFIDAT {tag} /K/DATOS/P1.ddf}{run DELFICV {tag} /K/DATOS/P1.DDF /K/DATOS/P1.rdf}{clear}"
              "{move 12,12}Archivo de datos     : /K/DATOS/P1.DDF\n"
              "{move 12,14}Archivo de reultados : /K/DATOS/P1.RDF\n")},
      {"a folder in another case",
       [](fake::Console& c) { c.kinds[data + "p1.Ddf"] = PathKind::folder; },
       {},
       "{clear}{move 12,12}No puedo usar el archivo de datos </K/DATOS/p1.Ddf>: es una carpeta\n"},
      {"two readable files",
       [](fake::Console& c) {
         lay_old(c, "p1.ddf");
         lay_old(c, "P1.DDF");
       },
       {},
       refusal + "</K/DATOS/P1.DDF>, </K/DATOS/p1.ddf>" + rename},
      {"a link to nothing beside a readable file",
       [](fake::Console& c) {
         lay_old(c, "p1.ddf");
         c.kinds[data + "P1.DDF"] = PathKind::broken_link;
       },
       {},
       refusal + "</K/DATOS/P1.DDF>, </K/DATOS/p1.ddf>" + rename},
      {"a folder beside a readable file",
       [](fake::Console& c) {
         lay_old(c, "P1.DDF");
         c.kinds[data + "p1.Ddf"] = PathKind::folder;
       },
       {},
       refusal + "</K/DATOS/P1.DDF>, </K/DATOS/p1.Ddf>" + rename},
      {"three",
       [](fake::Console& c) {
         for (const char* name : {"p1.DDF", "P1.DDF", "p1.ddf"}) lay_old(c, name);
       },
       {},
       refusal + "</K/DATOS/P1.DDF>, </K/DATOS/p1.DDF>, </K/DATOS/p1.ddf>" + rename},
      // The told name is the data set, whatever else lies beside it.
      {"the told name among them",
       [](fake::Console& c) {
         for (const char* name : {"p1.ddf", "P1.DDF", "P1.ddf"}) lay_old(c, name);
       },
       {tagged("DELFICV {tag} /K/DATOS/P1.ddf /K/DATOS/P1.rdf")},
       tagged("{run DELFICV {tag} /K/DATOS/P1.ddf /K/DATOS/P1.rdf}{clear}"
              "{move 12,12}Archivo de datos     : /K/DATOS/P1.ddf\n"
              "{move 12,14}Archivo de reultados : /K/DATOS/P1.rdf\n")},
      // A new data set that DELFIDAT left in two cases: DELFICV does not run.
      {"left in two cases by DELFIDAT",
       [](fake::Console& c) {
         c.programs_write = false;
         c.on_command = [&c](const std::string& line) {
           if (!line.starts_with("DELFIDAT ")) return;
           c.files[data + "P1.DDF"] = "datos\n";
           c.files[data + "p1.ddf"] = "datos\n";
         };
       },
       {tagged("DELFIDAT {tag} /K/DATOS/P1.ddf")},
       tagged("{run DELFIDAT {tag} /K/DATOS/P1.ddf}") + refusal + "</K/DATOS/P1.DDF>, </K/DATOS/p1.ddf>" + rename},
  };
  for (const auto& c : cases) {
    // The main loop goes on after the method: ABACO is chosen next.
    const LauncherRun run = run_launcher_on("\n6\nP1\n\n1\n", c.setup);
    Lines expected = c.lines;
    expected.push_back(tagged("ABACO {tag} /K/ /K/DATOS/"));
    EXPECT_EQ(run.method_commands(), expected) << c.what;
    const std::string t = from_selection(run);
    if (!c.after.empty()) {
      EXPECT_EQ(t.substr(delfi_screen.size(), c.after.size() + pause_prompt.size()), c.after + pause_prompt) << c.what;
    }
    EXPECT_EQ(run.console.open_files, 0);
  }
  // Made once: the second visit finds what the first DELFIDAT left.
  const LauncherRun twice = run_launcher_on("\n6\nP1\n\n6\nP1\n", [](fake::Console& c) {
    c.programs_write = false;
    c.on_command = [&c](const std::string& line) {
      if (line.starts_with("DELFIDAT ")) c.files[data + "P1.DDF"] = "datos\n";
    };
  });
  EXPECT_EQ(twice.method_commands(),
            (Lines{tagged("DELFIDAT {tag} /K/DATOS/P1.ddf"), tagged("DELFICV {tag} /K/DATOS/P1.DDF /K/DATOS/P1.rdf"),
                   tagged("DELFICV {tag} /K/DATOS/P1.DDF /K/DATOS/P1.rdf")}));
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
      {"4",
       {{"ACOBDAT", cannot_start("permiso denegado")}, {"ACOBMAT", not_found}},
       acob_lines,
       "{move 12,12}ACOBDAT: no se puede iniciar: permiso denegado\n"
       "{move 12,13}ACOBMAT: no se encuentra el programa\n"},
      // A program that ran is the program's business, whatever its status.
      {"4",
       {{"ACOBDAT", exits_with(3)}, {"ACOBMAT", exits_with(127)}},
       acob_lines,
       "{move 12,12}Archivo de resultados : /K/DATOS/R.rsa\n"},
      {"5", {{"IGOCAL", not_found}}, igo_lines, "{clear}{move 12,12}IGOCAL: no se encuentra el programa\n"},
      {"5", {{"IGOGRA", killed_by(6)}}, igo_lines, "{clear}{move 12,12}IGOGRA: terminó por la señal 6\n"},
      {"6",
       {{"DELFIDAT", {RunOutcome::crashed, 0xC0000005u, ""}}},
       delfi_lines,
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
  const std::pair<std::string, std::string> modules[] = {{"4", acob_screen}, {"5", igo_screen}, {"6", delfi_screen}};
  for (const auto& [module, prompt] : modules) {
    for (std::string typed : {"", "\n", "a.b\n", "a b"}) {
      const LauncherRun run = run_launcher_on("\n" + module + "\n" + typed);
      // Asked again on a cleared screen, above which a reason may stand.
      EXPECT_TRUE(ended_at(run, prompt.substr(std::string("{clear}").size())))
          << module << testing::PrintToString(typed);
      EXPECT_TRUE(run.method_commands().empty()) << module << testing::PrintToString(typed);
    }
  }
}

}  // namespace
}  // namespace korvante
