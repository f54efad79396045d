#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

// A figure that takes longer than a paint may (a simulation over the whole history),
// computed on a worker thread the first time a version of its input asks for it and
// kept for that version. The window's thread asks with Find, which never waits: it
// gets the answer or nothing, and `ready` is called (on the worker) once the answer
// is there, so the window can be told to draw it. Where nobody could be told (the
// renderer, the report) Get computes in place, or waits for a worker already on it.
//
// The version is whatever names the input exactly: the history's version for a
// figure of the draws, the number of draws for one that depends on the length alone.
// Only one answer is kept: that of the version asked for last. An answer to an older
// question that finishes late is dropped, so a quick edit and its undo never show the
// figure of the wrong history.
template <typename Result>
class WorkerMemo {
 public:
  using Answer = std::shared_ptr<const Result>;

  WorkerMemo() = default;
  WorkerMemo(const WorkerMemo&) = delete;
  WorkerMemo& operator=(const WorkerMemo&) = delete;
  // Waits for the workers still computing; none of them calls `ready` any more.
  ~WorkerMemo() {
    std::list<std::jthread> workers;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
      workers.swap(workers_);
    }
    workers.clear();
  }

  // The answer for `version`, or null while it is computed. The first ask for a
  // version starts `compute` on a worker; `ready` runs on that worker once the answer
  // is kept (never while the memo is being destroyed).
  Answer Find(std::uint64_t version, std::function<Result()> compute, std::function<void()> ready) {
    const std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = version;
    if (answer_ != nullptr && answerVersion_ == version) return answer_;
    if (computing_.count(version) == 0) Start(version, std::move(compute), std::move(ready));
    return nullptr;
  }

  // The answer for `version`, computed here when no worker is on it.
  Answer Get(std::uint64_t version, const std::function<Result()>& compute) {
    std::unique_lock<std::mutex> lock(mutex_);
    wanted_ = version;
    done_.wait(lock, [&] { return computing_.count(version) == 0; });
    if (answer_ != nullptr && answerVersion_ == version) return answer_;
    lock.unlock();
    Answer answer = std::make_shared<const Result>(compute());
    lock.lock();
    if (wanted_ == version) Keep(version, answer);
    return answer;
  }

  // Whether the answer for `version` is kept.
  bool Holds(std::uint64_t version) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return answer_ != nullptr && answerVersion_ == version;
  }

  // Waits until no worker is computing (for tests and benchmarks).
  void Settle() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return computing_.empty(); });
  }

 private:
  // Called with the lock held. Workers that have ended are joined here, so the list
  // stays as short as the questions still open.
  void Start(std::uint64_t version, std::function<Result()> compute, std::function<void()> ready) {
    computing_.insert(version);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (ended_.erase(it->get_id()) != 0) {
        it->join();
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
    workers_.emplace_back([this, version, compute = std::move(compute), ready = std::move(ready)] {
      Answer answer = std::make_shared<const Result>(compute());
      const std::lock_guard<std::mutex> lock(mutex_);
      const bool wanted = wanted_ == version;
      if (wanted) Keep(version, std::move(answer));
      computing_.erase(version);
      ended_.insert(std::this_thread::get_id());
      done_.notify_all();
      // Under the lock, so the destructor cannot end between the test and the call.
      if (wanted && !closing_ && ready) ready();
    });
  }

  void Keep(std::uint64_t version, Answer answer) {
    answer_ = std::move(answer);
    answerVersion_ = version;
  }

  mutable std::mutex mutex_;
  std::condition_variable done_;
  bool closing_ = false;
  std::uint64_t wanted_ = 0;
  std::set<std::uint64_t> computing_;
  Answer answer_;
  std::uint64_t answerVersion_ = 0;
  std::list<std::jthread> workers_;
  std::set<std::thread::id> ended_;
};
