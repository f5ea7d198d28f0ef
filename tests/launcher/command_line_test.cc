#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include "launcher/folders.h"
#include "launcher/launch_tag.h"
#include "launcher/program_words.h"
#include "launcher/suite.h"
#include "tests/support/code_page_1252.h"
#include "text/words.h"

namespace korvante {
namespace {

const std::string tag(launch_tag);

TEST(CommandLine, WordTagThenOneBlankBeforeEachArgument) {
  const Folders folders = folders_of("/KORVANTE");
  EXPECT_EQ(command_line(program::ABACO, launch_tag, {folders.programs, folders.data}),
            "ABACO " + tag + " /KORVANTE/ /KORVANTE/DATOS/");
  EXPECT_EQ(command_line(program::ACOBMAT, launch_tag, {folders.data, "ENC1.dta", "ENC1.rsa"}),
            "ACOBMAT " + tag + " /KORVANTE/DATOS/ ENC1.dta ENC1.rsa");
  EXPECT_EQ(command_line("X", "T", {}), "X T");
}

TEST(CommandLine, TheDocumentationGetsItsWordAndTheBlankAfterIt) {
  EXPECT_EQ(bare_command_line(program::DOC), "DOC ");
  EXPECT_EQ(split_words(bare_command_line(program::DOC)), std::vector<std::string>{"DOC"});
}

TEST(CommandLine, ARootWithBlanksReachesTheChildAsSeveralWords) {
  const std::string line = command_line(program::ACOBDAT, launch_tag, {"/K/DATOS/", "mi  raiz"});
  EXPECT_EQ(split_words(line), (std::vector<std::string>{"ACOBDAT", tag, "/K/DATOS/", "mi", "raiz"}));
  const std::string blanks = command_line(program::ACOBDAT, launch_tag, {"/K/DATOS/", "   "});
  EXPECT_EQ(split_words(blanks), (std::vector<std::string>{"ACOBDAT", tag, "/K/DATOS/"}));
}

TEST(Folders, AlwaysEndInOneSlash) {
  EXPECT_EQ(folders_of("/opt/s").programs, "/opt/s/");
  EXPECT_EQ(folders_of("/opt/s").data, "/opt/s/DATOS/");
  EXPECT_EQ(folders_of("").programs, "/");
  EXPECT_EQ(folders_of("").data, "/DATOS/");
}

TEST(Suite, TheRootTheStartUpNamesAndTheFolders) {
  using testing_support::has_1252_form;
  const NameRules windows_1252{NameRules::System::windows, has_1252_form};
  const struct {
    Suite suite;
    std::string root, programs, data;
    NameRules names;
  } cases[] = {
      {posix_suite("/KORVANTE"), "/KORVANTE", "/KORVANTE/", "/KORVANTE/DATOS/", NameRules::posix},
      {posix_suite(""), "/", "/", "/DATOS/", NameRules::posix},
      {windows_suite("\\KORVANTE", has_1252_form), "\\KORVANTE", "\\KORVANTE\\", "\\KORVANTE\\DATOS\\", windows_1252},
      {windows_suite("", has_1252_form), "\\", "\\", "\\DATOS\\", windows_1252},
      {windows_suite("C:", has_1252_form), "C:\\", "C:\\", "C:\\DATOS\\", windows_1252},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.suite.root, c.root);
    EXPECT_EQ(c.suite.folders.programs, c.programs);
    EXPECT_EQ(c.suite.folders.data, c.data);
    EXPECT_EQ(c.suite.names, c.names);
  }
}

}  // namespace
}  // namespace korvante
