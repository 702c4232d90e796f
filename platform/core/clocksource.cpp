#include "platform/core/clocksource.h"

namespace clocksource {

QDateTime now()
{
    return seam().get()();
}

Seam<Source> &seam()
{
    static Seam<Source> source([] { return QDateTime::currentDateTime(); });
    return source;
}

}  // namespace clocksource
