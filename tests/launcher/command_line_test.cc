/*
 * Checks that command_line puts the program's word, the launch tag and each argument one blank
 * apart, that bare_command_line leaves a blank after the word, and that split_words reads such
 * lines back as words.
 */
#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include "launcher/launch_tag.h"
#include "launcher/program_words.h"
#include "launcher/suite.h"
#include "text/words.h"

namespace korvante {
namespace {

const std::string tag(launch_tag);

TEST(CommandLine, WordTagThenOneBlankBeforeEachArgument) {
  const Folders folders = posix_suite("/KORVANTE").folders;
  EXPECT_EQ(command_line(program::ABACO, launch_tag, {folders.programs, folders.data}),
            "ABACO " + tag + " /KORVANTE/ /KORVANTE/DATOS/");
  EXPECT_EQ(command_line(program::ACOBMAT, launch_tag, {folders.data, "ENC1.dta", "ENC1.rsa"}),
            "ACOBMAT " + tag + " /KORVANTE/DATOS/ ENC1.dta ENC1.rsa");
  // With no arguments the line ends at the tag, with no trailing blank.
  EXPECT_EQ(command_line("X", "T", {}), "X T");
}

TEST(CommandLine, TheDocumentationGetsItsWordAndTheBlankAfterIt) {
  EXPECT_EQ(bare_command_line(program::DOC), "DOC ");
  EXPECT_EQ(split_words(bare_command_line(program::DOC)), std::vector<std::string>{"DOC"});
}

TEST(CommandLine, ARootWithBlanksReachesTheChildAsSeveralWords) {
  const std::string line = command_line(program::ACOBDAT, launch_tag, {"/K/DATOS/", "mi  raiz"});
  EXPECT_EQ(split_words(line), (std::vector<std::string>{"ACOBDAT", tag, "/K/DATOS/", "mi", "raiz"}));
  // An argument made only of blanks adds no word once the line is split.
  const std::string blanks = command_line(program::ACOBDAT, launch_tag, {"/K/DATOS/", "   "});
  EXPECT_EQ(split_words(blanks), (std::vector<std::string>{"ACOBDAT", tag, "/K/DATOS/"}));
}

}  // namespace
}  // namespace korvante
