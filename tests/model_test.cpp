// Random sequences of calls checked against a small reference model of the
// slot: for every call the model predicts the report (or none), what the slot
// holds, every object's use count, and the call during which each object is
// destroyed.
//
// Seeds are fixed, so a run is reproducible; a failure names its seed and
// step. PERI_MODEL_SEEDS="7,8,9" runs other seeds, PERI_MODEL_CALLS sets the
// calls per seed.
#include <cstdint>
#include <cstdlib>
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
  void Calls(long calls) {
    for (current_step = 1; current_step <= calls; ++current_step) {
      Step();
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "diverged at step " << current_step << " (" << last_call_ << ")";
        return;
      }
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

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

std::vector<std::uint32_t> Seeds() {
  if (const char* list = std::getenv("PERI_MODEL_SEEDS")) {
    std::vector<std::uint32_t> seeds;
    std::stringstream in(list);
    for (std::string seed; std::getline(in, seed, ',');) {
      seeds.push_back(static_cast<std::uint32_t>(std::stoul(seed)));
    }
    return seeds;
  }
  return {1, 2, 3, 4, 5, 6};
}

long CallsPerSeed() {
  const char* calls = std::getenv("PERI_MODEL_CALLS");
  return calls != nullptr ? std::stol(calls) : 50000;
}

using ModelTest = ConnectorTest;

TEST_F(ModelTest, RandomCallsFollowTheModel) {
  for (const std::uint32_t seed : Seeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    destroyed_at.clear();
    vek::lang::DbC::SetChecking(true);
    {
      ModelRun run(seed);
      run.Calls(CallsPerSeed());
      vek::lang::DbC::SetChecking(false);
      PeriConnector::ClearIPeriRemInfo();
    }
    if (HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace peri_test
