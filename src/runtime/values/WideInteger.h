#pragma once
// A fixed-size unsigned integer of N 64-bit limbs, for the intermediate results of decimal
// arithmetic that outgrow 128 bits. Only what those slow paths need; overflow is the caller's
// to prevent.

#include <algorithm>
#include <cstdint>

namespace rt::detail {

using u128 = unsigned __int128;

template <int N> struct WideInteger {
    std::uint64_t limb[N] = {}; // least significant first

    static WideInteger from(u128 v)
    {
        WideInteger w;
        w.limb[0] = std::uint64_t(v);
        if constexpr (N > 1)
            w.limb[1] = std::uint64_t(v >> 64);
        return w;
    }

    bool isZero() const
    {
        return std::all_of(limb, limb + N, [](std::uint64_t x) { return x == 0; });
    }

    bool fitsU128() const
    {
        return std::all_of(limb + std::min(N, 2), limb + N, [](std::uint64_t x) { return x == 0; });
    }

    u128 low128() const { return N > 1 ? (u128(limb[1]) << 64) | limb[0] : limb[0]; }

    void mulSmall(std::uint64_t m)
    {
        std::uint64_t carry = 0;
        for (auto& x : limb) {
            const u128 p = u128(x) * m + carry;
            x = std::uint64_t(p);
            carry = std::uint64_t(p >> 64);
        }
    }

    // Divides in place and returns the remainder.
    std::uint64_t divSmall(std::uint64_t d)
    {
        u128 rem = 0;
        for (int i = N - 1; i >= 0; --i) {
            const u128 cur = (rem << 64) | limb[i];
            limb[i] = std::uint64_t(cur / d);
            rem = cur % d;
        }
        return std::uint64_t(rem);
    }

    void add(const WideInteger& o)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < N; ++i) {
            const u128 s = u128(limb[i]) + o.limb[i] + carry;
            limb[i] = std::uint64_t(s);
            carry = std::uint64_t(s >> 64);
        }
    }

    // Requires *this >= o.
    void sub(const WideInteger& o)
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < N; ++i) {
            const u128 d = u128(limb[i]) - o.limb[i] - borrow;
            limb[i] = std::uint64_t(d);
            borrow = std::uint64_t(d >> 64) ? 1 : 0;
        }
    }

    friend int compare(const WideInteger& a, const WideInteger& b)
    {
        for (int i = N - 1; i >= 0; --i)
            if (a.limb[i] != b.limb[i])
                return a.limb[i] < b.limb[i] ? -1 : 1;
        return 0;
    }

    bool bit(int i) const { return (limb[i / 64] >> (i % 64)) & 1; }
    void setBit(int i) { limb[i / 64] |= std::uint64_t(1) << (i % 64); }

    // Quotient by a divisor of up to 128 bits, bit by bit; the remainder stays below the
    // divisor, so it never outgrows 128 bits.
    WideInteger dividedBy(u128 d) const
    {
        WideInteger q;
        u128 rem = 0;
        for (int i = N * 64 - 1; i >= 0; --i) {
            const bool top = rem >> 127;
            rem = (rem << 1) | u128(bit(i));
            if (top || rem >= d) {
                rem -= d;
                q.setBit(i);
            }
        }
        return q;
    }
};

template <int N> WideInteger<N> multiply(u128 a, u128 b)
{
    static_assert(N >= 4);
    const std::uint64_t x[2] = { std::uint64_t(a), std::uint64_t(a >> 64) };
    const std::uint64_t y[2] = { std::uint64_t(b), std::uint64_t(b >> 64) };
    WideInteger<N> r;
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < 2; ++j) {
            const u128 p = u128(x[i]) * y[j] + r.limb[i + j] + carry;
            r.limb[i + j] = std::uint64_t(p);
            carry = std::uint64_t(p >> 64);
        }
        r.limb[i + 2] = carry;
    }
    return r;
}

} // namespace rt::detail
