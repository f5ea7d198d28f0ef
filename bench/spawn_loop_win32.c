/* The floor on Windows: starts PROGRAM with its arguments N times, one
 * after another, each waited for, with CreateProcessW as the launcher
 * calls it (an application name, a command line, the handles inherited,
 * the same console), and nothing else.
 *
 *   spawn_loop N PROGRAM [ARGUMENT...]
 *
 * The arguments are joined with blanks as they are: none may hold a blank,
 * a tab or a quote, which would need the C runtime's quoting. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static int usage(void) {
  fprintf(stderr, "usage: spawn_loop N PROGRAM [ARGUMENT...] (no blank, tab or quote in an argument)\n");
  return 2;
}

int main(void) {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == NULL || count < 3) return usage();
  wchar_t* end = NULL;
  const long times = wcstol(argv[1], &end, 10);
  if (times < 0 || end == argv[1] || *end != L'\0') return usage();

  size_t length = 1;
  for (int i = 2; i < count; ++i) {
    if (wcspbrk(argv[i], L" \t\"") != NULL || argv[i][0] == L'\0') return usage();
    length += wcslen(argv[i]) + 1;
  }
  wchar_t* line = malloc(length * sizeof *line);
  wchar_t* copy = malloc(length * sizeof *copy);
  if (line == NULL || copy == NULL) return 1;
  line[0] = L'\0';
  for (int i = 2; i < count; ++i) {
    if (i > 2) wcscat(line, L" ");
    wcscat(line, argv[i]);
  }

  for (long i = 0; i < times; ++i) {
    STARTUPINFOW startup = {0};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {0};
    /* CreateProcessW may write into the command line: a fresh copy each time. */
    wcscpy(copy, line);
    if (!CreateProcessW(argv[2], copy, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process)) {
      fprintf(stderr, "spawn_loop: CreateProcessW: error %lu\n", (unsigned long)GetLastError());
      return 1;
    }
    CloseHandle(process.hThread);
    DWORD code = 1;
    if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.hProcess, &code)) {
      fprintf(stderr, "spawn_loop: waiting: error %lu\n", (unsigned long)GetLastError());
      return 1;
    }
    CloseHandle(process.hProcess);
    if (code != 0) {
      fprintf(stderr, "spawn_loop: the program ended with %lu\n", (unsigned long)code);
      return 1;
    }
  }
  return 0;
}
