#pragma once

#include "server/http/Fields.h"
#include "server/http/Message.h"

namespace tovrane::server {

/// The fields of the query and, for an upload, the form's `info`. Throws a `Rejection` unless the query ends in the
/// signature of them all.
Fields signedFields(const HttpRequest& request);

}  // namespace tovrane::server
