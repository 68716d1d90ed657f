// The worker: one std::thread, a queue of jobs under a mutex, and a queue of
// finished jobs whose dones the main thread runs from the engine module.

#include "platform/work/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/engine.h"

namespace platform {

namespace {

struct Task {
  std::function<void()> job;
  std::function<void()> done;
  Worker::AtExit atExit = Worker::AtExit::Drop;
};

class WorkerThread {
 public:
  static WorkerThread& Get() {
    static WorkerThread worker;
    return worker;
  }
  ~WorkerThread() {
    {
      std::lock_guard<std::mutex> guard(lock_);
      stopping_ = true;
      // What is still queued at exit: files being written finish, the rest
      // (pictures nobody will see) goes.
      std::erase_if(queue_, [](const Task& t) { return t.atExit == Worker::AtExit::Drop; });
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Push(Task task) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
      queue_.push_back(std::move(task));
      ++pending_;
    }
    wake_.notify_all();
  }

  // Up to `limit` finished tasks, in the order they were given.
  std::deque<Task> TakeFinished(int limit) {
    std::lock_guard<std::mutex> guard(lock_);
    std::deque<Task> out;
    while (!finished_.empty() && static_cast<int>(out.size()) < limit) {
      out.push_back(std::move(finished_.front()));
      finished_.pop_front();
    }
    return out;
  }
  void Completed(int count) {
    std::lock_guard<std::mutex> guard(lock_);
    pending_ -= count;
  }
  int pending() {
    std::lock_guard<std::mutex> guard(lock_);
    return pending_;
  }
  void WaitIdle() {
    std::unique_lock<std::mutex> guard(lock_);
    idle_.wait(guard, [this] { return queue_.empty() && !running_; });
  }

 private:
  void Loop() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
      wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, nothing left to finish
      Task task = std::move(queue_.front());
      queue_.pop_front();
      running_ = true;
      guard.unlock();
      if (task.job) task.job();
      task.job = nullptr;  // what it captured goes here, off the main thread
      guard.lock();
      running_ = false;
      finished_.push_back(std::move(task));
      if (queue_.empty()) idle_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_, idle_;
  std::deque<Task> queue_, finished_;
  std::thread thread_;
  int pending_ = 0;
  bool running_ = false;
  bool stopping_ = false;
};

class WorkerModule : public EngineModule {
 public:
  void OnFrameBegin() override { Worker::Poll(); }
};
WorkerModule gModule;

void RunDones(std::deque<Task> tasks) {
  const int count = static_cast<int>(tasks.size());
  for (Task& t : tasks)
    if (t.done) t.done();
  WorkerThread::Get().Completed(count);
}

}  // namespace

void Worker::Run(std::function<void()> job, std::function<void()> done, AtExit atExit) {
  // The engine may have been made anew (tests); adding is idempotent.
  Engine::Get().AddModule(&gModule);
  WorkerThread::Get().Push({std::move(job), std::move(done), atExit});
}

int Worker::pending() {
  return WorkerThread::Get().pending();
}

void Worker::Poll() {
  RunDones(WorkerThread::Get().TakeFinished(maxDonesPerFrame));
}

void Worker::Drain() {
  // A done may queue more work: go on until nothing is left.
  while (pending() > 0) {
    WorkerThread::Get().WaitIdle();
    RunDones(WorkerThread::Get().TakeFinished(1 << 30));
  }
}

}  // namespace platform
