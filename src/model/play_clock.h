// The time spent solving a puzzle: it runs only while the host says the puzzle is being solved in view.
#pragma once

#include <cstdint>
#include <string>

namespace murvel {

// Times are milliseconds on any clock that never goes back; the host reads it and passes it in.
class PlayClock {
 public:
  void reset() {
    m_total = 0;
    m_since = -1;
  }
  // Starts or pauses; calling it again in the same state changes nothing.
  void run(bool on, std::int64_t now) {
    if (on && m_since < 0) {
      m_since = now;
    } else if (!on && m_since >= 0) {
      m_total += now - m_since;
      m_since = -1;
    }
  }
  // The time so far becomes total, running on from now if it runs.
  void setElapsed(std::int64_t total, std::int64_t now) {
    m_total = total;
    if (m_since >= 0) m_since = now;
  }
  bool running() const { return m_since >= 0; }
  std::int64_t elapsed(std::int64_t now) const { return m_total + (m_since >= 0 ? now - m_since : 0); }

 private:
  std::int64_t m_total = 0;
  std::int64_t m_since = -1;
};

// "m:ss", or "h:mm:ss" from an hour on.
inline std::string clockText(std::int64_t millis) {
  const std::int64_t s = millis < 0 ? 0 : millis / 1000;
  auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  if (s >= 3600) return std::to_string(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
  return std::to_string(s / 60) + ":" + two(s % 60);
}

}  // namespace murvel
