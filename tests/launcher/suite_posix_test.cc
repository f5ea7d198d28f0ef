/*
 * Checks that posix_suite builds a Suite with POSIX name rules, a programs folder ending in
 * exactly one slash and a data folder under it named DATOS.
 */
#include <gtest/gtest.h>

#include "launcher/suite.h"

namespace korvante {
namespace {

TEST(PosixSuite, FoldersAlwaysEndInOneSlash) {
  EXPECT_EQ(posix_suite("/opt/s").folders.programs, "/opt/s/");
  EXPECT_EQ(posix_suite("/opt/s").folders.data, "/opt/s/DATOS/");
  // An empty root becomes the filesystem root "/", so the folders are "/" and "/DATOS/", never an
  // empty or doubled-slash path.
  EXPECT_EQ(posix_suite("").folders.programs, "/");
  EXPECT_EQ(posix_suite("").folders.data, "/DATOS/");
}

TEST(PosixSuite, TheRootTheStartUpNamesAndTheFolders) {
  const struct {
    Suite suite;
    std::string root, programs, data;
  } cases[] = {
      {posix_suite("/KORVANTE"), "/KORVANTE", "/KORVANTE/", "/KORVANTE/DATOS/"},
      {posix_suite(""), "/", "/", "/DATOS/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.suite.root, c.root);
    EXPECT_EQ(c.suite.folders.programs, c.programs);
    EXPECT_EQ(c.suite.folders.data, c.data);
    EXPECT_EQ(c.suite.names, NameRules::posix);
  }
}

}  // namespace
}  // namespace korvante
