// The few files the launcher reads: never written, never blocking.
// A seam of the dialogue: implemented for POSIX (console/posix/), for Win32
// (console/win32/) and, recording, for the tests (tests/support/fake_console).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvante {

// An open file, by the platform's own handle (a POSIX descriptor, a Win32
// HANDLE), kept in an integer as wide as a pointer, which holds either, so
// that this header needs neither system's. `no_file` is none on both.
using FileHandle = std::intptr_t;
inline constexpr FileHandle no_file = -1;

struct TextFile {
  FileHandle handle = no_file;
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

// A file's modification time, in nanoseconds since 1970-01-01 UTC.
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

// An entry of a folder: its name as it lies there, and the stamp of what
// it leads to (a link is followed; one to nothing, a folder or a device
// has no file's stamp).
struct FolderEntry {
  std::string name;
  FileStamp stamp;

  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// The entries of `folder` (ending in the separator) whose names `wanted`
// takes, in byte order of their names: one listing, no file opened, so
// that what lay at every name a method could announce is noted at once,
// whatever case the programs will write it in. A file the user may not
// read has its stamp all the same. Empty when the folder cannot be listed.
std::vector<FolderEntry> list_folder(const std::string& folder, const std::function<bool(std::string_view)>& wanted);

// Whether two names of entries in one folder differ at most in case, by
// the platform's rule: a-z and A-Z on POSIX; on Windows its own rule,
// which its file systems follow (Ñ and ñ are one name there too).
bool same_name_ignoring_case(std::string_view a, std::string_view b);

}  // namespace korvante
