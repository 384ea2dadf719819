#pragma once
// The arrays of the shared state: one to four dimensions, each indexed from 0 up to and
// including its upper bound. Elements start at 0, False or "". A resize keeps every element
// whose indexes lie inside both the old and the new bounds; new elements start at the default.
// An index outside the bounds never touches memory outside the array: it reaches a scratch
// element (reset on each such access) and is counted, so tests can catch the caller.
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace modVars {

int outOfRangeCount(); // accesses outside the bounds so far
void noteOutOfRange(int dims, const int* idx, const int* ubounds);

template <typename T, int D>
class VarArray {
    static_assert(D >= 1 && D <= 4, "one to four dimensions");
public:
    // Upper bounds per dimension; -1 in any dimension makes the array empty.
    VarArray() { ub_.fill(-1); }
    template <typename... U>
    explicit VarArray(int first, U... rest) {
        static_assert(sizeof...(U) == D - 1, "one upper bound per dimension");
        ub_ = {first, static_cast<int>(rest)...};
        alloc();
    }
    // An array whose elements are not set, for a loader that writes every one of them before
    // anything reads it: a large one then costs nothing until the loader's writes reach it.
    template <typename... U>
    static VarArray unset(int first, U... rest) {
        static_assert(sizeof...(U) == D - 1, "one upper bound per dimension");
        VarArray a;
        a.ub_ = {first, static_cast<int>(rest)...};
        a.alloc(false);
        return a;
    }
    VarArray(const VarArray& o) : ub_(o.ub_), n_(o.n_), data_(o.n_ ? new T[o.n_] : nullptr) {
        std::copy(o.data_.get(), o.data_.get() + n_, data_.get());
    }
    VarArray& operator=(const VarArray& o) {
        if (this != &o) {
            VarArray t(o);
            swap(t);
        }
        return *this;
    }
    VarArray(VarArray&& o) noexcept {
        ub_.fill(-1);
        swap(o);
    }
    VarArray& operator=(VarArray&& o) noexcept {
        swap(o);
        return *this;
    }

    template <typename... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == D, "one index per dimension");
        return at({static_cast<int>(idx)...});
    }
    template <typename... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == D, "one index per dimension");
        return const_cast<VarArray*>(this)->at({static_cast<int>(idx)...});
    }

    // Upper bound of a dimension counted from 1 (as `Ubound(a, 2)`); -1 when empty.
    int UBound(int dimension = 1) const { return dimension >= 1 && dimension <= D ? ub_[dimension - 1] : -1; }
    template <typename... U>
    void resize(int first, U... rest) {
        static_assert(sizeof...(U) == D - 1, "one upper bound per dimension");
        std::array<int, D> nb{first, static_cast<int>(rest)...};
        VarArray fresh;
        fresh.ub_ = nb;
        fresh.alloc();
        if (n_ && fresh.n_) copyOverlap(fresh, 0, 0, 0);
        swap(fresh);
    }
    // One-dimensional arrays: a new last element.
    void append(const T& v) {
        static_assert(D == 1, "append is for one dimension");
        resize(ub_[0] + 1);
        data_[n_ - 1] = v;
    }
    void fill(const T& v) { std::fill(data_.get(), data_.get() + n_, v); }
    std::size_t size() const { return n_; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    T* begin() { return data_.get(); }
    T* end() { return data_.get() + n_; }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + n_; }
    bool operator==(const VarArray& o) const { return ub_ == o.ub_ && std::equal(begin(), end(), o.begin()); }

private:
    void swap(VarArray& o) noexcept {
        std::swap(ub_, o.ub_);
        std::swap(n_, o.n_);
        std::swap(data_, o.data_);
    }
    void alloc(bool set = true) {
        std::size_t n = 1;
        for (int b : ub_) n *= b < 0 ? 0 : static_cast<std::size_t>(b) + 1;
        n_ = n;
        data_.reset(n ? (set ? new T[n]() : new T[n]) : nullptr);
    }
    std::size_t stride(int d) const {
        std::size_t s = 1;
        for (int k = d + 1; k < D; ++k) s *= static_cast<std::size_t>(ub_[k]) + 1;
        return s;
    }
    T& at(const std::array<int, D>& idx) {
        std::size_t off = 0;
        for (int d = 0; d < D; ++d) {
            if (idx[d] < 0 || idx[d] > ub_[d]) {
                noteOutOfRange(D, idx.data(), ub_.data());
                static T scratch;
                scratch = T();
                return scratch;
            }
            off = off * (static_cast<std::size_t>(ub_[d]) + 1) + static_cast<std::size_t>(idx[d]);
        }
        return data_[off];
    }
    // Copies the elements inside both bounds, dimension by dimension.
    void copyOverlap(VarArray& to, int d, std::size_t fromOff, std::size_t toOff) const {
        int common = std::min(ub_[d], to.ub_[d]);
        std::size_t fs = stride(d), ts = to.stride(d);
        for (int i = 0; i <= common; ++i) {
            if (d == D - 1) to.data_[toOff + i] = data_[fromOff + i];
            else copyOverlap(to, d + 1, fromOff + i * fs, toOff + i * ts);
        }
    }

    std::array<int, D> ub_{};
    std::size_t n_ = 0;
    std::unique_ptr<T[]> data_;
};

} // namespace modVars
