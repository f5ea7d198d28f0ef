// Measures a Windows build's korvante.exe under Wine, from Linux: a piped
// session that runs a do-nothing ABACO N times (Enter at the pause, 1 at
// the menu, N times), against a bare loop that starts the same program
// with the same arguments N times with CreateProcessW and waits for each
// (bench_spawn_loop.exe, the floor). Both run in Wine's console on a
// pseudo-terminal of their own, 80x25, which the bench reads throughout,
// so that the launcher's console work (clearing, the cursor, the window's
// title) is done as in a console window; the launcher's standard input is
// the session, a file. Each pair runs the two one after the other, in
// turns, and gives one ratio; the figure is the median of the pairs'.
// Each --baseline names another korvante.exe (say, the last release's, or
// one built without a suspect cost) that runs in each round too, on the
// same session.
//
//   korvante-wine-bench --launcher KORVANTE.EXE --tools DIR --wine-run SCRIPT --prefix PREFIX
//                       [--baseline KORVANTE.EXE]... [-n N] [--pairs P]
//
// DIR holds bench_trivial.exe and bench_spawn_loop.exe; SCRIPT is
// scripts/wine-run, PREFIX the Wine prefix it runs them in.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "launcher/launch_tag.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::die;

struct Options {
  std::string launcher, tools, wine_run, prefix;
  std::vector<std::string> baselines;
  long programs = 300;
  long pairs = 7;
};

constexpr const char* usage =
    "usage: korvante-wine-bench --launcher KORVANTE.EXE --tools DIR --wine-run SCRIPT --prefix PREFIX "
    "[--baseline KORVANTE.EXE]... [-n N] [--pairs P]";

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--launcher") {
      options.launcher = fs::absolute(value).string();
    } else if (flag == "--baseline") {
      options.baselines.push_back(fs::absolute(value).string());
    } else if (flag == "--tools") {
      options.tools = fs::absolute(value).string();
    } else if (flag == "--wine-run") {
      options.wine_run = fs::absolute(value).string();
    } else if (flag == "--prefix") {
      options.prefix = fs::absolute(value).string();
    } else if (flag == "-n") {
      options.programs = bench::positive(value, flag);
    } else if (flag == "--pairs") {
      options.pairs = bench::positive(value, flag);
    } else {
      die(usage);
    }
  }
  if (argc % 2 != 1 || options.launcher.empty() || options.tools.empty() || options.wine_run.empty() ||
      options.prefix.empty()) {
    die(usage);
  }
  return options;
}

// A Linux path as the Windows programs name it, on Wine's drive Z:.
std::string windows_path(const fs::path& path) {
  std::string windows = "Z:" + path.string();
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

struct Contender {
  std::string name;
  std::vector<std::string> words;  // after scripts/wine-run PREFIX
  std::string input;               // the file on standard input
};

// The processor time, user and system, that the processes this bench
// has reaped have used, in seconds. Wine starts each program in a process
// of its own that is no child of its starter's: the bench takes them in
// as a subreaper (main), so that they are its to reap, and counted here.
double reaped_cpu() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The Wine server of the prefix (its environment names it), which serves
// every program of a run and outlives them; 0 when there is none.
pid_t wine_server(const std::string& prefix) {
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return 0;
  pid_t found = 0;
  while (const dirent* entry = readdir(processes)) {
    const std::string pid = entry->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/" + pid + "/exe", error);
    if (error || exe.filename().string().rfind("wineserver", 0) != 0) continue;
    std::ifstream environ("/proc/" + pid + "/environ", std::ios::binary);
    for (std::string variable; std::getline(environ, variable, '\0');) {
      if (variable == "WINEPREFIX=" + prefix) found = static_cast<pid_t>(std::stol(pid));
    }
  }
  closedir(processes);
  return found;
}

// The processor time the process `pid` has used, in seconds (0 when it is gone).
double process_cpu(pid_t pid) {
  if (pid == 0) return 0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the name, which may hold blanks, in its parentheses.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reaps every child that has ended, the programs Wine left to the bench.
void reap_ended() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {}
}

// What a contender's run took: the time on the clock, and the processor
// time of all its processes and of the Wine server while it ran.
struct Outcome {
  double seconds;
  double cpu;
};

// The process `child`'s end as a descriptor that poll reports readable.
int pidfd_of(pid_t child) {
  const long fd = syscall(SYS_pidfd_open, child, 0);
  if (fd < 0) die(std::string("pidfd_open: ") + std::strerror(errno));
  return static_cast<int>(fd);
}

// Runs the contender on a pseudo-terminal of its own, read throughout,
// with `extra` added to the environment, and the server `server` serving
// it; what it took, or nothing when it failed (`why` then says how).
std::optional<Outcome> run_once(const Options& options, const Contender& contender,
                                const std::vector<std::string>& extra, pid_t server, std::string& why) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
    die(std::string("posix_openpt: ") + std::strerror(errno));
  }
  const winsize size{25, 80, 0, 0};
  ioctl(terminal, TIOCSWINSZ, &size);
  const std::string screen = ptsname(terminal);

  std::vector<std::string> words = {options.wine_run, options.prefix};
  words.insert(words.end(), contender.words.begin(), contender.words.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  reap_ended();
  const double cpu_before = reaped_cpu() + process_cpu(server);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) die(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    setsid();
    const int slave = open(screen.c_str(), O_RDWR);
    const int input = open(contender.input.c_str(), O_RDONLY);
    if (slave < 0 || input < 0 || ioctl(slave, TIOCSCTTY, 0) != 0 || dup2(input, STDIN_FILENO) < 0 ||
        dup2(slave, STDOUT_FILENO) < 0 || dup2(slave, STDERR_FILENO) < 0) {
      _exit(126);
    }
    for (const std::string& entry : extra) putenv(const_cast<char*>(entry.c_str()));
    setenv("TERM", "xterm", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Read what the console shows until the contender has ended: Wine's
  // console would wait for a terminal nobody reads. Its helpers may hold
  // the terminal open after it, so its end is told by its process.
  const int ended = pidfd_of(child);
  std::string shown;  // the last of it, to say why a contender failed
  char chunk[65536];
  for (;;) {
    pollfd ready[2] = {{terminal, POLLIN, 0}, {ended, POLLIN, 0}};
    if (poll(ready, 2, -1) < 0) {
      if (errno == EINTR) continue;
      die(std::string("poll: ") + std::strerror(errno));
    }
    if ((ready[0].revents & POLLIN) != 0) {
      if (const ssize_t got = read(terminal, chunk, sizeof chunk); got > 0) {
        shown.append(chunk, static_cast<std::size_t>(got));
        if (shown.size() > 4096) shown.erase(0, shown.size() - 4096);
        continue;
      }
    }
    if ((ready[1].revents & POLLIN) != 0) break;
    // The terminal hung up with the contender still there: wait for its end alone.
    if ((ready[0].revents & (POLLHUP | POLLERR)) != 0) {
      pollfd last{ended, POLLIN, 0};
      while (poll(&last, 1, -1) < 0 && errno == EINTR) {}
      break;
    }
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) die(std::string("waitpid: ") + std::strerror(errno));
  }
  const Clock::time_point end = Clock::now();
  close(ended);
  // The processor time of what the contender left behind (its console)
  // counts too: the terminal is read until the last of them has closed
  // it, for ten seconds at most, and they are reaped.
  const Clock::time_point given_up = end + std::chrono::seconds(10);
  for (pollfd open{terminal, POLLIN, 0}; Clock::now() < given_up;) {
    const int left =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(given_up - Clock::now()).count());
    if (poll(&open, 1, left) <= 0 || read(terminal, chunk, sizeof chunk) <= 0) break;
  }
  close(terminal);
  reap_ended();
  const double cpu = reaped_cpu() + process_cpu(server) - cpu_before;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = contender.name + " failed (wait status " + std::to_string(status) + "); the last it showed:\n" + shown;
    return std::nullopt;
  }
  return Outcome{std::chrono::duration<double>(end - start).count(), cpu};
}

// Under load Wine's CreateProcessW now and then fails for no reason of the
// program's (ERROR_INTERNAL_ERROR, 1359): a run, or a check, that failed
// is made again, three times at most.
constexpr int attempts = 3;

Outcome run(const Options& options, const Contender& contender, pid_t server) {
  std::string why;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (const std::optional<Outcome> outcome = run_once(options, contender, {}, server, why)) return *outcome;
  }
  die(why);
}

// Each contender, run once with ABACO counting its starts: a bench that
// timed a session which ran nothing would prove nothing.
void check_counts(const Options& options, const std::vector<Contender>& contenders, const fs::path& count,
                  pid_t server) {
  for (const Contender& contender : contenders) {
    std::string why;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      fs::remove(count);
      why.clear();
      run_once(options, contender, {"KORVANTE_BENCH_COUNT=" + windows_path(count)}, server, why);
      const auto started = fs::exists(count) ? static_cast<long>(fs::file_size(count)) : 0;
      if (why.empty() && started == options.programs) break;
      if (why.empty()) {
        why = contender.name + " started ABACO " + std::to_string(started) + " times, not " +
              std::to_string(options.programs);
      }
    }
    if (!why.empty()) die(why);
  }
  fs::remove(count);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  signal(SIGPIPE, SIG_IGN);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t server = wine_server(options.prefix);
  if (server == 0)
    die("no Wine server runs for the prefix " + options.prefix + " (scripts/wine-run PREFIX --fresh starts one)");

  char pattern[] = "/tmp/korvante-wine-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) die(std::string("mkdtemp: ") + std::strerror(errno));
  const fs::path work = pattern;
  const fs::path root = work / "K";
  fs::create_directories(root / "DATOS");
  fs::copy_file(fs::path(options.tools) / "bench_trivial.exe", root / "ABACO.EXE");

  // Enter at the pause, then 1 and Enter at the pause after it, N times,
  // then 0 to end.
  std::string script = "\n";
  for (long i = 0; i < options.programs; ++i) script += "1\n\n";
  script += "0\n";
  bench::write_file((work / "session").string(), script);

  const std::string session = (work / "session").string();
  const std::string folder = windows_path(root) + "\\";
  std::vector<Contender> contenders = {
      {"korvante.exe", {options.launcher}, session},
      {"CreateProcessW loop",
       {options.tools + "/bench_spawn_loop.exe", std::to_string(options.programs), windows_path(root / "ABACO.EXE"),
        std::string(korvante::launch_tag), folder, folder + "DATOS\\"},
       "/dev/null"},
  };
  for (const std::string& baseline : options.baselines) contenders.push_back({baseline, {baseline}, session});
  setenv("KORVANTE_HOME", windows_path(root).c_str(), 1);

  check_counts(options, contenders, work / "count", server);

  std::vector<std::vector<Outcome>> outcomes(contenders.size());
  for (long pair = 0; pair < options.pairs; ++pair) {
    // The order turns each round, so that none is always first.
    for (std::size_t k = 0; k < contenders.size(); ++k) {
      const std::size_t i = (k + static_cast<std::size_t>(pair)) % contenders.size();
      outcomes[i].push_back(run(options, contenders[i], server));
    }
  }
  fs::remove_all(work);

  // One measure of every run of contender `i`, in milliseconds a program.
  const auto per_program = [&](std::size_t i, double Outcome::*measure) {
    std::vector<double> each;
    for (const Outcome& outcome : outcomes[i])
      each.push_back(outcome.*measure * 1e3 / static_cast<double>(options.programs));
    return each;
  };
  // The pairs' ratios of a measure, each of two runs close in time, and
  // their median.
  const auto say_ratios = [&](const char* what, std::size_t of, std::size_t to) {
    for (const auto& [name, measure] :
         {std::pair{"time", &Outcome::seconds}, std::pair{"processor time", &Outcome::cpu}}) {
      const std::vector<double> mine = per_program(of, measure), theirs = per_program(to, measure);
      std::vector<double> each;
      for (std::size_t p = 0; p < mine.size(); ++p) each.push_back(mine[p] / theirs[p]);
      std::printf("  %s, %s = %.3f (median of %zu pairs; each:", what, name, bench::median(each), each.size());
      for (const double ratio : each) std::printf(" %.3f", ratio);
      std::printf(")\n");
    }
  };
  std::printf("machine: %s, under Wine\n", bench::machine().c_str());
  std::printf("%ld ABACO runs a session, %ld pairs; per program, the medians of time and processor time:\n",
              options.programs, options.pairs);
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    std::printf("  %s: %.3f ms, %.3f ms\n", contenders[i].name.c_str(),
                bench::median(per_program(i, &Outcome::seconds)), bench::median(per_program(i, &Outcome::cpu)));
  }
  say_ratios("korvante.exe / loop", 0, 1);
  for (std::size_t i = 2; i < contenders.size(); ++i) {
    std::printf("%s:\n", contenders[i].name.c_str());
    say_ratios("it / loop", i, 1);
    say_ratios("korvante.exe / it", 0, i);
  }
  return 0;
}
