#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// Tasks run one at a time, in the order they were added, on a helper thread, while the thread
// that adds them goes on with other work. When the helper falls behind, the adding thread runs
// the next task itself rather than sleep: on a machine whose cores are all busy, a thread that
// waits for another gives its turn away, and the work would take longer than on one thread.
class SerialTasks {
public:
    SerialTasks();
    // Tasks not run yet are dropped; a task running on the helper is waited for.
    ~SerialTasks();
    SerialTasks(const SerialTasks &) = delete;
    SerialTasks &operator=(const SerialTasks &) = delete;

    // Throws what an earlier task threw; no task runs after one has thrown.
    void add(std::function<void()> task);
    // Returns once every task has run; throws what a task threw.
    void finish();

private:
    void runOnHelper();
    // Until done() holds, runs the next waiting task on this thread or waits for the helper's.
    void helpUntil(std::unique_lock<std::mutex> &lock, const std::function<bool()> &done);
    // Runs the oldest waiting task on this thread; lock is held before and after.
    void runNext(std::unique_lock<std::mutex> &lock);
    void rethrowFailure();

    // Tasks waiting, at most, before the adding thread takes one.
    static constexpr std::size_t kBacklog = 2;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_waiting;
    bool m_running = false;
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::thread m_helper;
};
