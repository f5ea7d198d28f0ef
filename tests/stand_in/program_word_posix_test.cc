/*
 * Checks that the POSIX program word is argv[0] after its last slash, with any extension kept.
 */
#include <gtest/gtest.h>

#include "stand_in/program_word.h"

namespace korvante {
namespace {

TEST(ProgramWord, ThePosixNameAfterTheLastSlash) {
  EXPECT_EQ(posix_program_word("/K/ABACO"), "ABACO");
  EXPECT_EQ(posix_program_word("aemat"), "aemat");
  EXPECT_EQ(posix_program_word("/K/ABACO.EXE"), "ABACO.EXE");
  // Backslash is not a separator on POSIX, so a Windows path stays whole.
  EXPECT_EQ(posix_program_word("C:\\K\\ABACO"), "C:\\K\\ABACO");
}

}  // namespace
}  // namespace korvante
