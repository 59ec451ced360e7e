#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace sevenlock::bake {

/// Calls `work` for every item, on all cores. What a call throws comes out once the others have ended.
template <typename Items, typename Work>
void inParallel(Items& items, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(cores, items.size()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < items.size(); index = next++) work(items[index]);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace sevenlock::bake
