// Where the suite lives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvante {

// The suite root from the value of KORVANTE_HOME (null when unset) and the
// current directory: "/KORVANTE" when unset or empty, a relative value
// made absolute, trailing slashes dropped ("" stands for "/"). Nothing for
// a relative value when the current directory cannot be had (it was
// removed, say): taking it from "/" instead would run another suite's
// programs.
std::optional<std::string> suite_root(const char* home, std::optional<std::string_view> current_directory);

// The launcher's exit status when it refuses its suite root.
inline constexpr int refused_suite_root_status = 2;

// Why the launcher cannot know where the suite lies: KORVANTE_HOME gives
// `home`, a relative folder, and the current directory cannot be had.
std::string unknown_suite_root_refusal(std::string_view home);

// Why the launcher cannot work with `root`: its folders are words of every
// command line, which is split at blanks, and they are shown on the
// screen, so a blank or a control character in them would split or reach
// the terminal raw. Nothing when the root is usable.
std::optional<std::string> suite_root_refusal(std::string_view root);

}  // namespace korvante
