// Random sequences of calls checked against a small reference model of the
// slot: for every call the model predicts the report (or none), what the slot
// holds, every object's use count, and the call during which each object is
// destroyed.
//
// One test per seed, so that a failure names its seed and seeds run in
// parallel; within a seed a failure names its step. The numbers are the
// Mersenne Twister's raw output (which the C++ standard fixes) reduced by
// this file's own code, not by the standard distributions (which each
// standard library implements in its own way): a seed makes the same calls
// with libstdc++, libc++ and MSVC's library. PERI_MODEL_SEEDS="7,8,9" runs
// other seeds, PERI_MODEL_CALLS sets the calls per seed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/connector_test_support.h"

namespace peri_test {
namespace {

// A number from 0 to n - 1, each equally likely, from the engine's raw
// 32-bit output: draws at or above the largest multiple of n below 2^32 are
// thrown away.
std::uint32_t Draw(std::mt19937& engine, std::uint32_t n) {
  constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
  const std::uint64_t limit = kRange - kRange % n;
  for (;;) {
    const std::uint64_t raw = engine();
    if (raw < limit) {
      return static_cast<std::uint32_t>(raw % n);
    }
  }
}

const std::string kSetPre = kPre + std::string("rem_connection == 0");
const std::string kSetPost = kPost + std::string("rem_connection != 0");
const std::string kNotSet = kPre + std::string("rem_connection != 0");

// Step during which each object was destroyed.
long current_step = 0;
std::map<int, long> destroyed_at;

class Tracked final : public IPeriRemInfo {
 public:
  explicit Tracked(int id) : id_(id) {}
  ~Tracked() override { destroyed_at[id_] = current_step; }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  Tracked(Tracked&&) = delete;
  Tracked& operator=(Tracked&&) = delete;

 private:
  int id_;
};

// A handle as the model sees it: the object it points to (or none) and the
// count block it shares (or none). Objects and bare count blocks are both
// blocks, numbered from 0.
struct Shape {
  int object = -1;
  int block = -1;
  bool set() const { return object >= 0; }
};

struct Held {
  Handle handle;
  Shape shape;
};

struct Expected {
  const char* function = nullptr;  // of the report, none when null
  const char* message = nullptr;
};

class ModelRun {
 public:
  static constexpr std::size_t kMaxHeld = 12;
  static constexpr std::size_t kMaxOwners = 3;

  explicit ModelRun(std::uint32_t seed) : random_(seed) {}

  // Makes `calls` random calls; stops at the first divergence from the model.
  // Returns the first `shown` calls, for the log.
  std::string Calls(long calls, long shown) {
    std::string first;
    for (current_step = 1; current_step <= calls; ++current_step) {
      Step();
      if (current_step <= shown) {
        first += (first.empty() ? "" : "; ") + last_call_;
      }
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "diverged at step " << current_step << " (" << last_call_ << ")";
        break;
      }
    }
    return first;
  }

 private:
  int Pick(int n) { return static_cast<int>(Draw(random_, static_cast<std::uint32_t>(n))); }

  Shape NewObject(Handle& handle) {
    const int id = next_block_++;
    auto object = std::make_shared<Tracked>(id);
    objects_[id] = object;
    handle = object;
    return {id, id};
  }

  Shape NullWithBlock(Handle& handle) {
    if (owners_.empty() || (owners_.size() < kMaxOwners && Pick(3) == 0)) {
      owners_[next_block_++] = std::make_shared<int>(0);
    }
    auto it = owners_.begin();
    std::advance(it, Pick(static_cast<int>(owners_.size())));
    handle = Handle(it->second, nullptr);
    return {-1, it->first};
  }

  void Step() {
    Expected expected;
    Handle result;
    Shape result_shape;
    std::optional<Report> report;
    // Few handles at a time keep every step's check cheap: past the limit,
    // the step drops one.
    const int choice = held_.size() > kMaxHeld ? 80 : Pick(100);

    if (choice < 30) {  // Set with a new object, an old one, an empty or a null handle
      Handle argument;
      Shape shape;
      const int kind = Pick(10);
      if (kind < 5) {
        shape = NewObject(argument);
      } else if (kind < 7 && !held_.empty()) {
        const Held& one = held_[static_cast<std::size_t>(Pick(static_cast<int>(held_.size())))];
        argument = one.handle;
        shape = one.shape;
      } else if (kind < 9) {
        shape = NullWithBlock(argument);
      }
      const bool keep = Pick(2) == 0;
      if (keep) {
        held_.push_back({argument, shape});
      }
      last_call_ = "Set " + Describe(shape) + (keep ? ", kept" : ", dropped");
      if (checking_ && slot_.set()) {
        expected = {kSet, kSetPre.c_str()};
      } else {
        slot_ = shape;
        if (checking_ && !shape.set()) {
          expected = {kSet, kSetPost.c_str()};
        }
      }
      report = CatchReport([&] { PeriConnector::SetIPeriRemInfo(std::move(argument)); });
    } else if (choice < 60) {  // Get, keeping the result or not
      const bool keep = Pick(3) != 0;
      last_call_ = std::string("Get") + (keep ? ", kept" : ", dropped");
      if (checking_ && !slot_.set()) {
        expected = {kGet, kNotSet.c_str()};
      } else {
        result_shape = slot_;
      }
      report = CatchReport([&] { result = PeriConnector::GetIPeriRemInfo(); });
      EXPECT_EQ(result.get(), Pointer(result_shape)) << "Get returned another object";
      EXPECT_EQ(result.use_count() == 0, result_shape.block < 0) << "Get returned another block";
      if (keep && result_shape.block >= 0) {
        held_.push_back({result, result_shape});
      }
      result.reset();
    } else if (choice < 75) {
      last_call_ = "Clear";
      if (checking_ && !slot_.set()) {
        expected = {kClear, kNotSet.c_str()};
      } else {
        slot_ = Shape();
      }
      report = CatchReport([] { PeriConnector::ClearIPeriRemInfo(); });
    } else if (choice < 95) {
      last_call_ = "drop a held handle";
      if (!held_.empty()) {
        const auto at = held_.begin() + Pick(static_cast<int>(held_.size()));
        held_.erase(at);
      }
    } else {
      checking_ = !checking_;
      last_call_ = checking_ ? "checking on" : "checking off";
      vek::lang::DbC::SetChecking(checking_);
    }

    if (expected.function == nullptr) {
      EXPECT_FALSE(report.has_value()) << report->function << ": " << report->message;
    } else if (!report.has_value()) {
      ADD_FAILURE() << "no report; expected " << expected.message;
    } else {
      EXPECT_EQ(report->function, expected.function);
      EXPECT_EQ(report->message, expected.message);
    }
    ExpectCounts();
  }

  const IPeriRemInfo* Pointer(const Shape& shape) const {
    return shape.set() ? objects_.at(shape.object).lock().get() : nullptr;
  }

  // Every block's use count and every object's destruction, as the model has
  // them after the call.
  void ExpectCounts() {
    std::map<int, long> owners_of;
    for (const Held& one : held_) {
      ++owners_of[one.shape.block];
    }
    ++owners_of[slot_.block];
    for (auto it = objects_.begin(); it != objects_.end();) {
      const long expected = owners_of[it->first];
      EXPECT_EQ(it->second.use_count(), expected) << "object " << it->first;
      const auto destroyed = destroyed_at.find(it->first);
      if (expected > 0) {
        EXPECT_EQ(destroyed, destroyed_at.end()) << "object " << it->first << " destroyed";
        ++it;
      } else {
        EXPECT_TRUE(destroyed != destroyed_at.end() && destroyed->second == current_step)
            << "object " << it->first << " not destroyed by this call";
        it = objects_.erase(it);
      }
    }
    for (const auto& [id, owner] : owners_) {
      EXPECT_EQ(owner.use_count(), 1 + owners_of[id]) << "count block " << id;
    }
    EXPECT_EQ(PeekSlot() == "empty+block", !slot_.set() && slot_.block >= 0);
  }

  static std::string Describe(const Shape& shape) {
    if (shape.set()) {
      return "object " + std::to_string(shape.object);
    }
    return shape.block >= 0 ? "null with block " + std::to_string(shape.block) : "empty";
  }

  std::mt19937 random_;
  bool checking_ = true;
  Shape slot_;
  std::vector<Held> held_;
  std::map<int, std::weak_ptr<Tracked>> objects_;
  std::map<int, std::shared_ptr<int>> owners_;
  int next_block_ = 0;
  std::string last_call_;
};

// The random test's settings, read from the environment. A bad value fails
// the run with a message saying what was expected.
constexpr std::uint64_t kMaxCalls = 1000000000;

// Whether `text` is a whole number from 0 to `max`, in decimal digits only.
bool ParseWhole(const std::string& text, std::uint64_t max, std::uint64_t& value) {
  if (text.empty() || text.size() > 10) {
    return false;
  }
  value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') {
      return false;
    }
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  return value <= max;
}

struct Seeds {
  std::vector<std::uint32_t> seeds;
  std::string error;
};

Seeds ParseSeeds(const std::string& text) {
  Seeds parsed;
  std::stringstream in(text);
  std::string item;
  bool valid = !text.empty() && text.back() != ',';
  while (valid && std::getline(in, item, ',')) {
    std::uint64_t seed = 0;
    valid = ParseWhole(item, 0xFFFFFFFF, seed);
    parsed.seeds.push_back(static_cast<std::uint32_t>(seed));
  }
  if (!valid) {
    parsed.seeds.clear();
    parsed.error = "PERI_MODEL_SEEDS=\"" + text +
                   "\": expected seeds separated by commas, each a whole number from 0 to "
                   "4294967295, for example \"7,8,9\"";
  }
  return parsed;
}

struct Calls {
  long calls = 0;
  std::string error;
};

Calls ParseCalls(const std::string& text) {
  std::uint64_t calls = 0;
  if (ParseWhole(text, kMaxCalls, calls) && calls > 0) {
    return {static_cast<long>(calls), ""};
  }
  return {0, "PERI_MODEL_CALLS=\"" + text +
                 "\": expected the number of calls per seed, a whole number from 1 to " +
                 std::to_string(kMaxCalls)};
}

// Calls per seed when PERI_MODEL_CALLS is not set.
constexpr long kDefaultCalls = 50000;
constexpr long kCallsShown = 8;

// One case per seed; a bad PERI_MODEL_SEEDS gives one case that fails with
// the message.
struct SeedCase {
  std::uint32_t seed = 0;
  std::string error;
};
void PrintTo(const SeedCase& seed_case, std::ostream* out) {
  *out << (seed_case.error.empty() ? std::to_string(seed_case.seed) : "a bad setting");
}

std::vector<SeedCase> SeedCases() {
  const char* list = std::getenv("PERI_MODEL_SEEDS");
  const Seeds parsed = list != nullptr ? ParseSeeds(list) : Seeds{{1, 2, 3, 4, 5, 6}, ""};
  if (!parsed.error.empty()) {
    return {{0, parsed.error}};
  }
  std::vector<SeedCase> cases(parsed.seeds.size());
  std::transform(parsed.seeds.begin(), parsed.seeds.end(), cases.begin(), [](std::uint32_t seed) {
    return SeedCase{seed, ""};
  });
  return cases;
}

class ModelTest : public ConnectorTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(ModelTest, RandomCallsFollowTheModel) {
  const SeedCase& seed_case = GetParam();
  if (!seed_case.error.empty()) {
    FAIL() << seed_case.error;
  }
  const char* calls_setting = std::getenv("PERI_MODEL_CALLS");
  const Calls calls =
      calls_setting != nullptr ? ParseCalls(calls_setting) : Calls{kDefaultCalls, ""};
  if (!calls.error.empty()) {
    FAIL() << calls.error;
  }

  destroyed_at.clear();
  vek::lang::DbC::SetChecking(true);
  ModelRun run(seed_case.seed);
  const std::string first = run.Calls(calls.calls, kCallsShown);
  std::cout << "seed " << seed_case.seed << ", " << calls.calls << " calls; the first: " << first
            << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, ::testing::ValuesIn(SeedCases()), [](const auto& info) {
  return info.param.error.empty() ? "Seed" + std::to_string(info.param.seed)
                                  : std::string("BadSetting");
});

// The engine's raw output is fixed by the standard and the reduction is this
// file's, so a seed starts with the same calls on every standard library.
// (A change to the mix of calls changes this list too.)
using ModelStartTest = ConnectorTest;

TEST_F(ModelStartTest, SeedMakesTheSameCallsWithEveryStandardLibrary) {
  destroyed_at.clear();
  ModelRun run(2);
  EXPECT_EQ(run.Calls(kCallsShown, kCallsShown),
            "Get, dropped; Set object 0, kept; drop a held handle; Set object 1, dropped; Get, "
            "kept; checking off; checking on; Clear");
}

// A setting's text as read: the value written back as text (empty when
// nothing was read) and the error.
struct Reading {
  std::string value;
  std::string error;
};

Reading ReadSeeds(const std::string& text) {
  const Seeds parsed = ParseSeeds(text);
  std::string value;
  for (const std::uint32_t seed : parsed.seeds) {
    value += (value.empty() ? "" : ",") + std::to_string(seed);
  }
  return {value, parsed.error};
}

Reading ReadCalls(const std::string& text) {
  const Calls parsed = ParseCalls(text);
  return {parsed.calls != 0 ? std::to_string(parsed.calls) : "", parsed.error};
}

// The two settings, as the table below reads them: the name its rows' test
// names begin with, the variable, how its text is read and what its message
// says was expected.
struct Setting {
  const char* name;
  const char* variable;
  Reading (*read)(const std::string& text);
  const char* expected;
};

const Setting kSeedsSetting{"Seeds", "PERI_MODEL_SEEDS", ReadSeeds,
                            "seeds separated by commas, each a whole number from 0 to "
                            "4294967295, for example \"7,8,9\""};
const Setting kCallsSetting{"Calls", "PERI_MODEL_CALLS", ReadCalls,
                            "the number of calls per seed, a whole number from 1 to 1000000000"};

struct SettingRow {
  const Setting* setting;
  const char* name;
  const char* text;
  bool valid;
};
void PrintTo(const SettingRow& row, std::ostream* out) {
  *out << row.setting->name << "_" << row.name;
}

const SettingRow kSettingRows[] = {
    {&kSeedsSetting, "One", "7", true},
    {&kSeedsSetting, "Several", "7,8,9", true},
    {&kSeedsSetting, "Ends", "0,4294967295", true},
    {&kSeedsSetting, "Empty", "", false},
    {&kSeedsSetting, "TooLarge", "4294967296", false},
    {&kSeedsSetting, "Negative", "-1", false},
    {&kSeedsSetting, "EmptyItem", "7,,8", false},
    {&kSeedsSetting, "TrailingComma", "7,", false},
    {&kSeedsSetting, "Blank", "7, 8", false},
    {&kSeedsSetting, "Word", "seven", false},
    {&kSeedsSetting, "Hex", "0x10", false},
    {&kCallsSetting, "One", "1", true},
    {&kCallsSetting, "Many", "200000", true},
    {&kCallsSetting, "Most", "1000000000", true},
    {&kCallsSetting, "Zero", "0", false},
    {&kCallsSetting, "TooMany", "1000000001", false},
    {&kCallsSetting, "Negative", "-5", false},
    {&kCallsSetting, "Word", "many", false},
    {&kCallsSetting, "Suffix", "10k", false},
    {&kCallsSetting, "Empty", "", false},
    {&kCallsSetting, "Blank", " 5", false},
};

class SettingTest : public ::testing::TestWithParam<SettingRow> {};

TEST_P(SettingTest, IsReadOrSaysWhatWasExpected) {
  const SettingRow& row = GetParam();
  const Reading reading = row.setting->read(row.text);
  if (row.valid) {
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.value, row.text);
  } else {
    EXPECT_EQ(reading.value, "");
    EXPECT_EQ(reading.error, std::string(row.setting->variable) + "=\"" + row.text +
                                 "\": expected " + row.setting->expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingTest, ::testing::ValuesIn(kSettingRows),
                         [](const auto& info) {
                           return std::string(info.param.setting->name) + "_" + info.param.name;
                         });

TEST(SeedSettingTest, KeepsTheSeedsInOrder) {
  EXPECT_EQ(ParseSeeds("9,0,4294967295").seeds, (std::vector<std::uint32_t>{9, 0, 4294967295U}));
}

}  // namespace
}  // namespace peri_test
