/*
 * Checks how the Windows program word comes from argv[0]: the part after the last slash, backslash
 * or drive colon, with one .EXE or .COM extension removed in any letter case.
 */
#include <gtest/gtest.h>

#include "stand_in/program_word.h"

namespace korvante {
namespace {

TEST(ProgramWord, TheWindowsNameWithoutItsProgramExtension) {
  const struct {
    std::string argv0, word;
  } cases[] = {
      {"ABACO", "ABACO"},
      {"ABACO.EXE", "ABACO"},
      {"C:\\KORVANTE\\aemat.exe", "aemat"},
      {"\\KORVANTE\\DOC.Com", "DOC"},
      {"D:/suite/IGOCAL.eXe", "IGOCAL"},
      {"C:ABACO.EXE", "ABACO"},
      {"korvante-suite.exe", "korvante-suite"},
      {"ABACO.BAT", "ABACO.BAT"},
      {"ABACO.EXE.EXE", "ABACO.EXE"},
      {".EXE", ".EXE"},
      {"", ""},
  };
  // .BAT keeps its extension, only one extension is removed, and a name that is only an extension
  // stays whole.
  for (const auto& c : cases) EXPECT_EQ(windows_program_word(c.argv0), c.word) << c.argv0;
}

}  // namespace
}  // namespace korvante
