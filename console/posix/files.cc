/*
 * Provides the read-only file services on POSIX descriptors, with a TextFile's handle holding the
 * descriptor itself. open_for_reading opens with O_NONBLOCK and keeps only regular files, so a
 * FIFO never makes it wait. read_first_line feeds the descriptor's bytes, 512 at a time, to the
 * shared line reader. examine_path, folder_refusal and list_folder judge paths with stat, lstat,
 * access and fstatat, and examine_path opens nothing but a regular file. close_file resets the
 * handle to no_file, so a second close does nothing.
 */
#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "console/posix/platform.h"
#include "console/posix/system_error_text.h"
#include "text/line_reader.h"
#include "text/text.h"

namespace korvante {

namespace {
// The handle was filled from an int descriptor in open_for_reading, so narrowing gives that
// descriptor back unchanged.
int descriptor_of(const TextFile& file) { return static_cast<int>(file.handle); }
}  // namespace

std::optional<TextFile> open_for_reading(const std::string& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  // fstat on the open descriptor judges the very file that was opened, not whatever the path names
  // by then.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  return TextFile{fd};
}

std::optional<std::string> read_first_line(TextFile& file, std::size_t max_chars) {
  char chunk[512];
  ssize_t filled = 0;
  ssize_t at = 0;
  // Hands out one byte, 0 to 255, per call, refilling chunk when at has caught up with filled; -1
  // stands for end of file or a read error.
  ByteStream in{[&]() -> int {
    if (at == filled) {
      do {
        filled = read(descriptor_of(file), chunk, sizeof chunk);
      } while (filled < 0 && errno == EINTR);
      at = 0;
      // filled and at both end at 0, so the next call tries read again rather than hand out stale
      // bytes.
      if (filled <= 0) {
        filled = 0;
        return -1;
      }
    }
    return static_cast<unsigned char>(chunk[at++]);
  }};
  std::string line;
  // ended means the input ended before any line was read, as with an empty file.
  if (read_text_line(in, line, max_chars, LineRest::leave) == LineRead::ended) {
    return std::nullopt;
  }
  return line;
}

void close_file(TextFile& file) {
  if (file.handle != no_file) close(descriptor_of(file));
  file.handle = no_file;
}

PathKind examine_path(const std::string& path) {
  struct stat entry {};
  // lstat looks at the entry itself, so ENOENT here means no entry at all; stat below follows a
  // link, so ENOENT only there means a link to nothing. Any other error gives unknown.
  if (lstat(path.c_str(), &entry) != 0) return errno == ENOENT ? PathKind::nothing : PathKind::unknown;
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) return errno == ENOENT ? PathKind::broken_link : PathKind::unknown;
  if (S_ISDIR(target.st_mode)) return PathKind::folder;
  // Only a regular file is opened: opening a device can act on it.
  if (!S_ISREG(target.st_mode)) return PathKind::not_a_file;
  std::optional<TextFile> file = open_for_reading(path);
  if (!file) return PathKind::unreadable;
  close_file(*file);
  return PathKind::readable_file;
}

std::optional<std::string> folder_refusal(const std::string& path, FolderUse use) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return platform::spanish_error_text(errno);
  if (!S_ISDIR(status.st_mode)) return "no es una carpeta";
  // A folder that may not be searched hides its files; one whose entries
  // are judged must be listed too.
  const int access_needed = use == FolderUse::list ? X_OK | R_OK : X_OK;
  if (access(path.c_str(), access_needed) != 0) return platform::spanish_error_text(errno);
  return std::nullopt;
}

namespace {

SystemTime nanoseconds(const timespec& time) {
  return static_cast<SystemTime>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The stamp of what the entry `name` of the open folder leads to, asked
// of the folder by name: the file itself is never opened.
FileStamp stamp_in(DIR* dir, const char* name) {
  struct stat status {};
  // Flags 0 follow a link; a failing lookup or anything but a regular file gives the default
  // stamp, with file false.
  if (fstatat(dirfd(dir), name, &status, 0) != 0 || !S_ISREG(status.st_mode)) return {};
  return {true, static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim)};
}

}  // namespace

std::vector<FolderEntry> list_folder(const std::string& folder, const std::function<bool(std::string_view)>& wanted) {
  std::vector<FolderEntry> entries;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return entries;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    // The dot entries are skipped before wanted is asked about them.
    if (name == "." || name == ".." || !wanted(name)) continue;
    entries.push_back({std::string(name), stamp_in(dir, entry->d_name)});
  }
  closedir(dir);
  // readdir gives no order of its own; std::string comparison orders the names byte by byte.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) { return equal_ignoring_case(a, b); }

std::optional<std::string> platform::current_directory() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  if (error) return std::nullopt;
  return path.string();
}

}  // namespace korvante
