/*
 * Tests the launcher's structural analysis, chosen as "2" at the menu, by running it on scripted
 * keyboard input against a fake console whose hooks play the external programs. AEDAT is told to
 * leave a study name in an information file. The launcher checks that file's first line as a file
 * name, runs six programs on NAME.dte and NAME.rse, then reads the information file again and
 * announces the result file, noting whether this run wrote it. Freshness of both files is judged
 * by comparing their stamps before and after, never by the clock. When no usable name is left, the
 * launcher says why, waits for a line, pauses and returns to the menu.
 */
#include <gtest/gtest.h>

#include "tests/support/code_page_1252.h"
#include "tests/support/dialogue_test_support.h"

namespace korvante {
namespace {

using namespace testing_support;
using Lines = std::vector<std::string>;

// The command line expected for AEDAT: the data folder, the information file name in lower case,
// and the dte kind.
const std::string aedat_line = tagged("AEDAT {tag} /K/DATOS/ aeinfo.tmp dte");
// What the launcher runs when the menu, reached again after a refusal, gets "1".
const std::string abaco_line = tagged("ABACO {tag} /K/ /K/DATOS/");
// Named as AEDAT was told to write it.
const std::string not_found_message = "\nNo encuentro </K/DATOS/aeinfo.tmp>\n";

// Plays AEDAT: it leaves `content` in the information file it is told of.
auto aedat_writes(std::string content, std::string name = "aeinfo.tmp") {
  // The hook writes only when AEDAT's command line arrives, so the file appears during the run,
  // after whatever the launcher listed beforehand; a test where AEDAT leaves nothing simply never
  // calls this.
  return [content, name](fake::Console& c) {
    c.on_command = [&c, content, name](const std::string& line) {
      // The key keeps the exact case of `name`, so tests can make AEDAT's file differ in case from
      // the name it was told.
      if (line.starts_with("AEDAT ")) c.files[data + name] = content;
    };
  };
}

// For "EST1" the second line ends "EST1.dte EST1.rse". Each later program gets one of ae.mdd,
// ae.mdi or ae.mm plus the result file, with aegraf and aeproy alternating.
Lines analysis_lines(const std::string& name) {
  const std::string rse = name + ".rse";
  return {aedat_line,
          tagged("aemat {tag} /K/DATOS/ ") + name + ".dte " + rse,
          tagged("aegraf {tag} /K/DATOS/ ae.mdd ") + rse,
          tagged("aeproy {tag} /K/DATOS/ ae.mdd ") + rse,
          tagged("aegraf {tag} /K/DATOS/ ae.mdi ") + rse,
          tagged("aeproy {tag} /K/DATOS/ ae.mdi ") + rse,
          tagged("aegraf {tag} /K/DATOS/ ae.mm ") + rse};
}

// `file` carries its extension, so a test can check which casing of the result file the launcher
// found and named.
std::string result_message(const std::string& file) {
  return "{move 12,12}Archivo de resultados : /K/DATOS/" + file + "\n" + pause_prompt;
}

// The transcript right after AEDAT's run.
std::string after_aedat(const LauncherRun& run) {
  // Cuts at the closing brace of AEDAT's run marker. Were the marker absent, both finds would give
  // npos, and npos + 1 wraps to 0, returning the whole transcript.
  const std::string& t = run.console.transcript;
  return t.substr(t.find('}', t.find("{run AEDAT")) + 1);
}

TEST(StructuralAnalysis, SevenLinesAndTheResultMessage) {
  // The input's first newline comes before the menu and "2" picks the analysis; nothing follows,
  // so the run ends at end of input after the pause.
  const LauncherRun run = run_launcher_on("\n2\n", aedat_writes("EST1\n"));
  EXPECT_EQ(run.method_commands(), analysis_lines("EST1"));
  EXPECT_EQ(after_last_command(run), result_message("EST1.rse"));
  // Every file the launcher opened was closed again by the end of the run.
  EXPECT_EQ(run.console.open_files, 0);
}

// Only the first line is the name, a CR before its LF is dropped, and a last line without a
// newline still counts.
TEST(StructuralAnalysis, StudyNameFromTheInformationFile) {
  const std::string forty_nine = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw";
  const struct {
    std::string content;
    std::string name;  // what the programs get, and the message shows
  } cases[] = {
      {"EST1\n", "EST1"},
      {"EST1\r\n", "EST1"},
      {"EST1", "EST1"},
      {"ESTUDIOLARGO\nsegunda\n", "ESTUDIOLARGO"},
      // As long as a study name may be: 49 characters, whatever their bytes.
      {forty_nine + "\n", forty_nine},
      {forty_nine + "\r\n", forty_nine},
      {forty_nine, forty_nine},
      {"añoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoño\n", "añoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoño"},
      {"est.1\n", "est.1"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n2\n", aedat_writes(c.content));
    EXPECT_EQ(run.method_commands(), analysis_lines(c.name)) << c.content;
    EXPECT_EQ(after_last_command(run), result_message(c.name + ".rse")) << c.content;
  }
}

// std::map writes the files in byte order, and upper case sorts first: "AEINFO.TMP", then
// "AeInfo.Tmp", then "aeinfo.tmp". All are written during AEDAT's run, so all are fresh. With two
// fresh ones in other cases, the first in byte order wins, giving PRIMERO.
TEST(StructuralAnalysis, TheFileAedatWasToldOfWinsOverOtherCasings) {
  const struct {
    std::map<std::string, std::string> files;  // in the data folder after AEDAT
    std::string name;
  } cases[] = {
      {{{"aeinfo.tmp", "NUEVO\n"}, {"AEINFO.TMP", "VIEJO\n"}}, "NUEVO"},
      {{{"aeinfo.tmp", "NUEVO\n"}, {"AeInfo.Tmp", "VIEJO\n"}}, "NUEVO"},
      {{{"AEINFO.TMP", "OTRO\n"}}, "OTRO"},
      {{{"AeInfo.Tmp", "OTRO\n"}}, "OTRO"},
      {{{"AeInfo.Tmp", "SEGUNDO\n"}, {"AEINFO.TMP", "PRIMERO\n"}}, "PRIMERO"},
  };
  for (const auto& c : cases) {
    // The lambdas capture the loop's console and case by reference; both live until
    // run_launcher_on returns within this iteration.
    const LauncherRun run = run_launcher_on("\n2\n", [&](fake::Console& console) {
      console.on_command = [&console, &c](const std::string& line) {
        if (!line.starts_with("AEDAT ")) return;
        for (const auto& [name, content] : c.files) console.files[data + name] = content;
      };
    });
    EXPECT_EQ(run.method_commands(), analysis_lines(c.name)) << c.name;
    EXPECT_EQ(after_last_command(run), result_message(c.name + ".rse")) << c.name;
  }
}

TEST(StructuralAnalysis, AStudyNameThatCannotBeAFileNameRunsNothing) {
  const struct {
    std::string content;
    std::string reason;
  } cases[] = {
      {"\n", "el nombre está vacío"},
      {"\r\nEST1\n", "el nombre está vacío"},
      {"mi estudio\n", "«mi estudio» contiene un blanco"},
      {"EST1 \n", "«EST1 » contiene un blanco"},
      {"../../x\n", "«../../x» contiene una barra (/)"},
      {"a\x1b[2Jb\n", "«a\\x1B[2Jb» contiene un carácter de control"},
      {"\x7f\n", "«\\x7F» contiene un carácter de control"},
      {"a\xc2\x9b"
       "2J\n",
       "«a\\u009B2J» contiene un carácter de control"},
      {"a\tb\n", "«a\\x09b» contiene un carácter de control"},
      // Not the study EST, whose files another analysis wrote.
      {std::string("EST\0X\n", 6), "«EST\\x00X» contiene un carácter de control"},
      // Not "EST 1", nor "EST1", whose files another analysis wrote.
      {"EST\xc2\xa0"
       "1\n",
       "«EST\\u00A01» contiene un blanco"},
      {"EST\xe2\x80\x8b"
       "1\n",
       "«EST\\u200B1» contiene un carácter invisible"},
      {"EST1\xe2\x80\xa8\n", "«EST1\\u2028» contiene un blanco"},
      // Its first 49 characters would be another study's name.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx\n",
       "«ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw…» tiene más de 49 caracteres"},
      {"añoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoño\n",
       "«añoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoñoño…» tiene más de 49 caracteres"},
      {std::string(5000, 'E') + "\n", "«" + std::string(49, 'E') + "…» tiene más de 49 caracteres"},
  };
  for (const auto& c : cases) {
    // The wait takes "x", then the pause and the menu, where ABACO is chosen.
    const LauncherRun run = run_launcher_on("\n2\nx\n\n1\n", aedat_writes(c.content, "AEINFO.TMP"));
    EXPECT_EQ(run.method_commands(), (Lines{aedat_line, abaco_line})) << c.reason;
    const std::string message = "\nNombre de estudio no válido en </K/DATOS/AEINFO.TMP>: " + c.reason + "\n";
    // Only the start of the transcript is compared, since the menu and ABACO's run follow the
    // pause.
    EXPECT_EQ(after_aedat(run).substr(0, message.size() + pause_prompt.size()), message + pause_prompt);
    // The raw bytes of the name never reach the screen; an escape sequence in it shows only in its
    // escaped form.
    EXPECT_EQ(run.console.transcript.find('\x1b'), std::string::npos) << "no escape byte reaches the screen";
  }
}

// On Windows the programs get their arguments in the ANSI code page, so a name with any character
// that has_1252_form rejects is refused and the character is named by its code point.
TEST(StructuralAnalysis, OnWindowsAStudyNameWithoutAnAnsiFormRunsNothingSayingWhy) {
  const Suite windows = windows_suite("\\K", has_1252_form);
  const std::string aedat = tagged("AEDAT {tag} \\K\\DATOS\\ aeinfo.tmp dte");
  const auto written = [](std::string content) {
    return [content](fake::Console& c) {
      c.on_command = [&c, content](const std::string& line) {
        if (line.starts_with("AEDAT ")) c.files["\\K\\DATOS\\aeinfo.tmp"] = content;
      };
    };
  };
  // Input ends after the wait's line, so the run ends there, with no pause line and no menu.
  const LauncherRun refused = run_launcher_on("\n2\nx\n", written("Ωmega\r\n"), windows);
  EXPECT_EQ(refused.method_commands(), Lines{aedat});
  EXPECT_EQ(after_aedat(refused),
            "\nNombre de estudio no válido en <\\K\\DATOS\\aeinfo.tmp>: «Ωmega» contiene un carácter, \\u03A9, que "
            "no está en la página de códigos ANSI de Windows: los programas lo recibirían como «?»\n" +
                pause_prompt);
  const LauncherRun run = run_launcher_on("\n2\n", written("Energía\r\n"), windows);
  // A name whose characters all have a 1252 form passes unchanged to aemat.
  EXPECT_EQ(run.method_commands().at(1), tagged("aemat {tag} \\K\\DATOS\\ Energía.dte Energía.rse"));
}

// The name the programs get is read once, after AEDAT; the message reads the information file
// again after the last program. Here that reading finds the renamed study, whose result exists
// only in upper-case form.
TEST(StructuralAnalysis, TheMessageReadsTheFileAfresh) {
  const LauncherRun run = run_launcher_on("\n2\n", [](fake::Console& c) {
    c.on_command = [&c](const std::string& line) {
      if (line.starts_with("AEDAT ")) c.files[data + "aeinfo.tmp"] = "EST1\n";
      // Only the aeproy run on ae.mdi changes things, so every command line still uses EST1.
      if (line.starts_with("aeproy ") && line.find("ae.mdi") != std::string::npos) {
        c.files[data + "aeinfo.tmp"] = "ESTUDIO_RENOMBRADO\n";
        c.files[data + "ESTUDIO_RENOMBRADO.RSE"] = "x";
      }
    };
  });
  EXPECT_EQ(run.method_commands(), analysis_lines("EST1"));
  EXPECT_EQ(after_last_command(run), result_message("ESTUDIO_RENOMBRADO.RSE"));
}

// Each change happens at aemat: the file removed, an escape sequence, an empty line, or 50
// characters. None gives a usable second name, so the message falls back on the name the programs
// were run with.
TEST(StructuralAnalysis, ASecondReadingThatGivesNoUsableNameShowsTheFirst) {
  const std::function<void(fake::Console&)> after_aemat[] = {
      [](fake::Console& c) { c.files.erase(data + "aeinfo.tmp"); },
      [](fake::Console& c) { c.files[data + "aeinfo.tmp"] = "\x1b]0;x\x07\n"; },
      [](fake::Console& c) { c.files[data + "aeinfo.tmp"] = "\n"; },
      [](fake::Console& c) { c.files[data + "aeinfo.tmp"] = std::string(50, 'R') + "\n"; },
  };
  for (const auto& change : after_aemat) {
    const LauncherRun run = run_launcher_on("\n2\n", [&](fake::Console& c) {
      c.on_command = [&c, &change](const std::string& line) {
        if (line.starts_with("AEDAT ")) c.files[data + "aeinfo.tmp"] = "ÑANDÚESTUDIOLARGO\n";
        if (line.starts_with("aemat ")) change(c);
      };
    });
    EXPECT_EQ(after_last_command(run), result_message("ÑANDÚESTUDIOLARGO.rse"));
  }
}

// Each case leaves AEDAT's information file missing, empty, unreadable or not a regular file, and
// the message names the problem and the path found.
TEST(StructuralAnalysis, NoStudyNameStopsAfterAedatSayingWhy) {
  const struct {
    std::function<void(fake::Console&)> setup;
    std::string message;
  } cases[] = {
      {[](fake::Console&) {}, not_found_message},
      {aedat_writes(""), "\nEl archivo </K/DATOS/aeinfo.tmp> está vacío\n"},
      {[](fake::Console& c) {
         // An old upper-case file lies there before the run; the fresh, empty file AEDAT writes is
         // the one judged, so the message is about it.
         c.files[data + "AEINFO.TMP"] = "VIEJO\n";
         aedat_writes("")(c);
       },
       "\nEl archivo </K/DATOS/aeinfo.tmp> está vacío\n"},
      {[](fake::Console& c) {
         aedat_writes("EST1\n", "AEINFO.TMP")(c);
         // The fresh file is found in upper case but cannot be opened, and the message names that
         // casing.
         c.unreadable.insert(data + "AEINFO.TMP");
       },
       "\nNo se puede leer </K/DATOS/AEINFO.TMP>: no se puede abrir\n"},
      // Not empty: the end of text (0x1A) stands before any line.
      {aedat_writes("\x1a"
                    "EST1\n"),
       "\nEl archivo </K/DATOS/aeinfo.tmp> no tiene ninguna línea: su texto termina en el primer byte (0x1A)\n"},
      {aedat_writes("\x1a"),
       "\nEl archivo </K/DATOS/aeinfo.tmp> no tiene ninguna línea: su texto termina en el primer byte (0x1A)\n"},
      {[](fake::Console& c) { c.kinds[data + "aeinfo.tmp"] = PathKind::folder; },
       "\nNo se puede leer </K/DATOS/aeinfo.tmp>: es una carpeta\n"},
      {[](fake::Console& c) { c.kinds[data + "aeinfo.tmp"] = PathKind::not_a_file; },
       "\nNo se puede leer </K/DATOS/aeinfo.tmp>: no es un archivo normal (es una FIFO, un dispositivo o un "
       "socket)\n"},
  };
  for (const auto& c : cases) {
    // The wait takes the line, then the pause and the menu, where ABACO is chosen.
    const LauncherRun run = run_launcher_on("\n2\nlo que sea\n\n1\n", c.setup);
    EXPECT_EQ(run.method_commands(), (Lines{aedat_line, abaco_line})) << c.message;
    EXPECT_EQ(after_aedat(run).substr(0, c.message.size() + pause_prompt.size()), c.message + pause_prompt);
  }
}

// The three programs leave no file, so no EST1.rse lies there at the end, and the message says it
// was not written.
TEST(StructuralAnalysis, AResultFileNoProgramWroteIsNotAnnounced) {
  const LauncherRun run = run_launcher_on("\n2\n", [](fake::Console& c) {
    aedat_writes("EST1\n")(c);
    c.writes_nothing = {"aemat", "aegraf", "aeproy"};
  });
  EXPECT_EQ(run.method_commands(), analysis_lines("EST1"));
  EXPECT_EQ(after_last_command(run),
            "{move 12,12}Archivo de resultados : /K/DATOS/EST1.rse (no se ha escrito)\n" + pause_prompt);
}

TEST(StructuralAnalysis, FailedProgramsAreNamed) {
  // AEDAT missing: named before the missing information file.
  const LauncherRun no_aedat = run_launcher_on("\n2\n\n", programs_end({{"AEDAT", not_found}}));
  EXPECT_EQ(after_aedat(no_aedat), "\nAEDAT: no se encuentra el programa\n" + not_found_message + pause_prompt);

  // Failures along the sequence: it goes on, and they stand in place of the result.
  const LauncherRun failing = run_launcher_on("\n2\n", [](fake::Console& c) {
    aedat_writes("EST1\n")(c);
    // aemat failing does not stop the sequence. Each of the three aegraf runs fails and gets its
    // own line, one row lower each time, in place of the result line.
    c.results = {{"aegraf", killed_by(6)}, {"aemat", cannot_start("permiso denegado")}};
  });
  EXPECT_EQ(failing.method_commands(), analysis_lines("EST1"));
  EXPECT_EQ(after_last_command(failing),
            "{move 12,12}aemat: no se puede iniciar: permiso denegado\n"
            "{move 12,13}aegraf: terminó por la señal 6\n"
            "{move 12,14}aegraf: terminó por la señal 6\n"
            "{move 12,15}aegraf: terminó por la señal 6\n" +
                pause_prompt);
}

// An earlier study's name, from a session before this one.
void lay_old_study(fake::Console& c, const std::string& name = "aeinfo.tmp") {
  // The stamp is, in order: exists, volume 3, index 99, size 0, and a time an hour before the fake
  // clock, as the clock counts 3,600,000,000,000 ns. An untouched file keeps it and so is judged
  // as from before.
  c.files[data + name] = "VIEJO\n";
  c.stamps[data + name] = {true, 3, 99, 0, c.clock - 3'600'000'000'000};
}

const std::string not_left_message = "\nAEDAT no ha dejado esta vez un nombre de estudio en </K/DATOS/aeinfo.tmp>\n";

TEST(StructuralAnalysis, OnlyAStudyNameAedatLeftInThisRunIsAnalysed) {
  // Lays an old study, then makes AEDAT end with `result`. Whatever AEDAT did, a failed run leaves
  // no name this run may use.
  const auto aedat_ends = [](CommandResult result) {
    return [result](fake::Console& c) {
      lay_old_study(c);
      c.results = {{"AEDAT", result}};
    };
  };
  const struct {
    std::string what;
    std::function<void(fake::Console&)> setup;
    std::string shown;  // after AEDAT's run, up to the pause
  } cases[] = {
      {"killed", aedat_ends(killed_by(11)), "\nAEDAT: terminó por la señal 11\n" + not_left_message},
      {"crashed", aedat_ends({RunOutcome::crashed, 0xC0000005u, ""}),
       "\nAEDAT: terminó de forma anormal (0xC0000005)\n" + not_left_message},
      {"not found", aedat_ends(not_found), "\nAEDAT: no se encuentra el programa\n" + not_left_message},
      {"cannot start", aedat_ends(cannot_start("permiso denegado")),
       "\nAEDAT: no se puede iniciar: permiso denegado\n" + not_left_message},
      {"ran and left the file as it was", [](fake::Console& c) { lay_old_study(c); }, not_left_message},
      // Named as AEDAT was told to write it, whatever lies there.
      {"ran and left an old file in another case as it was", [](fake::Console& c) { lay_old_study(c, "AEINFO.TMP"); },
       not_left_message},
      {"ran, and an old file it cannot read",
       [](fake::Console& c) {
         lay_old_study(c);
         // Even a file that cannot be read gets only the message about no name left, since its
         // stamp shows it untouched.
         c.unreadable.insert(data + "aeinfo.tmp");
       },
       not_left_message},
      // What a failed AEDAT may have written is not trusted.
      {"killed after writing a name",
       [](fake::Console& c) {
         aedat_writes("NUEVO\n")(c);
         // AEDAT wrote NUEVO but ended by a signal, so its file is ignored and the analysis does
         // not run.
         c.results = {{"AEDAT", killed_by(6)}};
       },
       "\nAEDAT: terminó por la señal 6\n" + not_left_message},
  };
  for (const auto& c : cases) {
    // The wait takes the line, then the pause and the menu, where ABACO is chosen.
    const LauncherRun run = run_launcher_on("\n2\nlo que sea\n\n1\n", c.setup);
    EXPECT_EQ(run.method_commands(), (Lines{aedat_line, abaco_line})) << c.what;
    EXPECT_EQ(after_aedat(run).substr(0, c.shown.size() + pause_prompt.size()), c.shown + pause_prompt) << c.what;
  }
}

// Content does not decide freshness. The same bytes written again during AEDAT's run are taken as
// this run's name, so the analysis runs on VIEJO.
TEST(StructuralAnalysis, AStudyNameAedatRewroteIsThisRunsEvenWhenItIsTheSame) {
  // The same bytes, written again: this run's name.
  const LauncherRun run = run_launcher_on("\n2\n", [](fake::Console& c) {
    lay_old_study(c);
    c.on_command = [&c](const std::string& line) {
      if (line.starts_with("AEDAT ")) fake::write_file(c, data + "aeinfo.tmp", "VIEJO\n");
    };
  });
  EXPECT_EQ(run.method_commands(), analysis_lines("VIEJO"));
  EXPECT_EQ(after_last_command(run), result_message("VIEJO.rse"));
}

TEST(StructuralAnalysis, AnOldResultFileIsNotThisRunsResult) {
  const std::string old_note = " (es el de antes: no se ha vuelto a escribir)";
  // aemat renames the study to OTRO: a name first known at the end.
  const auto renamed_by_aemat = [](fake::Console& c, const std::string& line) {
    if (line.starts_with("aemat ")) c.files[data + "aeinfo.tmp"] = "OTRO\n";
  };
  const struct {
    std::string what;
    std::function<void(fake::Console&, const std::string&)> play;  // besides AEDAT writing EST1
    std::set<std::string> old;                                     // result files laid before the session
    std::set<std::string> writing_nothing;
    std::string message;
  } cases[] = {
      {"EST1's old result, not rewritten",
       {},
       {"EST1.rse"},
       {"aemat", "aegraf", "aeproy"},
       "Archivo de resultados : /K/DATOS/EST1.rse" + old_note},
      {"EST1's old result in another case, not rewritten",
       {},
       {"est1.RSE"},
       {"aemat", "aegraf", "aeproy"},
       "Archivo de resultados : /K/DATOS/est1.RSE" + old_note},
      {"EST1's old result, rewritten", {}, {"EST1.rse"}, {}, "Archivo de resultados : /K/DATOS/EST1.rse"},
      {"renamed to a study whose result is old",
       renamed_by_aemat,
       {"OTRO.rse"},
       {},
       "Archivo de resultados : /K/DATOS/OTRO.rse" + old_note},
      {"renamed to a study with no result",
       renamed_by_aemat,
       {},
       {},
       "Archivo de resultados : /K/DATOS/OTRO.rse (no se ha escrito)"},
      {"renamed, and its result written in this run",
       [&](fake::Console& c, const std::string& line) {
         renamed_by_aemat(c, line);
         if (line.starts_with("aeproy ")) c.files[data + "OTRO.rse"] = "nuevo\n";
       },
       {"OTRO.rse"},
       {},
       "Archivo de resultados : /K/DATOS/OTRO.rse"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n2\n", [&](fake::Console& console) {
      // Old result files get a stamp an hour old with index 500, so only a change in that stamp
      // makes them count as written in this run.
      for (const std::string& name : c.old) {
        console.files[data + name] = "viejo\n";
        console.stamps[data + name] = {true, 3, 500, 0, console.clock - 3'600'000'000'000};
      }
      console.writes_nothing = c.writing_nothing;
      console.on_command = [&console, &c](const std::string& line) {
        if (line.starts_with("AEDAT ")) console.files[data + "aeinfo.tmp"] = "EST1\n";
        // `play` is empty in the cases that need nothing besides AEDAT writing EST1.
        if (c.play) c.play(console, line);
      };
    });
    EXPECT_EQ(run.method_commands(), analysis_lines("EST1")) << c.what;
    EXPECT_EQ(after_last_command(run), "{move 12,12}" + c.message + "\n" + pause_prompt) << c.what;
  }
}

// A study renamed by a program is judged as every result is: by what lay
// at its result's name before the analysis, never by the clock. A file
// copied from another time zone may be dated tomorrow; one written on a
// share whose server's clock runs behind, yesterday.
TEST(StructuralAnalysis, ARenamedStudysResultIsJudgedByWhatLayThereNotByTheClock) {
  // One day in nanoseconds, the unit of SystemTime.
  constexpr SystemTime day = 86'400'000'000'000;
  const auto renamed_by_aemat = [](fake::Console& c, const std::string& line) {
    if (line.starts_with("aemat ")) c.files[data + "aeinfo.tmp"] = "EST2\n";
  };
  // EST2.rse written by aeproy, with a file time `offset` from the disk's clock.
  const auto written_by_aeproy = [renamed_by_aemat](SystemTime offset) {
    return [renamed_by_aemat, offset](fake::Console& c, const std::string& line) {
      renamed_by_aemat(c, line);
      if (!line.starts_with("aeproy ")) return;
      c.files[data + "EST2.rse"] = "nuevo\n";
      c.stamps[data + "EST2.rse"] = {true, 3, 700, 0, c.clock + offset};
    };
  };
  const struct {
    std::string what;
    std::function<void(fake::Console&, const std::string&)> play;  // besides AEDAT writing EST1
    // When set, an empty EST2.rse with index 500 lies there before the session, dated this far
    // from the fake clock.
    std::optional<SystemTime> old_modified;                        // of an old, empty EST2.rse, from the clock
    std::string note;
  } cases[] = {
      {"an old one dated tomorrow", renamed_by_aemat, day, " (es el de antes: no se ha vuelto a escribir)"},
      {"an old one dated an hour ago", renamed_by_aemat, -day / 24, " (es el de antes: no se ha vuelto a escribir)"},
      {"none", renamed_by_aemat, std::nullopt, " (no se ha escrito)"},
      {"a new one dated yesterday", written_by_aeproy(-day), std::nullopt, ""},
      {"an old one rewritten, dated yesterday", written_by_aeproy(-day), -day / 24, ""},
      {"an old one dated tomorrow, rewritten", written_by_aeproy(0), day, ""},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n2\n", [&](fake::Console& console) {
      if (c.old_modified) {
        console.files[data + "EST2.rse"] = "";
        console.stamps[data + "EST2.rse"] = {true, 3, 500, 0, console.clock + *c.old_modified};
      }
      // No program writes its own result, so only `play` decides whether EST2.rse changes.
      console.writes_nothing = {"aemat", "aegraf", "aeproy"};
      console.on_command = [&console, &c](const std::string& line) {
        if (line.starts_with("AEDAT ")) console.files[data + "aeinfo.tmp"] = "EST1\n";
        c.play(console, line);
      };
    });
    EXPECT_EQ(run.method_commands(), analysis_lines("EST1")) << c.what;
    EXPECT_EQ(after_last_command(run),
              "{move 12,12}Archivo de resultados : /K/DATOS/EST2.rse" + c.note + "\n" + pause_prompt)
        << c.what;
  }
}

// The information file AEDAT wrote in this run is the one read, in
// whatever case, beside an old one of the name it was told; and only
// one AEDAT wrote: an old one in another case is never read as this run's.
TEST(StructuralAnalysis, TheInformationFileAedatWroteWinsOverAnOldOne) {
  // Lays an old study at `old_name`, then has AEDAT write `content` at `name`, which may differ
  // from it only in case.
  const auto old_and_aedat_writes = [](std::string old_name, std::string name, std::string content) {
    return [old_name, name, content](fake::Console& c) {
      lay_old_study(c, old_name);
      c.on_command = [&c, name, content](const std::string& line) {
        if (line.starts_with("AEDAT ") && !name.empty()) c.files[data + name] = content;
      };
    };
  };
  // A fresh AEINFO.TMP beside an old aeinfo.tmp, and the other way round.
  for (const auto& [old_name, name] : {std::pair<std::string, std::string>{"aeinfo.tmp", "AEINFO.TMP"},
                                       {"AEINFO.TMP", "aeinfo.tmp"},
                                       {"AEINFO.TMP", "AeInfo.Tmp"}}) {
    // The fresh file is used whichever casing it or the old one has.
    const LauncherRun run = run_launcher_on("\n2\n", old_and_aedat_writes(old_name, name, "NUEVO\n"));
    EXPECT_EQ(run.method_commands(), analysis_lines("NUEVO")) << name;
    EXPECT_EQ(after_last_command(run), result_message("NUEVO.rse")) << name;

    // Its faults are said of it, not of the old one.
    const LauncherRun refused = run_launcher_on("\n2\n\n", old_and_aedat_writes(old_name, name, "a b\n"));
    EXPECT_EQ(refused.method_commands(), Lines{aedat_line}) << name;
    EXPECT_TRUE(after_aedat(refused).starts_with("\nNombre de estudio no válido en </K/DATOS/" + name +
                                                 ">: «a b» contiene un blanco\n"))
        << after_aedat(refused);
    const LauncherRun empty = run_launcher_on("\n2\n\n", old_and_aedat_writes(old_name, name, ""));
    EXPECT_TRUE(after_aedat(empty).starts_with("\nEl archivo </K/DATOS/" + name + "> está vacío\n"))
        << after_aedat(empty);
  }
  // Two old ones, neither written: no study of this run.
  const LauncherRun stale = run_launcher_on("\n2\n\n", [](fake::Console& c) {
    lay_old_study(c, "aeinfo.tmp");
    lay_old_study(c, "AEINFO.TMP");
  });
  EXPECT_EQ(stale.method_commands(), Lines{aedat_line});
  EXPECT_TRUE(after_aedat(stale).starts_with(not_left_message + pause_prompt)) << after_aedat(stale);

  // Read again at the end: the file of this run's, renamed in it or not;
  // an old one left alone, after the fresh one was removed, is no
  // renaming.
  const struct {
    std::string what;
    std::function<void(fake::Console&)> after_aemat;
    std::string shown;  // the file the message names, and its note
  } ends[] = {
      {"renamed in the fresh file", [](fake::Console& c) { c.files[data + "AEINFO.TMP"] = "OTRO\n"; },
       "OTRO.rse (no se ha escrito)"},
      {"the fresh file removed", [](fake::Console& c) { c.files.erase(data + "AEINFO.TMP"); }, "NUEVO.rse"},
      {"left as it was", [](fake::Console&) {}, "NUEVO.rse"},
  };
  // The fresh file was AEINFO.TMP, and the old aeinfo.tmp stays beside it. Renaming in the fresh
  // file gives OTRO. Removing the fresh file leaves only the old one, which does not rename the
  // study, so NUEVO stays.
  for (const auto& e : ends) {
    const LauncherRun run = run_launcher_on("\n2\n", [&](fake::Console& c) {
      lay_old_study(c, "aeinfo.tmp");
      c.on_command = [&c, &e](const std::string& line) {
        if (line.starts_with("AEDAT ")) c.files[data + "AEINFO.TMP"] = "NUEVO\n";
        if (line.starts_with("aemat ")) e.after_aemat(c);
      };
    });
    EXPECT_EQ(run.method_commands(), analysis_lines("NUEVO")) << e.what;
    EXPECT_EQ(after_last_command(run), result_message(e.shown)) << e.what;
  }
}

// With input ending where the wait expects its line, the program ends after the message, with no
// pause and no further command.
TEST(StructuralAnalysis, EndOfInputDuringTheWaitEndsTheProgram) {
  const LauncherRun missing = run_launcher_on("\n2\n");
  EXPECT_EQ(missing.method_commands(), Lines{aedat_line});
  EXPECT_TRUE(ended_at(missing, not_found_message));

  const LauncherRun refused = run_launcher_on("\n2\n", aedat_writes("a b\n"));
  EXPECT_EQ(refused.method_commands(), Lines{aedat_line});
  EXPECT_TRUE(ended_at(refused, "contiene un blanco\n"));
}

}  // namespace
}  // namespace korvante
