#include "text/utf8.h"

#include <algorithm>

namespace korvante {

namespace {

bool is_continuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The length of the sequence that `lead` begins, told by that byte alone:
// 1 to 4, or 0 for a byte that begins none (a continuation byte, C0 and C1
// that could only begin overlong forms, F5 and beyond past U+10FFFF).
std::size_t lead_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Length in bytes of the well-formed sequence at the start of a non-empty
// `text`, or 0 when its first byte begins none.
std::size_t sequence_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead_length(lead);
  if (length <= 1) return length;
  if (text.size() < length) return 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead == 0xE0) low = 0xA0;           // no overlong forms
  if (lead == 0xED) high = 0x9F;          // no surrogates
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!is_continuation(byte(i))) return 0;
  }
  return length;
}

}  // namespace

Character first_character(std::string_view text) {
  const std::size_t length = sequence_length(text);
  if (length == 0) return {text.substr(0, 1), std::nullopt};
  static constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = static_cast<unsigned char>(text[0]) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  return {text.substr(0, length), point};
}

void append_utf8(std::string& out, char32_t point) {
  const auto put = [&](char32_t byte) { out += static_cast<char>(byte); };
  if (point < 0x80) {
    put(point);
  } else if (point < 0x800) {
    put(0xC0 | (point >> 6));
    put(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    put(0xE0 | (point >> 12));
    put(0x80 | ((point >> 6) & 0x3F));
    put(0x80 | (point & 0x3F));
  } else {
    put(0xF0 | (point >> 18));
    put(0x80 | ((point >> 12) & 0x3F));
    put(0x80 | ((point >> 6) & 0x3F));
    put(0x80 | (point & 0x3F));
  }
}

bool is_valid_utf8(std::string_view text) {
  for (const Character& character : Characters(text)) {
    if (!character.point) return false;
  }
  return true;
}

std::size_t cut_character_at_end(std::string_view bytes) {
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (is_continuation(byte)) continue;
    return lead_length(byte) > back ? back : 0;
  }
  return 0;
}

std::size_t utf8_prefix_bytes(std::string_view text, std::size_t max_chars) {
  std::size_t bytes = 0;
  std::size_t chars = 0;
  for (const Character& character : Characters(text)) {
    if (chars++ == max_chars) break;
    bytes += character.bytes.size();
  }
  return bytes;
}

std::size_t utf8_length(std::string_view text) {
  std::size_t chars = 0;
  for ([[maybe_unused]] const Character& character : Characters(text)) ++chars;
  return chars;
}

std::string_view utf8_prefix(std::string_view text, std::size_t max_chars) {
  return text.substr(0, utf8_prefix_bytes(text, max_chars));
}

}  // namespace korvante
