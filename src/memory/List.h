// List: a growable array of records that it owns, on the program's memory
// (Memory.h). Growing never throws and never loses what the list holds: an
// Append without storage returns false and leaves the list as it was. The
// storage doubles as the list grows (4 records first), so a list of n
// records has made about log2(n) allocations. Records are moved into new
// storage, so a record may own a list itself. Not copyable; movable.
// Indexes are ints, as the game's are; a list holds at most 2^29 records
// (Grow refuses to double past that).
#pragma once

#include <new>
#include <utility>

#include "Memory.h"

template <class T>
class List {
public:
    List() = default;
    ~List() {
        Clear();
        ReleaseMemory(items_);
    }
    List(List&& other) noexcept : items_(other.items_), count_(other.count_), capacity_(other.capacity_) {
        other.items_ = nullptr;
        other.count_ = other.capacity_ = 0;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            Clear();
            ReleaseMemory(items_);
            items_ = other.items_;
            count_ = other.count_;
            capacity_ = other.capacity_;
            other.items_ = nullptr;
            other.count_ = other.capacity_ = 0;
        }
        return *this;
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // Adds `item` at the end; false, and the list unchanged, without storage.
    bool Append(T&& item) {
        if (count_ == capacity_ && !Grow()) return false;
        new (items_ + count_) T(std::move(item));
        ++count_;
        return true;
    }
    bool Append(const T& item) {
        T copy(item);
        return Append(std::move(copy));
    }
    // Destroys every record; the storage stays for the list to grow into.
    void Clear() {
        for (int i = count_; i > 0; --i) items_[i - 1].~T();
        count_ = 0;
    }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    T& operator[](int i) { return items_[i]; }
    const T& operator[](int i) const { return items_[i]; }
    T* begin() { return items_; }
    T* end() { return items_ + count_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + count_; }

private:
    bool Grow() {
        const int capacity = capacity_ == 0 ? 4 : 2 * capacity_;
        if (capacity_ >= (1 << 29)) return false;
        T* items = static_cast<T*>(AllocateMemory(sizeof(T) * static_cast<size_t>(capacity)));
        if (!items) return false;
        for (int i = 0; i < count_; ++i) {
            new (items + i) T(std::move(items_[i]));
            items_[i].~T();
        }
        ReleaseMemory(items_);
        items_ = items;
        capacity_ = capacity;
        return true;
    }

    T* items_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
};
