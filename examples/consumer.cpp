// Walks through the connector's life cycle and prints who owns the object at
// each step and where it is destroyed. Then it asks the empty slot, which is
// a contract failure, twice: once with a report handler that this program
// installs so that it can print the report and go on, and once in a child
// process (this program started again) with no handler, as every program
// gets it by default: the report on stderr, then std::abort.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere
#endif

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <provider.h>
#include <vek_lang.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

constexpr int kStepWidth = 44;
constexpr std::size_t kReadSize = 256;

// The argument that makes the program the child that fails by default.
constexpr const char* kDefaultReportArgument = "--default-report";

void Show(const char* step, const std::shared_ptr<IPeriRemInfo>& handle) {
  std::cout << std::left << std::setw(kStepWidth) << step << " use_count = " << handle.use_count()
            << '\n';
}

// Turns a contract report into an exception, so that the demo can show one
// and carry on instead of aborting.
void ThrowReport(const char* component, const char* file, const char* function, std::int32_t line,
                 const char* message) {
  throw std::runtime_error(std::string("[") + component + "] " + file + ":" + std::to_string(line) +
                           ": " + function + ": " + message);
}

// How the child ended when it ended as std::abort ends a process, said
// alike on every platform so that the demo's output is the same everywhere.
constexpr const char* kAborted =
    "ended as std::abort ends a process (signal SIGABRT on POSIX, exit code 3 on Windows)";

// What the child wrote to stderr, and how it ended, in words.
struct ChildResult {
  std::string output;
  std::string ending;
};

#if defined(_WIN32)
// Starts this program again with kDefaultReportArgument, without a shell:
// its own path comes from the system, quoted (no Windows path holds a '"').
ChildResult RunChild(const std::string& /*argv0*/) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return {"", "could not be started: no program path"};
    }
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::wstring command = L"\"" + path + L"\" --default-report";

  SECURITY_ATTRIBUTES inherit{};
  inherit.nLength = sizeof inherit;
  inherit.bInheritHandle = TRUE;
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (CreatePipe(&read_end, &write_end, &inherit, 0) == 0) {
    return {"", "could not be started: no pipe"};
  }
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = write_end;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(write_end);
  if (started == 0) {
    CloseHandle(read_end);
    return {"", "could not be started"};
  }

  ChildResult result;
  std::array<char, kReadSize> buffer{};
  DWORD got = 0;
  while (ReadFile(read_end, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != 0 &&
         got > 0) {
    result.output.append(buffer.data(), got);
  }
  CloseHandle(read_end);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // std::abort() ends a Windows process with exit code 3.
  result.ending = code == 3 ? kAborted : "ended otherwise: exit code " + std::to_string(code);
  return result;
}
#else
// Starts this program again with kDefaultReportArgument, without a shell,
// found as the shell found it (argv[0], searched on PATH if it has no '/').
ChildResult RunChild(const std::string& argv0) {
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) {
    return {"", "could not be started: no pipe"};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);

  std::string program(argv0);
  std::string argument(kDefaultReportArgument);
  std::vector<char*> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failed =
      posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (failed != 0) {
    close(pipe_ends[0]);
    return {"", "could not be started"};
  }

  ChildResult result;
  std::array<char, kReadSize> buffer{};
  for (;;) {
    const ssize_t got = read(pipe_ends[0], buffer.data(), buffer.size());
    if (got > 0) {
      result.output.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) {
    result.ending = kAborted;
  } else if (WIFSIGNALED(status)) {
    result.ending = "ended otherwise: signal " + std::to_string(WTERMSIG(status));
  } else {
    result.ending = "ended otherwise: exit code " + std::to_string(WEXITSTATUS(status));
  }
  return result;
}
#endif

// The first line of `text`, without its line break.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, std::next(argv, argc));
  if (arguments.size() == 2 && arguments[1] == kDefaultReportArgument) {
    // The child: nothing deposited and no handler installed, so the default
    // routine writes the report to stderr and aborts.
    PeriConnector::GetIPeriRemInfo();
    return 0;  // not reached
  }

  std::cout << "provider deposits its object:\n";
  demo::StartProvider();

  auto first = PeriConnector::GetIPeriRemInfo();
  Show("consumer fetches a handle (slot + first):", first);
  {
    auto second = PeriConnector::GetIPeriRemInfo();
    Show("consumer fetches another (slot + 2):", second);
  }
  Show("the second handle is dropped:", first);

  std::cout << "provider clears the slot:\n";
  demo::StopProvider();
  Show("the object lives on in the consumer:", first);

  std::cout << "consumer drops its last handle:\n";
  first.reset();

  std::cout << "a consumer asks the empty slot, with a handler that this demo installed\n"
               "to throw the report, so that it can print it and go on:\n";
  const vek::lang::Assertion::Handler previous = vek::lang::Assertion::SetHandler(&ThrowReport);
  try {
    auto none = PeriConnector::GetIPeriRemInfo();
  } catch (const std::runtime_error& report) {
    std::cout << "  contract report: " << report.what() << '\n';
  }
  vek::lang::Assertion::SetHandler(previous);
  std::cout << "  (rem_connection is the connector's slot: Get requires it to be set)\n";

  std::cout << "the same by default, with no handler, in a child process:\n" << std::flush;
  const ChildResult child = RunChild(arguments.empty() ? std::string() : arguments[0]);
  std::cout << "  the child wrote to stderr: " << FirstLine(child.output) << '\n';
  std::cout << "  and " << child.ending << '\n';
  return 0;
}
