/*
 * Checks how a Windows process's 32-bit exit code is sorted into a CommandResult. Codes a program
 * picks itself come back as ran, with the code kept. System exception codes come back as crashed.
 * Loader failures come back as cannot_start, with code 0 and a Spanish reason. A second test
 * checks that only 0xC000013A, which also counts as crashed, ends the session by interrupt.
 */
#include "console/win32/exit_code.h"

#include <gtest/gtest.h>

#include "tests/support/command_result_printer.h"

namespace korvante {

namespace {

TEST(WindowsExitResult, TheProgramsOwnCodesAndTheSystemsExceptions) {
  using O = RunOutcome;
  // 0xE0000001 and 0x80070005 run normally while 0x80000003 crashes, so a high bit alone never
  // makes a crash.
  const struct {
    std::uint32_t code;
    CommandResult result;
  } cases[] = {
      {0, {O::ran, 0, ""}},
      {7, {O::ran, 7, ""}},
      // exit(-1) and exit(-2) are a program's own failures, not crashes.
      {0xFFFFFFFF, {O::ran, 0xFFFFFFFF, ""}},
      {0xFFFFFFFE, {O::ran, 0xFFFFFFFE, ""}},
      {0xE0000001, {O::ran, 0xE0000001, ""}},
      {0x80070005, {O::ran, 0x80070005, ""}},
      {0xC0000005, {O::crashed, 0xC0000005, ""}},  // access violation
      {0xC00000FD, {O::crashed, 0xC00000FD, ""}},  // stack overflow
      {0xC0000409, {O::crashed, 0xC0000409, ""}},  // a failed check of the runtime
      {0xC000001D, {O::crashed, 0xC000001D, ""}},  // illegal instruction
      {0x80000003, {O::crashed, 0x80000003, ""}},  // breakpoint
      {0xC000013A, {O::crashed, 0xC000013A, ""}},
      {0xC0000135, {O::cannot_start, 0, "falta una biblioteca (DLL) que pide"}},
      {0xC0000139, {O::cannot_start, 0, "una biblioteca (DLL) que pide no es la que espera"}},  // entry point
      {0xC0000138, {O::cannot_start, 0, "una biblioteca (DLL) que pide no es la que espera"}},  // ordinal
      {0xC0000142, {O::cannot_start, 0, "una biblioteca (DLL) que pide no pudo iniciarse"}},
  };
  // std::hex prints a failing code in the table's own hexadecimal form.
  for (const auto& c : cases) EXPECT_EQ(windows_exit_result(c.code), c.result) << std::hex << c.code;
}

TEST(WindowsExitResult, OnlyTheInterruptsOwnCodeEndsTheSession) {
  EXPECT_TRUE(ended_by_interrupt(0xC000013A));
  // 0x3A is the interrupt code's low byte and 0xC000013B is one past it, so the whole 32-bit value
  // must match.
  for (std::uint32_t other : {0u, 1u, 0x3Au, 0xC0000005u, 0xC000013Bu, 0xFFFFFFFFu}) {
    EXPECT_FALSE(ended_by_interrupt(other)) << std::hex << other;
  }
}

}  // namespace
}  // namespace korvante
