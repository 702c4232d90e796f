#pragma once
// Gives a test the launcher's program-wide state as at start and puts the state it
// found back when it goes out of scope, so that no test sees another's leftovers. As
// the first member of a fixture it lasts the test, windows included.
#include "launcher/common/programstate.h"

#include <utility>

class ProgramStateScope {
public:
    ProgramStateScope() : saved_(std::exchange(programState(), ProgramState())) {}
    ~ProgramStateScope() { programState() = std::move(saved_); }
    ProgramStateScope(const ProgramStateScope &) = delete;
    ProgramStateScope &operator=(const ProgramStateScope &) = delete;

private:
    ProgramState saved_;
};
