/*
 * Definitions of the helpers that the bench drivers share; every failure here goes through die,
 * which ends the process with status 2.
 */
#include "bench/measure.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace bench {

void die(const std::string& what) {
  std::cerr << "korvante-bench: " << what << "\n";
  std::exit(2);
}

long positive(const char* text, const std::string& what) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // The text must be all digits in base ten and at least 1: "12x" stops at 'x', so end is not at
  // the terminator, and "0" is below 1.
  if (end == text || *end != '\0' || value < 1) die(what + " must be a whole number above 0");
  return value;
}

double fastest(const std::vector<double>& rounds) { return *std::min_element(rounds.begin(), rounds.end()); }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // Example: {4, 1, 3, 2} sorts to 1 2 3 4, middle is 2, so the result is (2 + 3) / 2 = 2.5.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string machine() {
  std::string cpu = "unknown processor";
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("model name", 0) == 0) {
      // Skips the colon and the blank after it in "model name\t: ...".
      cpu = line.substr(line.find(':') + 2);
      break;
    }
  }
  utsname system{};
  uname(&system);
  return cpu + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores, " + system.sysname + " " +
         system.release;
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // flush fails if opening or writing the file failed.
  if (!out.flush()) die("cannot write " + path);
}

}  // namespace bench
