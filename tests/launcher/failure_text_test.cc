#include "launcher/failure_text.h"

#include <gtest/gtest.h>

#include "launcher/launch_tag.h"

namespace korvante {
namespace {

// Built apart from the table below: inside it, GCC 12 at -O3 warns falsely
// that their reasons may be used uninitialized.
CommandResult outcome(RunOutcome kind, unsigned status, std::string reason = "") {
  return {kind, status, std::move(reason)};
}

TEST(FailureText, NamesTheProgramAndWhy) {
  const std::string tag(launch_tag);
  const struct {
    std::string line;
    CommandResult result;
    std::optional<std::string> text;
  } cases[] = {
      {"ACOBMAT " + tag + " /K/DATOS/ R.dta R.rsa", outcome(RunOutcome::not_found, 0), "ACOBMAT: no se encuentra el programa"},
      {"DOC ", outcome(RunOutcome::cannot_start, 0, "permiso denegado"), "DOC: no se puede iniciar: permiso denegado"},
      {"aegraf " + tag + " /K/DATOS/ ae.mm E.rse", outcome(RunOutcome::signalled, 11), "aegraf: terminó por la señal 11"},
      {"IGOCAL x", outcome(RunOutcome::crashed, 0xC0000005u), "IGOCAL: terminó de forma anormal (0xC0000005)"},
      {"IGOCAL x", outcome(RunOutcome::crashed, 0xC000013Au), "IGOCAL: terminó de forma anormal (0xC000013A)"},
      // A program that ran is its own business, whatever its status.
      {"ABACO " + tag + " /K/ /K/DATOS/", outcome(RunOutcome::ran, 0), std::nullopt},
      {"ABACO " + tag + " /K/ /K/DATOS/", outcome(RunOutcome::ran, 127), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(failure_line(c.line, c.result), c.text) << c.line;
}

TEST(FailureText, ReasonsShowNamesWithoutTheirControlBytes) {
  EXPECT_EQ(name_fault_reason("a b", NameFault::blank), "«a b» contiene un blanco");
  EXPECT_EQ(name_fault_reason("a\x1b[2J", NameFault::control), "«a\\x1B[2J» contiene un carácter de control");
  EXPECT_EQ(name_fault_reason("", NameFault::empty), "el nombre está vacío");
  EXPECT_EQ(name_fault_reason("CON", NameFault::windows_device), "«CON» es el nombre de un dispositivo de Windows");
  EXPECT_EQ(name_fault_reason("Ωmega", NameFault::no_ansi_form),
            "«Ωmega» contiene un carácter que no está en la página de códigos ANSI de Windows: los programas lo "
            "recibirían como «?»");
}

}  // namespace
}  // namespace korvante
