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
  std::string input;        // the bytes "typed", in order
  std::size_t input_at = 0;
  // The transcript: printed text as it stands, and "{clear}", "{move C,R}",
  // "{run LINE}", "{folder PATH}" (the suite folder
  // checked), "{error TEXT}" for the other operations.
  std::string transcript;
  std::vector<std::string> commands;                // every command line run
  // Why a folder cannot be the suite's, by path; a folder not listed is usable.
  std::map<std::string, std::string> folder_refusals;
  std::map<std::string, std::string> files;         // path -> content
  std::set<std::string> unreadable;                 // paths that exist but do not open (FIFOs, folders)
  // What lies at a path when it is not one of `files`: a folder, a FIFO...
  // (a path of `files` is a readable file, or unreadable as listed above).
  std::map<std::string, PathKind> kinds;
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
  int open_files = 0;                               // opened and not yet closed
  std::optional<ScreenSize> screen;                 // the size the screen tells, if any
  std::optional<std::string> output_failure;        // why standard output refused text, if it did
  std::vector<std::string> started;                 // the programs folder of each start of the services
  // How the dialogue asked for typed lines: which prompt each line answers,
  // and that it stops asking once the input has ended.
  std::vector<std::size_t> reads;                   // per read_line call: the transcript's length then
  bool input_end_reported = false;                  // some call answered that the input had ended
  std::size_t reads_after_end = 0;                  // calls made after that answer
};

// Starts a fresh console with `typed` as the whole input.
Console& reset(std::string typed);
Console& console();

}  // namespace korvante::fake
