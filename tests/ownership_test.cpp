// Who owns the object through Set, Get and Clear, and where it is destroyed.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/connector_test_support.h"

namespace peri_test {
namespace {

using OwnershipTest = ConnectorTest;

TEST_F(OwnershipTest, CountsFollowSetGetAndClear) {
  Handle provider = MakeProbe("A");
  const std::weak_ptr<IPeriRemInfo> watch = provider;

  PeriConnector::SetIPeriRemInfo(provider);
  EXPECT_EQ(provider.use_count(), 2);  // provider and slot

  Handle first = PeriConnector::GetIPeriRemInfo();
  EXPECT_EQ(first, provider);
  EXPECT_EQ(provider.use_count(), 3);
  {
    const Handle second = PeriConnector::GetIPeriRemInfo();
    EXPECT_EQ(provider.use_count(), 4);
  }
  EXPECT_EQ(provider.use_count(), 3);

  PeriConnector::ClearIPeriRemInfo();
  EXPECT_EQ(provider.use_count(), 2);  // provider and first consumer

  provider.reset();
  EXPECT_FALSE(watch.expired());  // the consumer's handle outlives Clear
  EXPECT_EQ(first.use_count(), 1);

  Trace::Start();
  first.reset();
  EXPECT_EQ(Trace::Stop(), "~A(empty)");
  EXPECT_TRUE(watch.expired());
}

// The deleter that the provider chose runs once, wherever the last handle
// goes; here in a consumer, after the slot was cleared.
TEST_F(OwnershipTest, ProvidersDeleterRunsAtTheLastDrop) {
  int deletions = 0;
  PeriConnector::SetIPeriRemInfo(Handle(new Probe("A"), [&deletions](IPeriRemInfo* info) {
    ++deletions;
    delete info;
  }));
  Handle consumer = PeriConnector::GetIPeriRemInfo();
  PeriConnector::ClearIPeriRemInfo();
  EXPECT_EQ(deletions, 0);
  consumer.reset();
  EXPECT_EQ(deletions, 1);
}

TEST_F(OwnershipTest, SlotCanBeSetAgainAfterClear) {
  for (const char* name : {"A", "B", "C"}) {
    const Handle object = MakeProbe(name);
    PeriConnector::SetIPeriRemInfo(object);
    EXPECT_EQ(PeriConnector::GetIPeriRemInfo(), object);
    PeriConnector::ClearIPeriRemInfo();
    EXPECT_EQ(object.use_count(), 1);
  }
}

// Overlapping Gets raise the count atomically: none is lost or doubled.
TEST_F(OwnershipTest, ConcurrentGetsKeepTheCountExact) {
  constexpr std::size_t kThreads = 8;
  constexpr std::size_t kKept = 2000;      // handles each thread holds on to
  constexpr std::size_t kDropped = 20000;  // handles each thread drops at once

  const Handle provider = MakeProbe("A");
  PeriConnector::SetIPeriRemInfo(provider);

  std::vector<std::vector<Handle>> kept(kThreads);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      kept[t].reserve(kKept);
      while (!go.load()) {
        std::this_thread::yield();
      }
      for (std::size_t i = 0; i < kDropped; ++i) {
        if (i % (kDropped / kKept) == 0) {
          kept[t].push_back(PeriConnector::GetIPeriRemInfo());
        } else {
          (void)PeriConnector::GetIPeriRemInfo();
        }
      }
    });
  }
  go.store(true);
  for (auto& thread : threads) {
    thread.join();
  }

  EXPECT_EQ(provider.use_count(), static_cast<long>(2 + kThreads * kKept));
  for (const auto& handles : kept) {
    ASSERT_EQ(handles.size(), kKept);
    for (const auto& handle : handles) {
      ASSERT_EQ(handle, provider);
    }
  }
  kept.clear();
  EXPECT_EQ(provider.use_count(), 2);
}

// Many threads fetch and drop handles while the slot is set; the provider sets
// and clears it only between those phases, as the concurrency rules require.
// Every other phase the consumers keep a handle past Clear and drop it
// together, so that the object dies on whichever thread lets go last.
TEST_F(OwnershipTest, ThreadedPhasesBetweenSetAndClear) {
  constexpr int kPhases = 12;
  constexpr int kThreads = 8;
  constexpr int kFetches = 5000;

  for (int phase = 0; phase < kPhases; ++phase) {
    std::weak_ptr<IPeriRemInfo> watch;
    {
      const Handle object = MakeProbe("P" + std::to_string(phase));
      watch = object;
      PeriConnector::SetIPeriRemInfo(object);
    }
    const bool keep_past_clear = phase % 2 == 1;

    std::vector<Handle> last(kThreads);
    std::vector<std::thread> consumers;
    consumers.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
      consumers.emplace_back([&last, t, keep_past_clear] {
        Handle recent[4];
        for (int i = 0; i < kFetches; ++i) {
          recent[i % 4] = PeriConnector::GetIPeriRemInfo();
        }
        if (keep_past_clear) {
          last[static_cast<std::size_t>(t)] = recent[0];
        }
      });
    }
    for (auto& consumer : consumers) {
      consumer.join();
    }
    consumers.clear();
    EXPECT_EQ(watch.use_count(), 1 + (keep_past_clear ? kThreads : 0));

    PeriConnector::ClearIPeriRemInfo();
    for (int t = 0; t < kThreads; ++t) {
      consumers.emplace_back([&last, t] { last[static_cast<std::size_t>(t)].reset(); });
    }
    for (auto& consumer : consumers) {
      consumer.join();
    }
    EXPECT_TRUE(watch.expired()) << "phase " << phase;
  }
}

}  // namespace
}  // namespace peri_test
