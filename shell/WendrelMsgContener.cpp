/*
 * Keeps a process-wide first-in, first-out queue of texts behind one mutex, both built on first
 * use; addMsg, popMsg and size hold that lock throughout.
 */
#include "shell/WendrelMsgContener.h"

#include <deque>
#include <mutex>

namespace shell {
namespace {
std::mutex& queueLock() {
    static std::mutex lock;
    return lock;
}
std::deque<std::string>& queue() {
    static std::deque<std::string> texts;
    return texts;
}
}  // namespace

void WendrelMsgContener::addMsg(const std::string& text) {
    std::lock_guard<std::mutex> hold(queueLock());
    queue().push_back(text);
}

std::string WendrelMsgContener::popMsg() {
    std::lock_guard<std::mutex> hold(queueLock());
    if (queue().empty()) return "";
    // Moved out first, because pop_front destroys the element that front() refers to.
    std::string oldest = std::move(queue().front());
    queue().pop_front();
    return oldest;
}

size_t WendrelMsgContener::size() {
    std::lock_guard<std::mutex> hold(queueLock());
    return queue().size();
}

}  // namespace shell
