#pragma once

#include "business/RetryBase.h"

#include <concepts>
#include <memory>

namespace BusinessLogic {

/// An initialised request that keeps itself alive while its operation runs.
template <std::derived_from<RetryBase> Processor>
std::shared_ptr<Processor> MakeRequest(const auto&... initArguments)
{
    auto request = std::make_shared<Processor>();
    request->Init(initArguments...);
    return request;
}

} // namespace BusinessLogic
