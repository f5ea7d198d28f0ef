#include "console/files.h"

#include <algorithm>
#include <string_view>

#include "console/win32/file_time.h"
#include "console/win32/platform.h"
#include "console/win32/system_error_text.h"
#include "text/line_reader.h"

namespace korvante {

namespace {

// INVALID_HANDLE_VALUE is -1, TextFile's no_file.
HANDLE handle_of(const TextFile& file) { return reinterpret_cast<HANDLE>(file.handle); }

// Whether `path` names a device rather than a file on a disk: CON, NUL,
// COM1, LPT1 with or without an extension (in any folder), or a path in
// the device namespace "\\.\". Opening one can act on it, or wait.
bool names_a_device(const std::wstring& path) {
  if (path.rfind(L"\\\\.\\", 0) == 0) return true;
  const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return false;
  std::wstring full(length, L'\0');
  full.resize(GetFullPathNameW(path.c_str(), length, full.data(), nullptr));
  return full.rfind(L"\\\\.\\", 0) == 0;
}

bool missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// What a symbolic link or junction leads to, opened only to be asked.
PathKind kind_of_link_target(const std::wstring& path) {
  const HANDLE target =
      CreateFileW(path.c_str(), 0, platform::share_all, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (target == INVALID_HANDLE_VALUE) return missing(GetLastError()) ? PathKind::broken_link : PathKind::unknown;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(target, &info) != 0;
  const DWORD type = GetFileType(target);
  CloseHandle(target);
  if (!known) return PathKind::unknown;
  if (type != FILE_TYPE_DISK) return PathKind::not_a_file;
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::folder : PathKind::readable_file;
}

// Whether the folder lists an entry at `path` though its attributes cannot
// be had: a symbolic link to nothing as Wine shows a Unix one. Windows
// itself shows such a link as a reparse point; Wine finds the entry by its
// name but, unable to examine its target, leaves it out, so the search
// ends with "no more files" where for a name that is not there it says
// "file not found".
bool listed_but_not_there(const std::wstring& path) {
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW(path.c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
    return false;
  }
  return GetLastError() == ERROR_NO_MORE_FILES;
}

bool same_ignoring_case(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace

std::optional<TextFile> open_for_reading(const std::string& path) {
  const std::wstring name = platform::wide(path);
  if (names_a_device(name)) return std::nullopt;
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, platform::share_all, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return std::nullopt;
  }
  return TextFile{reinterpret_cast<FileHandle>(file)};
}

std::optional<std::string> read_first_line(TextFile& file, std::size_t max_chars) {
  char chunk[512];
  DWORD filled = 0;
  DWORD at = 0;
  ByteStream in{[&]() -> int {
    if (at == filled) {
      at = 0;
      if (!ReadFile(handle_of(file), chunk, sizeof chunk, &filled, nullptr) || filled == 0) {
        filled = 0;
        return -1;
      }
    }
    return static_cast<unsigned char>(chunk[at++]);
  }};
  // AEDAT, an older program, writes the study name in the ANSI code page.
  in.decode_line = platform::outside_text();
  std::string line;
  if (read_text_line(in, line, max_chars, LineRest::leave) == LineRead::ended) return std::nullopt;
  return line;
}

void close_file(TextFile& file) {
  if (file.handle != no_file) CloseHandle(handle_of(file));
  file.handle = no_file;
}

PathKind examine_path(const std::string& path) {
  const std::wstring name = platform::wide(path);
  // Only a regular file is opened: opening a device can act on it.
  if (names_a_device(name)) return PathKind::not_a_file;
  DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (!missing(GetLastError())) return PathKind::unknown;
    return listed_but_not_there(name) ? PathKind::broken_link : PathKind::nothing;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    const PathKind target = kind_of_link_target(name);
    if (target != PathKind::readable_file) return target;
  } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return PathKind::folder;
  } else if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
    return PathKind::not_a_file;
  }
  std::optional<TextFile> file = open_for_reading(path);
  if (!file) return PathKind::unreadable;
  close_file(*file);
  return PathKind::readable_file;
}

std::optional<std::string> folder_refusal(const std::string& path, FolderUse) {
  const DWORD attributes = GetFileAttributesW(platform::wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_PATH_NOT_FOUND ? "no existe" : platform::spanish_error_text(error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return "no es una carpeta";
  // A folder whose entries may not be looked at hides its files: the
  // programs looked up in it, the results judged by its listing.
  const std::string pattern = path.ends_with('\\') ? path + "*" : path + "\\*";
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW(platform::wide(pattern).c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
  } else if (GetLastError() == ERROR_ACCESS_DENIED) {
    return platform::spanish_error_text(ERROR_ACCESS_DENIED);
  }
  return std::nullopt;
}

namespace {

// A 64-bit number that Windows gives as two 32-bit halves, or as a
// LARGE_INTEGER.
std::uint64_t from_halves(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }
std::uint64_t from_large_integer(LARGE_INTEGER value) { return static_cast<std::uint64_t>(value.QuadPart); }

// The stamp of what a symbolic link or junction leads to. Its entry in
// the folder is the link's own, which a program writing through it leaves
// as it was; opened for its attributes only, never for reading. The time
// is ftLastWriteTime, the last write, never ftCreationTime: a file written
// again in place keeps its creation time (Microsoft's "File Times" and
// "BY_HANDLE_FILE_INFORMATION structure"; Wine reports the two equal, so
// its tests cannot tell them apart).
FileStamp stamp_through_link(const std::string& path) {
  const std::wstring name = platform::wide(path);
  if (names_a_device(name)) return {};
  const HANDLE file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, platform::share_all, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0 && GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {};
  return {true, info.dwVolumeSerialNumber, from_halves(info.nFileIndexHigh, info.nFileIndexLow),
          from_halves(info.nFileSizeHigh, info.nFileSizeLow),
          system_time_of_ticks(from_halves(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime))};
}

// At most 64 KB for each call of a listing: on Windows 7 and 8.1 a larger
// buffer fails (ERROR_INVALID_PARAMETER) for a folder on a network share
// that the machine itself shares, as Boost.Filesystem found.
constexpr std::size_t listing_buffer_bytes = 64 * 1024;

// One entry of a listing, as the folder keeps it: its file index, size and
// last write come with its name, so no file is opened for them. The last
// write is LastWriteTime, "the time that the file was last written to",
// not CreationTime, which a rewrite leaves as it was (Microsoft's
// "FILE_ID_BOTH_DIR_INFO structure"; under Wine the two are equal). Its
// name is FileName, never the 8.3 ShortName that Windows also opens it by.
std::optional<FolderEntry> entry_of(const FILE_ID_BOTH_DIR_INFO& info, const std::string& folder, DWORD volume,
                                    const std::function<bool(std::string_view)>& wanted) {
  const std::wstring_view wide_name(info.FileName, info.FileNameLength / sizeof(wchar_t));
  if (wide_name == L"." || wide_name == L"..") return std::nullopt;
  FolderEntry entry{platform::narrow(wide_name), {}};
  if (!wanted(entry.name)) return std::nullopt;
  if ((info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    entry.stamp = stamp_through_link(folder + entry.name);
  } else if ((info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    entry.stamp = {true, volume, from_large_integer(info.FileId), from_large_integer(info.EndOfFile),
                   system_time_of_ticks(from_large_integer(info.LastWriteTime))};
  }
  return entry;
}

}  // namespace

std::vector<FolderEntry> list_folder(const std::string& folder, const std::function<bool(std::string_view)>& wanted) {
  std::vector<FolderEntry> entries;
  const HANDLE dir = CreateFileW(platform::wide(folder).c_str(), FILE_LIST_DIRECTORY, platform::share_all, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (dir == INVALID_HANDLE_VALUE) return entries;
  BY_HANDLE_FILE_INFORMATION folder_info{};
  const DWORD volume = GetFileInformationByHandle(dir, &folder_info) != 0 ? folder_info.dwVolumeSerialNumber : 0;
  // Records of FILE_ID_BOTH_DIR_INFO, each aligned on 8 bytes, as many as
  // fit in each call.
  alignas(8) unsigned char buffer[listing_buffer_bytes];
  for (FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
       GetFileInformationByHandleEx(dir, kind, buffer, sizeof buffer) != 0; kind = FileIdBothDirectoryInfo) {
    for (std::size_t at = 0;;) {
      const auto* info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer + at);
      if (std::optional<FolderEntry> entry = entry_of(*info, folder, volume, wanted)) {
        entries.push_back(std::move(*entry));
      }
      if (info->NextEntryOffset == 0) break;
      at += info->NextEntryOffset;
    }
  }
  CloseHandle(dir);
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  return same_ignoring_case(platform::wide(a), platform::wide(b));
}

}  // namespace korvante
