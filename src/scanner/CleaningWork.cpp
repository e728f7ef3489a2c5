#include "scanner/CleaningWork.h"

CleaningWork::~CleaningWork() {
    if (thread_.joinable()) thread_.join();
    if (teardown_) teardown_();
}

void CleaningWork::start(std::function<void(int generation)> work, std::function<void()> finish,
                         std::function<void()> teardown) {
    if (thread_.joinable()) thread_.join();
    ++generation_;
    finish_ = std::move(finish);
    teardown_ = std::move(teardown);
    thread_ = std::thread(std::move(work), generation_);
}

void CleaningWork::runFinish(int generation) {
    if (generation != generation_ || !finish_) return;
    auto finish = std::move(finish_);
    finish_ = nullptr;
    teardown_ = nullptr;
    finish();
}

void CleaningWork::finishNow() {
    if (thread_.joinable()) thread_.join();
    runFinish(generation_);
}
