#include "console/win32/interrupt.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(AnswerConsoleEvent, BothInterruptKeysAreTheProgramsWhileItRunsAndEndTheSessionOtherwise) {
  using A = InterruptAnswer;
  using E = ConsoleEvent;
  const struct {
    ConsoleEvent event;
    bool running;
    std::uint64_t since_end;
    InterruptAnswer answer;
  } cases[] = {
      {E::ctrl_c, true, 0, A::programs},
      {E::ctrl_break, true, 0, A::programs},
      {E::ctrl_c, true, 100000, A::programs},
      // Heard just after the program that took the keys has ended.
      {E::ctrl_c, false, 0, A::programs},
      {E::ctrl_break, false, 499, A::programs},
      // At the launcher's own prompts.
      {E::ctrl_c, false, 500, A::end_session},
      {E::ctrl_break, false, 500, A::end_session},
      {E::ctrl_break, false, UINT64_MAX, A::end_session},
      // The window closed, a log-off, a shutdown: the system's to act on.
      {E::close, true, 0, A::not_ours},
      {E::close, false, UINT64_MAX, A::not_ours},
      {E::logoff, false, UINT64_MAX, A::not_ours},
      {E::shutdown, true, 0, A::not_ours},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(answer_console_event(static_cast<std::uint32_t>(c.event), c.running, c.since_end), c.answer)
        << static_cast<int>(c.event) << " running " << c.running << " since " << c.since_end;
  }
}

}  // namespace
}  // namespace korvante
