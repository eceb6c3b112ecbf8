#pragma once
// An even shuffle drawn from the program's random source (so a seeded run replays it).
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace app::ui::youleshi {

template <class T>
void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(std::floor(platform::rng().random() * static_cast<double>(i)));
        std::swap(v[i - 1], v[j < i ? j : i - 1]);
    }
}

}  // namespace app::ui::youleshi
