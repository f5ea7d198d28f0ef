#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string_view>

#include "console/posix/system_error_text.h"
#include "text/line_reader.h"
#include "text/text.h"

namespace korvante {

std::optional<TextFile> open_for_reading(const std::string& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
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
  ByteStream in{[&]() -> int {
    if (at == filled) {
      do {
        filled = read(file.handle, chunk, sizeof chunk);
      } while (filled < 0 && errno == EINTR);
      at = 0;
      if (filled <= 0) {
        filled = 0;
        return -1;
      }
    }
    return static_cast<unsigned char>(chunk[at++]);
  }};
  std::string line;
  if (read_text_line(in, line, max_chars, LineRest::leave) == LineRead::ended) {
    return std::nullopt;
  }
  return line;
}

void close_file(TextFile& file) {
  if (file.handle >= 0) close(file.handle);
  file.handle = -1;
}

PathKind examine_path(const std::string& path) {
  struct stat entry {};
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

std::string find_ignoring_case(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return folder + name;
  std::string best;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (!equal_ignoring_case(candidate, name)) continue;
    if (candidate == name) {
      best = name;
      break;
    }
    if (best.empty() || candidate < best) best = candidate;
  }
  closedir(dir);
  return folder + (best.empty() ? name : best);
}

namespace {
SystemTime nanoseconds(const timespec& time) {
  return static_cast<SystemTime>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}
}  // namespace

FileStamp stamp_of(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return {true, static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim)};
}

SystemTime clock_now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return nanoseconds(now);
}

}  // namespace korvante
