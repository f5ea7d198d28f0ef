#include "stand_in/layout_posix.h"

#include <filesystem>
#include <system_error>

#include "shell/suite_root.h"
#include "text/characters.h"

namespace korvante {

namespace {

namespace fs = std::filesystem;

// `root` made absolute against `current_directory`, which a relative one
// needs.
std::string absolute_root(std::string_view root, std::string_view current_directory) {
  fs::path path(root);
  // lexically_normal folds "." and ".." without touching the disk: "a/../b" under "/tmp" gives
  // "/tmp/b".
  if (path.is_relative()) path = fs::path(current_directory) / path;
  // Normalizing can leave a trailing slash ("/tmp/x/." gives "/tmp/x/"); the loop below drops it
  // but keeps a lone "/".
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The folder at `path`, made when missing; a refusal when something else is
// there or it cannot be made.
void make_folder(const fs::path& path, std::vector<std::string>& refusals) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) {
    refusals.push_back("No puedo crear la carpeta " + path.string() + ": " + error.message());
  } else if (!fs::is_directory(path, error)) {
    refusals.push_back("Ya hay en " + path.string() + " algo que no es una carpeta; no lo toco");
  }
}

void link_word(const fs::path& link, const std::string& stand_in, std::vector<std::string>& refusals) {
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link still counts as something already
  // in the word's place.
  const fs::file_status status = fs::symlink_status(link, error);
  if (fs::exists(status)) {
    // The stored target is compared as written, so only a link to exactly stand_in is kept; a
    // different spelling of the same file is refused.
    if (fs::is_symlink(status) && fs::read_symlink(link, error) == fs::path(stand_in)) return;
    refusals.push_back("Ya hay en " + link.string() + " otra cosa; no la toco");
    return;
  }
  fs::create_symlink(stand_in, link, error);
  if (error) {
    refusals.push_back("No puedo crear el enlace " + link.string() + ": " + error.message());
  }
}

}  // namespace

SuiteLayout lay_out_suite(std::string_view root, std::optional<std::string_view> current_directory,
                          const std::string& stand_in) {
  SuiteLayout layout{std::string(root), {}};
  if (root.empty()) {
    layout.refusals.push_back("Falta la carpeta de la suite");
    return layout;
  }
  if (fs::path(root).is_relative() && !current_directory) {
    layout.refusals.push_back("La carpeta de la suite «" + printable(root) +
                              "» se toma a partir de la carpeta actual, y la carpeta actual no se puede conocer "
                              "(¿se ha borrado?): arranque desde una carpeta que exista o dé una ruta absoluta");
    return layout;
  }
  // The empty fallback is used only for an absolute root, which the join ignores.
  layout.root = absolute_root(root, current_directory.value_or(""));
  // The launcher would refuse it as KORVANTE_HOME.
  if (const std::optional<std::string> fault = suite_root_fault(layout.root)) {
    layout.refusals.push_back("La carpeta de la suite «" + printable(layout.root) + "» " + *fault +
                              ": no sirve como KORVANTE_HOME");
    return layout;
  }
  const fs::path folder(layout.root);
  make_folder(folder, layout.refusals);
  // Without the root folder, DATOS and the links would only add refusals of their own.
  if (!layout.refusals.empty()) return layout;
  make_folder(folder / "DATOS", layout.refusals);
  // Every word is tried even after one is refused, so all clashes are reported together.
  for (std::string_view word : program_words) link_word(folder / word, stand_in, layout.refusals);
  return layout;
}

}  // namespace korvante
