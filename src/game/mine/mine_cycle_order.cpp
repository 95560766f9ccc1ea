#include "game/mine/mine_cycle_order.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace qs {
namespace {

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t MBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSeed = 161803398;

}  // namespace

// The cycle order's sort. Equal keys come out in an order that stored mines depend on, so the sort is spelled out
// here instead of left to the standard library: small runs are settled by fixed rules, longer ones by a
// median-of-three quicksort that turns to heapsort when it nests too deep.
namespace {

using Keys = std::span<CycleKey>;

void SwapIfGreater(Keys keys, std::size_t i, std::size_t j) {
    if (keys[i].key > keys[j].key) std::swap(keys[i], keys[j]);
}

/// Moves each pair to the left only past strictly greater keys.
void InsertionSort(Keys keys, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    for (std::ptrdiff_t i = lo; i < hi; ++i) {
        const CycleKey moving = keys[i + 1];
        std::ptrdiff_t j = i;
        for (; j >= lo && moving.key < keys[j].key; --j) keys[j + 1] = keys[j];
        keys[j + 1] = moving;
    }
}

void DownHeap(Keys keys, std::size_t i, std::size_t n, std::size_t lo) {
    const CycleKey d = keys[lo + i - 1];
    while (i <= n / 2) {
        std::size_t child = 2 * i;
        if (child < n && keys[lo + child - 1].key < keys[lo + child].key) ++child;
        if (!(d.key < keys[lo + child - 1].key)) break;
        keys[lo + i - 1] = keys[lo + child - 1];
        i = child;
    }
    keys[lo + i - 1] = d;
}

void HeapSort(Keys keys, std::size_t lo, std::size_t hi) {
    const std::size_t n = hi - lo + 1;
    for (std::size_t i = n / 2; i >= 1; --i) DownHeap(keys, i, n, lo);
    for (std::size_t i = n; i > 1; --i) {
        std::swap(keys[lo], keys[lo + i - 1]);
        DownHeap(keys, 1, i - 1, lo);
    }
}

/// Puts the median of the first, middle and last pair before the last, partitions around it and returns its place.
std::size_t PickPivotAndPartition(Keys keys, std::size_t lo, std::size_t hi) {
    const std::size_t middle = lo + (hi - lo) / 2;
    SwapIfGreater(keys, lo, middle);
    SwapIfGreater(keys, lo, hi);
    SwapIfGreater(keys, middle, hi);
    const float pivot = keys[middle].key;
    std::swap(keys[middle], keys[hi - 1]);
    std::size_t left = lo;
    std::size_t right = hi - 1;
    while (left < right) {
        while (keys[++left].key < pivot) {
        }
        while (pivot < keys[--right].key) {
        }
        if (left >= right) break;
        std::swap(keys[left], keys[right]);
    }
    if (left != hi - 1) std::swap(keys[left], keys[hi - 1]);
    return left;
}

constexpr std::size_t LongestInsertionRun = 16;

void IntroSort(Keys keys, std::size_t lo, std::size_t hi, int depthLimit) {
    while (hi > lo) {
        const std::size_t size = hi - lo + 1;
        if (size <= LongestInsertionRun) {
            if (size == 2) {
                SwapIfGreater(keys, lo, hi);
            } else if (size == 3) {
                SwapIfGreater(keys, lo, hi - 1);
                SwapIfGreater(keys, lo, hi);
                SwapIfGreater(keys, hi - 1, hi);
            } else {
                InsertionSort(keys, static_cast<std::ptrdiff_t>(lo), static_cast<std::ptrdiff_t>(hi));
            }
            return;
        }
        if (depthLimit == 0) {
            HeapSort(keys, lo, hi);
            return;
        }
        --depthLimit;
        const std::size_t pivot = PickPivotAndPartition(keys, lo, hi);
        IntroSort(keys, pivot + 1, hi, depthLimit);
        hi = pivot - 1;  // the pivot never stands first
    }
}

}  // namespace

void SortCycleKeys(std::span<CycleKey> keys) {
    if (keys.size() < 2) return;
    IntroSort(keys, 0, keys.size() - 1, 2 * static_cast<int>(std::bit_width(keys.size())));
}

// The generator

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    const std::int32_t t = seed == std::numeric_limits<std::int32_t>::min() ? MBig : std::abs(seed);
    std::int32_t mj = WrapSub(MSeed, t);
    a_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        a_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBig);
        mj = a_[ii];
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i < 56; ++i) {
            a_[i] = WrapSub(a_[i], a_[1 + (i + 30) % 55]);
            if (a_[i] < 0) a_[i] = WrapAdd(a_[i], MBig);
        }
    }
}

std::int32_t SubtractiveRandom::Sample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t value = WrapSub(a_[inext_], a_[inextp_]);
    if (value == MBig) --value;
    if (value < 0) value = WrapAdd(value, MBig);
    a_[inext_] = value;
    return value;
}

}  // namespace qs
