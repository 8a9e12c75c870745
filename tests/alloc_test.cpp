// Allocation behaviour of the checks: a passing or skipped check allocates
// nothing; a failed one builds its message on the heap and frees it however
// the report ends, even when building it runs out of memory.
//
// Built twice: alloc_test against the shipped contract library, and
// alloc_trace_test (PERI_TEST_COUNTS_GUARDS) against the recording one
// (tests/recording_lang), where it also sees every guard end.
//
// On ELF platforms the replaced global allocation functions below serve
// every module of the process, the connector's included. A Windows DLL keeps
// its own operator new, so there the C runtime's malloc and free are
// intercepted instead, in the import tables of the modules that allocate
// for the connector: the C++ runtime DLL (whose operator new builds the
// connector's strings) and the connector and contract-library DLLs (whose
// own operator new, under MSVC, calls the C runtime directly).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include "support/connector_test_support.h"
#if defined(_WIN32)
#include "support/patch_imports.h"
#endif

#if defined(PERI_TEST_COUNTS_GUARDS)
#include <vek_lang_recording.h>
#endif

namespace {

bool counting = false;
bool fail_next = false;
long allocations = 0;
long deallocations = 0;

// Whether the next allocation is to fail; counts it otherwise.
bool FailOrCount() {
  if (fail_next) {
    fail_next = false;
    return true;
  }
  if (counting) {
    ++allocations;
  }
  return false;
}

void CountRelease(const void* block) {
  if (counting && block != nullptr) {
    ++deallocations;
  }
}

}  // namespace

#if defined(_WIN32)
namespace {

using MallocFunction = void* (*)(std::size_t);
using FreeFunction = void (*)(void*);
MallocFunction original_malloc = nullptr;
FreeFunction original_free = nullptr;

void* CountingMalloc(std::size_t size) { return FailOrCount() ? nullptr : original_malloc(size); }

void CountingFree(void* block) {
  CountRelease(block);
  original_free(block);
}

// Installs the counting malloc and free where the connector's allocations
// pass, once, before any test runs. Every module of the process shares one
// C runtime, so one original malloc and free serve them all.
class InterceptHeap : public ::testing::Environment {
 public:
  void SetUp() override {
    bool patched = false;
    for (const char* name : {"libstdc++-6.dll", PERI_CONNECTOR_DLL, PERI_CONTRACT_DLL}) {
      const HMODULE module = GetModuleHandleA(name);
      if (module == nullptr) {
        continue;
      }
      void* const malloc_was =
          peri_test::PatchImports(module, "malloc", reinterpret_cast<void*>(&CountingMalloc));
      void* const free_was =
          peri_test::PatchImports(module, "free", reinterpret_cast<void*>(&CountingFree));
      if (malloc_was != nullptr) {
        ASSERT_TRUE(original_malloc == nullptr ||
                    original_malloc == reinterpret_cast<MallocFunction>(malloc_was))
            << name << " imports another C runtime's malloc";
        original_malloc = reinterpret_cast<MallocFunction>(malloc_was);
        patched = true;
      }
      if (free_was != nullptr) {
        original_free = reinterpret_cast<FreeFunction>(free_was);
      }
    }
    ASSERT_TRUE(patched && original_free != nullptr) << "no module imports malloc and free";
  }
};

const auto* const heap_interception = ::testing::AddGlobalTestEnvironment(new InterceptHeap);

}  // namespace
#else
namespace {

void* Allocate(std::size_t size) {
  if (FailOrCount()) {
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}

void Deallocate(void* block) noexcept {
  CountRelease(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Deallocate(block); }
void operator delete[](void* block) noexcept { Deallocate(block); }
void operator delete(void* block, std::size_t) noexcept { Deallocate(block); }
void operator delete[](void* block, std::size_t) noexcept { Deallocate(block); }
#endif

namespace peri_test {
namespace {

// Counts heap use over `call` only.
struct HeapUse {
  long allocations;
  long deallocations;
};

HeapUse Measure(const std::function<void()>& call) {
  allocations = deallocations = 0;
  counting = true;
  call();
  counting = false;
  return {allocations, deallocations};
}

// Live guards, kept without touching the heap; always 0 where the contract
// library shows no guards.
int live_guards = 0;
#if defined(PERI_TEST_COUNTS_GUARDS)
void CountGuards(const vek::lang::DbC& /*guard*/, bool begins) noexcept {
  live_guards += begins ? 1 : -1;
}
#endif

// A report thrown without touching the heap (the runtime allocates thrown
// objects apart from operator new), so that whatever a failed check
// allocates is the check's own doing.
struct Reported {
  std::int32_t line;
};
void ThrowWithoutAllocating(const char*, const char*, const char*, std::int32_t line, const char*) {
  throw Reported{line};
}

class AllocationTest : public ConnectorTest {
 protected:
  void SetUp() override {
    ConnectorTest::SetUp();
    live_guards = 0;
#if defined(PERI_TEST_COUNTS_GUARDS)
    vek::lang::recording::SetRecorder(&CountGuards);
#endif
    previous_ = vek::lang::Assertion::SetHandler(&ThrowWithoutAllocating);
  }
  void TearDown() override {
    vek::lang::Assertion::SetHandler(previous_);
#if defined(PERI_TEST_COUNTS_GUARDS)
    vek::lang::recording::SetRecorder(nullptr);
#endif
    fail_next = false;
    ConnectorTest::TearDown();
  }

 private:
  vek::lang::Assertion::Handler previous_ = nullptr;
};

struct QuietRow {
  const char* name;
  bool checking;
  bool start_set;
  std::function<void(const Handle& other, Handle& result)> call;
};
void PrintTo(const QuietRow& row, std::ostream* out) { *out << row.name; }

// Each call leaves every object alive, so that only the checks could allocate.
const QuietRow kQuietRows[] = {
    {"On_Set", true, false, [](const Handle& b, Handle&) { PeriConnector::SetIPeriRemInfo(b); }},
    {"On_Get", true, true, [](const Handle&, Handle& r) { r = PeriConnector::GetIPeriRemInfo(); }},
    {"On_Clear", true, true, [](const Handle&, Handle&) { PeriConnector::ClearIPeriRemInfo(); }},
    {"Off_GetOnEmpty", false, false,
     [](const Handle&, Handle& r) { r = PeriConnector::GetIPeriRemInfo(); }},
    {"Off_ClearOnEmpty", false, false,
     [](const Handle&, Handle&) { PeriConnector::ClearIPeriRemInfo(); }},
    {"Off_SetOnSet", false, true,
     [](const Handle& b, Handle&) { PeriConnector::SetIPeriRemInfo(b); }},
    {"Off_SetEmptyOnEmpty", false, false,
     [](const Handle&, Handle&) { PeriConnector::SetIPeriRemInfo(Handle()); }},
};

class QuietCheckTest : public AllocationTest, public ::testing::WithParamInterface<QuietRow> {};

TEST_P(QuietCheckTest, AllocatesNothing) {
  const QuietRow& row = GetParam();
  const Handle a = MakeProbe("A");
  const Handle b = MakeProbe("B");
  if (row.start_set) {
    PeriConnector::SetIPeriRemInfo(a);
  }
  vek::lang::DbC::SetChecking(row.checking);
  Handle result;
  const HeapUse use = Measure([&] { row.call(b, result); });
  EXPECT_EQ(use.allocations, 0);
  EXPECT_EQ(use.deallocations, 0);
  EXPECT_EQ(live_guards, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuietCheckTest, ::testing::ValuesIn(kQuietRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The failing checks, each with the state it leaves: the argument of Set is
// dropped, and the slot is as far as the operation had got.
struct FailRow {
  const char* name;
  bool start_set;
  bool pass_block;  // Set is given the null pointer that owns a count block
  std::function<void(const Handle& argument)> call;
  const char* slot_after;
};
void PrintTo(const FailRow& row, std::ostream* out) { *out << row.name; }

const FailRow kFailRows[] = {
    {"GetPre", false, false, [](const Handle&) { PeriConnector::GetIPeriRemInfo(); }, "empty"},
    {"ClearPre", false, false, [](const Handle&) { PeriConnector::ClearIPeriRemInfo(); }, "empty"},
    {"SetPre", true, false, [](const Handle& b) { PeriConnector::SetIPeriRemInfo(b); }, "A"},
    {"SetPost", false, true, [](const Handle& n) { PeriConnector::SetIPeriRemInfo(n); },
     "empty+block"},
};

class FailedCheckTest : public AllocationTest, public ::testing::WithParamInterface<FailRow> {
 protected:
  const Handle a_ = MakeProbe("A");
  const Handle b_ = MakeProbe("B");
  const std::shared_ptr<int> owner_ = std::make_shared<int>(0);

  void Arrange() {
    if (GetParam().start_set) {
      PeriConnector::SetIPeriRemInfo(a_);
    }
  }
  Handle Argument() const { return GetParam().pass_block ? Handle(owner_, nullptr) : b_; }
  void ExpectStateAfter() {
    EXPECT_EQ(live_guards, 0);
    EXPECT_EQ(PeekSlot(), GetParam().slot_after);
    EXPECT_EQ(b_.use_count(), 1);
    EXPECT_EQ(owner_.use_count(), std::string(GetParam().slot_after) == "empty+block" ? 2 : 1);
  }
};

// The handler allocates nothing, so what is counted beyond a bare throw of
// its report (nothing on ELF; the exception object where the runtime takes
// it from the intercepted malloc) is the check's message: built on the heap
// once the condition has failed, freed on the way out.
TEST_P(FailedCheckTest, FreesItsMessageWhenTheHandlerThrows) {
  const HeapUse bare_throw = Measure([] {
    try {
      ThrowWithoutAllocating("", "", "", 0, "");
    } catch (const Reported&) {
    }
  });
  Arrange();
  bool reported = false;
  const HeapUse use = Measure([&] {
    try {
      GetParam().call(Argument());
    } catch (const Reported&) {
      reported = true;
    }
  });
  EXPECT_TRUE(reported);
  EXPECT_GT(use.allocations, bare_throw.allocations) << "the message was not built on the heap";
  EXPECT_EQ(use.allocations, use.deallocations);
  ExpectStateAfter();
}

// The first allocation after the condition failed is the message's, and it
// fails: std::bad_alloc leaves the operation before any report.
TEST_P(FailedCheckTest, PassesOutOfMemoryOnWhileBuildingItsMessage) {
  Arrange();
  bool reported = false;
  EXPECT_THROW(
      {
        try {
          fail_next = true;
          GetParam().call(Argument());
        } catch (const Reported&) {
          reported = true;
        }
      },
      std::bad_alloc);
  EXPECT_FALSE(fail_next) << "the check did not allocate";
  EXPECT_FALSE(reported);
  ExpectStateAfter();
}

INSTANTIATE_TEST_SUITE_P(Rows, FailedCheckTest, ::testing::ValuesIn(kFailRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace peri_test
