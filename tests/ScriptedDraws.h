#pragma once
// Draws answered from a script, so a test states exactly which numbers the game gets. Each
// draw is checked against its bounds; running out of script fails the test.
#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace testsupport {

class ScriptedDraws {
public:
    ScriptedDraws() = default;
    ScriptedDraws(std::initializer_list<int> values) : script_(values) {}
    void push(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
    bool empty() const { return script_.empty(); }
    size_t left() const { return script_.size(); }
    const std::vector<std::pair<int, int>>& asked() const { return asked_; }

    int operator()(int lo, int hi) {
        asked_.emplace_back(lo, hi);
        if (script_.empty()) {
            ADD_FAILURE() << "draw " << lo << ".." << hi << " with no scripted value left";
            return lo;
        }
        int v = script_.front();
        script_.pop_front();
        EXPECT_GE(v, lo) << "scripted draw below its bounds " << lo << ".." << hi;
        EXPECT_LE(v, hi) << "scripted draw above its bounds " << lo << ".." << hi;
        return v;
    }

private:
    std::deque<int> script_;
    std::vector<std::pair<int, int>> asked_;
};

} // namespace testsupport
