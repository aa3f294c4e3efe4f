#include "platform/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Platform {
namespace {

QString KindOf(const std::exception& failure)
{
    const char* mangled = typeid(failure).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : mangled);
}

} // namespace

QString Describe(const std::exception& failure)
{
    QString text = KindOf(failure) + ": " + QString::fromUtf8(failure.what());
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        text += " ---> " + Describe(cause);
    }
    return text;
}

} // namespace Platform
