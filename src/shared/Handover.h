#pragma once
// Where a game hands over to one of its other windows. Each game names its hand-overs in an
// enum and opens those windows through functions that ask `hooked` first: a test puts a hook in
// place of the windows (an empty function puts them back), so play runs without them and the
// test counts what would have opened. One hook per enum, so each game has its own.
#include <functional>
#include <utility>

namespace handover {

template <class Handover>
std::function<void(Handover)>& hook() {
    static std::function<void(Handover)> h;
    return h;
}

template <class Handover>
void setHook(std::function<void(Handover)> h) {
    hook<Handover>() = std::move(h);
}

// The hook stands in when set (true, the window stays shut); otherwise false, and the caller
// opens the window.
template <class Handover>
bool hooked(Handover what) {
    const std::function<void(Handover)>& h = hook<Handover>();
    if (!h) return false;
    h(what);
    return true;
}

} // namespace handover
