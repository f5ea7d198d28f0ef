// Typed text that comes as UTF-16 (a Windows console's lines), handed on
// as the UTF-8 bytes the line reader takes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace korvante {

class Utf16Input {
 public:
  // `read` stores up to `room` UTF-16 units at `units` and says how many;
  // nothing at the end of the input or on an error.
  using Reader = std::function<std::optional<std::size_t>(char16_t* units, std::size_t room)>;

  // A read that gives back nothing at all, not even a line end, was cut
  // short by the interrupt keys: a typed line always ends with its CR LF,
  // and the console's own end of input is a character, Ctrl-Z. It is
  // never the end of the input, which would end the launcher with status
  // 0: `interrupted` is told, and reading goes on should it return.
  Utf16Input(Reader read, std::function<void()> interrupted, std::size_t chunk_units = 256);

  // The next byte of the text in UTF-8 (0..255), or -1 once `read` has
  // reported the end. A surrogate pair split between two reads is joined
  // again; one that stays alone becomes U+FFFD.
  int next_byte();

 private:
  bool refill();
  // What `read` gives, once it gives something or ends.
  std::optional<std::size_t> read_some(char16_t* units, std::size_t room);

  Reader read_;
  std::function<void()> interrupted_;
  std::size_t chunk_units_;
  std::u16string held_;  // a high surrogate that may pair with the next read
  std::string bytes_;
  std::size_t at_ = 0;
};

}  // namespace korvante
