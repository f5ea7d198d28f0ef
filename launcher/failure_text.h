// The launcher's own words for what went wrong: a program that did not do
// its work, a name that cannot be used, a file that cannot be used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/command.h"
#include "console/files.h"
#include "launcher/name_rules.h"
#include "text/line_reader.h"

namespace korvante {

// The line that names the program of `command_line` and why it did not do
// its work; nothing when it ran to its end, whatever its exit status.
std::optional<std::string> failure_line(std::string_view command_line, const CommandResult& result);

// Why `name` cannot be used under `rules`, `name` shown as printable()
// shows it: "«a b» contiene un blanco", "«a\u200Bb» contiene un carácter
// invisible", "«cafe\u0301» no está escrito como Unicode lo compone
// (NFC)"; a character with no form in the programs' code page is named
// written out, as it shows like any other.
std::string name_fault_reason(std::string_view name, NameFault fault, const NameRules& rules);

// Why a name that goes on beyond `max_chars` characters cannot be used,
// shown by its first `max_chars` characters and the marks of the last:
// "«abc…» tiene más de 19 caracteres".
std::string too_long_reason(std::string_view name, std::size_t max_chars);

// What a prompt that takes at most `max_chars` characters says when it
// asks for a name again, after the line `typed` was read as `read`; or
// nothing. Every refusal that the name rules add is said, as a letter with
// no form in the programs' code page, a no-break space or a device name
// looks like any usable name: "Nombre no válido: «a b» contiene un
// blanco". An empty line, and what the rules let pass (a root's "." is the
// root prompt's own refusal), stay silent, as they always were.
std::optional<std::string> refusal_said_at_prompt(std::string_view typed, LineRead read, std::size_t max_chars,
                                                  const NameRules& rules);

// Why what lies at a path is not a readable regular file: "es una carpeta".
std::string_view path_kind_reason(PathKind kind);

}  // namespace korvante
