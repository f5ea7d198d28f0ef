/*
 * {"AEDAT","x"} encodes as "2\n5 AEDAT\n1 x\n"; the length prefixes keep a word holding a line
 * feed whole.
 */
#include "stand_in/trace.h"

namespace korvante {

std::string encode_trace_record(const TraceRecord& record) {
  std::string out = std::to_string(record.size()) + "\n";
  for (const std::string& word : record) {
    out += std::to_string(word.size()) + " " + word + "\n";
  }
  return out;
}

}  // namespace korvante
