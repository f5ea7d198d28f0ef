#include "console/win32/platform.h"

namespace korvante {

namespace {

std::optional<std::u16string> decode_in_ansi(std::string_view bytes) {
  if (bytes.empty()) return std::u16string();
  const auto size = static_cast<int>(bytes.size());
  // MB_ERR_INVALID_CHARS: a byte the code page leaves undefined fails the
  // whole text, rather than becoming a character the bytes never meant.
  const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), length) != length) {
    return std::nullopt;
  }
  return std::u16string(text.begin(), text.end());
}

bool represented_in_ansi(std::u16string_view text) {
  if (text.empty()) return true;
  // A system whose ANSI code page is UTF-8 gives every character as it is;
  // WideCharToMultiByte takes no default character for UTF-8.
  if (GetACP() == CP_UTF8) return true;
  const std::wstring wide(text.begin(), text.end());
  const auto size = static_cast<int>(wide.size());
  // WC_NO_BEST_FIT_CHARS: "Ω" must not pass as "O", nor "ñ" as "n" on a
  // code page without it; what has no form of its own is the default
  // character, and the call says it used one.
  BOOL used_default = FALSE;
  const int length =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), size, nullptr, 0, nullptr, &used_default);
  if (length == 0 || used_default) return false;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), size, bytes.data(), length, nullptr,
                             &used_default) == length &&
         !used_default;
}

}  // namespace

const AnsiCodePage& platform::ansi_code_page() {
  static const AnsiCodePage system{decode_in_ansi, represented_in_ansi};
  return system;
}

bool platform::has_ansi_form(std::string_view text) { return korvante::has_ansi_form(text, ansi_code_page()); }

std::function<std::string(std::string_view bytes, bool cut_short)> platform::outside_text() {
  return outside_text_lines(ansi_code_page());
}

}  // namespace korvante
