#include "launcher/result_freshness.h"

#include <limits>

#include <gtest/gtest.h>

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

TEST(ResultFreshness, ANameFirstKnownAtTheEndByTheClock) {
  const struct {
    const char* what;
    FileStamp after;
    Freshness freshness;
  } cases[] = {
      {"no file", nothing, Freshness::missing},
      {"written after the start", file(1, 10, t0 + 5 * second), Freshness::written},
      {"written at the start", file(1, 10, t0), Freshness::written},
      // FAT keeps two seconds: a file written at t0 + 0.5 s may say t0 - 1.5 s.
      {"kept to two seconds", file(1, 10, t0 - 2 * second), Freshness::written},
      {"older than the margin", file(1, 10, t0 - 2 * second - 1), Freshness::from_before},
      {"an hour old", file(1, 10, t0 - 3600 * second), Freshness::from_before},
  };
  for (const auto& c : cases) EXPECT_EQ(freshness_since(t0, c.after), c.freshness) << c.what;
  EXPECT_EQ(freshness_since(std::numeric_limits<SystemTime>::min() + 1, file(1, 1, 0)), Freshness::written)
      << "no overflow at the scale's start";
}

}  // namespace
}  // namespace korvante
