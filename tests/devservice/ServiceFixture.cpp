#include "tests/devservice/ServiceFixture.h"

#include "devservice/support/Crypto.h"
#include "devservice/support/Text.h"

#include <fstream>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace DevService {

ServiceFixture::ServiceFixture() : mDir(std::filesystem::temp_directory_path() / ("devservice-" + RandomHex(12)))
{
    Restart();
    mCookie = mService->OpenSession();
}

ServiceFixture::~ServiceFixture()
{
    mService.reset();
    std::filesystem::remove_all(mDir);
}

void ServiceFixture::Restart()
{
    mService.emplace(Options{.dataDir = mDir, .sampleFiles = false});
}

std::string ServiceFixture::Setting(const std::string& key) const
{
    return json::parse(std::ifstream(mService->DeploymentPath())).at(key);
}

httplib::Client ServiceFixture::Client() const
{
    httplib::Client client("127.0.0.1", mService->Port());
    client.set_url_encode(false);
    client.set_read_timeout(60s);
    client.set_write_timeout(60s);
    if (!mCookie.empty())
        client.set_default_headers({{"Cookie", "other=1; VTRAX=" + mCookie}});
    return client;
}

httplib::Result ServiceFixture::Get(const std::string& address, const httplib::Headers& headers) const
{
    const std::string root = mService->Address();
    return Client().Get(address.starts_with(root) ? address.substr(root.size() - 1) : address, headers);
}

json ServiceFixture::Post(const std::string& target, const std::string& body, const std::string& type) const
{
    const httplib::Result reply = Client().Post(target, body, type);
    return reply ? json::parse(reply->body) : json();
}

json ServiceFixture::PostPart(const std::string& target, const std::string& bytes, const std::string& ending) const
{
    return Post(target,
                "--42\r\nContent-Disposition: form-data;name=\"file\"; filename=\"file\"\r\n"
                "Content-Type: application/octet-stream\r\n\r\n" +
                    bytes + "\r\n--42--" + ending,
                "multipart/form-data; boundary=42");
}

std::string ServiceFixture::StorageTarget(const std::string& resource, const std::string& method) const
{
    return "/rest/2.0/qov/" + resource + "?app_id=" + Setting("qovAppId") + "&method=" + method;
}

std::string ServiceFixture::DownloadTarget(const std::string& path) const
{
    return StorageTarget("file", "download") + "&path=" + UrlEncode(path);
}

std::string ServiceFixture::RandomBytes(std::size_t size)
{
    std::mt19937 generator(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

bool ServiceFixture::Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return condition();
}

} // namespace DevService
