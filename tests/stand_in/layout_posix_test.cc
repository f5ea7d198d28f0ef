// Laying out a stand-in suite on the real file system.
#include "stand_in/layout_posix.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temporary_folder_posix.h"

namespace korvante {
namespace {

namespace fs = std::filesystem;

class SuiteLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(stand_in) << "stand-in\n"; }

  // Every word a link to the stand-in, and DATOS/ a folder.
  void expect_suite(const fs::path& root) {
    EXPECT_TRUE(fs::is_directory(root / "DATOS"));
    for (std::string_view word : program_words) {
      const fs::path link = root / word;
      // ASSERT ends the test at the first path that is not a link, because fs::read_symlink throws
      // on anything else.
      ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link;
      EXPECT_EQ(fs::read_symlink(link), fs::path(stand_in)) << link;
    }
  }

  // Members are initialised in declaration order, so the folder exists before dir reads its path
  // and stand_in is built from dir.
  testing_support::TemporaryFolder folder{"korvante-layout-"};
  const fs::path dir = folder.path();
  const std::string stand_in = (dir / "korvante-suite").string();
};

TEST_F(SuiteLayoutTest, MakesTheFoldersAndLinksEveryWordFromARelativeRoot) {
  // The relative root "a/b/K/" is joined to the given directory, its intermediate folders are
  // made, and the trailing slash is dropped from the reported root.
  const SuiteLayout layout = lay_out_suite("a/b/K/", dir.string(), stand_in);
  EXPECT_TRUE(layout.refusals.empty());
  EXPECT_EQ(layout.root, (dir / "a/b/K").string());
  expect_suite(dir / "a/b/K");
  // The root holds one link per program word plus DATOS, and nothing else.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a/b/K"), fs::directory_iterator()),
            std::size(program_words) + 1);
}

// Without a current directory a relative root is no folder anyone knows:
// refused, where taking it from "/" would lay the suite out elsewhere.
TEST_F(SuiteLayoutTest, ARelativeRootNeedsTheCurrentDirectory) {
  // Every relative form is refused when no current directory is given, whatever its prefix or
  // trailing slash.
  for (const std::string root : {"K", "./K", "../K", "a/K/"}) {
    const SuiteLayout layout = lay_out_suite(root, std::nullopt, stand_in);
    EXPECT_EQ(layout.refusals,
              std::vector<std::string>{"La carpeta de la suite «" + root +
                                       "» se toma a partir de la carpeta actual, y la carpeta actual no se puede "
                                       "conocer (¿se ha borrado?): arranque desde una carpeta que exista o dé una "
                                       "ruta absoluta"});
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "nothing made";

  // An absolute root needs no current directory.
  const SuiteLayout absolute = lay_out_suite((dir / "K").string(), std::nullopt, stand_in);
  EXPECT_TRUE(absolute.refusals.empty());
  expect_suite(dir / "K");
}

TEST_F(SuiteLayoutTest, LayingOutAgainKeepsTheSuiteAndItsData) {
  const fs::path root = dir / "K";
  ASSERT_TRUE(lay_out_suite(root.string(), "/", stand_in).refusals.empty());
  std::ofstream(root / "DATOS" / "enc1.dta") << "datos\n";
  // A second layout over an existing suite is no refusal: the existing links and DATOS are
  // accepted, and the data file inside is kept.
  EXPECT_TRUE(lay_out_suite(root.string(), "/", stand_in).refusals.empty());
  expect_suite(root);
  EXPECT_TRUE(fs::exists(root / "DATOS" / "enc1.dta"));
}

TEST_F(SuiteLayoutTest, LeavesAloneWhatElseStandsInAWordsPlace) {
  const fs::path root = dir / "K";
  // A directory, a regular file and a link to another target each occupy a program word's name.
  fs::create_directories(root / "aemat");
  std::ofstream(root / "ABACO") << "#!/bin/sh\n";
  fs::create_symlink("/bin/true", root / "DOC");

  const SuiteLayout layout = lay_out_suite(root.string(), "/", stand_in);
  // There is one refusal per occupied word.
  ASSERT_EQ(layout.refusals.size(), 3u);
  for (const char* word : {"ABACO", "aemat", "DOC"}) {
    bool named = false;
    for (const std::string& line : layout.refusals) {
      // The trailing blank makes the match cover the whole name, so a prefix of a longer word
      // cannot match.
      named |= line.find("/K/" + std::string(word) + " ") != std::string::npos;
    }
    EXPECT_TRUE(named) << word;
  }
  // Each occupying entry is left exactly as it was.
  EXPECT_TRUE(fs::is_regular_file(root / "ABACO"));
  EXPECT_TRUE(fs::is_directory(root / "aemat"));
  EXPECT_EQ(fs::read_symlink(root / "DOC"), "/bin/true");
  // Words whose names are free are still linked, despite the refusals for the others.
  EXPECT_EQ(fs::read_symlink(root / "AEDAT"), fs::path(stand_in));
}

TEST_F(SuiteLayoutTest, RefusesAFolderThatIsNotOne) {
  // The root is itself a regular file, which gives a single refusal.
  std::ofstream(dir / "K") << "a file\n";
  EXPECT_EQ(lay_out_suite((dir / "K").string(), "/", stand_in).refusals.size(), 1u);

  fs::create_directories(dir / "L");
  // DATOS exists as a file; the refusal names that path, and the file is left untouched.
  std::ofstream(dir / "L" / "DATOS") << "a file\n";
  const SuiteLayout layout = lay_out_suite((dir / "L").string(), "/", stand_in);
  ASSERT_FALSE(layout.refusals.empty());
  EXPECT_NE(layout.refusals[0].find("/L/DATOS"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(dir / "L" / "DATOS"));
}

// What the launcher would refuse as KORVANTE_HOME is refused before
// anything is made.
TEST_F(SuiteLayoutTest, RefusesARootTheLauncherCannotUse) {
  const struct {
    std::string name;
    // why is used only to label a failing case.
    const char* why;
  } cases[] = {
      {"mi suite", "a blank"},
      {"tab\there", "a tab"},
      {"esc\x1b[2J", "an escape"},
      {"del\x7f", "DEL"},
      {"c1\xc2\x9b", "a C1 control in UTF-8"},
      {"", "nothing"},
      {"P\xe2\xa0\x80Q", "a Braille blank"},
      {"P\xe2\x88\x95Q", "a look-alike of /"},
      {"cafe\xcc\x81", "an accent that is not composed"},
  };
  for (const auto& c : cases) {
    // Each name is relative, so it is resolved against dir before it is checked.
    const SuiteLayout layout = lay_out_suite(c.name, dir.string(), stand_in);
    EXPECT_EQ(layout.refusals.size(), 1u) << c.why;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << c.why;
  }
  // The reason is the launcher's, the folder written out as it says it.
  EXPECT_EQ(lay_out_suite("P\xe2\xa0\x80Q", dir.string(), stand_in).refusals,
            std::vector<std::string>{"La carpeta de la suite «" + dir.string() +
                                     "/P\\u2800Q» contiene un carácter que parece un blanco: no sirve como "
                                     "KORVANTE_HOME"});
  // An ordinary blank appears as is in the message, unlike the Braille blank above, which is
  // written as its code point.
  EXPECT_EQ(lay_out_suite("mi suite", dir.string(), stand_in).refusals,
            std::vector<std::string>{"La carpeta de la suite «" + dir.string() +
                                     "/mi suite» contiene un blanco: no sirve como KORVANTE_HOME"});
  // Accented letters are no control characters.
  EXPECT_TRUE(lay_out_suite("estudio-ñandú", dir.string(), stand_in).refusals.empty());
}

}  // namespace
}  // namespace korvante
