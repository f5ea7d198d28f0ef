/*
 * Checks that windows_suite builds folders with backslashes: the programs folder is the root
 * ending in exactly one backslash and the data folder adds DATOS, whether the root is rooted,
 * drive-qualified, a bare drive or empty.
 */
#include <gtest/gtest.h>

#include "launcher/suite.h"
#include "tests/support/code_page_1252.h"

namespace korvante {
namespace {

TEST(WindowsSuite, FoldersAlwaysEndInOneBackslash) {
  const struct {
    std::string root, programs, data;
  } cases[] = {
      {"\\KORVANTE", "\\KORVANTE\\", "\\KORVANTE\\DATOS\\"},
      {"C:\\suite", "C:\\suite\\", "C:\\suite\\DATOS\\"},
      {"C:", "C:\\", "C:\\DATOS\\"},
      {"", "\\", "\\DATOS\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(windows_suite(c.root, nullptr).folders.programs, c.programs);
    EXPECT_EQ(windows_suite(c.root, nullptr).folders.data, c.data);
  }
}

TEST(WindowsSuite, TheRootTheStartUpNamesAndTheFolders) {
  using testing_support::has_1252_form;
  // The expected name rules pair the Windows system with the same has_1252_form check that the
  // suites below are built with.
  const NameRules windows_1252{NameRules::System::windows, has_1252_form};
  const struct {
    Suite suite;
    std::string root, programs, data;
  } cases[] = {
      {windows_suite("\\KORVANTE", has_1252_form), "\\KORVANTE", "\\KORVANTE\\", "\\KORVANTE\\DATOS\\"},
      {windows_suite("", has_1252_form), "\\", "\\", "\\DATOS\\"},
      {windows_suite("C:", has_1252_form), "C:\\", "C:\\", "C:\\DATOS\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.suite.root, c.root);
    EXPECT_EQ(c.suite.folders.programs, c.programs);
    EXPECT_EQ(c.suite.folders.data, c.data);
    EXPECT_EQ(c.suite.names, windows_1252);
  }
}

}  // namespace
}  // namespace korvante
