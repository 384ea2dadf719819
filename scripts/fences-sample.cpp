// The sample that scripts/format.sh --check runs scripts/fences.awk on: every line the check
// must report ends in "// flagged", and no other line may be reported.
#include <functional>
#include <map>
#include <string>

namespace {

// clang-format off
const int kRows[][3] = {
    {0, 0, 1}, {2, 1, 1},
    {4, 2, 2}, {7, 4, 1}};
// clang-format on

// A table of rows that call, build and hold lambdas, beside statements and a macro.
// clang-format off
#define ROW(a, b) {a, b, [] { return a; }}
#define LONG_ROW(a)      \
    void row##a() {      \
    }
struct Case { int a, b; std::function<int()> f; };
const Case kCases[] = {
    ROW(1, 2), ROW(3, 4),
    Case{5, 6, [] { return 5; }},
    {7, 8, [](/* ) { */) { return 7; }},
};
const std::map<std::string, std::string> kNames = {{"f(x) {", "g() {"}, {"TEST(A, B) {", ""}};
std::function<void(int)> walk = [](int depth) {
    if (depth > 0) return;
};
// clang-format on

int twice(int x) { return 2 * x; }

} // namespace

// A fence that runs on past its table into a function and tests.
// clang-format off
const int kLimits[] = {1, 2,
                       3, 4};
int sum(const int* v, int n) // flagged
{
    int s = 0;
    for (int i = 0; i < n; ++i) s += v[i];
    while (s > 100) s -= 100;
    switch (s) {
    case 1: break;
    }
    if (s == 0) return twice(s);
    return s;
}
struct Writer {
    int row = 0;
    Writer(int r) : row(r) {} // flagged
    void add(int offset, // flagged
             int onset) const {
        (void)offset, (void)onset;
    }
    std::string name() const { return "w"; } // flagged
};
Writer::Writer(int r, int s) // flagged
    : row(r + s) {
}
template <class T>
auto pick(T a, T b) -> T { return a < b ? a : b; } // flagged
TEST(Fences, RunPastTheirTable) { // flagged
    EXPECT_EQ(sum(kLimits, 4), 10);
}
TEST_F(FencesTest, RunPastTheirTable) // flagged
{
}
  TEST_P(FencesTest, Indented) {} // flagged
// clang-format on

// clang-format off // flagged
const int kNeverClosed[] = {1, 2};
