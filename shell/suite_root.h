// Where the suite lives: the root each platform takes from KORVANTE_HOME,
// and why the launcher may refuse it.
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
std::optional<std::string> posix_suite_root(const char* home, std::optional<std::string_view> current_directory);

// The same on Windows, from the current directory as GetCurrentDirectory
// gives it: "\KORVANTE", on the current drive, when unset or empty;
// otherwise the value made absolute against the current directory ("x",
// ".\x", "..\x"; "C:x" against the current directory when it is on drive
// C, else against "C:\"), "/" read as "\", "." and ".." segments and
// repeated separators folded away as Windows folds them, no trailing
// separator ("" stands for "\", "C:" for "C:\"). Rooted values ("\x",
// "C:\x", "\\server\share\x") keep their root. Nothing for a value that
// is not rooted when the current directory cannot be had.
std::optional<std::string> windows_suite_root(const char* home, std::optional<std::string_view> current_directory);

// The launcher's exit status when it refuses its suite root, or the
// launch tag it was built with.
inline constexpr int refused_suite_root_status = 2;

// Why the launcher cannot know where the suite lies: KORVANTE_HOME gives
// `home`, a relative folder, and the current directory cannot be had.
std::string unknown_suite_root_refusal(std::string_view home);

// What keeps `root` from being the suite's folder on any system, as a
// reason says it ("contiene un blanco", "contiene un carácter que se
// confunde con «/»", "no está escrita como Unicode la compone (NFC)"), or
// nothing: its folders are words of every command line, which is split at
// blanks, and they are shown on the screen, so a blank or a control
// character in them would split or reach the terminal raw, and a
// character that cannot be seen, is drawn as another or is not as Unicode
// composes it would make it read as another folder. The launcher and the
// stand-in's layout refuse by this one rule.
std::optional<std::string> suite_root_fault(std::string_view root);

// Why the launcher cannot work with `root`: suite_root_fault, and where
// the programs read their arguments in an ANSI code page (`has_ansi_form`
// not null), a character with no form there, which would reach them as
// another, and so would the folder. Nothing when the root is usable.
std::optional<std::string> suite_root_refusal(std::string_view root,
                                              bool (*has_ansi_form)(std::string_view text) = nullptr);

// Why the launcher cannot give its programs the launch tag `tag`: where
// they read their arguments in an ANSI code page, a tag with no form there
// reaches them as other characters, and every program refuses to run.
// Nothing when it can.
std::optional<std::string> launch_tag_refusal(std::string_view tag, bool (*has_ansi_form)(std::string_view text));

}  // namespace korvante
