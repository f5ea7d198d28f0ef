/*
 * Feeds UTF-16 console reads out as UTF-8 bytes. next_byte serves bytes_ from at_ and calls refill
 * when they run out. refill reads a chunk through read_some, which tells interrupted_ of each
 * empty read and tries again. It holds back a trailing high surrogate in held_ and converts the
 * rest.
 */
#include "console/win32/console_input.h"

#include <utility>

#include "text/utf16.h"

namespace korvante {

Utf16Input::Utf16Input(Reader read, std::function<void()> interrupted, std::size_t chunk_units)
    : read_(std::move(read)), interrupted_(std::move(interrupted)), chunk_units_(chunk_units < 2 ? 2 : chunk_units) {}

std::optional<std::size_t> Utf16Input::read_some(char16_t* units, std::size_t room) {
  for (;;) {
    const std::optional<std::size_t> got = read_(units, room);
    if (!got || *got > 0) return got;
    interrupted_();
  }
}

bool Utf16Input::refill() {
  std::u16string units = std::move(held_);
  held_.clear();
  const std::size_t kept = units.size();
  units.resize(kept + chunk_units_);
  const std::optional<std::size_t> got = read_some(units.data() + kept, chunk_units_);
  if (!got) {
    // The end: a high surrogate held back has nothing left to pair with.
    if (kept == 0) return false;
    units.resize(kept);
  } else {
    units.resize(kept + *got);
    // A chunk that ends in a high surrogate such as U+D83D is converted without it, and that unit
    // then leads the next chunk.
    if (const char16_t last = units.back(); is_high_surrogate(last)) {
      held_ = last;
      units.pop_back();
    }
  }
  bytes_ = utf8_from_utf16(units);
  at_ = 0;
  return true;
}

int Utf16Input::next_byte() {
  // This is a loop because a read that brings only a lone high surrogate leaves bytes_ empty after
  // refill.
  while (at_ == bytes_.size()) {
    if (!refill()) return -1;
  }
  return static_cast<unsigned char>(bytes_[at_++]);
}

}  // namespace korvante
