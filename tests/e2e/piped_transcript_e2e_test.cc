// A transcript taken through a pipe while the session runs, as
// `korvante | tee session.txt` takes it: each prompt has reached the pipe
// before the launcher waits for its answer, and the transcript is the
// same, in the same order, as that of the whole session piped at once.
// The launcher runs here with no terminal at all: its standard input and
// output are pipes this test holds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/launcher_fixture.h"

namespace korvante::e2e_support {
namespace {

using Clock = std::chrono::steady_clock;

// The launcher started with standard input and output on pipes, standard
// error on a file, in a session of its own with no controlling terminal.
class PipedLauncher {
 public:
  PipedLauncher(const ::e2e::LaunchOptions& o, const fs::path& errors) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
    std::vector<char*> argv, envp;
    for (const std::string& word : o.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : o.env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const std::string errors_path = errors.string();
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("fork");
    if (child_ == 0) {
      const int error_file = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (setsid() < 0 || dup2(in[0], STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0 || error_file < 0 ||
          dup2(error_file, STDERR_FILENO) < 0 || (!o.cwd.empty() && chdir(o.cwd.c_str()) != 0)) {
        _exit(126);
      }
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~PipedLauncher() {
    close_input();
    if (output_ >= 0) close(output_);
    if (child_ > 0 && !status_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
  }
  PipedLauncher(const PipedLauncher&) = delete;
  PipedLauncher& operator=(const PipedLauncher&) = delete;

  void type(std::string_view text) const {
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void close_input() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  // Reads what the launcher writes until the transcript ends with `text`
  // (the launcher then waits behind it), or the launcher ends, or 20
  // seconds pass; whether it came.
  bool wait_for_end_of_transcript(std::string_view text) {
    const Clock::time_point deadline = Clock::now() + 20s;
    while (!transcript_.ends_with(text)) {
      if (!read_some(deadline)) return false;
    }
    return true;
  }

  // Reads to the end of the output, then waits for the launcher's end;
  // its exit status, or nothing when it did not end in 20 seconds.
  std::optional<int> wait_exit() {
    const Clock::time_point deadline = Clock::now() + 20s;
    while (read_some(deadline)) {}
    if (Clock::now() >= deadline) return std::nullopt;
    int status = 0;
    if (waitpid(child_, &status, 0) != child_) return std::nullopt;
    status_ = status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  const std::string& transcript() const { return transcript_; }

 private:
  // Waits for output until `deadline`; false at the end of the output or
  // the deadline.
  bool read_some(Clock::time_point deadline) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd ready{output_, POLLIN, 0};
      const int polled = poll(&ready, 1, static_cast<int>(left));
      if (polled < 0 && errno == EINTR) continue;
      if (polled <= 0) return false;
      char chunk[4096];
      const ssize_t got = read(output_, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      transcript_.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
  }

  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::optional<int> status_;
  std::string transcript_;
};

class PipedTranscript : public LauncherTest {
 protected:
  std::string errors() const { return slurp(base / "errors"); }
};

// A session through the actors-objectives method: each answer is written
// only once the prompt it answers has come through the pipe.
TEST_F(PipedTranscript, EveryPromptIsInThePipeBeforeTheLauncherWaits) {
  const struct {
    std::string typed;   // the answer to the prompt before
    std::string prompt;  // what the transcript then ends with
  } steps[] = {
      {"", pause_text},    {"\n", menu_prompt}, {"4\n", "\tArchivo de datos (digite solo la raíz) : "},
      {"R\n", pause_text}, {"\n", menu_prompt},
  };
  std::string typed;
  std::string transcript;
  {
    PipedLauncher launcher(options(), base / "errors");
    for (const auto& step : steps) {
      launcher.type(step.typed);
      typed += step.typed;
      ASSERT_TRUE(launcher.wait_for_end_of_transcript(step.prompt))
          << "after " << testing::PrintToString(typed) << ", waiting for " << testing::PrintToString(step.prompt)
          << "; the transcript so far:\n"
          << launcher.transcript() << "\nstandard error:\n"
          << errors();
    }
    launcher.type("0\n");
    typed += "0\n";
    launcher.close_input();
    EXPECT_EQ(launcher.wait_exit(), 0) << errors();
    transcript = launcher.transcript();
  }
  EXPECT_EQ(records(), (Records{{"ACOBDAT", tag, data(), "R"}, {"ACOBMAT", tag, data(), "R.dta", "R.rsa"}}));
  EXPECT_NE(transcript.find("Archivo de resultados : " + data() + "R.rsa"), std::string::npos) << transcript;

  // The same session piped whole, read only at its end: the same
  // transcript, byte for byte (the results are written again, so the
  // same lines are said of them).
  fs::remove(base / "trace");
  PipedLauncher whole(options(), base / "errors");
  whole.type(typed);
  whole.close_input();
  EXPECT_EQ(whole.wait_exit(), 0) << errors();
  EXPECT_EQ(whole.transcript(), transcript);
}

}  // namespace
}  // namespace korvante::e2e_support
