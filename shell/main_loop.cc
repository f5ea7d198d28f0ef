#include "shell/main_loop.h"

#include <string>

#include "console/files.h"
#include "console/output.h"
#include "console/screen.h"
#include "launcher/launch_tag.h"
#include "launcher/method_runner.h"
#include "shell/main_menu.h"
#include "shell/small_window.h"
#include "shell/suite_root.h"

namespace korvante {

namespace {
// The suite's programs are looked up in its folder, and their results
// judged by what lies in its data folder: one that cannot be used is said
// at once, on the first screen. An unusable suite folder says it for both.
void check_suite_folders(const Suite& suite) {
  if (const std::optional<std::string> why = folder_refusal(suite.root, FolderUse::look_up)) {
    print("La carpeta de la suite <" + suite.root + "> " + *why + "; la elige KORVANTE_HOME.\n");
    return;
  }
  const std::string& data = suite.folders.data;
  if (const std::optional<std::string> why = folder_refusal(data.substr(0, data.size() - 1), FolderUse::list)) {
    print("La carpeta de datos <" + data + "> " + *why + "; los métodos dejan en ella sus archivos.\n");
  }
}
}  // namespace

int run_launcher(const Suite& suite) {
  // The programs could not be given their folders, or their tag, as they are.
  for (const std::optional<std::string>& refusal : {suite_root_refusal(suite.root, suite.names.has_ansi_form),
                                                    launch_tag_refusal(launch_tag, suite.names.has_ansi_form)}) {
    if (refusal) {
      print_error(*refusal);
      return refused_suite_root_status;
    }
  }
  clear_screen();
  check_suite_folders(suite);
  if (const std::optional<std::string> notice = small_window_notice(screen_size())) print(*notice);
  for (;;) {
    const Method* chosen = show_main_menu();
    if (!chosen || run_method(*chosen, launch_tag, suite) == Flow::input_ended) return 0;
  }
}

}  // namespace korvante
