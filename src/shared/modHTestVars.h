#pragma once
// State of the interval benchmarks shared with the start-up.
#include <QString>

namespace modHTestVars {
// The name the benchmark window writes into the benchmark file headers; starts empty and is
// set at start-up from a header that carries a real name.
extern QString sUserNameH;
} // namespace modHTestVars
