// Unloading the connector drops the slot's reference. This program does not
// link the connector: it loads it at run time, deposits an object through the
// exported Set operation, and unloads it again.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <i_peri_rem_info.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using SetOperation = void (*)(std::shared_ptr<IPeriRemInfo>);

// The exported name of PeriConnector::SetIPeriRemInfo: MSVC's decoration
// (as tests/check_exports.cmake expects it), or the Itanium C++ ABI's (GCC,
// Clang, MinGW), where libc++ keeps its std types in std::__1.
#if defined(_MSC_VER)
constexpr const char* kSetSymbol =
    "?SetIPeriRemInfo@PeriConnector@peripherals@ctlrsvc@vek@@SAXV?$shared_ptr@VIPeriRemInfo@"
    "peripherals@ctlrsvc@vek@@@std@@@Z";
#elif defined(_LIBCPP_VERSION)
constexpr const char* kSetSymbol =
    "_ZN3vek7ctlrsvc11peripherals13PeriConnector15SetIPeriRemInfoENSt3__110shared_ptrINS1_"
    "12IPeriRemInfoEEE";
#else
constexpr const char* kSetSymbol =
    "_ZN3vek7ctlrsvc11peripherals13PeriConnector15SetIPeriRemInfoESt10shared_ptrINS1_"
    "12IPeriRemInfoEE";
#endif

// Loader calls for the library at PERI_CONNECTOR_PATH.
#if defined(_WIN32)
void* Load() { return LoadLibraryA(PERI_CONNECTOR_PATH); }
bool Loaded() { return GetModuleHandleA(PERI_CONNECTOR_PATH) != nullptr; }
void* Find(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
bool Unload(void* library) { return FreeLibrary(static_cast<HMODULE>(library)) != 0; }
#else
void* Load() { return dlopen(PERI_CONNECTOR_PATH, RTLD_NOW | RTLD_LOCAL); }
bool Loaded() {
  void* library = dlopen(PERI_CONNECTOR_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) {
    dlclose(library);
  }
  return library != nullptr;
}
void* Find(void* library, const char* name) { return dlsym(library, name); }
bool Unload(void* library) { return dlclose(library) == 0; }
#endif

// Records whether it was destroyed while the test was unloading the library.
bool unloading = false;
int destroyed_during_unload = 0;

class Probe final : public IPeriRemInfo {
 public:
  Probe() = default;
  ~Probe() override { destroyed_during_unload += unloading ? 1 : 0; }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  Probe(Probe&&) = delete;
  Probe& operator=(Probe&&) = delete;
};

class UnloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unloading = false;
    destroyed_during_unload = 0;
    ASSERT_FALSE(Loaded());
    library_ = Load();
    ASSERT_NE(library_, nullptr) << PERI_CONNECTOR_PATH;
    set_ = reinterpret_cast<SetOperation>(Find(library_, kSetSymbol));
    ASSERT_NE(set_, nullptr) << kSetSymbol;
  }

  void UnloadLibrary() {
    unloading = true;
    EXPECT_TRUE(Unload(library_));
    unloading = false;
    EXPECT_FALSE(Loaded()) << "the library stayed in the process";
  }

  void* library_ = nullptr;
  SetOperation set_ = nullptr;
};

TEST_F(UnloadTest, DestroysAnObjectOnlyTheSlotHeld) {
  std::weak_ptr<IPeriRemInfo> watch;
  {
    auto object = std::make_shared<Probe>();
    watch = object;
    set_(object);
  }
  EXPECT_FALSE(watch.expired());
  UnloadLibrary();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(destroyed_during_unload, 1);
}

TEST_F(UnloadTest, LeavesAnObjectOthersHoldAlive) {
  const auto object = std::make_shared<Probe>();
  set_(object);
  EXPECT_EQ(object.use_count(), 2);
  UnloadLibrary();
  EXPECT_EQ(object.use_count(), 1);
  EXPECT_EQ(destroyed_during_unload, 0);
}

}  // namespace
