// What the bench's drivers share: how they fail, read their counts, sum up
// rounds and name the machine.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Says what went wrong on standard error and ends with status 2.
[[noreturn]] void die(const std::string& what);

// `text` as a whole number above 0, or the end with a message naming `what`.
long positive(const char* text, const std::string& what);

// The fastest round: what the machine's other work adds to a round is never
// negative, so the least time is the closest to the contender's own cost.
double fastest(const std::vector<double>& rounds);

// The middle value (of an even count, the mean of the two middle ones).
double median(std::vector<double> values);

// The processor, its cores and the system, in one line.
std::string machine();

// Writes `text` as the whole of the file at `path`, or ends the bench.
void write_file(const std::string& path, const std::string& text);

}  // namespace bench
