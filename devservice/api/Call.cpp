#include "devservice/api/Call.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>

namespace DevService {

Drive& Call::UserDrive() const
{
    return state.StorageOf(user.value()).drive;
}

Uploads& Call::UserUploads() const
{
    return state.StorageOf(user.value()).uploads;
}

std::int64_t Call::FormCount(const std::string& name) const
{
    if (const auto count = ParseCount(request.Form(name)))
        return *count;
    throw Refusal(ErrNo::BadParameter, name);
}

template <typename Item>
std::vector<Item> Call::FormList(const std::string& name) const
{
    try {
        return nlohmann::json::parse(request.Form(name)).get<std::vector<Item>>();
    } catch (const nlohmann::json::exception&) {
        throw Refusal(ErrNo::BadParameter, name);
    }
}

template std::vector<std::string> Call::FormList(const std::string&) const;
template std::vector<std::int64_t> Call::FormList(const std::string&) const;
template std::vector<Fields> Call::FormList(const std::string&) const;

} // namespace DevService
