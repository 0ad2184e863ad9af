#pragma once
// Damages a profile file one way, picked at random: bytes changed, a page wiped, the file cut
// short or grown, one edit made through SQLite behind the game's back (a value, a kind, a hash,
// a count, a row, a table, the layout version), or a stray log or journal left beside it.

#include <filesystem>
#include <random>

namespace dg::fuzz {

void damageProfile(const std::filesystem::path& file, std::mt19937_64& random);

}  // namespace dg::fuzz
