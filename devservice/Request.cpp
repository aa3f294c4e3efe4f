#include "devservice/Request.h"

#include "devservice/support/Text.h"

namespace DevService {
namespace {

std::string ValueOf(const Fields& fields, const std::string& name)
{
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

} // namespace

std::string Request::Header(const std::string& name) const
{
    return ValueOf(headers, LowerCase(name));
}

std::string Request::Query(const std::string& name) const
{
    return ValueOf(query, name);
}

std::string Request::Form(const std::string& name) const
{
    return ValueOf(form, name);
}

} // namespace DevService
