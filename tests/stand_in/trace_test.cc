/*
 * Checks that trace records survive encoding and decoding byte for byte, and that decoding stops
 * at the first malformed record.
 */
#include "stand_in/trace.h"

#include <gtest/gtest.h>

#include "launcher/launch_tag.h"
#include "tests/support/trace_reader.h"

namespace korvante {
namespace {

using testing_support::decode_trace;

TEST(Trace, RecordsKeepEveryByte) {
  const std::vector<TraceRecord> records = {
      {"ABACO", std::string(launch_tag), "/K/", "/K/DATOS/"},
      {"X", "a b", "line\nfeed", std::string("\x01\xff", 2), "", "9 9\n"},
      {"DOC"},
  };
  std::string trace;
  for (const auto& r : records) trace += encode_trace_record(r);
  // Blanks, newlines, non-ASCII bytes, empty fields and one-field records all come back unchanged.
  EXPECT_EQ(decode_trace(trace), records);
}

TEST(Trace, StopsAtAMalformedRecord) {
  const std::string good = encode_trace_record({"A", "b"});
  // The good record before the malformed text is kept; the malformed one is dropped.
  EXPECT_EQ(decode_trace(good + "2\n5 ab\n").size(), 1u);
  EXPECT_EQ(decode_trace("x\n").size(), 0u);
}

}  // namespace
}  // namespace korvante
