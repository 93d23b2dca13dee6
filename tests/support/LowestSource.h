#pragma once

#include "core/card/Dealing.h"

#include <memory>

// Draws that are always the lowest value allowed, counted in a counter that outlives the source.
// A shuffle drawn from it moves every entry one place forward: over A B C D E it gives B C D E A.
class LowestSource final : public RandomSource
{
public:
    explicit LowestSource(std::shared_ptr<int> draws)
        : m_draws(std::move(draws))
    {}
    qint64 next(qint64 low, qint64) override
    {
        ++*m_draws;
        return low;
    }

private:
    std::shared_ptr<int> m_draws;
};
