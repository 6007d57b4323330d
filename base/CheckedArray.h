#pragma once
// A fixed table whose entries are reached only through checked accessors: a read outside gives
// a default entry, a write outside has nowhere to go.

#include <array>

namespace base {

template <typename T, int N> class CheckedArray {
public:
    static constexpr int Size = N;

    static constexpr bool Holds(int index) { return index >= 0 && index < N; }

    // A copy of the entry; a default one outside the table.
    T Get(int index) const { return Holds(index) ? items_[index] : T {}; }

    // The entry to change, or nullptr outside the table.
    T* Find(int index) { return Holds(index) ? &items_[index] : nullptr; }
    const T* Find(int index) const { return Holds(index) ? &items_[index] : nullptr; }

    void Set(int index, const T& value)
    {
        if (Holds(index))
            items_[index] = value;
    }

    void Fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const CheckedArray&) const = default;

private:
    std::array<T, N> items_ {};
};

} // namespace base
