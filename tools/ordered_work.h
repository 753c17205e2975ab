// Items worked on a few threads a batch at a time, for a batch command whose
// per-item work is pure and whose output must come in the order of the
// items: start() hands a batch to the workers and returns, so that the
// caller can read the next batch meanwhile; finish() works along until the
// batch is done, and the caller then takes the results in order.
//
// `work` must not throw (a failure is the item's to keep and report in its
// turn); it runs on the workers and on the caller's thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace veldar::tools {

template <typename Item>
class OrderedWork {
 public:
  static constexpr std::size_t kPiece = 16;  // items a thread takes at a time

  OrderedWork(int workers, std::function<void(Item&)> work) : work_(std::move(work)) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { worker(); });
  }
  ~OrderedWork() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  void start(std::span<Item> items) {
    auto batch = std::make_shared<Batch>();
    batch->items = items;
    {
      std::lock_guard lock(mutex_);
      batch_ = batch;
    }
    started_.notify_all();
  }

  void finish() {
    std::shared_ptr<Batch> batch;
    {
      std::lock_guard lock(mutex_);
      batch = batch_;
    }
    if (!batch) return;
    work_pieces(*batch);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return batch->done == batch->items.size(); });
  }

 private:
  // A batch of its own for each start(), so that a thread late from one
  // batch never takes items of the next.
  struct Batch {
    std::span<Item> items;
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;  // under mutex_
  };

  // Takes pieces of the batch until none is left.
  void work_pieces(Batch& batch) {
    for (;;) {
      const std::size_t begin = batch.next.fetch_add(kPiece);
      if (begin >= batch.items.size()) return;
      const std::size_t end = std::min(begin + kPiece, batch.items.size());
      for (std::size_t i = begin; i < end; ++i) work_(batch.items[i]);
      std::lock_guard lock(mutex_);
      batch.done += end - begin;
      if (batch.done == batch.items.size()) finished_.notify_all();
    }
  }

  void worker() {
    std::shared_ptr<Batch> seen;
    for (;;) {
      std::shared_ptr<Batch> batch;
      {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [&] { return stopping_ || batch_ != seen; });
        if (stopping_) return;
        batch = seen = batch_;
      }
      work_pieces(*batch);
    }
  }

  std::function<void(Item&)> work_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  std::shared_ptr<Batch> batch_;  // the one started last
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace veldar::tools
