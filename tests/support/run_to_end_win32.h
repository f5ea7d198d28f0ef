// Starting a Windows program and waiting for its end, for the tests that
// run one directly rather than through the launcher's services.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace korvante::testing_support {

inline STARTUPINFOW plain_startup() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  return startup;
}

// How a program is started beyond its name and command line.
struct ProgramStart {
  STARTUPINFOW startup = plain_startup();
  bool inherit_handles = false;
  DWORD flags = 0;
  const wchar_t* folder = nullptr;  // the current directory, or the test's own
};

// Starts `application` with `line` and waits for it: its exit code, or
// nothing when it could not be started (GetLastError tells why).
inline std::optional<DWORD> run_to_end(const std::wstring& application, std::wstring line, ProgramStart how = {}) {
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, how.inherit_handles ? TRUE : FALSE, how.flags,
                      nullptr, how.folder, &how.startup, &process)) {
    return std::nullopt;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

}  // namespace korvante::testing_support
