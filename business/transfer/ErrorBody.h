#pragma once

#include "platform/http/HttpExchange.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <memory>

namespace BusinessLogic::FileTransfer {

/// The body of an error status, as far as it arrived and at most 64 KiB. A server that refuses a transfer may break the
/// connection once it has answered, and for a body of no announced length that break is its only end; a body cut short
/// does not parse. The break is logged under the tag.
QCoro::Task<QByteArray> ReadErrorBody(std::shared_ptr<Platform::HttpExchange> exchange, const char* logTag);

} // namespace BusinessLogic::FileTransfer
