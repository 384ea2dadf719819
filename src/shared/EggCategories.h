#pragma once
// The egg pictures of the egg-dyeing game's pitch categories: with n category boundaries in use
// (1..11), the n + 1 categories, lowest first, take the egg pictures (1..15) of row n - 1. The
// one table: the game's lookups (modLookups::EggArray) and the picture generator, which dyes
// each level's vats with it, both read it here. It needs nothing but the language.

namespace modLookups {

constexpr int kMaxCategoryBounds = 11;

// Row n - 1 holds n + 1 pictures; the places after them are 0.
inline constexpr int kCategoryEggs[kMaxCategoryBounds][kMaxCategoryBounds + 1] = {
    {1, 2},
    {1, 10, 3},
    {5, 8, 10, 3},
    {5, 8, 10, 13, 14},
    {4, 6, 8, 10, 13, 14},
    {4, 6, 8, 9, 11, 13, 14},
    {4, 6, 8, 9, 11, 13, 14, 15},
    {4, 5, 6, 8, 9, 11, 13, 14, 15},
    {4, 5, 6, 8, 9, 10, 11, 13, 14, 15},
    {4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15},
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
};

// The egg picture of category c when n boundaries are in use; -1 outside n 1..11, c 0..n.
constexpr int categoryEgg(int n, int c) {
    if (n < 1 || n > kMaxCategoryBounds || c < 0 || c > n) return -1;
    return kCategoryEggs[n - 1][c];
}

} // namespace modLookups
