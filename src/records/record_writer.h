// A records database used from a thread of its own, so a busy disk or a locked file never holds up a window.
#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "records/records.h"

namespace murvel {

// Work is done in the order given, on one thread that owns the database's connection (Qt SQL connections
// belong to the thread that opened them). The database is opened by the first piece of work.
class RecordWriter {
 public:
  explicit RecordWriter(QString path);
  // Finishes the work given so far: what was asked to be written is written.
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Queued; returns at once.
  void post(std::function<void(RecordStore&)> work);
  // Waits for the work given before and for this one, and returns its answer: for reads that must see
  // the writes queued before them.
  template <class F>
  auto call(F work) -> decltype(work(std::declval<RecordStore&>())) {
    using R = decltype(work(std::declval<RecordStore&>()));
    auto task = std::make_shared<std::packaged_task<R(RecordStore&)>>(std::move(work));
    std::future<R> answer = task->get_future();
    post([task](RecordStore& store) { (*task)(store); });
    return answer.get();
  }
  // Waits until everything given so far is done.
  void flush();

 private:
  void run();

  QString m_path;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void(RecordStore&)>> m_work;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace murvel
