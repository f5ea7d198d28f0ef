// How a test's failure message shows a program's end: the status in
// decimal for a POSIX exit status or signal, and in hexadecimal for a
// Windows exit code or exception code.
#pragma once

#include <ostream>

#include "console/command.h"

namespace korvante {

inline void PrintTo(const CommandResult& r, std::ostream* os) {
  *os << "{outcome " << static_cast<int>(r.outcome) << ", status " << r.status << " (0x" << std::hex << r.status
      << std::dec << "), \"" << r.reason << "\"}";
}

}  // namespace korvante
