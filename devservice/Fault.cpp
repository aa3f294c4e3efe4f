/*
 * Builds scripted refusals from the bodies that Response makes; ErrNo keeps the reply's default
 * status of 200.
 */
#include "devservice/Fault.h"

#include "devservice/http/Response.h"

namespace DevService::Fault {

Reply ErrNo(int errNo)
{
    return {.body = Response::ErrNo(errNo).body};
}

Reply StorageError(int status, int errorCode)
{
    return {.status = status, .body = Response::StorageError(status, errorCode, "scripted failure").body};
}

} // namespace DevService::Fault
