// Windows only: redirects a module's imports, so that a test can put its
// own function between a DLL and the C runtime.
#ifndef PATCH_IMPORTS_H
#define PATCH_IMPORTS_H

#include <cstring>

#include <windows.h>

namespace peri_test {

// Points every import named `name` in `module`'s import address table at
// `replacement`; returns the address it replaced, or null if `module`
// imports no such function.
inline void* PatchImports(HMODULE module, const char* name, void* replacement) {
  // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic,performance-no-int-to-ptr)
  auto* base = reinterpret_cast<unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) {
    return nullptr;
  }
  void* replaced = nullptr;
  for (auto* library =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    const DWORD lookup =
        library->OriginalFirstThunk != 0 ? library->OriginalFirstThunk : library->FirstThunk;
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + lookup);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      const auto* import =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) != 0) {
        continue;
      }
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
      replaced = reinterpret_cast<void*>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
    }
  }
  return replaced;
  // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic,performance-no-int-to-ptr)
}

}  // namespace peri_test

#endif  // PATCH_IMPORTS_H
