// NFC against Unicode's own test data, NormalizationTest.txt of the
// Unicode Character Database the tables were made from (Debian's
// unicode-data keeps it compressed with bzip2). Built where the machine
// has the data: tests/CMakeLists.txt says where it looks.
#include <stdio.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/normalization.h"

namespace korvante {
namespace {

// The five columns of a line of the data: the source, then its NFC, NFD,
// NFKC and NFKD forms.
struct TestLine {
  int number = 0;
  std::vector<std::u32string> columns;
};

std::u32string code_points(const std::string& field) {
  std::u32string text;
  std::istringstream in(field);
  std::string hex;
  while (in >> hex) text += static_cast<char32_t>(std::stoul(hex, nullptr, 16));
  return text;
}

std::string utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t point : text) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | point >> 6);
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out += static_cast<char>(0xE0 | point >> 12);
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | point >> 18);
      out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return out;
}

// Every line of the data; the code points that Part 1 tries one by one go
// to `part_1`.
std::vector<TestLine> read_test_data(std::set<char32_t>& part_1) {
  const std::string path = KORVANTE_NORMALIZATION_TEST;
  const bool compressed = path.ends_with(".bz2");
  FILE* in = compressed ? popen(("bzip2 -dc '" + path + "'").c_str(), "r") : fopen(path.c_str(), "r");
  if (in == nullptr) return {};
  std::vector<TestLine> lines;
  std::string part;
  char buffer[1024];
  for (int number = 1; fgets(buffer, sizeof buffer, in) != nullptr; ++number) {
    const std::string line(buffer);
    if (line.starts_with("@Part")) part = line.substr(0, 6);
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    TestLine test{number, {}};
    std::istringstream fields(line.substr(0, line.find('#')));
    for (std::string field; std::getline(fields, field, ';') && test.columns.size() < 5;) {
      test.columns.push_back(code_points(field));
    }
    if (test.columns.size() != 5) continue;
    if (part == "@Part1") part_1.insert(test.columns[0].at(0));
    lines.push_back(std::move(test));
  }
  const int status = compressed ? pclose(in) : fclose(in);
  EXPECT_EQ(status, 0) << "reading " << path;
  return lines;
}

TEST(NormalizationConformance, EveryLineOfUnicodesTestData) {
  std::set<char32_t> part_1;
  const std::vector<TestLine> lines = read_test_data(part_1);
  ASSERT_GT(lines.size(), 15000u) << "the test data of " << KORVANTE_NORMALIZATION_TEST;
  int failures = 0;
  for (const TestLine& test : lines) {
    const std::u32string& c2 = test.columns[1];  // the NFC of c1, c2 and c3
    const std::u32string& c4 = test.columns[3];  // the NFC of c4 and c5
    const bool right = nfc(test.columns[0]) == c2 && nfc(c2) == c2 && nfc(test.columns[2]) == c2 && nfc(c4) == c4 &&
                       nfc(test.columns[4]) == c4 && is_nfc(utf8(c2)) &&
                       is_nfc(utf8(test.columns[0])) == (test.columns[0] == c2);
    if (!right && ++failures <= 20) ADD_FAILURE() << "line " << test.number << " of the test data";
  }
  EXPECT_EQ(failures, 0);
}

// "All characters not explicitly occurring in c1 of Part 1 have identical
// NFC, D, KC, KD forms."
TEST(NormalizationConformance, EveryOtherCharacterIsItsOwnNfc) {
  std::set<char32_t> part_1;
  read_test_data(part_1);
  ASSERT_GT(part_1.size(), 15000u);
  int failures = 0;
  for (char32_t point = 0; point <= 0x10FFFF; ++point) {
    if ((point >= 0xD800 && point <= 0xDFFF) || part_1.contains(point)) continue;
    const std::u32string alone(1, point);
    if (nfc(alone) != alone && ++failures <= 20)
      ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<unsigned>(point);
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace korvante
