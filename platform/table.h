// Fixed-size tables indexed the way the program speaks of them: keyPlace(code, 1),
// fingerKeys(finger, row, slot). An index the program computes must lie inside its table; a
// value from outside (a typed code, a byte of a word) is read with Lookup, which gives the
// empty value beyond the table. An index outside a table through () is a fault: in Debug and
// sanitizer builds it stops the program with the table's extents and the index, so a test
// shows it; in a release build reading outside gives the empty value and writing outside goes
// to a scratch cell that nobody reads, so the program goes on safely.
#pragma once

#include <array>
#include <cstddef>

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define PLINKETY_TABLE_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLINKETY_TABLE_CHECKS 1
#endif
#endif

namespace platform {

#ifdef PLINKETY_TABLE_CHECKS
inline constexpr bool kTableIndexChecks = true;
#else
inline constexpr bool kTableIndexChecks = false;
#endif

// Prints which index left which table and aborts (defined in table.cpp).
[[noreturn]] void StopAtTableIndexFault(const int* extents, const int* index, int rank);

template <typename T, int... Extents>
class Table {
    static constexpr int kRank = sizeof...(Extents);
    static constexpr std::array<int, kRank> kExtents{Extents...};
    static constexpr std::size_t kSize = (static_cast<std::size_t>(Extents) * ...);

  public:
    template <typename... I>
    const T& operator()(I... index) const {
        static_assert(sizeof...(I) == kRank, "wrong number of indexes");
        const std::size_t at = CheckedOffset({static_cast<int>(index)...});
        return at < kSize ? cells_[at] : Empty();
    }

    template <typename... I>
    T& operator()(I... index) {
        static_assert(sizeof...(I) == kRank, "wrong number of indexes");
        const std::size_t at = CheckedOffset({static_cast<int>(index)...});
        if (at < kSize) return cells_[at];
        scratch_ = T{};
        return scratch_;
    }

    // Reads a cell whose index may come from outside the program (a typed code, a byte of a
    // data file): the empty value for an index outside the table, in every build.
    template <typename... I>
    const T& Lookup(I... index) const {
        static_assert(sizeof...(I) == kRank, "wrong number of indexes");
        const std::size_t at = Offset({static_cast<int>(index)...});
        return at < kSize ? cells_[at] : Empty();
    }

    // Whether an index lies inside the table; ask before writing where an outside value points.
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
    static std::size_t CheckedOffset(const std::array<int, kRank>& index) {
        const std::size_t at = Offset(index);
        if (kTableIndexChecks && at >= kSize) {
            StopAtTableIndexFault(kExtents.data(), index.data(), kRank);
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
