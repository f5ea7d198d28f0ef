#include "text/words.h"

#include <gtest/gtest.h>

#include "launcher/launch_tag.h"

namespace korvante {
namespace {

TEST(SplitWords, SplitsAtRunsOfBlanksAndKeepsEveryOtherByte) {
  using W = std::vector<std::string>;
  const std::string tag(launch_tag);
  const struct {
    std::string line;
    W words;
  } cases[] = {
      {"ABACO " + tag + " /K/ /K/DATOS/", {"ABACO", tag, "/K/", "/K/DATOS/"}},
      {"  lead", {"lead"}},
      {"trail   ", {"trail"}},
      {"a    b", {"a", "b"}},
      {"DOC ", {"DOC"}},
      {"", {}},
      {"     ", {}},
      {R"(x C:\KORVANTE\DATOS\ "q u" 'z')", {"x", R"(C:\KORVANTE\DATOS\)", "\"q", "u\"", "'z'"}},
      {"a;b|c $(rm) `x` *", {"a;b|c", "$(rm)", "`x`", "*"}},
      {"tab\tstays", {"tab\tstays"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_words(c.line), c.words) << c.line;
}

TEST(SplitList, EveryEntryBetweenSeparatorsEmptyOnesIncluded) {
  using E = std::vector<std::string_view>;
  const struct {
    std::string list;
    char separator;
    E entries;
  } cases[] = {
      {"/usr/bin:/bin", ':', {"/usr/bin", "/bin"}},
      {"", ':', {""}},
      {":", ':', {"", ""}},
      {"/bin:", ':', {"/bin", ""}},
      {"::/bin", ':', {"", "", "/bin"}},
      {R"(C:in;"C:;b";)", ';', {R"(C:in)", R"("C:)", R"(b")", ""}},
      {".COM;.EXE", ';', {".COM", ".EXE"}},
      {"a:b", ';', {"a:b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_list(c.list, c.separator), c.entries) << c.list;
}

}  // namespace
}  // namespace korvante
