#pragma once
// The desktop's secret store (the Secret Service, through QtKeychain), part of the
// calendar module. Without a secret store nothing is kept: QtKeychain's unencrypted
// fallback stays off.
#include "launcher/calendar/sync/passwordstore.h"

namespace secretservice {
passwordstore::SecretStore &store();
}  // namespace secretservice
