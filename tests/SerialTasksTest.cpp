#include "export/SerialTasks.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// Tasks of uneven length, so that the helper falls behind at times and the adding thread runs
// some of them.
void unevenWork(int task)
{
    if (task % 5 == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

TEST(SerialTasks, RunsEveryTaskOnceInTheOrderAdded)
{
    std::vector<int> ran;
    SerialTasks tasks;
    for (int task = 0; task < 60; ++task) {
        tasks.add([task, &ran] {
            unevenWork(task);
            ran.push_back(task);
        });
    }
    tasks.finish();

    std::vector<int> expected(60);
    for (int task = 0; task < 60; ++task)
        expected[std::size_t(task)] = task;
    EXPECT_EQ(ran, expected);
}

// The error of a task reaches the thread that adds the tasks, and nothing runs after it.
TEST(SerialTasks, AFailedTaskStopsTheRestAndItsErrorIsThrown)
{
    std::vector<int> ran;
    SerialTasks tasks;
    try {
        for (int task = 0; task < 20; ++task) {
            tasks.add([task, &ran] {
                unevenWork(task);
                if (task == 7)
                    throw AbspannwerkError(QStringLiteral("Aufgabe 7 ging schief"));
                ran.push_back(task);
            });
        }
        tasks.finish();
        ADD_FAILURE() << "no error";
    } catch (const AbspannwerkError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Aufgabe 7 ging schief"));
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// Work given up half way (the adding thread failed on its own) ends at once: the task running
// is waited for, those waiting are dropped; what ran, ran in order.
TEST(SerialTasks, EndsWithTasksStillWaiting)
{
    std::vector<int> ran;
    {
        SerialTasks tasks;
        for (int task = 0; task < 10; ++task) {
            tasks.add([task, &ran] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ran.push_back(task);
            });
        }
    }
    for (std::size_t i = 0; i < ran.size(); ++i)
        EXPECT_EQ(ran[i], int(i));
}
