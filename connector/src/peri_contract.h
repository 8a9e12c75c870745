// What the connector takes from the contract library's <vek_lang.h>, the
// stand-in's or a host's own, checked where the connector is compiled: each
// static_assert below answers a header that does not fit in its own words,
// rather than an error deep in an operation. BUILDING.md ("A host with its
// own platform") lists the interface for a host. Whether fatal is
// [[noreturn]] cannot be tested; one that returns ends the process
// (peri_connector.cpp, Fail).
#ifndef PERI_CONTRACT_H
#define PERI_CONTRACT_H

#include <cstdint>
#include <type_traits>

#include <vek_lang.h>

namespace vek::ctlrsvc::peripherals::contract {

// The failure routine's type; a noexcept one converts to it as well.
using FatalRoutine = void(const char* component, const char* file, const char* function,
                          std::int32_t line, const char* message);

// Whether `A::fatal` names a static function of exactly that type (among
// overloads too); false when there is none or it has another argument list
// or result.
template <class A, class = void>
struct HasFatal : std::false_type {};
template <class A>
struct HasFatal<A, std::void_t<decltype(static_cast<FatalRoutine*>(&A::fatal))>> : std::true_type {
};

using ::vek::lang::Assertion;
using ::vek::lang::DbC;

static_assert(HasFatal<Assertion>::value,
              "<vek_lang.h> must declare vek::lang::Assertion::fatal as a public static void "
              "function of (const char* component, const char* file, const char* function, "
              "std::int32_t line, const char* message): every failed check is reported to it");
static_assert(std::is_default_constructible_v<DbC> && std::is_destructible_v<DbC>,
              "vek::lang::DbC must have a public default constructor and destructor: every "
              "check makes its own guard with the one and ends it with the other");
// Whether a guard holds one bool-sized data member and nothing else.
template <class Guard>
constexpr bool kHoldsOneBool = !std::is_empty_v<Guard> && sizeof(Guard) == sizeof(bool);

static_assert(kHoldsOneBool<DbC>,
              "vek::lang::DbC must hold one boolean data member and nothing else (no other "
              "data member, no base with data, no virtual function): the connector reads that "
              "boolean by its place, whatever its name");

// The guard's boolean, read once: DbC's one data member, bound by its place
// rather than its name, which each contract library chooses. (A compiler
// error on this binding: that member is not public.) A template, so that a
// guard refused above draws no second error here.
template <class Guard>
bool Active(const Guard& guard) {
  if constexpr (kHoldsOneBool<Guard>) {
    const auto& [active] = guard;
    static_assert(
        std::is_same_v<std::remove_cv_t<std::remove_reference_t<decltype(active)>>, bool>,
        "vek::lang::DbC's one data member must be a bool: the connector reads it as the guard's "
        "answer whether to evaluate the condition");
    return active;
  } else {
    return false;
  }
}

}  // namespace vek::ctlrsvc::peripherals::contract

#endif  // PERI_CONTRACT_H
