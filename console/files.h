// The few files the launcher reads: never written, never blocking.
// A seam of the dialogue: implemented for POSIX (console/posix/), for Win32
// (console/win32/) and, recording, for the tests (tests/support/fake_console).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace korvante {

struct TextFile {
  int handle = -1;
};

// Opens an existing regular file for reading. Nothing when it is missing,
// unreadable, or not a regular file (a FIFO or device in its place counts
// as missing, and opening it never waits).
std::optional<TextFile> open_for_reading(const std::string& path);

// The first line of `file`, without its line end, cut to `max_chars`
// characters; carriage returns dropped, 0x1A ends the file. Reads no more
// of the file than the line needs. Nothing when the file is empty or
// cannot be read.
std::optional<std::string> read_first_line(TextFile& file, std::size_t max_chars);

void close_file(TextFile& file);

// What lies at a path, told without opening anything but a regular file.
enum class PathKind {
  nothing,        // no entry of that name: free for a new file
  readable_file,  // a regular file that opens for reading
  unreadable,     // a regular file that does not open for reading
  folder,
  not_a_file,   // a FIFO, a device, a socket
  broken_link,  // a symbolic link to nothing
  unknown,      // it cannot be examined (no permission on the folder, ...)
};
PathKind examine_path(const std::string& path);

// What the launcher needs of a folder: the suite's, whose programs are
// looked up in it by name; or the data folder, whose entries are listed
// to judge what the programs wrote there.
enum class FolderUse { look_up, list };

// Why the folder at `path` cannot serve `use`: "no existe", "no es una
// carpeta", "permiso denegado" (it may not be searched, or listed where
// it must be; on Windows, listed), ...; nothing when a usable folder lies
// there. It is said on the first screen: an unusable folder would
// otherwise show later as one fault after another.
std::optional<std::string> folder_refusal(const std::string& path, FolderUse use);

// The path of the entry of `folder` (ending in the separator) whose name
// equals `name` without regard to case: `name` itself when it stands
// there as given, else the first such entry in byte order. `folder` +
// `name` when none matches.
std::string find_ignoring_case(const std::string& folder, const std::string& name);

// A time on the system's clock, in nanoseconds since 1970-01-01 UTC.
using SystemTime = std::int64_t;

// What lies at a path, as plain data, so that what lay there before the
// programs ran can be told from what they left: nothing (or no regular
// file), or a regular file's identity, size and last modification, as
// finely as the file system keeps it.
struct FileStamp {
  bool file = false;         // a regular file lies there, readable or not
  std::uint64_t volume = 0;  // POSIX: st_dev; Windows: the volume's serial number
  std::uint64_t index = 0;   // POSIX: st_ino; Windows: the file index
  std::uint64_t size = 0;
  SystemTime modified = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of what lies at `path`, following links. Never opens a file
// for reading: one the user may not read was written all the same.
FileStamp stamp_of(const std::string& path);

// The system's clock now, on the scale of FileStamp::modified.
SystemTime clock_now();

}  // namespace korvante
