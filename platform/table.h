// Fixed-size tables indexed the way the program speaks of them: keyPlace(code, 1),
// fingerKeys(finger, row, slot). Every lookup is bounds-safe: reading outside the table gives
// the empty value, and writing outside it goes to a scratch cell that nobody reads, so no
// damaged data file can make an index walk off a table.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

template <typename T, int... Extents>
class Table {
    static constexpr int kRank = sizeof...(Extents);
    static constexpr std::array<int, kRank> kExtents{Extents...};
    static constexpr std::size_t kSize = (static_cast<std::size_t>(Extents) * ...);

  public:
    template <typename... I>
    const T& operator()(I... index) const {
        static_assert(sizeof...(I) == kRank, "wrong number of indexes");
        const std::size_t at = Offset({static_cast<int>(index)...});
        return at < kSize ? cells_[at] : Empty();
    }

    template <typename... I>
    T& operator()(I... index) {
        static_assert(sizeof...(I) == kRank, "wrong number of indexes");
        const std::size_t at = Offset({static_cast<int>(index)...});
        if (at < kSize) return cells_[at];
        scratch_ = T{};
        return scratch_;
    }

    template <typename... I>
    static bool Contains(I... index) {
        return Offset({static_cast<int>(index)...}) < kSize;
    }

    void Fill(const T& value) { cells_.fill(value); }

  private:
    static std::size_t Offset(const std::array<int, kRank>& index) {
        std::size_t at = 0;
        for (int d = 0; d < kRank; ++d) {
            if (index[d] < 0 || index[d] >= kExtents[d]) return kSize;
            at = at * kExtents[d] + index[d];
        }
        return at;
    }
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::array<T, kSize> cells_{};
    T scratch_{};
};

}  // namespace platform
