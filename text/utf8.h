// UTF-8, the form of all text inside the launcher: the one decoder of its
// characters, the one walk over them, and cuts counted in characters.
// A byte that begins no well-formed UTF-8 sequence (a stray continuation
// byte, an overlong form, a surrogate, beyond U+10FFFF, or cut) is one
// character by itself, with no code point: text from outside that is not
// UTF-8 is never split inside a byte, nor lost.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace korvante {

// One character of a text: its bytes, and its code point; none for a byte
// that begins no UTF-8 character.
struct Character {
  std::string_view bytes;
  std::optional<char32_t> point;
};

// The character at the start of a non-empty `text`.
Character first_character(std::string_view text);

// The characters of `text` in order, for a range-for loop:
// `for (const Character& character : Characters(text))`.
class Characters {
 public:
  explicit Characters(std::string_view text) : text_(text) {}

  class Iterator {
   public:
    explicit Iterator(std::string_view rest) : rest_(rest) {
      if (!rest_.empty()) character_ = first_character(rest_);
    }
    const Character& operator*() const { return character_; }
    const Character* operator->() const { return &character_; }
    Iterator& operator++() {
      rest_.remove_prefix(character_.bytes.size());
      if (!rest_.empty()) character_ = first_character(rest_);
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return rest_.empty(); }

   private:
    std::string_view rest_;
    Character character_;
  };

  Iterator begin() const { return Iterator(text_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::string_view text_;
};

// `point` written in UTF-8 at the end of `out`.
void append_utf8(std::string& out, char32_t point);

// Whether all of `text` is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// How many bytes at the end of `bytes` begin a UTF-8 character that the
// end cuts: a lead byte followed by fewer continuation bytes than it
// needs. 0 when the end cuts none.
std::size_t cut_character_at_end(std::string_view bytes);

// Number of bytes that the first `max_chars` characters of `text` take:
// a cut never splits a character.
std::size_t utf8_prefix_bytes(std::string_view text, std::size_t max_chars);

// Number of characters in `text`.
std::size_t utf8_length(std::string_view text);

// The first `max_chars` characters of `text`.
std::string_view utf8_prefix(std::string_view text, std::size_t max_chars);

}  // namespace korvante
