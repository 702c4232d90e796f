#pragma once
// Ownership of libical's components and strings, so that an early return or an error
// frees them.
#include <libical/ical.h>

#include <cstdlib>
#include <memory>

struct IcalComponentFree {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

struct IcalStringFree {
    void operator()(char *s) const { std::free(s); }
};
using IcalStringPtr = std::unique_ptr<char, IcalStringFree>;
