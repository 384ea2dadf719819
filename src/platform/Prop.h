#pragma once
// A property that behaves like a plain value but tells its owner when it changes,
// so game code can write `cnvBox(i)->Left = cnvBox(i)->Left + Mov(5);` and the window repaints.
#include <type_traits>
#include <utility>

namespace plat {

template <class T>
class Prop {
public:
    using Hook = void (*)(void* owner, const T& oldValue);

    Prop() = default;
    explicit Prop(const T& v) : v_(v) {}
    // A copy is a plain value holder: `auto left = c->Left; left = 5;` moves nothing.
    Prop(const Prop& o) : v_(o.v_) {}
    // Owner and hook are set once by the control that holds the property. With `always` the
    // hook runs on every assignment, even of the value it already holds (a timer's Mode).
    void bind(void* owner, Hook hook, bool always = false) {
        owner_ = owner;
        hook_ = hook;
        always_ = always;
    }

    operator const T&() const { return v_; }
    const T& get() const { return v_; }
    // The value's members; for a pointer or a smart pointer, the members of what it points to
    // (`cnv->Backdrop->Width()`).
    auto operator->() const {
        if constexpr (std::is_pointer_v<T> || requires(const T& t) { t.operator->(); }) return v_;
        else return &v_;
    }

    Prop& operator=(const T& v) {
        set(v);
        return *this;
    }
    Prop& operator=(const Prop& o) {
        set(o.v_);
        return *this;
    }
    Prop& operator+=(const T& d) {
        set(v_ + d);
        return *this;
    }
    Prop& operator-=(const T& d) {
        set(v_ - d);
        return *this;
    }

    // Sets the value; the hook runs only when the value really changed.
    void set(const T& v) {
        if (!always_ && v_ == v) return;
        T old = std::exchange(v_, v);
        if (hook_) hook_(owner_, old);
    }
    // Sets the value without running the hook (used while a design is applied).
    void setQuiet(const T& v) { v_ = v; }

private:
    T v_{};
    void* owner_ = nullptr;
    Hook hook_ = nullptr;
    bool always_ = false;
};

template <class T>
bool operator==(const Prop<T>& a, const Prop<T>& b) {
    return a.get() == b.get();
}
template <class T, class U>
bool operator==(const Prop<T>& a, const U& b) {
    return a.get() == b;
}

} // namespace plat
