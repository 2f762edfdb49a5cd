// The populations stored in the program: the tables the samplers draw from.
#pragma once

#include <array>

namespace dravik {

// Entry k of a population is element k - 1 of its table.
extern const std::array<int, 100> kRecords;       // records in metres, 16 to 34
extern const std::array<int, 320> kMandarins;     // mandarin weights in grams, 80 to 138
extern const std::array<int, 80> kEightyWeights;  // weights in grams, 46 to 75

}  // namespace dravik
