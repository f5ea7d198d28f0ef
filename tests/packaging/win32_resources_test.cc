// What Windows reads from the built programs, read back as it reads it:
// the version information that their Properties show, and the manifest
// that decides how they are started. The programs lie one folder up from
// this test.
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/win32/platform.h"

namespace korvante {
namespace {

namespace fs = std::filesystem;

fs::path program(const std::string& file) {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return fs::path(self).parent_path().parent_path() / file;
}

struct VersionInfo {
  std::vector<char> block;

  // A value of the Spanish, UTF-16 string table; nothing when absent.
  std::optional<std::string> text(const std::string& name) const {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = platform::wide("\\StringFileInfo\\0C0A04B0\\" + name);
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return std::nullopt;
    return platform::narrow(static_cast<const wchar_t*>(value));
  }

  const VS_FIXEDFILEINFO* fixed() const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  // The first language and code page the block names.
  std::optional<std::uint32_t> translation() const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) {
      return std::nullopt;
    }
    const WORD* words = static_cast<const WORD*>(value);
    return static_cast<std::uint32_t>(words[0]) << 16 | words[1];
  }
};

std::optional<VersionInfo> version_info(const fs::path& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  VersionInfo info{std::vector<char>(size)};
  if (!GetFileVersionInfoW(path.c_str(), 0, size, info.block.data())) return std::nullopt;
  return info;
}

// The manifest Windows starts the program with: resource 1 of type
// RT_MANIFEST (24).
std::optional<std::string> manifest(const fs::path& path) {
  const HMODULE module =
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return std::nullopt;
  std::optional<std::string> text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (const HGLOBAL loaded = LoadResource(module, found)) {
      text = std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

struct Program {
  std::string name;
  std::string description;
};

class WindowsResources : public ::testing::TestWithParam<Program> {};

TEST_P(WindowsResources, VersionInformationIsTheProjects) {
  const Program& p = GetParam();
  const std::optional<VersionInfo> info = version_info(program(p.name + ".exe"));
  ASSERT_TRUE(info) << p.name << ".exe has no version information";
  const struct {
    std::string name;
    std::string value;
  } expected[] = {
      {"ProductName", "Korvante"},
      {"FileDescription", p.description},
      {"FileVersion", KORVANTE_VERSION},
      {"ProductVersion", KORVANTE_VERSION},
      {"CompanyName", KORVANTE_LICENCE_HOLDER},
      {"LegalCopyright", KORVANTE_COPYRIGHT},
      {"InternalName", p.name},
      {"OriginalFilename", p.name + ".exe"},
  };
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(info->text(name).value_or("(nada)"), value) << p.name << ".exe: " << name;
    std::cout << p.name << ".exe  " << name << ": " << info->text(name).value_or("(nada)") << "\n";
  }
  // The numbers Windows compares, as the project's version says them.
  const VS_FIXEDFILEINFO* fixed = info->fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const DWORD high = MAKELONG(KORVANTE_VERSION_MINOR, KORVANTE_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, KORVANTE_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  // Spanish (0x0C0A), in UTF-16 (1200).
  EXPECT_EQ(info->translation(), std::optional<std::uint32_t>(0x0C0A04B0u));
}

TEST_P(WindowsResources, ManifestRunsAsInvokerOnWindows7To11InTheAnsiCodePage) {
  const Program& p = GetParam();
  const std::optional<std::string> text = manifest(program(p.name + ".exe"));
  ASSERT_TRUE(text) << p.name << ".exe has no manifest";
  EXPECT_NE(text->find(R"(<requestedExecutionLevel level="asInvoker")"), std::string::npos) << *text;
  for (const char* windows : {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                              "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
    EXPECT_NE(text->find(std::string(R"(<supportedOS Id=")") + windows + "\"/>"), std::string::npos)
        << p.name << ".exe: " << windows;
  }
  // UTF-8 as the active code page would change the code page in which the
  // programs of the suite get their arguments and names.
  EXPECT_EQ(text->find("<activeCodePage"), std::string::npos) << *text;
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowsResources,
                         ::testing::Values(Program{"korvante", KORVANTE_DESCRIPTION_LAUNCHER},
                                           Program{"korvante-suite", KORVANTE_DESCRIPTION_STAND_IN}),
                         [](const ::testing::TestParamInfo<Program>& info) {
                           return info.param.name == "korvante" ? std::string("Launcher") : std::string("StandIn");
                         });

}  // namespace
}  // namespace korvante
