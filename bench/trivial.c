/* The trivial method program: it does nothing, so that timing it times
 * starting and waiting for a program. When KORVANTE_BENCH_COUNT names a
 * file it adds one byte to it, so that a checking run can count how often
 * it was started. Plain C and its standard library: the same source is
 * the do-nothing program of the Linux bench and of the Windows one. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  const char* count = getenv("KORVANTE_BENCH_COUNT");
  if (count == NULL || *count == '\0') return 0;
  FILE* file = fopen(count, "ab");
  if (file == NULL) {
    perror(count);
    return 1;
  }
  const int wrote = fputc('x', file) != EOF;
  return fclose(file) == 0 && wrote ? 0 : 1;
}
