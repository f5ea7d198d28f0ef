#include "console/win32/program_lookup.h"

#include <algorithm>
#include <array>

#include "text/text.h"
#include "text/words.h"

namespace korvante {

namespace {

// The extensions CreateProcess can start, in the order Windows tries them.
constexpr std::array<std::string_view, 4> startable_extensions = {".COM", ".EXE", ".BAT", ".CMD"};

bool ends_in_startable_extension(std::string_view name) {
  return std::any_of(startable_extensions.begin(), startable_extensions.end(),
                     [&](std::string_view extension) { return ends_with_ignoring_case(name, extension); });
}

bool is_batch_file(std::string_view path) {
  return ends_with_ignoring_case(path, ".BAT") || ends_with_ignoring_case(path, ".CMD");
}

// `name` in `folder`, a "\" between them unless the folder ends in one.
std::string path_in(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.back() != '\\' && path.back() != '/') path += '\\';
  path += name;
  return path;
}

// The folders a bare word is looked for in, in order.
std::vector<std::string> search_folders(const WindowsSearchPlaces& places) {
  std::vector<std::string> folders;
  if (!places.programs_folder.empty()) folders.emplace_back(places.programs_folder);
  for (const std::string_view listed : split_list(places.path.value_or(""), ';')) {
    std::string folder(listed);
    std::erase(folder, '"');
    if (!folder.empty()) folders.push_back(std::move(folder));
  }
  return folders;
}

}  // namespace

std::vector<std::string> program_extensions(std::optional<std::string_view> path_extensions) {
  std::vector<std::string> extensions;
  for (const std::string_view entry : split_list(path_extensions.value_or(""), ';')) {
    const auto same = [&](std::string_view other) { return equal_ignoring_case(entry, other); };
    if (std::any_of(startable_extensions.begin(), startable_extensions.end(), same) &&
        std::none_of(extensions.begin(), extensions.end(), same)) {
      extensions.emplace_back(entry);
    }
  }
  if (extensions.empty()) extensions.assign(startable_extensions.begin(), startable_extensions.end());
  return extensions;
}

namespace {

// The files tried for `name`: itself when it ends in one of the four
// extensions, else `name` with each of `extensions` in turn.
std::vector<std::string> files_for(const std::string& name, const std::vector<std::string>& extensions) {
  if (ends_in_startable_extension(name)) return {name};
  std::vector<std::string> files;
  for (const std::string& extension : extensions) files.push_back(name + extension);
  return files;
}

// Tries `files` in order; true once one is a program, which `search` then
// holds. Until then `search` notes the first folder that stood in the way.
bool try_files(std::vector<std::string> files, const WindowsCandidateAt& candidate_at, WindowsProgramSearch& search) {
  for (std::string& file : files) {
    const WindowsCandidate candidate = candidate_at(file);
    if (candidate == WindowsCandidate::program) {
      const bool batch = is_batch_file(file);
      search.found = WindowsProgram{std::move(file), batch};
      search.folder_in_the_way.reset();
      return true;
    }
    if (candidate == WindowsCandidate::folder && !search.folder_in_the_way) search.folder_in_the_way = file;
  }
  return false;
}

}  // namespace

WindowsProgramSearch find_windows_program(std::string_view word, const WindowsSearchPlaces& places,
                                          const WindowsCandidateAt& candidate_at) {
  WindowsProgramSearch search;
  if (word.empty()) return search;
  const std::vector<std::string> extensions = program_extensions(places.path_extensions);
  if (word.find_first_of("\\/:") != std::string_view::npos) {
    try_files(files_for(std::string(word), extensions), candidate_at, search);
    return search;
  }
  for (const std::string& folder : search_folders(places)) {
    if (try_files(files_for(path_in(folder, word), extensions), candidate_at, search)) break;
  }
  return search;
}

}  // namespace korvante
