#pragma once

#include "devservice/Service.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace DevService {

using nlohmann::json;

/// An empty service in a folder of its own, and requests with the demo account's cookie.
class ServiceFixture : public testing::Test
{
protected:
    ServiceFixture();
    ~ServiceFixture() override;

    void Restart();
    std::string Setting(const std::string& key) const;

    httplib::Client Client() const;
    /// `address` may be absolute.
    httplib::Result Get(const std::string& address, const httplib::Headers& headers = {}) const;
    /// The JSON reply, or null when none came.
    json Post(const std::string& target, const std::string& body = {},
              const std::string& type = "application/x-www-form-urlencoded") const;
    json PostPart(const std::string& target, const std::string& bytes, const std::string& ending = {}) const;
    std::string StorageTarget(const std::string& resource, const std::string& method) const;
    std::string DownloadTarget(const std::string& path) const;

    static std::string RandomBytes(std::size_t size);
    static bool Eventually(const std::function<bool()>& condition);

    std::filesystem::path mDir;
    std::optional<Service> mService;
    std::string mCookie;
};

} // namespace DevService
