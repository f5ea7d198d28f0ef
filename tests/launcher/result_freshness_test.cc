#include "launcher/result_freshness.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace korvante {
namespace {

constexpr SystemTime second = 1'000'000'000;
constexpr SystemTime t0 = 1'700'000'000 * second;  // when the programs started

FileStamp file(std::uint64_t index, std::uint64_t size, SystemTime modified, std::uint64_t volume = 7) {
  return {true, volume, index, size, modified};
}
const FileStamp nothing{};

TEST(ResultFreshness, WhatLayThereBeforeAgainstWhatLiesThereNow) {
  const FileStamp old = file(42, 100, t0 - 3600 * second);
  const struct {
    const char* what;
    FileStamp before, after;
    Freshness freshness;
  } cases[] = {
      {"none before, none after", nothing, nothing, Freshness::missing},
      {"none before, a file after", nothing, old, Freshness::written},
      {"the old file, untouched", old, old, Freshness::from_before},
      {"the old file, removed", old, nothing, Freshness::missing},
      {"rewritten in place, same size, a nanosecond later", old, file(42, 100, old.modified + 1), Freshness::written},
      {"rewritten in place, another size, same time", old, file(42, 101, old.modified), Freshness::written},
      {"replaced by another file of the same size and time", old, file(43, 100, old.modified), Freshness::written},
      {"the same index on another volume", old, file(42, 100, old.modified, 8), Freshness::written},
      // A program that restores the old time, or a clock set back, still
      // leaves another identity or size as a rule; only an exact match is old.
      {"an earlier time than before", old, file(42, 100, old.modified - second), Freshness::written},
  };
  for (const auto& c : cases) EXPECT_EQ(freshness(c.before, c.after), c.freshness) << c.what;
}

// The one rule for a told name, over listings of the folder before and
// after the programs, each in byte order.
TEST(ResultFreshness, WhatLiesAtAToldName) {
  const FolderEntry old_lower{"P1.rsa", file(1, 10, t0 - 3 * 86400 * second)};
  const FolderEntry old_upper{"P1.RSA", file(2, 10, t0 - 86400 * second)};
  const FolderEntry new_upper{"P1.RSA", file(3, 20, t0 + 5 * second)};
  const FolderEntry new_mixed{"p1.Rsa", file(4, 20, t0 + 6 * second)};
  const FolderEntry rewritten_lower{"P1.rsa", file(1, 30, t0 + 7 * second)};
  const FolderEntry folder_lower{"p1.rsa", nothing};
  const FolderEntry other{"P2.rsa", file(9, 10, t0 + 5 * second)};
  using Entries = std::vector<FolderEntry>;
  const struct {
    const char* what;
    Entries before, now;
    std::string name;
    Freshness freshness;
    bool ambiguous;
  } cases[] = {
      {"nothing there", {}, {other}, "P1.rsa", Freshness::missing, false},
      {"the told name, new", {}, {{"P1.rsa", new_upper.stamp}}, "P1.rsa", Freshness::written, false},
      {"the told name, old", {old_lower}, {old_lower}, "P1.rsa", Freshness::from_before, false},
      {"the told name, rewritten", {old_lower}, {rewritten_lower}, "P1.rsa", Freshness::written, false},
      {"another case, new", {}, {new_upper}, "P1.RSA", Freshness::written, false},
      {"another case, old", {old_upper}, {old_upper}, "P1.RSA", Freshness::from_before, false},
      // The file this run wrote wins over the one that lay there.
      {"a new one in another case beside the old told one",
       {old_lower},
       {new_upper, old_lower},
       "P1.RSA",
       Freshness::written,
       false},
      {"the told one rewritten beside an old one",
       {old_upper, old_lower},
       {old_upper, rewritten_lower},
       "P1.rsa",
       Freshness::written,
       false},
      {"a new one beside two old ones",
       {old_upper, old_lower},
       {old_upper, old_lower, new_mixed},
       "p1.Rsa",
       Freshness::written,
       false},
      {"an old one replaced by a new one of its name",
       {old_upper, old_lower},
       {new_upper, old_lower},
       "P1.RSA",
       Freshness::written,
       false},
      // None written, or several: the told name when it lies there...
      {"two old, the told one among them",
       {old_upper, old_lower},
       {old_upper, old_lower},
       "P1.rsa",
       Freshness::from_before,
       false},
      {"two new, the told one among them", {}, {new_upper, rewritten_lower}, "P1.rsa", Freshness::written, false},
      // ... else the first in byte order, standing for them all.
      {"two old in other cases",
       {old_upper, {"p1.Rsa", new_mixed.stamp}},
       {old_upper, {"p1.Rsa", new_mixed.stamp}},
       "P1.RSA",
       Freshness::from_before,
       true},
      {"two new in other cases", {}, {new_upper, new_mixed}, "P1.RSA", Freshness::written, true},
      // What is no file was not written, and picks nothing.
      {"a folder beside an old file", {old_upper}, {old_upper, folder_lower}, "P1.RSA", Freshness::from_before, true},
      {"a folder in another case", {}, {folder_lower}, "p1.rsa", Freshness::missing, false},
      {"a folder beside a new file", {}, {new_upper, folder_lower}, "P1.RSA", Freshness::written, false},
      {"the old told one removed, an old one in another case left",
       {old_upper, old_lower},
       {old_upper},
       "P1.RSA",
       Freshness::from_before,
       false},
  };
  for (const auto& c : cases) {
    const Found found = find_at_name("P1.rsa", c.before, c.now, equal_ignoring_case);
    EXPECT_EQ(found.name, c.name) << c.what;
    EXPECT_EQ(found.freshness, c.freshness) << c.what;
    EXPECT_EQ(found.ambiguous, c.ambiguous) << c.what;
    std::vector<std::string> matches;
    for (const FolderEntry& entry : c.now) {
      if (entry.name != "P2.rsa") matches.push_back(entry.name);
    }
    EXPECT_EQ(found.matches, matches) << c.what;
  }
}

// What was found stands for the file as it lies now: its stamp is the
// one listed, and only the entry's exact name ties it to what lay there.
TEST(ResultFreshness, AnEntryIsJudgedByWhatLayAtItsOwnName) {
  const FileStamp stamp = file(1, 10, t0);
  // The same stamp under another name: not the entry that lay there.
  const Found moved = find_at_name("a.rse", {{"A.RSE", stamp}}, {{"a.rse", stamp}}, equal_ignoring_case);
  EXPECT_EQ(moved.freshness, Freshness::written);
  EXPECT_EQ(moved.stamp, stamp);
  // The platform's case rule decides what matches.
  const auto exact = [](std::string_view a, std::string_view b) { return a == b; };
  EXPECT_EQ(find_at_name("a.rse", {}, {{"A.RSE", stamp}}, exact).freshness, Freshness::missing);
}

}  // namespace
}  // namespace korvante
