// Prints a file's version resource as Windows itself reads it, with
// GetFileVersionInfo and VerQueryValue: the fixed numbers, then each string
// of the first language in its translation table.
//
//   read_version <file>
//
// Exit code 1 when the file has no version resource or no translation.
// version.dll's three functions are looked up at run time, so that the
// program links with kernel32 alone, whichever import libraries a
// toolchain brings.
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include <windows.h>
#include <winver.h>

namespace {

std::string narrow(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
  return result;
}

std::wstring widen(const char* text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, result.data(), size);
  result.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
  return result;
}

// GetProcAddress's result as the function it is; through void (*)() so
// that no compiler warns of the cast between function types.
template <typename Function>
Function* look_up(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

void print_version(const char* label, DWORD high, DWORD low) {
  std::printf("%s %lu.%lu.%lu.%lu\n", label, static_cast<unsigned long>(HIWORD(high)),
              static_cast<unsigned long>(LOWORD(high)), static_cast<unsigned long>(HIWORD(low)),
              static_cast<unsigned long>(LOWORD(low)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_version <file>\n");
    return 2;
  }
  const HMODULE version_dll = LoadLibraryW(L"version.dll");
  auto* const get_size =
      look_up<decltype(GetFileVersionInfoSizeW)>(version_dll, "GetFileVersionInfoSizeW");
  auto* const get_info = look_up<decltype(GetFileVersionInfoW)>(version_dll, "GetFileVersionInfoW");
  auto* const query = look_up<decltype(VerQueryValueW)>(version_dll, "VerQueryValueW");
  if (get_size == nullptr || get_info == nullptr || query == nullptr) {
    std::fprintf(stderr, "version.dll or its functions not found (error %lu)\n",
                 static_cast<unsigned long>(GetLastError()));
    return 1;
  }
  const std::wstring file = widen(argv[1]);
  DWORD handle = 0;
  const DWORD size = get_size(file.c_str(), &handle);
  if (size == 0) {
    std::fprintf(stderr, "%s: no version resource (error %lu)\n", argv[1],
                 static_cast<unsigned long>(GetLastError()));
    return 1;
  }
  std::vector<unsigned char> data(size);
  if (!get_info(file.c_str(), 0, size, data.data())) {
    std::fprintf(stderr, "%s: GetFileVersionInfo failed (error %lu)\n", argv[1],
                 static_cast<unsigned long>(GetLastError()));
    return 1;
  }

  void* value = nullptr;
  UINT length = 0;
  if (!query(data.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    std::fprintf(stderr, "%s: no fixed file information\n", argv[1]);
    return 1;
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  print_version("FILEVERSION", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
  print_version("PRODUCTVERSION", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
  std::printf("FILETYPE %s\n", fixed->dwFileType == VFT_DLL   ? "DLL"
                               : fixed->dwFileType == VFT_APP ? "APP"
                                                              : "other");

  if (!query(data.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) {
    std::fprintf(stderr, "%s: no translation table\n", argv[1]);
    return 1;
  }
  const auto* translation = static_cast<const WORD*>(value);
  wchar_t block[32];
  swprintf(block, sizeof block / sizeof block[0], L"\\StringFileInfo\\%04x%04x\\", translation[0],
           translation[1]);
  std::printf("Translation %s\n", narrow(block + 16).substr(0, 8).c_str());

  for (const wchar_t* name :
       {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
        L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    const std::wstring path = std::wstring(block) + name;
    if (query(data.data(), path.c_str(), &value, &length) && length > 0) {
      std::printf("%s: %s\n", narrow(name).c_str(),
                  narrow(static_cast<const wchar_t*>(value)).c_str());
    } else {
      std::printf("%s: (missing)\n", narrow(name).c_str());
    }
  }
  return 0;
}
