#pragma once
// A named control array: members with sparse indexes, created at design time in any order,
// and grown at run time with New(), which builds a copy of the array's design (what the first
// designed member was given, not its current state) at index highest + 1, on top of all.
#include <QString>
#include <functional>
#include <map>

namespace plat {

class Window;

template <class T>
class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }
    void setName(const QString& n) { name_ = n; }

    // The member with that index, or nullptr.
    T* operator()(int index) const {
        auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second;
    }
    T* at(int index) const { return (*this)(index); }
    bool has(int index) const { return members_.count(index) != 0; }
    int count() const { return int(members_.size()); }
    int highest() const { return members_.empty() ? -1 : members_.rbegin()->first; }

    // Registers a member built by the window. The first registered member's design function
    // is kept: it applies the designed picture, properties and event bindings to a member.
    void add(T* member) { members_[member->Index] = member; }
    // Later calls keep the first design.
    void setDesign(std::function<T*(Window*, int index)> make) {
        if (!make_) make_ = std::move(make);
    }
    bool hasDesign() const { return bool(make_); }

    // Builds a further member at run time (index highest + 1) from the design.
    T* New(Window* w) {
        if (!make_) return nullptr;
        T* m = make_(w, highest() + 1);
        add(m);
        return m;
    }

    void clear() { members_.clear(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    QString name_;
    std::map<int, T*> members_;
    std::function<T*(Window*, int)> make_;
};

} // namespace plat
