// The whole launcher, in process on the recording console, driven by
// libFuzzer: the bytes say what the user types and how the suite's programs
// behave. Checked on every input: each command line against the pieces the
// method builds it from, the order of each method's programs, the answer
// the screen gives to each typed line, and the end of the program.
//
// Layout of an input: the bytes before the first 0x00 describe the suite,
// the bytes after it are typed. Without a 0x00 everything is typed and the
// suite is the plain one in which AEDAT writes nothing.
//
// The suite part: its first byte holds flags, the rest is the content AEDAT
// writes as the information file.
//   bits 0-1  0: AEDAT writes nothing; 1: it writes "aeinfo.tmp";
//             2: "AEINFO.TMP"; 3: "AeInfo.Tmp"
//   bit 2     the information file AEDAT writes cannot be opened (a FIFO)
//   bit 3     an earlier session's files lie in the data folder from the
//             start: "AEINFO.TMP" and "aeinfo.tmp" holding "VIEJO", that
//             study's result "VIEJO.rse" dated a day after the clock (a
//             file copied from another time zone), the results of the
//             data set P1 in lower case ("P1.rsa", "P1.rsi", "P1.rgi",
//             "P1.rdf"), the Delphi data set D1 in two cases ("d1.ddf",
//             "D1.DDF") and Q1's as a link to nothing "Q1.DDF" beside a
//             readable "q1.ddf"; and the suite's programs are older ones:
//             ACOBMAT, IGOCAL, IGOGRA and DELFICV write the extension of
//             their result file in upper case ("P1.RSA" for "P1.rsa")
//   bit 4     aemat removes every information file
//   bit 5     aeproy on ae.mdi rewrites the information file with what
//             follows its first line (the study renamed under the launcher)
//   bit 6     the data file DELFIDAT leaves cannot be opened
//   bit 7     some programs fail: ABACO is not found, DOC, ACOBMAT and
//             aegraf are killed by a signal, DELFIDAT cannot start,
//             SMICPRO is not found; IGOCAL runs and writes nothing
// Every other program that runs leaves the files its command line names,
// as the stand-in suite does; DELFIDAT always leaves the data file it is
// given, so that a second visit with the same root (in any case) finds the
// data set. What lies at a name is found by one rule: of the files that
// match it in any case, the one a program of the method wrote, when it is
// the only one; else the name told when it is there; else the first in
// byte order. A result line counts as written only where a program of the
// method wrote its file; a file from before is said to be so.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/files.h"
#include "launcher/launch_tag.h"
#include "shell/main_loop.h"
#include "tests/support/fake_console.h"
#include "tests/support/prompts.h"
#include "text/characters.h"
#include "text/line_reader.h"
#include "text/normalization.h"
#include "text/text.h"
#include "text/utf8.h"
#include "text/words.h"

namespace {

using korvante::fake::Console;

constexpr std::string_view root = "/K";
const std::string programs_folder = "/K/";
const std::string data = "/K/DATOS/";
const std::string tag(korvante::launch_tag);

// Rooms of the typed lines, as the dialogue asks for them.
constexpr std::size_t menu_line_chars = 199;
constexpr std::size_t choice_chars = 51;
constexpr std::size_t root_chars = 19;
constexpr std::size_t code_chars = 19;
constexpr std::size_t study_name_chars = 49;
// The submenu choice that only draws it again; also the one a visit starts with.
constexpr int redraw = 9;

// Screen text standing right before a line is typed, or right after one:
// the prompts are the dialogue's own words, shared with the dialogue tests;
// the rules that decide which one is due are this model's.
using korvante::testing_support::acob_prompt;
using korvante::testing_support::delfi_prompt;
using korvante::testing_support::expert_prompt;
using korvante::testing_support::igo_prompt;
using korvante::testing_support::menu_prompt;
using korvante::testing_support::menu_start;
using korvante::testing_support::pause_prompt;
using korvante::testing_support::refusal_start;
using korvante::testing_support::submenu_start;
const std::string submenu_end = "└────────────────────────────────┘" + korvante::testing_support::submenu_prompt;
const std::string information_file = "aeinfo.tmp";  // as AEDAT is told
const std::string not_found = "\nNo encuentro <" + data + "aeinfo.tmp>\n";
const std::string not_left = "\nAEDAT no ha dejado esta vez un nombre de estudio en <" + data + "aeinfo.tmp>\n";
const std::string from_before = " (es el de antes: no se ha vuelto a escribir)";
const std::string bad_study_name = "\nNombre de estudio no válido en <" + data;

enum Flag : unsigned {
  info_name_mask = 0x03,
  info_unreadable = 0x04,
  stale_info = 0x08,
  aemat_removes_info = 0x10,
  aeproy_renames_study = 0x20,
  delphi_unreadable = 0x40,
  programs_fail = 0x80,
};

// How the failing programs of bit 7 end, and the line that names each.
struct Failing {
  std::string_view word;
  korvante::CommandResult result;
  std::string_view line;
};
const Failing failing_programs[] = {
    {"ABACO", {korvante::RunOutcome::not_found, 0, ""}, "ABACO: no se encuentra el programa"},
    {"DOC", {korvante::RunOutcome::signalled, 9, ""}, "DOC: terminó por la señal 9"},
    {"ACOBMAT", {korvante::RunOutcome::signalled, 11, ""}, "ACOBMAT: terminó por la señal 11"},
    {"aegraf", {korvante::RunOutcome::signalled, 6, ""}, "aegraf: terminó por la señal 6"},
    {"DELFIDAT",
     {korvante::RunOutcome::cannot_start, 0, "permiso denegado"},
     "DELFIDAT: no se puede iniciar: permiso denegado"},
    {"SMICPRO", {korvante::RunOutcome::not_found, 0, ""}, "SMICPRO: no se encuentra el programa"},
};

struct Suite {
  unsigned flags = 0;
  std::string info;  // what AEDAT writes
};

// A method's result message: its lines, and whether every file they name
// is in the data folder.
struct Results {
  std::string lines;
  bool all_written = true;
};

// Text the transcript must hold at an offset once the program has ended.
struct Expectation {
  std::size_t at;
  std::string text;
};

struct State {
  Suite suite;
  Console* console = nullptr;
  // The typed input cut into the lines the dialogue can read, raw: the
  // k-th call of read_line gets the k-th line, or the end of the input.
  std::vector<std::string_view> lines;
  std::vector<std::string> next_lines;  // the rest of the running method's lines, in order
  std::size_t next_line = 0;
  // The running method's result message, made once its last program has
  // run, and whether the method clears the screen for it.
  std::function<Results(const Console&)> results;
  bool clears = false;
  std::string study;                  // the study name the analysis programs were given
  std::set<std::string> written;      // the files the running method's programs wrote
  std::vector<std::string> failures;  // the running method's failure lines
  std::vector<Expectation> shown_after;
  std::size_t commands_checked = 0;
  std::size_t reads_at_last_run = 0;
  std::size_t end_of_last_run = 0;  // transcript offset just after the last "{run ...}"
};

State state;

// Failures print the offending text with control and non-ASCII bytes
// escaped, so that the report can be pasted back as a test.
void print_escaped(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02X", c);
    }
  }
}

[[noreturn]] void fail(const char* what, std::string_view found, std::string_view expected = {}) {
  std::fprintf(stderr, "\n==== dialogue_fuzzer: %s\n  found:    \"", what);
  print_escaped(found);
  std::fprintf(stderr, "\"\n");
  if (!expected.empty()) {
    std::fprintf(stderr, "  expected: \"");
    print_escaped(expected);
    std::fprintf(stderr, "\"\n");
  }
  if (state.console != nullptr) {
    std::fprintf(stderr, "  typed:    \"");
    print_escaped(state.console->input);
    std::fprintf(stderr, "\"\n  commands:\n");
    for (const std::string& line : state.console->commands) {
      std::fprintf(stderr, "    \"");
      print_escaped(line);
      std::fprintf(stderr, "\"\n");
    }
  }
  std::abort();
}

void check(bool holds, const char* what, std::string_view found, std::string_view expected = {}) {
  if (!holds) fail(what, found, expected);
}

// The lines a reader can take from `typed`: split at line feeds, up to the
// 0x1A that ends the input; an unterminated last line counts.
std::vector<std::string_view> typed_lines(std::string_view typed) {
  typed = typed.substr(0, std::min(typed.find('\x1A'), typed.size()));
  std::vector<std::string_view> lines;
  while (!typed.empty()) {
    const std::size_t feed = std::min(typed.find('\n'), typed.size());
    lines.push_back(typed.substr(0, feed));
    typed.remove_prefix(std::min(feed + 1, typed.size()));
  }
  return lines;
}

// A typed line as the dialogue gets it before any cut: carriage returns
// dropped, every other byte kept, a NUL too.
std::string as_read(std::string_view raw) {
  std::string text;
  for (char c : raw) {
    if (c != '\r') text.push_back(c);
  }
  return text;
}

bool fits(std::string_view text, std::size_t chars) { return korvante::utf8_length(text) <= chars; }

// What a line typed at the main menu chooses: "" ends, nothing redraws.
// The rules are written out here again, so that the check does not lean on
// the code it checks: in this order, the entry's number as the whole line
// or its word anywhere in the upper-cased line; else a leading "0" ends.
std::optional<std::string_view> menu_choice(std::string_view raw) {
  struct Entry {
    std::string_view number, word, selection;
  };
  static constexpr Entry entries[] = {
      {"1", "ABACO", "ABACO "}, {"2", "AE", "AE "},       {"3", "SMIC", "SMIC "}, {"4", "ACOB", "ACOB "},
      {"5", "IGO", "IGO "},     {"6", "DELFI", "DELFI "}, {"10", "DOC", "DOC "},
  };
  std::string typed(korvante::utf8_prefix(as_read(raw), menu_line_chars));
  for (char& ch : typed) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  for (const Entry& entry : entries) {
    if (typed == entry.number || typed.find(entry.word) != std::string::npos) return entry.selection;
  }
  if (typed.starts_with('0')) return std::string_view();
  return std::nullopt;
}

// The submenu choice after the line `raw`: an empty line redraws, a number
// at the start (after blanks and one sign) chooses, text without one
// repeats the visit's last choice. Only 0 to 3 choose a program; any other
// number, however long, draws the submenu again (4294967297 is not 1).
int submenu_choice(std::string_view raw, int previous) {
  const std::string typed(korvante::utf8_prefix(as_read(raw), choice_chars));
  if (typed.empty()) return redraw;
  std::size_t at = std::min(typed.find_first_not_of(" \t\v\f"), typed.size());
  const bool negative = at < typed.size() && typed[at] == '-';
  if (at < typed.size() && (typed[at] == '+' || typed[at] == '-')) ++at;
  const std::size_t end = std::min(typed.find_first_not_of("0123456789", at), typed.size());
  if (at >= end) return previous;
  const std::size_t significant = std::min(typed.find_first_not_of('0', at), end);
  if (significant == end) return 0;
  if (negative || end - significant > 1 || typed[significant] > '3') return redraw;
  return typed[significant] - '0';
}

// Whether a name can become a word of a command line and a file name in
// the data folder: no blank (two words), no "/" (out of the folder), no
// control character (C0, DEL, or C1 written as C2 80..C2 9F in UTF-8), and
// nothing that reads as another name: a character of a class that Unicode's
// tables keep out of names (a blank beyond ASCII, an invisible or
// unassigned one, one drawn as a blank, "/", "\" or "."), or a name not
// as Unicode composes it.
bool has_control(std::string_view text);
bool has_unseen(std::string_view text);
bool safe_name(std::string_view name) {
  return name.find_first_of(" /") == std::string_view::npos && !has_control(name) && !has_unseen(name);
}

bool has_unseen(std::string_view text) {
  return korvante::first_character_fault(text).has_value() || !korvante::is_nfc(text);
}

bool has_control(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      return true;
    }
  }
  return false;
}

bool acceptable_root(const std::string& typed) {
  return !typed.empty() && typed.find('.') == std::string::npos && fits(typed, root_chars) && safe_name(typed);
}

// An expert code may be empty or hold a ".".
bool acceptable_code(const std::string& typed) { return fits(typed, code_chars) && safe_name(typed); }

// A study name longer than 49 characters is refused, never cut.
bool acceptable_study(const std::string& name) {
  return !name.empty() && fits(name, study_name_chars) && safe_name(name);
}

// How a root prompt answers a refused line: the refusals the launcher adds
// say why above the prompt asked again; the empty line and a "." stay
// silent.
std::string root_refusal_start(const std::string& typed) {
  const bool silent = typed.empty() || (fits(typed, root_chars) && safe_name(typed));
  return "{clear}" + (silent ? std::string() : refusal_start);
}

// The last line the dialogue read; a program only runs after a read that
// gave a line.
std::string_view last_typed_line(const Console& c) {
  check(!c.reads.empty() && c.reads.size() <= state.lines.size(), "a program ran with no typed line before it",
        c.commands.back());
  return state.lines[c.reads.size() - 1];
}

// The first line of a file's content as the dialogue is to get it: the
// line reader, reading no further than the room.
std::optional<std::string> first_line(const std::string& content, std::size_t max_chars) {
  std::size_t at = 0;
  korvante::ByteStream in{[&]() -> int {
    if (at == content.size()) return -1;
    return static_cast<unsigned char>(content[at++]);
  }};
  std::string line;
  if (korvante::read_text_line(in, line, max_chars, korvante::LineRest::leave) == korvante::LineRead::ended) {
    return std::nullopt;
  }
  return line;
}

bool readable(const Console& c, const std::string& path) {
  return c.files.count(path) > 0 && c.unreadable.count(path) == 0;
}

// `text` with A-Z as a-z: the model's own case rule for names.
std::string lower(std::string text) {
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return text;
}

// What lies at a name told to the programs, as it lies now.
struct Lying {
  std::string path;                  // as it lies; as told when nothing matches
  bool file = false;                 // a file lies there, readable or not
  bool written = false;              // a program of the running method wrote it
  std::vector<std::string> matches;  // every entry that matches, in byte order
  bool ambiguous = false;            // several match, none told, and no single one written
};

// The one rule for a told name, written out here again: of the entries
// of the data folder that match it in any case (files, and what lies in
// `kinds`), the one the running method's programs wrote, when it is the
// only one; else the name told when it is there; else the first in byte
// order.
Lying lying_at(const Console& c, const std::string& told) {
  std::set<std::string> matches;
  for (const auto& [path, content] : c.files) {
    if (lower(path) == lower(data + told)) matches.insert(path);
  }
  for (const auto& [path, kind] : c.kinds) {
    if (lower(path) == lower(data + told)) matches.insert(path);
  }
  std::vector<std::string> written;
  for (const std::string& path : matches) {
    if (c.files.count(path) > 0 && state.written.count(path) > 0) written.push_back(path);
  }
  Lying lying;
  lying.matches.assign(matches.begin(), matches.end());
  const bool told_there = matches.count(data + told) > 0;
  lying.path = written.size() == 1 ? written.front() : told_there || matches.empty() ? data + told : *matches.begin();
  lying.ambiguous = matches.size() > 1 && written.size() != 1 && !told_there;
  lying.file = c.files.count(lying.path) > 0;
  lying.written = lying.file && state.written.count(lying.path) > 0;
  return lying;
}

// The information file as it lies now.
std::string information_path(const Console& c) { return lying_at(c, information_file).path; }

// The study name in the information file as it lies now, when a program
// of this run wrote that file.
std::optional<std::string> study_name_now(const Console& c) {
  const Lying info = lying_at(c, information_file);
  if (!info.written || !readable(c, info.path)) return std::nullopt;
  // One character more than a study name holds, to tell one that is too long.
  return first_line(c.files.at(info.path), study_name_chars + 1);
}

void remove_information_files(Console& c) {
  for (auto it = c.files.begin(); it != c.files.end();) {
    std::string name = it->first;
    korvante::upper_case_in_place(name);
    it = name == data + "AEINFO.TMP" ? c.files.erase(it) : std::next(it);
  }
}

// The program word, the launch tag, then one blank before each argument.
std::string line_of(std::string_view word, std::initializer_list<std::string_view> arguments) {
  std::string line(word);
  line += ' ';
  line += tag;
  for (std::string_view argument : arguments) {
    line += ' ';
    line += argument;
  }
  return line;
}

void expect_lines(std::vector<std::string> lines, std::function<Results(const Console&)> results = {},
                  bool clears = false) {
  state.next_lines = std::move(lines);
  state.next_line = 0;
  state.results = std::move(results);
  state.clears = clears;
}

void expect_shown(std::size_t at, std::string text) { state.shown_after.push_back({at, std::move(text)}); }

bool ends_with(std::string_view text, std::size_t end, std::string_view tail) {
  return end >= tail.size() && text.substr(end - tail.size(), tail.size()) == tail;
}

void check_answers(std::string_view line, std::size_t run_at, std::string_view prompt) {
  check(ends_with(state.console->transcript, run_at, prompt), "a program ran without its prompt right before it", line,
        prompt);
}

// The line naming the failure of `word`'s program, when the suite makes it fail.
std::optional<std::string> failure_of(std::string_view word) {
  if ((state.suite.flags & programs_fail) == 0) return std::nullopt;
  for (const Failing& failing : failing_programs) {
    if (failing.word == word) return std::string(failing.line);
  }
  return std::nullopt;
}

// Under bit 7 IGOCAL runs to its end and writes nothing.
bool writes_nothing(std::string_view word) { return (state.suite.flags & programs_fail) != 0 && word == "IGOCAL"; }

// The file a program told `path` writes: under bit 3 the data-set
// methods' older programs write its extension in upper case.
std::string as_written(std::string_view word, std::string path) {
  if ((state.suite.flags & stale_info) == 0 ||
      (word != "ACOBMAT" && word != "IGOCAL" && word != "IGOGRA" && word != "DELFICV")) {
    return path;
  }
  for (std::size_t at = path.rfind('.'); at != std::string::npos && at < path.size(); ++at) {
    if (path[at] >= 'a' && path[at] <= 'z') path[at] = static_cast<char>(path[at] - 'a' + 'A');
  }
  return path;
}

// The result files a program that ran leaves, as its command line names
// them: the argument after the data folder's, or the full path that
// DELFICV is given. (DELFIDAT's data file is played apart.)
void play_outputs(Console& c, const std::string& line) {
  const std::vector<std::string> words = korvante::split_words(line);
  const std::string& word = words[0];
  if (failure_of(word) || writes_nothing(word)) return;
  auto write = [&](const std::string& told) {
    const std::string path = as_written(word, told);
    korvante::fake::write_file(c, path, word + "\n");
    state.written.insert(path);
  };
  if ((word == "ACOBMAT" || word == "IGOCAL" || word == "IGOGRA" || word == "aemat" || word == "aegraf" ||
       word == "aeproy") &&
      words.size() > 4) {
    write(data + words[4]);
  }
  if (word == "DELFICV" && words.size() > 3) write(words[3]);
}

// Whether a file of that name lies in the data folder, in any case.
bool lies_in_data(const Console& c, const std::string& name) {
  for (const auto& [path, content] : c.files) {
    if (lower(path) == lower(data + name)) return true;
  }
  return false;
}

// A result line at column 12 of `row`: the label and the path, and when no
// program of the method wrote the file, that it was not written, or that
// it is the one from before.
void add_result(Results& results, int row, std::string_view label, const std::string& path, bool there, bool written) {
  results.lines += "{move 12," + std::to_string(row) + "}" + std::string(label) + path +
                   (!there    ? " (no se ha escrito)"
                    : written ? ""
                              : from_before) +
                   "\n";
  results.all_written = results.all_written && there && written;
}

// The line naming `name` in the data folder as it lies there.
void add_found(Results& results, const Console& c, int row, std::string_view label, const std::string& name) {
  const Lying found = lying_at(c, name);
  add_result(results, row, label, found.path, found.file, found.written);
}

// What follows a method's last program: its result, or, when a program
// failed, the failure lines in its place, at column 12 from row 12. A
// method that clears the screen for its result leaves it when a file is
// missing.
std::string closing_of(const std::vector<std::string>& failures, bool clears, const Results& result) {
  if (failures.empty()) return (clears && result.all_written ? "{clear}" : "") + result.lines + pause_prompt;
  std::string shown = clears ? "{clear}" : "";
  int row = 12;
  for (const std::string& failure : failures) shown += "{move 12," + std::to_string(row++) + "}" + failure + "\n";
  return shown + pause_prompt;
}

// The submenu as drawn in a visit where SMICPRO has failed, or not.
std::string submenu_drawing(bool pro_failed) {
  return pro_failed ? "{clear}" + *failure_of("SMICPRO") + "\n" + submenu_start.substr(7) : submenu_start;
}

// Whether SMICPRO failed since the submenu was last entered from the menu:
// its failure then stands above every drawing of the submenu.
bool smicpro_failed_in_visit(const Console& c, std::size_t run_end) {
  if (!failure_of("SMICPRO")) return false;
  const std::size_t visit = c.transcript.rfind(menu_prompt, run_end);
  return c.transcript.find("{run SMICPRO ", visit) < run_end;
}

Results delphi_results(const Console& c, const std::string& root) {
  Results results;
  // The data set is the user's: its line says only whether it is there.
  const Lying data_set = lying_at(c, root + ".ddf");
  add_result(results, 12, "Archivo de datos     : ", data_set.path, data_set.file, true);
  add_found(results, c, 14, "Archivo de reultados : ", root + ".rdf");
  return results;
}

// The suite's programs as the suite part says they behave.
void play_aedat(Console& c) {
  static constexpr const char* names[] = {nullptr, "aeinfo.tmp", "AEINFO.TMP", "AeInfo.Tmp"};
  if (const char* name = names[state.suite.flags & info_name_mask]) {
    korvante::fake::write_file(c, data + name, state.suite.info);
    state.written.insert(data + name);
    if ((state.suite.flags & info_unreadable) != 0) c.unreadable.insert(data + name);
  }
}

void play_analysis_step(Console& c, const std::string& line) {
  const unsigned flags = state.suite.flags;
  if (line.starts_with("aemat ") && (flags & aemat_removes_info) != 0) remove_information_files(c);
  if (line.starts_with("aeproy ") && line.find(" ae.mdi ") != std::string::npos &&
      (flags & aeproy_renames_study) != 0) {
    const std::string path = information_path(c);
    if (c.files.count(path) > 0) {
      std::string& content = c.files[path];
      const std::size_t feed = content.find('\n');
      content = feed == std::string::npos ? std::string() : content.substr(feed + 1);
    }
  }
}

// Why the information file gives no study name, as the launcher says it:
// missing (named as AEDAT was told), unreadable, or empty.
std::string no_study_name(const Console& c) {
  const std::string path = information_path(c);
  if (c.files.count(path) == 0) return not_found;
  if (c.unreadable.count(path) > 0) return "\nNo se puede leer <" + path + ">: no se puede abrir\n";
  if (!c.files.at(path).empty()) {
    return "\nEl archivo <" + path + "> no tiene ninguna línea: su texto termina en el primer byte (0x1A)\n";
  }
  return "\nEl archivo <" + path + "> está vacío\n";
}

// Whether the transcript up to `at` ends with one of those messages.
bool after_no_study_name(std::string_view transcript, std::size_t at) {
  return ends_with(transcript, at, not_found) || ends_with(transcript, at, "> está vacío\n") ||
         ends_with(transcript, at, ">: no se puede abrir\n") || ends_with(transcript, at, "(0x1A)\n") ||
         ends_with(transcript, at, not_left);
}

void on_aedat(Console& c, std::size_t run_end) {
  play_aedat(c);
  // A file there that AEDAT did not write in this run holds an earlier
  // study: nothing is analysed.
  const Lying info = lying_at(c, information_file);
  if (info.file && !info.written) {
    expect_shown(run_end, not_left);
    return;
  }
  const std::optional<std::string> name = study_name_now(c);
  if (!name) {
    // Nothing to analyse: the launcher says why and waits for a line.
    expect_shown(run_end, no_study_name(c));
    return;
  }
  if (!acceptable_study(*name)) {
    // A name that would split, leave the data folder or reach the
    // terminal raw: said, with the file as it lies, and a wait.
    expect_shown(run_end, bad_study_name + information_path(c).substr(data.size()) + ">: ");
    return;
  }
  state.study = *name;
  const std::string results = *name + ".rse";
  expect_lines({line_of("aemat", {data, *name + ".dte", results}), line_of("aegraf", {data, "ae.mdd", results}),
                line_of("aeproy", {data, "ae.mdd", results}), line_of("aegraf", {data, "ae.mdi", results}),
                line_of("aeproy", {data, "ae.mdi", results}), line_of("aegraf", {data, "ae.mm", results})},
               [](const Console& now) {
                 // Read afresh: the sequence may have renamed or removed the
                 // study; a name that cannot be shown, or that no program of
                 // this run left, leaves the first one.
                 const std::optional<std::string> renamed = study_name_now(now);
                 const std::string shown = renamed && acceptable_study(*renamed) ? *renamed : state.study;
                 Results results;
                 add_found(results, now, 12, "Archivo de resultados : ", shown + ".rse");
                 return results;
               });
}

// Where a run stands on the transcript: its "{run ...}" record begins at
// `at` and ends at `end`.
struct Run {
  std::size_t at;
  std::size_t end;
};

// The run is recorded, as the last thing on the transcript, with no file
// open and no control character on its line.
Run check_recorded(const Console& c, const std::string& line) {
  ++state.commands_checked;
  check(c.commands.size() == state.commands_checked && c.commands.back() == line,
        "a command line was run without being recorded", line);
  const std::size_t run_end = c.transcript.size();
  const std::size_t run_record = line.size() + 6;  // "{run " + line + "}"
  check(run_end >= run_record && c.transcript.compare(run_end - run_record, 5, "{run ") == 0 &&
            c.transcript.compare(run_end - line.size() - 1, line.size(), line) == 0 && c.transcript.back() == '}',
        "the run is not the last thing on the transcript", line);
  check(c.open_files == 0, "a file is open while a program runs", line);
  check(!has_control(line), "a command line holds a control character", line);
  return {run_end - run_record, run_end};
}

// DOC, ABACO and AEDAT, chosen at the menu, with fixed arguments.
void on_menu_program(Console& c, const std::string& line, std::string_view word, const Run& run) {
  const std::string expected = word == "DOC"     ? std::string("DOC ")
                               : word == "ABACO" ? line_of("ABACO", {programs_folder, data})
                                                 : line_of("AEDAT", {data, "aeinfo.tmp", "dte"});
  check(line == expected, "a line with fixed arguments", line, expected);
  check_answers(line, run.at, menu_prompt);
  if (word == "AEDAT") {
    on_aedat(c, run.end);
  } else {
    // Nothing around them but the pause, and their failure.
    expect_shown(run.end, (state.failures.empty() ? "" : "\n" + state.failures[0] + "\n") + pause_prompt);
  }
}

// The submenu's programs: SMICDAT and SMICPRO with fixed arguments,
// SMICEXP with the typed expert code; the submenu is drawn again after each.
void on_submenu_program(const Console& c, const std::string& line, std::string_view word, const std::string& typed,
                        const Run& run) {
  if (word == "SMICEXP") {
    check(acceptable_code(typed), "an expert code that the prompt refuses reached SMICEXP", line, typed);
    const std::string expected =
        line_of("SMICEXP", {data, "SMICINFO.EST", typed + ".DTS", typed + ".RSS", typed + ".RSP"});
    check(line == expected, "SMICEXP's line is not built from the typed code", line, expected);
    check_answers(line, run.at, expert_prompt);
  } else {
    const std::string expected = word == "SMICDAT" ? line_of("SMICDAT", {data, "SMICINFO.EST", "DTS"})
                                                   : line_of("SMICPRO", {data, "SMICINFO.EST", "DTS", "RSP", "PRO"});
    check(line == expected, "a line with fixed arguments", line, expected);
    check_answers(line, run.at, submenu_end);
  }
  expect_shown(run.end, submenu_drawing(smicpro_failed_in_visit(c, run.end)));
}

// ACOBDAT or IGODAT on the typed root, and the programs that follow it.
void on_data_set_program(const std::string& line, std::string_view word, const std::string& typed, const Run& run) {
  check(acceptable_root(typed), "a root that the prompt refuses reached a program", line, typed);
  const std::string& r = typed;
  const bool acob = word == "ACOBDAT";
  const std::string expected = line_of(word, {data, r});
  check(line == expected, "the first line of a method is not built from the typed root", line, expected);
  check_answers(line, run.at, acob ? acob_prompt : igo_prompt);
  // The messages name the result files as they lie, in any case.
  if (acob) {
    // Over the last program's screen: not cleared.
    expect_lines({line_of("ACOBMAT", {data, r + ".dta", r + ".rsa"})}, [r](const Console& now) {
      Results results;
      add_found(results, now, 12, "Archivo de resultados : ", r + ".rsa");
      return results;
    });
  } else {
    expect_lines(
        {line_of("IGOCAL", {data, r + ".dti", r + ".rsi", r + ".tmp"}),
         line_of("IGOGRA", {data, r + ".tmp", r + ".rgi"})},
        [r](const Console& now) {
          Results results;
          add_found(results, now, 12, "Archivo de resultados : ", r + ".rsi");
          add_found(results, now, 14, "Archivo de graficos   : ", r + ".rgi");
          return results;
        },
        true);
  }
}

// DELFIDAT for a new data set, followed by DELFICV; DELFICV alone for one
// whose data file is there.
void on_delphi_program(Console& c, const std::string& line, std::string_view word, const std::string& typed,
                       const Run& run) {
  check(acceptable_root(typed), "a root that the prompt refuses reached a program", line, typed);
  // The data set as it lies, in any case; as told when there is none.
  const Lying data_set = lying_at(c, typed + ".ddf");
  check(!data_set.ambiguous, "a Delphi program ran on a data set found in several cases", line);
  const std::string& data_file = data_set.path;
  const std::string result_file = data + typed + ".rdf";
  check_answers(line, run.at, delfi_prompt);
  check(c.unreadable.count(data_file) == 0, "a Delphi program ran on a data file that cannot be read", line);
  if (word == "DELFIDAT") {
    check(line == line_of("DELFIDAT", {data + typed + ".ddf"}), "DELFIDAT's line is not built from the typed root",
          line, line_of("DELFIDAT", {data + typed + ".ddf"}));
    check(!lies_in_data(c, typed + ".ddf"), "DELFIDAT ran for a data set whose data file is there", line);
    // A DELFIDAT that could not start leaves nothing behind.
    if (state.failures.empty()) {
      c.files[data_file] = "D\n";
      state.written.insert(data_file);
      if ((state.suite.flags & delphi_unreadable) != 0) c.unreadable.insert(data_file);
    }
    expect_lines(
        {line_of("DELFICV", {data_file, result_file})},
        [root = typed](const Console& now) { return delphi_results(now, root); }, true);
  } else {
    check(line == line_of("DELFICV", {data_file, result_file}), "DELFICV's line is not built from the typed root", line,
          line_of("DELFICV", {data_file, result_file}));
    check(readable(c, data_file), "DELFICV ran alone for a new data set", line);
    play_outputs(c, line);
    expect_shown(run.end, closing_of(state.failures, true, delphi_results(c, typed)));
  }
}

// The first program of a method (or DOC, or ABACO): its line is built from
// the line typed last, at the prompt that asked for it.
void on_first_program(Console& c, const std::string& line, std::string_view word, const Run& run) {
  const std::string typed = as_read(last_typed_line(c));
  if (word == "DOC" || word == "ABACO" || word == "AEDAT") {
    on_menu_program(c, line, word, run);
  } else if (word == "SMICDAT" || word == "SMICPRO" || word == "SMICEXP") {
    on_submenu_program(c, line, word, typed, run);
  } else if (word == "ACOBDAT" || word == "IGODAT") {
    on_data_set_program(line, word, typed, run);
  } else if (word == "DELFIDAT" || word == "DELFICV") {
    on_delphi_program(c, line, word, typed, run);
  } else {
    fail("a command line that is neither DOC nor the first program of a method", line);
  }
}

// The next program of the running method. The programs of one method
// follow one another with nothing shown or read between them, whether the
// one before did its work or not.
void on_next_program(Console& c, const std::string& line, bool nothing_between, std::size_t run_end) {
  const std::string& expected = state.next_lines[state.next_line++];
  check(line == expected, "a method's programs are not run in their order", line, expected);
  check(nothing_between, "something was shown or read between the programs of one method", line);
  play_analysis_step(c, line);
  play_outputs(c, line);
  if (state.next_line < state.next_lines.size()) return;
  expect_shown(run_end, closing_of(state.failures, state.clears, state.results(c)));
}

void on_command(const std::string& line) {
  Console& c = *state.console;
  const Run run = check_recorded(c, line);
  const bool same_method = state.next_line < state.next_lines.size();
  const bool nothing_between = run.at == state.end_of_last_run && c.reads.size() == state.reads_at_last_run;
  state.end_of_last_run = run.end;
  state.reads_at_last_run = c.reads.size();

  const std::string_view word = std::string_view(line).substr(0, line.find(' '));
  if (!same_method) {
    state.failures.clear();
    state.written.clear();
  }
  if (const std::optional<std::string> failure = failure_of(word)) state.failures.push_back(*failure);

  if (same_method) {
    on_next_program(c, line, nothing_between, run.end);
  } else {
    on_first_program(c, line, word, run);
  }
}

// Whether the read at `at` is the wait after a study name that was refused:
// the message follows AEDAT's run at once, and no line was read since.
bool after_bad_study_name(std::string_view transcript, std::size_t previous_read, std::size_t at) {
  const std::string aedat = "{run " + line_of("AEDAT", {data, "aeinfo.tmp", "dte"}) + "}";
  // The first such run after the previous read: the name itself may hold
  // the text of one.
  const std::size_t run = transcript.find(aedat, previous_read);
  return run != std::string_view::npos && run < at &&
         transcript.compare(run + aedat.size(), bad_study_name.size(), bad_study_name) == 0;
}

// What the answer to a typed line depends on beyond the line itself.
struct AnswerState {
  int smic_choice = redraw;
  bool pro_failed = false;  // SMICPRO failed in this visit to the submenu
  // The data files DELFIDAT left unreadable, by their root in upper case:
  // the root in any case finds them.
  std::map<std::string, std::string> unreadable_data;
};

std::string upper(std::string text) {
  korvante::upper_case_in_place(text);
  return text;
}

// A line the dialogue read, and what the screen showed from that read up
// to the next one.
struct Answered {
  std::string_view raw;
  std::string typed;
  std::string_view shown;
};

void check_shown(const Answered& read, std::string_view start, const char* what) {
  check(read.shown.starts_with(start), what, read.shown.substr(0, start.size() + 40), start);
}

void check_menu_answer(const Answered& read, bool last_read, AnswerState& answers) {
  const std::optional<std::string_view> chosen = menu_choice(read.raw);
  if (!chosen) {
    check_shown(read, menu_start, "a line choosing nothing does not draw the menu again");
  } else if (chosen->empty()) {
    check(read.shown.empty() && last_read, "a line beginning with 0 does not end the program", read.shown);
  } else if (*chosen == "ABACO ") {
    check_shown(read, "{run ABACO ", "ABACO chosen but not run");
  } else if (*chosen == "AE ") {
    check_shown(read, "{run AEDAT ", "AE chosen but AEDAT not run");
  } else if (*chosen == "SMIC ") {
    answers.smic_choice = redraw;
    answers.pro_failed = false;
    check_shown(read, submenu_start, "SMIC chosen but its submenu not shown");
  } else if (*chosen == "ACOB ") {
    check_shown(read, " en 4\n{clear}" + acob_prompt, "ACOB chosen but not announced and its root not asked for");
  } else if (*chosen == "IGO ") {
    check_shown(read, "{clear}" + igo_prompt, "IGO chosen but its root not asked for");
  } else if (*chosen == "DELFI ") {
    check_shown(read, "{clear}" + delfi_prompt, "DELFI chosen but its root not asked for");
  } else {
    check_shown(read, "{run DOC }", "DOC chosen but not run");
  }
}

void check_submenu_answer(const Answered& read, AnswerState& answers) {
  answers.smic_choice = submenu_choice(read.raw, answers.smic_choice);
  switch (answers.smic_choice) {
    case 0: check_shown(read, pause_prompt, "0 in the submenu does not go back to the main menu"); break;
    case 1: check_shown(read, "{run SMICDAT ", "1 in the submenu does not run SMICDAT"); break;
    case 2: check_shown(read, expert_prompt, "2 in the submenu does not ask for the expert"); break;
    case 3:
      check_shown(read, "{run SMICPRO ", "3 in the submenu does not run SMICPRO");
      answers.pro_failed = answers.pro_failed || failure_of("SMICPRO");
      break;
    default:
      check_shown(read, submenu_drawing(answers.pro_failed),
                  "a choice without a program does not draw the submenu again");
      break;
  }
}

// The root prompt that the transcript up to `at` ends with, if any.
const std::string* root_prompt_before(std::string_view transcript, std::size_t at) {
  for (const std::string* prompt : {&acob_prompt, &igo_prompt, &delfi_prompt}) {
    if (ends_with(transcript, at, *prompt)) return prompt;
  }
  return nullptr;
}

// The Delphi data files that match `root`'s in any case, when there are
// several and none is the name told: the data set is the user's to choose.
// Read once the program has ended: the only data files made while it ran
// are those DELFIDAT made where none matched, so a root never gets a second
// one, and a root's files in several cases are those laid at the start.
std::vector<std::string> data_sets_in_several_cases(const Console& c, const std::string& root) {
  const std::vector<std::string> matches = lying_at(c, root + ".ddf").matches;
  const bool told_there = std::find(matches.begin(), matches.end(), data + root + ".ddf") != matches.end();
  return matches.size() > 1 && !told_there ? matches : std::vector<std::string>();
}

void check_root_answer(const Answered& read, const std::string& prompt, AnswerState& answers) {
  const std::vector<std::string> several =
      prompt == delfi_prompt ? data_sets_in_several_cases(*state.console, read.typed) : std::vector<std::string>();
  if (!acceptable_root(read.typed)) {
    check_shown(read, root_refusal_start(read.typed),
                "a refused root is not asked for again on a cleared screen, saying why");
    check(read.shown.ends_with(prompt), "a refused root is not asked for again", read.shown);
  } else if (!several.empty()) {
    std::string refusal = "{clear}{move 12,12}Hay varios archivos de datos para " + read.typed + ":";
    for (const std::string& path : several) refusal += (path == several.front() ? " <" : ", <") + path + ">";
    check_shown(read, refusal + "; cambie el nombre de los que sobren\n" + pause_prompt,
                "a Delphi data set found in several cases is not refused, naming them all");
  } else if (prompt == delfi_prompt && answers.unreadable_data.count(upper(read.typed)) > 0) {
    check_shown(read,
                "{clear}{move 12,12}No puedo usar el archivo de datos <" +
                    answers.unreadable_data.at(upper(read.typed)) + ">: no se puede leer\n" + pause_prompt,
                "a Delphi data file that cannot be read is not refused");
  } else {
    if (prompt == delfi_prompt && read.shown.starts_with("{run DELFIDAT ") &&
        (state.suite.flags & delphi_unreadable) != 0 && !failure_of("DELFIDAT")) {
      answers.unreadable_data.emplace(upper(read.typed), data + read.typed + ".ddf");
    }
    const std::string_view first = prompt == acob_prompt  ? "{run ACOBDAT "
                                   : prompt == igo_prompt ? "{run IGODAT "
                                                          : "{run DELFI";
    check_shown(read, first, "an accepted root does not start the method");
  }
}

// The typed line read k-th gets the answer its prompt promises: what the
// screen shows from that read up to the next one starts as it should.
void check_answer(const Console& c, std::size_t k, AnswerState& answers) {
  const std::string_view transcript(c.transcript);
  const std::size_t at = c.reads[k];
  const std::size_t next = k + 1 < c.reads.size() ? c.reads[k + 1] : transcript.size();
  const std::string_view shown = transcript.substr(at, next - at);
  if (k >= state.lines.size()) {
    check(shown.empty(), "something was shown after the input had ended", shown);
    return;
  }
  const Answered read{state.lines[k], as_read(state.lines[k]), shown};
  if (ends_with(transcript, at, pause_prompt)) {
    check_shown(read, menu_start, "Enter at the pause does not draw the menu");
  } else if (ends_with(transcript, at, menu_prompt)) {
    check_menu_answer(read, k + 1 == c.reads.size(), answers);
  } else if (ends_with(transcript, at, submenu_end)) {
    check_submenu_answer(read, answers);
  } else if (ends_with(transcript, at, expert_prompt)) {
    if (acceptable_code(read.typed)) {
      check_shown(read, "{run SMICEXP ", "an acceptable expert code does not run SMICEXP");
    } else {
      check_shown(read, "\t\t\t" + refusal_start, "a refused expert code is not refused saying why");
      check(read.shown.ends_with(expert_prompt), "a refused expert code is not asked for again", read.shown);
    }
  } else if (const std::string* prompt = root_prompt_before(transcript, at)) {
    check_root_answer(read, *prompt, answers);
  } else if (after_no_study_name(transcript, at) || after_bad_study_name(transcript, k > 0 ? c.reads[k - 1] : 0, at)) {
    check_shown(read, pause_prompt,
                "the line after a missing information file or a bad study name does not lead to the pause");
  } else {
    fail("a line was read with no prompt before it",
         transcript.substr(at - std::min<std::size_t>(at, 80), std::min<std::size_t>(at, 80)));
  }
}

void check_every_answer(const Console& c) {
  AnswerState answers;
  for (std::size_t k = 0; k < c.reads.size(); ++k) check_answer(c, k, answers);
}

// The recording console, and the suite as the input's suite part says.
Console& set_up(std::string_view input) {
  const std::size_t split = input.find('\0');
  const std::string_view suite_part = split == std::string_view::npos ? std::string_view() : input.substr(0, split);
  const std::string_view typed = split == std::string_view::npos ? input : input.substr(split + 1);

  state = State{};
  if (!suite_part.empty()) {
    state.suite.flags = static_cast<unsigned char>(suite_part[0]);
    state.suite.info = std::string(suite_part.substr(1));
  }
  Console& c = korvante::fake::reset(std::string(typed));
  state.console = &c;
  state.lines = typed_lines(c.input);
  if ((state.suite.flags & stale_info) != 0) {
    for (const char* name : {"AEINFO.TMP", "aeinfo.tmp", "VIEJO.rse", "P1.rsa", "P1.rsi", "P1.rgi", "P1.rdf", "d1.ddf",
                             "D1.DDF", "q1.ddf"}) {
      c.files[data + name] = "VIEJO\n";
    }
    constexpr korvante::SystemTime day = 86'400'000'000'000;
    c.stamps[data + "VIEJO.rse"] = {true, 1, 1, 0, c.clock + day};
    c.kinds[data + "Q1.DDF"] = korvante::PathKind::broken_link;
  }
  if ((state.suite.flags & programs_fail) != 0) {
    for (const Failing& failing : failing_programs) c.results[std::string(failing.word)] = failing.result;
    c.results["IGOCAL"] = {korvante::RunOutcome::ran, 1, ""};
  }
  // The programs' files are played here, as the suite part says.
  c.programs_write = false;
  c.on_command = on_command;
  return c;
}

// How the program ended: either a read answered that the input had ended,
// after which nothing more was asked, or a line beginning with "0" at the
// menu.
void check_the_last_read(const Console& c) {
  check(c.reads_after_end == 0, "typed lines were asked for after the input had ended",
        std::to_string(c.reads_after_end));
  check(c.reads.size() <= state.lines.size() + 1, "more lines were asked for than were typed",
        std::to_string(c.reads.size()), std::to_string(state.lines.size() + 1));
  if (c.input_end_reported) {
    check(c.reads.size() == state.lines.size() + 1, "the input was reported ended before its last line",
          std::to_string(c.reads.size()), std::to_string(state.lines.size() + 1));
  } else {
    const bool read_a_line = !c.reads.empty() && c.reads.size() <= state.lines.size();
    const std::string_view last = read_a_line ? state.lines[c.reads.size() - 1] : std::string_view();
    const std::optional<std::string_view> chosen = menu_choice(last);
    check(read_a_line && ends_with(c.transcript, c.reads.back(), menu_prompt) && as_read(last).starts_with('0') &&
              chosen && chosen->empty(),
          "the program ended before its input without a \"0\" at the menu", last);
  }
}

// Once the program has ended: its status, every run checked, the start-up,
// no method cut short, the end of its input, and what the screen showed.
void check_the_end(const Console& c, int status) {
  check(status == 0, "the launcher ended with a status other than 0", std::to_string(status));
  check(state.commands_checked == c.commands.size(), "a command line was run without being checked", "");
  check(c.transcript.starts_with("{clear}{folder /K}{folder /K/DATOS}"),
        "the start-up is not a cleared screen and the checks of the suite's folder and its data folder",
        c.transcript.substr(0, 40), "{clear}{folder /K}{folder /K/DATOS}");
  check(state.next_line == state.next_lines.size(), "the program ended in the middle of a method",
        state.next_line < state.next_lines.size() ? state.next_lines[state.next_line] : "");
  check(c.open_files == 0, "a file is left open", std::to_string(c.open_files));
  check_the_last_read(c);
  check(c.transcript.size() <= 20000 * (state.lines.size() + 1),
        "the screen output is out of proportion to the typed lines", std::to_string(c.transcript.size()));
  for (const Expectation& e : state.shown_after) {
    check(c.transcript.compare(e.at, e.text.size(), e.text) == 0, "the screen right after a run is not as expected",
          std::string_view(c.transcript).substr(e.at, e.text.size() + 40), e.text);
  }
  check_every_answer(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  Console& c = set_up(std::string_view(reinterpret_cast<const char*>(bytes), size));
  const int status = korvante::run_launcher(korvante::posix_suite(root));
  check_the_end(c, status);

  // Everything this input allocated is let go now: memory kept from one
  // input to the next makes libFuzzer rerun the input hunting for a leak.
  state = State{};
  korvante::fake::reset({});
  return 0;
}
