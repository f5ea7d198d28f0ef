#include "launcher/failure_text.h"

#include <gtest/gtest.h>

#include "launcher/launch_tag.h"
#include "tests/support/code_page_1252.h"
#include "text/utf16.h"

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
  const NameRules windows_1252{NameRules::System::windows, testing_support::has_1252_form};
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
      // Ω shows as itself, and reaches the programs as "?": it is named.
      {"Ωmega", NameFault::no_ansi_form,
       "«Ωmega» contiene un carácter, \\u03A9, que no está en la página de códigos ANSI de Windows: los programas "
       "lo recibirían como «?»"},
      {"a😀", NameFault::no_ansi_form,
       "«a😀» contiene un carácter, \\U0001F600, que no está en la página de códigos ANSI de Windows: los "
       "programas lo recibirían como «?»"},
  };
  for (const auto& c : cases) EXPECT_EQ(name_fault_reason(c.name, c.fault, windows_1252), c.reason) << c.reason;
}

// Every character that would make a name read as another, tried inside a
// name under the rules of both systems (Windows with code page 1252), and
// the reason each gets: the name shown with the character written out.
TEST(FailureText, CharactersThatReadAsAnotherAreRefusedEachWithItsReason) {
  const NameRules windows_1252{NameRules::System::windows, testing_support::has_1252_form};
  const auto name = [](std::u16string_view text) { return utf8_from_utf16(text); };
  const std::string invisible = "contiene un carácter invisible";
  const std::string unassigned = "contiene un carácter que Unicode no asigna";
  const std::string like_slash = "contiene un carácter que se confunde con «/»";
  const std::string like_backslash = "contiene un carácter que se confunde con «\\»";
  const std::string like_dot = "contiene un carácter que se confunde con «.»";
  const std::string not_composed = "no está escrito como Unicode lo compone (NFC)";
  const struct {
    std::string name;
    std::string shown;   // between « and »
    std::string reason;  // after them
  } cases[] = {
      // Shown as a blank, or as nothing.
      {name(u"P\u3164Q"), "P\\u3164Q", invisible},                                    // HANGUL FILLER
      {name(u"P\uFFA0Q"), "P\\uFFA0Q", invisible},                                    // HALFWIDTH HANGUL FILLER
      {name(u"P\u115FQ"), "P\\u115FQ", invisible},                                    // HANGUL CHOSEONG FILLER
      {name(u"P\u1160Q"), "P\\u1160Q", invisible},                                    // HANGUL JUNGSEONG FILLER
      {name(u"P\u2800Q"), "P\\u2800Q", "contiene un carácter que parece un blanco"},  // BRAILLE PATTERN BLANK
      {name(u"P\U00013441Q"), "P\\U00013441Q", "contiene un carácter que parece un blanco"},
      {name(u"P\u034FQ"), "P\\u034FQ", invisible},          // COMBINING GRAPHEME JOINER
      {name(u"P\uFE00Q"), "P\\uFE00Q", invisible},          // VARIATION SELECTOR-1
      {name(u"P\uFE0FQ"), "P\\uFE0FQ", invisible},          // VARIATION SELECTOR-16
      {name(u"P\u180BQ"), "P\\u180BQ", invisible},          // MONGOLIAN FREE VARIATION SELECTOR ONE
      {name(u"P\u17B4Q"), "P\\u17B4Q", invisible},          // KHMER VOWEL INHERENT AQ
      {name(u"P\u200DQ"), "P\\u200DQ", invisible},          // ZERO WIDTH JOINER
      {name(u"P\U000E0001Q"), "P\\U000E0001Q", invisible},  // LANGUAGE TAG
      {name(u"P\U000E0041Q"), "P\\U000E0041Q", invisible},  // TAG LATIN CAPITAL LETTER A
      {name(u"P\U0001D173Q"), "P\\U0001D173Q", invisible},  // MUSICAL SYMBOL BEGIN BEAM
      {name(u"P\U0001BCA0Q"), "P\\U0001BCA0Q", invisible},  // SHORTHAND FORMAT LETTER OVERLAP
      // Format characters (Cf), drawn as a blank or as nothing on a terminal.
      {name(u"P\u0600Q"), "P\\u0600Q", invisible},          // ARABIC NUMBER SIGN
      {name(u"P\u06DDQ"), "P\\u06DDQ", invisible},          // ARABIC END OF AYAH
      {name(u"P\u070FQ"), "P\\u070FQ", invisible},          // SYRIAC ABBREVIATION MARK
      {name(u"P\U00013430Q"), "P\\U00013430Q", invisible},  // EGYPTIAN HIEROGLYPH VERTICAL JOINER
      // No character: unassigned, and the noncharacters.
      {name(u"P\u2065Q"), "P\\u2065Q", unassigned},
      {name(u"P\u0378Q"), "P\\u0378Q", unassigned},
      {name(u"P\uFDD0Q"), "P\\uFDD0Q", unassigned},
      {name(u"P\uFFFFQ"), "P\\uFFFFQ", unassigned},
      {name(u"P\U0010FFFFQ"), "P\\U0010FFFFQ", unassigned},
      // Not as Unicode composes it: each shows as another name.
      {name(u"cafe\u0301"), "cafe\\u0301", not_composed},         // café, U+00E9
      {name(u"\u212B"), "\\u212B", not_composed},                 // ANGSTROM SIGN: Å, U+00C5
      {name(u"a\u0301\u0323"), "a\\u0301\\u0323", not_composed},  // marks out of their order
      {name(u"\u1100\u1161"), "ᄀ\\u1161", not_composed},         // Hangul jamo: 가, U+AC00
      {name(u"P\u037EQ"), "P\\u037EQ", not_composed},             // GREEK QUESTION MARK: ";"
      // Drawn as "/", "\" or ".".
      {name(u"P\u2215Q"), "P\\u2215Q", like_slash},          // DIVISION SLASH
      {name(u"P\u2044Q"), "P\\u2044Q", like_slash},          // FRACTION SLASH
      {name(u"P\uFF0FQ"), "P\\uFF0FQ", like_slash},          // FULLWIDTH SOLIDUS
      {name(u"P\u2571Q"), "P\\u2571Q", like_slash},          // BOX DRAWINGS LIGHT DIAGONAL UPPER RIGHT TO LOWER LEFT
      {name(u"P\u27CBQ"), "P\\u27CBQ", like_slash},          // MATHEMATICAL RISING DIAGONAL
      {name(u"P\u29F8Q"), "P\\u29F8Q", like_slash},          // BIG SOLIDUS
      {name(u"P\U0001F67CQ"), "P\\U0001F67CQ", like_slash},  // VERY HEAVY SOLIDUS
      {name(u"P\u2216Q"), "P\\u2216Q", like_backslash},      // SET MINUS
      {name(u"P\u29F5Q"), "P\\u29F5Q", like_backslash},      // REVERSE SOLIDUS OPERATOR
      {name(u"P\u29F9Q"), "P\\u29F9Q", like_backslash},      // BIG REVERSE SOLIDUS
      {name(u"P\uFE68Q"), "P\\uFE68Q", like_backslash},      // SMALL REVERSE SOLIDUS
      {name(u"P\uFF3CQ"), "P\\uFF3CQ", like_backslash},      // FULLWIDTH REVERSE SOLIDUS
      {name(u"P\u2572Q"), "P\\u2572Q", like_backslash},      // BOX DRAWINGS LIGHT DIAGONAL UPPER LEFT TO LOWER RIGHT
      {name(u"P\u27CDQ"), "P\\u27CDQ", like_backslash},      // MATHEMATICAL FALLING DIAGONAL
      {name(u"P\U0001F67DQ"), "P\\U0001F67DQ", like_backslash},  // VERY HEAVY REVERSE SOLIDUS
      {name(u"P\u2024Q"), "P\\u2024Q", like_dot},                // ONE DOT LEADER
      {name(u"P\uFE52Q"), "P\\uFE52Q", like_dot},                // SMALL FULL STOP
      {name(u"P\uFF0EQ"), "P\\uFF0EQ", like_dot},                // FULLWIDTH FULL STOP
      // The blanks and controls of before, beside them.
      {name(u"P\u00A0Q"), "P\\u00A0Q", "contiene un blanco"},
      {name(u"P\u3000Q"), "P\\u3000Q", "contiene un blanco"},
      {name(u"P\u0085Q"), "P\\u0085Q", "contiene un carácter de control"},
  };
  for (const auto& c : cases) {
    const std::string said = "Nombre no válido: «" + c.shown + "» " + c.reason;
    EXPECT_EQ(refusal_said_at_prompt(c.name, LineRead::whole, 19, NameRules::posix), said) << said;
    EXPECT_EQ(refusal_said_at_prompt(c.name, LineRead::whole, 19, windows_1252), said) << said;
  }
}

// Their neighbours read as themselves: a letter composed, a Braille cell
// with a dot, a mark that composes with nothing. On Windows, only the code
// page decides.
TEST(FailureText, WhatReadsAsItselfIsTaken) {
  const NameRules windows_1252{NameRules::System::windows, testing_support::has_1252_form};
  const struct {
    std::u16string name;
    std::optional<NameFault> windows;
  } cases[] = {
      {u"caf\u00E9", std::nullopt},
      {u"\u00C5ngstr\u00F6m", std::nullopt},
      {u"P\u2801Q", NameFault::no_ansi_form},  // BRAILLE PATTERN DOTS-1
      {u"x\u0301", NameFault::no_ansi_form},   // x́: no letter holds both
      {u"\uAC00", NameFault::no_ansi_form},    // 가
      {u"P\u2010Q", NameFault::no_ansi_form},  // HYPHEN
      {u"P\u2023Q", NameFault::no_ansi_form},  // TRIANGULAR BULLET, beside ONE DOT LEADER
      {u"1\u00BD", std::nullopt},              // ½, no FRACTION SLASH
  };
  for (const auto& c : cases) {
    const std::string name = utf8_from_utf16(c.name);
    EXPECT_EQ(name_fault(name, NameRules::posix), std::nullopt) << name;
    EXPECT_EQ(name_fault(name, windows_1252), c.windows) << name;
  }
}

TEST(FailureText, ATooLongNameIsShownByWhatFits) {
  EXPECT_EQ(too_long_reason(std::string(20, 'r'), 19), "«" + std::string(19, 'r') + "…» tiene más de 19 caracteres");
  EXPECT_EQ(too_long_reason("ñandúñandúñandúñand", 19), "«ñandúñandúñandúñand…» tiene más de 19 caracteres");
  EXPECT_EQ(too_long_reason("ab\tcd", 3), "«ab\\x09…» tiene más de 3 caracteres");
  // The marks of the last character shown stay with it, written out where
  // the name is not as Unicode composes it; none is dropped or split off.
  const std::string r18(18, 'r');
  EXPECT_EQ(too_long_reason(r18 + "e\xcc\x81s", 19), "«" + r18 + "e\\u0301…» tiene más de 19 caracteres");
  EXPECT_EQ(too_long_reason(r18 + "x\xcc\xa3\xcc\x81s", 19),
            "«" + r18 + "x\xcc\xa3\xcc\x81…» tiene más de 19 caracteres");  // x, U+0323, U+0301
  EXPECT_EQ(too_long_reason(r18 + "\xe0\xa4\x95\xe0\xa4\xbe\xe0\xa4\x95", 19),
            "«" + r18 + "का…» tiene más de 19 caracteres");  // a vowel sign that takes a column (Mc)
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
       "Nombre no válido: «Ωmega» contiene un carácter, \\u03A9, que no está en la página de códigos ANSI de "
       "Windows: los programas lo recibirían como «?»"},
      {"cafe\xcc\x81", LineRead::whole, NameRules::posix,
       "Nombre no válido: «cafe\\u0301» no está escrito como Unicode lo compone (NFC)"},
      {"r\xe2\x88\x95" + std::string(16, 'r') + "e\xcc\x81", LineRead::cut, NameRules::posix,
       "Nombre no válido: «r\\u2215" + std::string(16, 'r') + "e\\u0301…» tiene más de 19 caracteres"},
      {"", LineRead::whole, windows_1252, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal_said_at_prompt(c.typed, c.read, 19, c.rules), c.said) << testing::PrintToString(c.typed);
  }
}

}  // namespace
}  // namespace korvante
