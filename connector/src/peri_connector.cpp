#include <peri_connector.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// <vek_lang.h>, with the parts of it the checks use tested at compile time.
#include "peri_contract.h"

// Rejects the build if the slot would need code at load time to be empty:
// C++20's constinit where the compiler offers it, else Clang's and GCC's own
// spellings (GCC's from GCC 10 on). MSVC and GCC 7 to 9 have none in C++17;
// there the standard's rule alone makes the slot empty without code (a
// static object initialised by a constexpr constructor, as std::shared_ptr's
// default one is, is constant-initialised), with no compile-time proof.
#if defined(__cpp_constinit)
#define PERI_CONSTINIT constinit
#elif defined(__clang__)
#define PERI_CONSTINIT [[clang::require_constant_initialization]]
#elif defined(__GNUC__) && __GNUC__ >= 10
#define PERI_CONSTINIT __constinit
#else
#define PERI_CONSTINIT
#endif

// One contract check: a fresh guard, the condition evaluated only while the
// guard's boolean is true, the guard ended when the statement is over. A report
// carries the condition's source text, the line of the check and the
// enclosing operation's `function_name`.
#define PERI_CHECK(failure_kind, condition)                    \
  do {                                                         \
    const ::vek::lang::DbC guard;                              \
    if (contract::Active(guard) && !(condition)) {             \
      Fail(failure_kind, #condition, function_name, __LINE__); \
    }                                                          \
  } while (false)

#define PERI_REQUIRE(condition) PERI_CHECK(pre_failure, condition)
#define PERI_ENSURE(condition) PERI_CHECK(post_failure, condition)

namespace vek::ctlrsvc::peripherals {
namespace {

// The slot. Empty from load on, without code; its destructor, registered when
// the library is loaded, drops a reference still held at unload.
PERI_CONSTINIT std::shared_ptr<IPeriRemInfo> rem_connection;

constexpr const char* component_tag = "PERIPHERALS";
// This file's path from the project root, the same on every build machine.
constexpr const char* source_file = "connector/src/peri_connector.cpp";
constexpr const char* pre_failure = "pre-condition failure: ";
constexpr const char* post_failure = "post-condition failure: ";

// Kept out of the checks so that a passing or skipped check builds no message.
// A report routine that comes back (a "log and continue" contract library)
// ends the process here: the operation must not run on past a failed check.
// It is called through its plain function type, which does not carry
// [[noreturn]], so that the abort is not dead code to the compiler.
[[noreturn]] void Fail(const char* failure_kind, const char* condition, const char* function_name,
                       int line) {
  std::string message(failure_kind);
  message += condition;
  contract::FatalRoutine* const fatal = &::vek::lang::Assertion::fatal;
  fatal(component_tag, source_file, function_name, static_cast<std::int32_t>(line),
        message.c_str());
  std::abort();
}

}  // namespace

// The conditions compare with 0 as written: their text is part of the reports.
// NOLINTBEGIN(modernize-use-nullptr)

void PeriConnector::SetIPeriRemInfo(std::shared_ptr<IPeriRemInfo> rem_info) {
  constexpr const char* function_name = "vek::ctlrsvc::peripherals::PeriConnector::SetIPeriRemInfo";
  PERI_REQUIRE(rem_connection == 0);
  // Copy in first, then drop what the slot held, so that an object destroyed
  // by that drop already sees the new handle in the slot. (Plain assignment
  // does not promise that order: libstdc++ drops the old count first.) The
  // slot takes a reference of its own; `rem_info`, the caller's copy, is
  // dropped when the call completes.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  std::shared_ptr<IPeriRemInfo>(rem_info).swap(rem_connection);
  PERI_ENSURE(rem_connection != 0);
}

std::shared_ptr<IPeriRemInfo> PeriConnector::GetIPeriRemInfo() {
  constexpr const char* function_name = "vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo";
  PERI_REQUIRE(rem_connection != 0);
  return rem_connection;
}

void PeriConnector::ClearIPeriRemInfo() {
  constexpr const char* function_name =
      "vek::ctlrsvc::peripherals::PeriConnector::ClearIPeriRemInfo";
  PERI_REQUIRE(rem_connection != 0);
  // Empty the slot first, then drop its reference, so that an object
  // destroyed by that drop sees an empty slot.
  std::shared_ptr<IPeriRemInfo>().swap(rem_connection);
  PERI_ENSURE(rem_connection == 0);
}

// NOLINTEND(modernize-use-nullptr)

}  // namespace vek::ctlrsvc::peripherals
