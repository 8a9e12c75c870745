// Makes each check of README.md's table fail once, in the table's order, and
// prints what the library reported: the operation (the last name of the
// reporting function) and the message, one line each, as
// "<operation> | <message>". With --default-report it makes Get fail under
// the default report handler instead, which writes its line and aborts.
// readme_checks.cmake compares both with the README.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <vek_lang.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

struct Reported {
  std::string operation;
  std::string message;
};

void Throw(const char* /*component*/, const char* /*file*/, const char* function,
           std::int32_t /*line*/, const char* message) {
  const std::string name = function;
  throw Reported{name.substr(name.rfind(':') + 1), message};
}

class Plain final : public IPeriRemInfo {};

// Deposits a new object while Clear destroys it.
class Redepositing final : public IPeriRemInfo {
 public:
  Redepositing() = default;
  Redepositing(const Redepositing&) = delete;
  Redepositing& operator=(const Redepositing&) = delete;
  Redepositing(Redepositing&&) = delete;
  Redepositing& operator=(Redepositing&&) = delete;
  ~Redepositing() override { PeriConnector::SetIPeriRemInfo(std::make_shared<Plain>()); }
};

template <typename Call>
void Report(Call call) {
  try {
    call();
    std::fputs("no report\n", stdout);
  } catch (const Reported& reported) {
    const std::string line = reported.operation + " | " + reported.message + "\n";
    std::fputs(line.c_str(), stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // argv is main's C array; there is no other way to read it.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  if (argc == 2 && std::string(argv[1]) == "--default-report") {
    (void)PeriConnector::GetIPeriRemInfo();
    return 0;
  }
  vek::lang::Assertion::SetHandler(Throw);
  // Get: the slot is empty.
  Report([] { (void)PeriConnector::GetIPeriRemInfo(); });
  // Set: the slot is set.
  PeriConnector::SetIPeriRemInfo(std::make_shared<Plain>());
  Report([] { PeriConnector::SetIPeriRemInfo(std::make_shared<Plain>()); });
  PeriConnector::ClearIPeriRemInfo();
  // Set: the handle given was empty.
  Report([] { PeriConnector::SetIPeriRemInfo(nullptr); });
  // Clear: the slot is empty.
  Report([] { PeriConnector::ClearIPeriRemInfo(); });
  // Clear: the object's destruction set the slot again.
  PeriConnector::SetIPeriRemInfo(std::make_shared<Redepositing>());
  Report([] { PeriConnector::ClearIPeriRemInfo(); });
  PeriConnector::ClearIPeriRemInfo();
  return 0;
}
