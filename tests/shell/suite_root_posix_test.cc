#include "shell/suite_root.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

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
  for (const auto& c : cases) EXPECT_EQ(posix_suite_root(c.home, c.cwd), c.root) << (c.home ? c.home : "(unset)");
}

TEST(SuiteRoot, ARelativeValueWithoutACurrentDirectoryIsNotKnown) {
  EXPECT_EQ(posix_suite_root(nullptr, std::nullopt), "/KORVANTE");
  EXPECT_EQ(posix_suite_root("/opt/suite/", std::nullopt), "/opt/suite");
  EXPECT_EQ(posix_suite_root("S", std::nullopt), std::nullopt) << "not /S: another suite's programs would run";
  EXPECT_EQ(posix_suite_root("./S", std::nullopt), std::nullopt);
  EXPECT_EQ(unknown_suite_root_refusal("S\x1b"),
            "korvante: KORVANTE_HOME da la carpeta de la suite «S\\x1B» a partir de la carpeta actual, y la "
            "carpeta actual no se puede conocer (¿se ha borrado?). Arranque desde una carpeta que exista o dé una "
            "ruta absoluta.\n");
}

}  // namespace
}  // namespace korvante
