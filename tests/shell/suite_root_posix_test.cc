/*
 * Checks how the POSIX suite root is derived from KORVANTE_HOME and the current directory, what
 * happens when that directory cannot be known, and when a build's launch tag is refused because it
 * has no form in code page 1252.
 */
#include <gtest/gtest.h>

#include "shell/suite_root.h"
#include "tests/support/code_page_1252.h"

namespace korvante {
namespace {

// Each case gives the variable's value (null when unset) and a current directory. Trailing and
// repeated slashes fold away, a relative value hangs from the directory, and "/" folds to the
// empty root.
TEST(SuiteRoot, FromTheEnvironment) {
  const struct {
    const char* home;
    std::string cwd, root;
  } cases[] = {
      {nullptr, "/home/u", "/KORVANTE"},
      {"", "/home/u", "/KORVANTE"},
      {"/opt/suite", "/home/u", "/opt/suite"},
      {"/opt/suite/", "/home/u", "/opt/suite"},
      {"/opt/suite//", "/home/u", "/opt/suite"},
      {"suite", "/home/u", "/home/u/suite"},
      {"suite/", "/", "/suite"},
      {"/", "/home/u", ""},
  };
  // Streaming a null char pointer is undefined, so an unset value is shown as "(unset)".
  for (const auto& c : cases) EXPECT_EQ(posix_suite_root(c.home, c.cwd), c.root) << (c.home ? c.home : "(unset)");
}

TEST(SuiteRoot, ARelativeValueWithoutACurrentDirectoryIsNotKnown) {
  // An unset or absolute value needs no current directory, so its absence changes nothing.
  EXPECT_EQ(posix_suite_root(nullptr, std::nullopt), "/KORVANTE");
  EXPECT_EQ(posix_suite_root("/opt/suite/", std::nullopt), "/opt/suite");
  // A relative value with no current directory gives nullopt instead of being resolved from "/".
  EXPECT_EQ(posix_suite_root("S", std::nullopt), std::nullopt) << "not /S: another suite's programs would run";
  EXPECT_EQ(posix_suite_root("./S", std::nullopt), std::nullopt);
  // The refusal writes the escape byte out as \x1B instead of passing it raw.
  EXPECT_EQ(unknown_suite_root_refusal("S\x1b"),
            "korvante: KORVANTE_HOME da la carpeta de la suite «S\\x1B» a partir de la carpeta actual, y la "
            "carpeta actual no se puede conocer (¿se ha borrado?). Arranque desde una carpeta que exista o dé una "
            "ruta absoluta.\n");
}

// A tag built as "Ωπ" reached programs of code page 1252 as "Op": each
// refused to run. The launcher says so before it runs anything.
TEST(LaunchTag, ATagWithoutAFormInTheProgramsCodePageIsRefused) {
  using testing_support::has_1252_form;
  // has_1252_form answers from the test's code page 1252 table; these characters are in it.
  EXPECT_EQ(launch_tag_refusal("¤§", has_1252_form), std::nullopt);
  EXPECT_EQ(launch_tag_refusal("±÷", has_1252_form), std::nullopt);
  // With no check given, no code page applies and nothing is refused.
  EXPECT_EQ(launch_tag_refusal("Ωπ", nullptr), std::nullopt) << "Linux passes the bytes on";
  // The refusal names the character that lacks a form by its code point.
  EXPECT_EQ(launch_tag_refusal("Ωπ", has_1252_form),
            "korvante: la marca de arranque de esta compilación, «Ωπ», tiene un carácter, \\u03A9, que no está en "
            "la página de códigos ANSI de Windows: los programas la recibirían cambiada y no arrancarían. Compile "
            "korvante con otra marca (KORVANTE_LAUNCH_TAG).\n");
  // A tag that mixes one representable and one unrepresentable character is still refused.
  EXPECT_NE(launch_tag_refusal("¤π", has_1252_form), std::nullopt) << "one character is enough";
}

}  // namespace
}  // namespace korvante
