#pragma once
// A slot for one side effect the program reaches through a seam (the clock, the screen,
// starting programs, dialogs, sound). It holds the real thing from the start; the
// program may install its own at start-up, and a test puts a fake in for the length of
// one scope with SeamOverride (tests/support/seamoverride.h).
#include <utility>

template <typename T>
class Seam {
public:
    explicit Seam(T real = T()) : value_(std::move(real)) {}
    Seam(const Seam &) = delete;
    Seam &operator=(const Seam &) = delete;

    const T &get() const { return value_; }
    void set(T value) { value_ = std::move(value); }
    // Puts value in the slot and hands back what was there.
    T exchange(T value) { return std::exchange(value_, std::move(value)); }

private:
    T value_;
};
