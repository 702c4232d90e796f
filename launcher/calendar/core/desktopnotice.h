#pragma once
// A desktop notification (org.freedesktop.Notifications on the session bus), where the
// session has a notification service. Sent without waiting for an answer, so a bus that
// is slow or has no such service never holds the launcher up.
#include <QString>

namespace desktopnotice {
// False when there is no session bus to send it on.
bool show(const QString &summary, const QString &body);
}  // namespace desktopnotice
