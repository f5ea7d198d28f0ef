#include "launcher/failure_text.h"

#include <gtest/gtest.h>

#include "launcher/launch_tag.h"
#include "tests/support/code_page_1252.h"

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
      {"ACOBMAT " + tag + " /K/DATOS/ R.dta R.rsa", outcome(RunOutcome::not_found, 0),
       "ACOBMAT: no se encuentra el programa"},
      {"DOC ", outcome(RunOutcome::cannot_start, 0, "permiso denegado"), "DOC: no se puede iniciar: permiso denegado"},
      {"aegraf " + tag + " /K/DATOS/ ae.mm E.rse", outcome(RunOutcome::signalled, 11),
       "aegraf: terminó por la señal 11"},
      {"IGOCAL x", outcome(RunOutcome::crashed, 0xC0000005u), "IGOCAL: terminó de forma anormal (0xC0000005)"},
      {"IGOCAL x", outcome(RunOutcome::crashed, 0xC000013Au), "IGOCAL: terminó de forma anormal (0xC000013A)"},
      // A program that ran is its own business, whatever its status.
      {"ABACO " + tag + " /K/ /K/DATOS/", outcome(RunOutcome::ran, 0), std::nullopt},
      {"ABACO " + tag + " /K/ /K/DATOS/", outcome(RunOutcome::ran, 127), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(failure_line(c.line, c.result), c.text) << c.line;
}

TEST(FailureText, ReasonsShowNamesWithWhatCannotBeSeenWrittenOut) {
  const struct {
    std::string name;
    NameFault fault;
    std::string reason;
  } cases[] = {
      {"", NameFault::empty, "el nombre está vacío"},
      {"a b", NameFault::blank, "«a b» contiene un blanco"},
      {"a\xc2\xa0"
       "b",
       NameFault::blank, "«a\\u00A0b» contiene un blanco"},
      {"a/b", NameFault::slash, "«a/b» contiene una barra (/)"},
      {"a\x1b[2J", NameFault::control, "«a\\x1B[2J» contiene un carácter de control"},
      {"a\xe2\x80\xae"
       "b",
       NameFault::invisible, "«a\\u202Eb» contiene un carácter invisible"},
      {"a:b", NameFault::windows_character, "«a:b» contiene un carácter que Windows no admite en un nombre de archivo"},
      // The byte as it is, not turned into some character.
      {"a\x81", NameFault::undefined_byte,
       "«a\\x81» contiene un byte que la página de códigos ANSI de Windows no define"},
      {"CON", NameFault::windows_device, "«CON» es el nombre de un dispositivo de Windows"},
      {"Ωmega", NameFault::no_ansi_form,
       "«Ωmega» contiene un carácter que no está en la página de códigos ANSI de Windows: los programas lo "
       "recibirían como «?»"},
  };
  for (const auto& c : cases) EXPECT_EQ(name_fault_reason(c.name, c.fault), c.reason) << c.reason;
}

TEST(FailureText, ATooLongNameIsShownByWhatFits) {
  EXPECT_EQ(too_long_reason(std::string(20, 'r'), 19), "«" + std::string(19, 'r') + "…» tiene más de 19 caracteres");
  EXPECT_EQ(too_long_reason("ñandúñandúñandúñand", 19), "«ñandúñandúñandúñand…» tiene más de 19 caracteres");
  EXPECT_EQ(too_long_reason("ab\tcd", 3), "«ab\\x09…» tiene más de 3 caracteres");
}

// Every refusal of the rules is said; the empty line and what they let
// pass (a root's ".") are left to the prompt, silent.
TEST(FailureText, WhatAPromptSaysWhenItAsksAgain) {
  const NameRules windows_1252{NameRules::System::windows, testing_support::has_1252_form};
  const struct {
    std::string typed;
    LineRead read;
    NameRules rules;
    std::optional<std::string> said;
  } cases[] = {
      {"", LineRead::whole, NameRules::posix, std::nullopt},
      {"a.b", LineRead::whole, NameRules::posix, std::nullopt},
      {"ok", LineRead::whole, NameRules::posix, std::nullopt},
      {"a b", LineRead::whole, NameRules::posix, "Nombre no válido: «a b» contiene un blanco"},
      {"a/b", LineRead::whole, NameRules::posix, "Nombre no válido: «a/b» contiene una barra (/)"},
      {std::string("nu\0ll", 5), LineRead::whole, NameRules::posix,
       "Nombre no válido: «nu\\x00ll» contiene un carácter de control"},
      {"a\xe2\x80\x8b", LineRead::whole, NameRules::posix,
       "Nombre no válido: «a\\u200B» contiene un carácter invisible"},
      {std::string(19, 'r'), LineRead::cut, NameRules::posix,
       "Nombre no válido: «" + std::string(19, 'r') + "…» tiene más de 19 caracteres"},
      {"aux", LineRead::whole, NameRules::posix, std::nullopt},
      {"aux", LineRead::whole, windows_1252, "Nombre no válido: «aux» es el nombre de un dispositivo de Windows"},
      {"a*b", LineRead::whole, windows_1252,
       "Nombre no válido: «a*b» contiene un carácter que Windows no admite en un nombre de archivo"},
      {"\x81", LineRead::whole, windows_1252,
       "Nombre no válido: «\\x81» contiene un byte que la página de códigos ANSI de Windows no define"},
      {"Ωmega", LineRead::whole, windows_1252,
       "Nombre no válido: «Ωmega» contiene un carácter que no está en la página de códigos ANSI de Windows: los "
       "programas lo recibirían como «?»"},
      {"", LineRead::whole, windows_1252, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal_said_at_prompt(c.typed, c.read, 19, c.rules), c.said) << testing::PrintToString(c.typed);
  }
}

}  // namespace
}  // namespace korvante
