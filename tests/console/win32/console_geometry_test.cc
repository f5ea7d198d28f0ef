#include "console/win32/console_geometry.h"

#include <gtest/gtest.h>

namespace korvante {

void PrintTo(const Cell& cell, std::ostream* os) { *os << "(" << cell.column << ", " << cell.row << ")"; }
void PrintTo(const ScreenSize& size, std::ostream* os) { *os << size.columns << "x" << size.rows; }

namespace {

// Windows 10's default: a window of 120x30 on a buffer of 9001 rows.
constexpr ConsoleGeometry tall{120, 9001, 0, 0, 119, 29};
// The same window scrolled down the buffer, as a program's output leaves it.
constexpr ConsoleGeometry scrolled{120, 9001, 0, 8000, 119, 8029};
// A small window on a tall buffer, scrolled sideways too.
constexpr ConsoleGeometry small{100, 9001, 10, 40, 69, 59};
// The buffer the window's size, as a console of old and a terminal under Wine.
constexpr ConsoleGeometry classic{80, 25, 0, 0, 79, 24};

TEST(ConsoleGeometry, TheScreenIsTheWindowNotTheBuffer) {
  const struct {
    ConsoleGeometry console;
    std::optional<ScreenSize> size;
  } cases[] = {
      {tall, ScreenSize{120, 30}},
      {scrolled, ScreenSize{120, 30}},
      {small, ScreenSize{60, 20}},
      {classic, ScreenSize{80, 25}},
      {{80, 25, 0, 0, 0, 0}, ScreenSize{1, 1}},
      // A console that tells no window.
      {{80, 25, 0, 0, -1, -1}, std::nullopt},
      {{80, 25, 5, 0, 4, 24}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window_size(c.console), c.size) << "columns " << c.console.window_left << ".." << c.console.window_right
                                              << ", rows " << c.console.window_top << ".." << c.console.window_bottom;
  }
}

// Positions count from the buffer's top-left cell, where clearing leaves
// the window; the bounds are the window's size, whatever the buffer's.
TEST(ConsoleGeometry, TheCursorGoesWithinTheWindowsSizeCountedFromTheBuffersTop) {
  const struct {
    ConsoleGeometry console;
    int column, row;
    std::optional<Cell> cell;
  } cases[] = {
      {tall, 47, 25, Cell{46, 24}},
      {tall, 1, 1, Cell{0, 0}},
      {tall, 120, 30, Cell{119, 29}},
      {tall, 121, 1, std::nullopt},
      {tall, 1, 31, std::nullopt},
      {tall, 1, 9001, std::nullopt},
      {tall, 0, 5, std::nullopt},
      {tall, 5, 0, std::nullopt},
      {tall, -1, -1, std::nullopt},
      {scrolled, 47, 25, Cell{46, 24}},
      {small, 47, 25, std::nullopt},
      {small, 47, 20, Cell{46, 19}},
      {small, 61, 1, std::nullopt},
      {classic, 80, 25, Cell{79, 24}},
      {classic, 81, 1, std::nullopt},
      // A window said to be larger than its buffer: nothing beyond the buffer.
      {{80, 25, 0, 0, 79, 49}, 1, 30, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cursor_cell(c.console, c.column, c.row), c.cell)
        << c.column << "," << c.row << " on a window of rows " << c.console.window_top << ".."
        << c.console.window_bottom;
  }
}

TEST(ConsoleGeometry, ClearingBlanksTheWholeBuffer) {
  EXPECT_EQ(cells_to_clear(tall), 120u * 9001u);
  EXPECT_EQ(cells_to_clear(small), 100u * 9001u);
  EXPECT_EQ(cells_to_clear(classic), 2000u);
  EXPECT_EQ(cells_to_clear({32767, 32767, 0, 0, 79, 24}), 32767u * 32767u);
  EXPECT_EQ(cells_to_clear({0, 25, 0, 0, -1, -1}), 0u);
}

}  // namespace
}  // namespace korvante
