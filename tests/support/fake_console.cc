#include "tests/support/fake_console.h"

#include <algorithm>
#include <string_view>

#include "console/command.h"
#include "console/files.h"
#include "console/input.h"
#include "console/output.h"
#include "console/screen.h"
#include "console/services.h"
#include "stand_in/outputs.h"
#include "text/text.h"
#include "text/words.h"

namespace korvante {

namespace fake {
namespace {
// The one console every function here reads and writes; reset replaces it whole.
Console the_console;
// A byte source over the console's input, rebuilt by reset so that it reads the fresh input.
ByteStream typed_input;
// Open files by handle: the content and how far it has been read.
std::map<int, std::string> open_contents;
// Starts at 3 and is never reset, so a handle left over from an earlier test never finds another
// file's content.
int next_handle = 3;
}  // namespace

Console& reset(std::string typed) {
  the_console = Console{};
  the_console.input = std::move(typed);
  // The lambda reads the_console directly, not a copy, and returns -1 once all the typed bytes are
  // consumed.
  typed_input = ByteStream{[]() -> int {
    if (the_console.input_at == the_console.input.size()) return -1;
    return static_cast<unsigned char>(the_console.input[the_console.input_at++]);
  }};
  // Files opened before the reset are forgotten along with their contents.
  open_contents.clear();
  return the_console;
}

Console& console() { return the_console; }

namespace {
// A file present from the start has modification time 0 and an index hashed from its path, so the
// same path always has the same identity.
FileStamp laid_out_stamp(const std::string& path) { return {true, 1, std::hash<std::string>{}(path), 0, 0}; }

// The stamp a program writing `path` now leaves: the same identity when
// the file was there, a new one when it was not.
FileStamp written_stamp(Console& c, const std::string& path, bool was_there) {
  // A new index comes from the counter; when the file already existed, its known or laid-out index
  // is reused, so rewriting a file keeps its identity.
  FileStamp stamp{true, 1, c.next_index++, 0, c.clock};
  if (was_there) {
    const auto known = c.stamps.find(path);
    stamp.index = known == c.stamps.end() ? laid_out_stamp(path).index : known->second.index;
  }
  return stamp;
}

// Stamps what a test's play of a program changed in `files` since
// `before`, as a disk would: a file new or of another content is written
// now, a removed one is gone with its stamp. A stamp the play set itself
// (`stamps_before` tells) is kept: a program's file time may come from
// another clock.
void stamp_changes(Console& c, const std::map<std::string, std::string>& before,
                   const std::map<std::string, FileStamp>& stamps_before) {
  for (const auto& [path, content] : c.files) {
    const auto was = before.find(path);
    const auto stamp = c.stamps.find(path);
    const auto stamp_was = stamps_before.find(path);
    // A stamp counts as set by the play when it is new or differs from the stamp before the run.
    const bool stamped_by_play =
        stamp != c.stamps.end() && (stamp_was == stamps_before.end() || stamp_was->second != stamp->second);
    // A stamp already carrying this run's clock was written during the run, through write_file,
    // and is not stamped again.
    const bool written_now = stamp != c.stamps.end() && stamp->second.modified == c.clock;
    // For example, a file present before the run whose content the play changed without touching
    // its stamp gets the current clock and keeps its old index.
    if (!stamped_by_play && !written_now && (was == before.end() || was->second != content)) {
      c.stamps[path] = written_stamp(c, path, was != before.end());
    }
  }
  // A file removed during the run loses its stamp too.
  for (const auto& [path, content] : before) {
    if (c.files.count(path) == 0) c.stamps.erase(path);
  }
}
}  // namespace

void write_file(Console& c, const std::string& path, std::string content) {
  // The stamp is taken before the content is stored, because written_stamp has to know whether the
  // file existed beforehand.
  c.stamps[path] = written_stamp(c, path, c.files.count(path) > 0);
  c.files[path] = std::move(content);
}
}  // namespace fake

using fake::the_console;

void start_services(const std::string& programs_folder) { the_console.started.push_back(programs_folder); }

std::optional<ScreenSize> screen_size() { return the_console.screen; }

std::optional<std::string> output_failure() { return the_console.output_failure; }

// Screen actions appear in the transcript as markers, so tests can check their order against
// printed text.
void clear_screen() { the_console.transcript += "{clear}"; }

void move_cursor(int column, int row) {
  the_console.transcript += "{move " + std::to_string(column) + "," + std::to_string(row) + "}";
}

void print(std::string_view text) { the_console.transcript += text; }

void print_error(std::string_view text) { the_console.transcript += "{error " + std::string(text) + "}"; }

// Everything printed is already in the transcript, so there is nothing to flush.
void flush_output() {}

LineRead read_line(std::string& line, std::size_t max_chars) {
  // Records the transcript length at each read, so tests can see what was shown before each
  // prompt.
  the_console.reads.push_back(the_console.transcript.size());
  // Counts reads made after the end was reported; ended_at in the test support expects none.
  if (the_console.input_end_reported) ++the_console.reads_after_end;
  const LineRead read = read_text_line(fake::typed_input, line, max_chars);
  if (read == LineRead::ended) the_console.input_end_reported = true;
  return read;
}

CommandResult run_command(std::string_view command_line) {
  const std::string line(command_line);
  the_console.commands.push_back(line);
  the_console.transcript += "{run " + line + "}";
  // Each command advances the clock, so files written by different commands get distinct times.
  the_console.clock += 10'000'000'000;
  // The snapshots are taken before on_command, so the test hook's own file changes are stamped as
  // well.
  const std::map<std::string, std::string> before = the_console.files;
  const std::map<std::string, FileStamp> stamps_before = the_console.stamps;
  if (the_console.on_command) the_console.on_command(line);
  // The program word is the text up to the first blank, or the whole line when it has none.
  const std::string word = line.substr(0, line.find(' '));
  const auto found = the_console.results.find(word);
  // A word with no configured result gets a value-initialised CommandResult.
  const CommandResult result = found == the_console.results.end() ? CommandResult{} : found->second;
  const stand_in::Program* program = stand_in::program_of(word);
  if (result.outcome == RunOutcome::ran && program != nullptr && the_console.programs_write &&
      the_console.writes_nothing.count(word) == 0) {
    for (const std::string& path : stand_in::output_paths(*program, split_words(line))) {
      fake::write_file(the_console, path, word + " (sustituto)\n");
    }
  }
  fake::stamp_changes(the_console, before, stamps_before);
  return result;
}

std::optional<TextFile> open_for_reading(const std::string& path) {
  const auto found = the_console.files.find(path);
  // A missing file, or one listed as unreadable, cannot be opened.
  if (found == the_console.files.end() || the_console.unreadable.count(path) > 0) return std::nullopt;
  const int handle = fake::next_handle++;
  // The content is copied at open, so later writes to the path do not change what this handle
  // reads.
  fake::open_contents[handle] = found->second;
  ++the_console.open_files;
  return TextFile{handle};
}

std::optional<std::string> read_first_line(TextFile& file, std::size_t max_chars) {
  // at throws for a handle that was closed or never opened.
  const std::string& content = fake::open_contents.at(file.handle);
  std::size_t at = 0;
  ByteStream in{[&]() -> int {
    if (at == content.size()) return -1;
    return static_cast<unsigned char>(content[at++]);
  }};
  std::string line;
  // LineRest::leave stops after the first line; nullopt is returned when the reader reports the
  // end.
  if (read_text_line(in, line, max_chars, LineRest::leave) == LineRead::ended) return std::nullopt;
  return line;
}

void close_file(TextFile& file) {
  // open_files is decremented only when the handle was actually open, so closing twice does not
  // skew the count.
  if (fake::open_contents.erase(file.handle) > 0) --the_console.open_files;
  file.handle = -1;
}

PathKind examine_path(const std::string& path) {
  // An entry in files takes precedence over one in kinds for the same path.
  if (the_console.files.count(path) > 0) {
    return the_console.unreadable.count(path) > 0 ? PathKind::unreadable : PathKind::readable_file;
  }
  const auto kind = the_console.kinds.find(path);
  return kind == the_console.kinds.end() ? PathKind::nothing : kind->second;
}

std::optional<std::string> folder_refusal(const std::string& path, FolderUse) {
  // Every check is recorded in the transcript, even those that are not refused.
  the_console.transcript += "{folder " + path + "}";
  const auto found = the_console.folder_refusals.find(path);
  if (found == the_console.folder_refusals.end()) return std::nullopt;
  return found->second;
}

namespace fake {
namespace {
// What a listing tells of a path of `files` (its size is always its
// content's) or of `kinds` (no file's stamp).
FileStamp stamp_of(const std::string& path) {
  const auto file = the_console.files.find(path);
  // A path known only through kinds gets a default stamp.
  if (file == the_console.files.end()) return {};
  const auto known = the_console.stamps.find(path);
  FileStamp stamp = known == the_console.stamps.end() ? laid_out_stamp(path) : known->second;
  // The size always comes from the current content, never from a stored stamp.
  stamp.size = file->second.size();
  return stamp;
}

// The name of `path` in `folder` when it is an entry of it: every path of
// `files` and of `kinds` is one of its folder.
std::optional<std::string> entry_name(const std::string& folder, const std::string& path) {
  // The folder's last character is taken as its separator. For example, folder "/K/DATOS/" and
  // path "/K/DATOS/a.dta" give "a.dta"; the folder itself, or a path with a further separator,
  // gives nothing.
  if (!path.starts_with(folder) || path.size() == folder.size()) return std::nullopt;
  std::string name = path.substr(folder.size());
  if (name.find(folder.back()) != std::string::npos) return std::nullopt;
  return name;
}
}  // namespace
}  // namespace fake

std::vector<FolderEntry> list_folder(const std::string& folder, const std::function<bool(std::string_view)>& wanted) {
  std::vector<FolderEntry> entries;
  auto consider = [&](const std::string& path) {
    const std::optional<std::string> name = fake::entry_name(folder, path);
    if (name && wanted(*name)) entries.push_back({*name, fake::stamp_of(path)});
  };
  for (const auto& [path, content] : the_console.files) consider(path);
  for (const auto& [path, kind] : the_console.kinds) {
    // A path present in both maps is listed once, from files.
    if (the_console.files.count(path) == 0) consider(path);
  }
  // The two maps are each ordered, but their merged entries are not, hence the sort by name.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

// Delegates to the project's case-insensitive comparison, so names compare as the launcher
// compares them.
bool same_name_ignoring_case(std::string_view a, std::string_view b) { return equal_ignoring_case(a, b); }

}  // namespace korvante
