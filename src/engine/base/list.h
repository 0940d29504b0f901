/*
 * Gives std::vector a signed, bounds-checked index and helpers for searching and removing. The
 * subscripts and RemoveAt pass through Checked, which throws by way of ThrowBadIndex, while the
 * searches by value and by test rest on FindIndex. Inherited members such as front() and erase()
 * keep the plain rules of std::vector.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

[[noreturn]] void ThrowBadIndex(long index, long count);

/// A vector whose index is an int and is checked: a bad index throws.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    // Lets a plain vector convert implicitly; a temporary is moved in, not copied.
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(Base::size()); }
    bool HasIndex(long index) const { return index >= 0 && index < Count(); }
    // decltype(auto) passes on exactly what the vector returns, which for bool is a proxy and not
    // a reference.
    decltype(auto) operator[](long index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](long index) const { return Base::operator[](Checked(index)); }

    void Add(T item) { Base::push_back(std::move(item)); }
    // Later items move down by one, so a forward loop must not advance after a removal.
    void RemoveAt(long index) { Base::erase(Base::begin() + Checked(index)); }
    /// Removes the first equal item and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Test>
    int RemoveAll(Test test) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), test));
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when absent.
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    template <class Test>
    int FindIndex(Test test) const {
        for (int index = 0; index < Count(); ++index) {
            if (test(Base::operator[](index))) return index;
        }
        return -1;
    }
    template <class Test>
    bool Exists(Test test) const {
        return FindIndex(test) >= 0;
    }
    /// Null when nothing passes the test.
    template <class Test>
    T* Find(Test test) {
        const int index = FindIndex(test);
        // The pointer goes stale once the list reallocates or the item is moved by a removal.
        return index < 0 ? nullptr : Base::data() + index;
    }
    template <class Test>
    const T* Find(Test test) const {
        // The cast is only to share the search, which changes nothing; the return type makes the
        // item const again.
        return const_cast<List*>(this)->Find(test);
    }

private:
    long Checked(long index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Count());
        return index;
    }
};

}  // namespace engine
