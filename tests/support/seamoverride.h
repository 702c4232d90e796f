#pragma once
// Puts a test's own value into a seam and the previous one back when it goes out of
// scope, so that no test sees another's leftovers. As a fixture member it lasts the test.
#include "platform/core/seam.h"

#include <type_traits>

template <typename T>
class SeamOverride {
public:
    SeamOverride(Seam<T> &seam, std::type_identity_t<T> value)
        : seam_(seam), saved_(seam.exchange(std::move(value)))
    {
    }
    ~SeamOverride() { seam_.set(std::move(saved_)); }
    SeamOverride(const SeamOverride &) = delete;
    SeamOverride &operator=(const SeamOverride &) = delete;

private:
    Seam<T> &seam_;
    T saved_;
};
