// The records database on a thread of its own.
#include "records/record_writer.h"

#include <utility>

namespace murvel {

RecordWriter::RecordWriter(QString path) : m_path(std::move(path)), m_thread([this] { run(); }) {}

RecordWriter::~RecordWriter() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.join();
}

void RecordWriter::post(std::function<void(RecordStore&)> work) {
  {
    std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(work));
  }
  m_wake.notify_all();
}

void RecordWriter::flush() {
  call([](RecordStore&) { return 0; });
}

void RecordWriter::run() {
  std::unique_ptr<RecordStore> store;
  for (;;) {
    std::function<void(RecordStore&)> work;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_work.empty(); });
      if (m_work.empty()) break;
      work = std::move(m_work.front());
      m_work.pop_front();
    }
    // Opened here and closed here: the connection never leaves this thread.
    if (!store) store = std::make_unique<RecordStore>(m_path);
    work(*store);
  }
}

}  // namespace murvel
