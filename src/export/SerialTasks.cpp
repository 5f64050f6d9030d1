/*
 * Runs queued tasks one at a time and in order, on a helper thread that the constructor starts.
 * The queue, the running flag, the stop flag and the first failure are shared under one mutex and
 * one condition variable. Whichever thread calls runNext() pops the front task and runs it with
 * the lock released. Both callers start a task only while m_running is false, so tasks never
 * overlap. The first exception is stored and clears the queue, so nothing added before it runs
 * afterwards.
 */
#include "export/SerialTasks.h"

SerialTasks::SerialTasks() : m_helper([this] { runOnHelper(); }) {}

SerialTasks::~SerialTasks()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Clearing the queue means the helper, once its current task returns, finds m_stopping set
        // and exits without starting another task.
        m_waiting.clear();
    }
    m_changed.notify_all();
    m_helper.join();
}

void SerialTasks::add(std::function<void()> task)
{
    std::unique_lock lock(m_mutex);
    rethrowFailure();
    m_waiting.push_back(std::move(task));
    m_changed.notify_all();
    // The backlog is checked after the push. With kBacklog 2, a third waiting task makes this
    // thread run tasks itself until at most two wait.
    helpUntil(lock, [this] { return m_waiting.size() <= kBacklog; });
}

void SerialTasks::finish()
{
    std::unique_lock lock(m_mutex);
    helpUntil(lock, [this] { return !m_running && m_waiting.empty(); });
}

void SerialTasks::helpUntil(std::unique_lock<std::mutex> &lock, const std::function<bool()> &done)
{
    // While the helper runs a task it is on a core, and waiting for it is short.
    while (!m_failure && !done()) {
        if (m_running)
            m_changed.wait(lock);
        else
            runNext(lock);
    }
    rethrowFailure();
}

void SerialTasks::runOnHelper()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || (!m_running && !m_waiting.empty()); });
        if (m_stopping)
            return;
        runNext(lock);
    }
}

void SerialTasks::runNext(std::unique_lock<std::mutex> &lock)
{
    std::function<void()> task = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_running = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
        task();
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    m_running = false;
    // A second failure is dropped, so rethrowFailure() always reports the first one.
    if (failure && !m_failure) {
        m_failure = failure;
        m_waiting.clear();
    }
    m_changed.notify_all();
}

void SerialTasks::rethrowFailure()
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}
