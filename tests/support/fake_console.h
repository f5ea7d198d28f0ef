// Recording stand-ins for the console and command services, so that the
// whole dialogue runs in process: typed input from a string, files from a
// map, every screen operation and command line written to a transcript.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/command.h"
#include "console/files.h"
#include "console/screen.h"

namespace korvante::fake {

struct Console {
  std::string input;  // the bytes "typed", in order
  std::size_t input_at = 0;
  // The transcript: printed text as it stands, and "{clear}", "{move C,R}",
  // "{run LINE}", "{folder PATH}" (the suite's folder or its data folder
  // checked), "{error TEXT}" for the other operations.
  std::string transcript;
  std::vector<std::string> commands;  // every command line run
  // Why a folder cannot be the suite's or its data folder, by path (without
  // its final separator); a folder not listed here is usable.
  std::map<std::string, std::string> folder_refusals;
  std::map<std::string, std::string> files;  // path -> content
  std::set<std::string> unreadable;          // paths that exist but do not open (FIFOs, folders)
  // What lies at a path when it is not one of `files`: a folder, a FIFO...
  // (a path of `files` is a readable file, or unreadable as listed above).
  std::map<std::string, PathKind> kinds;
  // The time on the disk: every command line run moves it on by ten
  // seconds before its program runs.
  SystemTime clock = 1'700'000'000'000'000'000;
  // What a listing tells of a file of `files` (its size is always its
  // content's): a file that a program run by run_command leaves new or
  // changed gets the time of that run, and a new file an identity of its
  // own; a file laid out by a test has one from its path and the time 0,
  // unless the test sets its stamp here. A play of a program (on_command)
  // that sets a stamp itself keeps it. A path of `kinds` is listed with no
  // file's stamp.
  std::map<std::string, FileStamp> stamps;
  std::uint64_t next_index = 1;
  // How each program word's runs end; a word not listed runs to its end
  // with status 0.
  std::map<std::string, CommandResult> results;
  // Called for every command line after it is recorded, so a test can play
  // a child program (AEDAT writing the information file, say).
  std::function<void(const std::string&)> on_command;
  // A program that runs to its end leaves the files the stand-in suite
  // leaves for that command line, unless its word is in `writes_nothing`
  // or `programs_write` is off (a test that lays out the files itself).
  bool programs_write = true;
  std::set<std::string> writes_nothing;
  int open_files = 0;                         // opened and not yet closed
  std::optional<ScreenSize> screen;           // the size the screen tells, if any
  std::optional<std::string> output_failure;  // why standard output refused text, if it did
  std::vector<std::string> started;           // the programs folder of each start of the services
  // How the dialogue asked for typed lines: which prompt each line answers,
  // and that it stops asking once the input has ended.
  std::vector<std::size_t> reads;   // per read_line call: the transcript's length then
  bool input_end_reported = false;  // some call answered that the input had ended
  std::size_t reads_after_end = 0;  // calls made after that answer
};

// Starts a fresh console with `typed` as the whole input.
Console& reset(std::string typed);
Console& console();

// Leaves `content` at `path` as a program running now does: its stamp
// says it was written at the clock's time, even with the content it had.
void write_file(Console& c, const std::string& path, std::string content);

}  // namespace korvante::fake
