#include "devservice/support/Crypto.h"
#include "devservice/support/Text.h"
#include "tests/devservice/ServiceFixture.h"

#include <openssl/pem.h>
#include <zlib.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace DevService {
namespace {

class DevServiceAccount : public ServiceFixture
{
protected:
    json PostSigned(const std::string& target, const Fields& fields) const
    {
        std::string text;
        std::string body;
        for (const auto& [name, value] : fields) {
            text += name + '=' + value + '&';
            body += name + '=' + UrlEncode(value) + '&';
        }
        return Post(target, body + "sig=" + Md5(text + "sign_key=" + Setting("passportKey")));
    }

    json LogIn(const std::string& name, Fields fields = {}, const std::string& password = DEMO_PASSWORD) const
    {
        fields.insert({{"username", name}, {"password", Base64Encode(password)}, {"clientip", ""}});
        return PostSigned("/v2/sapi/login", fields);
    }

    std::string EncryptForService(const std::string& plain) const
    {
        const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file(mService->PrivateKeyPath().c_str(), "r"),
                                                            BIO_free);
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                                  EVP_PKEY_CTX_free);
        unsigned char cipher[128];
        std::size_t size = sizeof cipher;
        EVP_PKEY_encrypt_init(context.get());
        EVP_PKEY_encrypt(context.get(), cipher, &size, reinterpret_cast<const unsigned char*>(plain.data()),
                         plain.size());
        return Base64Encode(std::string(cipher, cipher + size));
    }

    static std::string Gzip(std::string text)
    {
        std::string compressed(text.size() + 100, '\0');
        z_stream stream{.next_in = reinterpret_cast<Bytef*>(text.data()),
                        .avail_in = static_cast<uInt>(text.size()),
                        .next_out = reinterpret_cast<Bytef*>(compressed.data()),
                        .avail_out = static_cast<uInt>(compressed.size())};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
        deflate(&stream, Z_FINISH);
        deflateEnd(&stream);
        return compressed.substr(0, stream.total_out);
    }
};

TEST(DevServiceCrypto, MatchesPublishedVectors)
{
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HmacSha1("Jefe", "what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Hex(Rc4("Key", "Plaintext")), "bbf316e8d940af0ad3");
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64Decode("Zm9vYg=="), "foob");
}

TEST_F(DevServiceAccount, SignInChecksSignatureNameAndPassword)
{
    mService->ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.password = "new?>"; });
    EXPECT_EQ(Post("/v2/sapi/login", "username=demo&sig=0")["errno"], -2);
    EXPECT_EQ(LogIn("nobody")["errno"], 2);
    EXPECT_EQ(LogIn(DEMO_ACCOUNT)["errno"], 4);
    EXPECT_EQ(LogIn(DEMO_ACCOUNT, {}, "new?>")["uid"], mService->GetAccount().uid);

    EXPECT_EQ(LogIn(LOGIN_WAY_ACCOUNT, {{"loginmerge", "true"}})["errno"], 400401);
    EXPECT_EQ(LogIn(LOGIN_WAY_ACCOUNT, {{"isphone", "1"}})["logintype"], 3);
}

TEST_F(DevServiceAccount, VerificationCodeIsGoodForOneTry)
{
    json reply = LogIn(VERIFY_CODE_ACCOUNT);
    EXPECT_EQ(reply["errno"], 257);
    const std::string first = reply["vcodestr"];
    EXPECT_THAT(Get("/cgi-bin/genimage?" + first + "&t=1")->body, StartsWith("\x89PNG"));

    const std::string firstCode = mService->VerifyCode(first);
    EXPECT_EQ(LogIn(VERIFY_CODE_ACCOUNT, {{"vcodestr", first}, {"verifycode", "x"}})["errno"], 6);
    reply = LogIn(VERIFY_CODE_ACCOUNT, {{"vcodestr", first}, {"verifycode", firstCode}});
    EXPECT_EQ(reply["errno"], 6);

    const std::string next = reply["vcodestr"];
    EXPECT_EQ(LogIn(VERIFY_CODE_ACCOUNT, {{"vcodestr", next}, {"verifycode", mService->VerifyCode(next)}})["errno"], 0);
}

TEST_F(DevServiceAccount, SessionAndKeysOutliveARestartUntilSignOutOrExpiry)
{
    mCookie = LogIn(DEMO_ACCOUNT)["vtrax"];
    const std::string rsaKey = Setting("passportRsaPublicKey");
    const std::string kxstoken = Md5(mCookie + Setting("passportKey"));
    Restart();
    EXPECT_EQ(rsaKey.size(), 280U);
    EXPECT_EQ(Setting("passportRsaPublicKey"), rsaKey);
    EXPECT_EQ(Setting("tamberServerRoot"), mService->Address());
    EXPECT_EQ(Post("/api/quota")["errno"], 0);

    EXPECT_EQ(PostSigned("/sapi/logout", {{"vtrax", mCookie}, {"kxstoken", "0"}})["errno"], -1);
    EXPECT_EQ(PostSigned("/sapi/logout", {{"vtrax", mCookie}, {"kxstoken", kxstoken}})["errno"], 0);
    EXPECT_EQ(Post("/api/quota")["errno"], -6);

    mCookie = LogIn(DEMO_ACCOUNT)["vtrax"];
    mService->ExpireSessions();
    EXPECT_EQ(Post("/api/quota")["errno"], -6);
    EXPECT_EQ(Post(StorageTarget("file", "locateupload"))["error_code"], 31041);
}

TEST_F(DevServiceAccount, RandIsCheckedWithTheKeyOfTheUserReport)
{
    const std::string uid = std::to_string(mService->GetAccount().uid);
    const std::string key = Rc4(uid, Base64Decode(Post("/api/report/user")["uinfo"].get<std::string>()));
    const std::string rand = Sha1(Sha1(mCookie) + uid + key + "77");
    EXPECT_EQ(Post("/api/quota?rand=" + rand + "&time=77")["errno"], 0);
    EXPECT_EQ(Post("/api/quota?rand=" + rand + "&time=78")["errno"], -2);
    EXPECT_EQ(Post("/api/precreate&rand=" + rand + "&time=78")["errno"], -2);
}

TEST_F(DevServiceAccount, AutoLoginLeadsOnOnlyWithTheRightToken)
{
    const std::string bin = mService->Address() + "disk/recyclebin";
    const auto open = [&](const std::string& password, const std::string& target) {
        const std::string token = UrlEncode(EncryptForService(Md5(password) + "\x01" + "99"));
        return Get("/logm?tpl=tamber&id=demo&t=99&sauth=" + token + "&u=" + target + "&charset=utf8");
    };
    EXPECT_EQ(open(DEMO_PASSWORD, bin)->get_header_value("Location"), bin);
    EXPECT_EQ(open("wrong", bin)->status, 403);
    EXPECT_EQ(open(DEMO_PASSWORD, "http://example.org/")->status, 403);
    for (const std::string& page : {bin, Setting("agreementUrl"), Setting("feedbackUrl"), std::string("/v2/?reg")})
        EXPECT_EQ(Get(page)->status, 200) << page;
}

TEST_F(DevServiceAccount, TellsMembershipAvatarAndVersion)
{
    const std::string membership = "/rest/2.0/membership/user?method=query";
    EXPECT_EQ(Post(membership)["product_infos"], json::array());
    mService->ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.membership = Membership::SuperVip; });
    EXPECT_EQ(Post(membership)["product_infos"][0]["detail_cluster"], "svip");

    const std::string users = "user_list=[" + Post("/api/account/uinfo")["uk"].dump() + "]";
    const std::string avatar = Post("/api/user/getinfo", users)["records"][0]["avatar_url"];
    mCookie.clear();
    EXPECT_THAT(Get(avatar + "&time=1")->body, StartsWith("\x89PNG"));
    EXPECT_EQ(Get(avatar + "0")->status, 404);

    EXPECT_EQ(Post("/api/version/getlatestversion")["errno"], 626);
    mService->SetLatestRelease({"2.0.0", "Better", "http://example.org/"});
    EXPECT_EQ(Post("/api/version/getlatestversion")["version"], "2.0.0");
}

TEST_F(DevServiceAccount, ReportsNeedTheirSignatureButNoCookie)
{
    mCookie.clear();
    const std::string device = "/api/report/device?clienttype=20&devuid=d&channel=00";
    const std::string deviceSign = HmacSha1(Setting("deviceReportKey"), "2000d5");
    EXPECT_EQ(Post(device, "sign=" + deviceSign + "&timestamp=5")["errno"], 0);
    EXPECT_EQ(Post(device, "sign=" + deviceSign + "&timestamp=6")["errno"], -2);

    const std::string counters = Gzip("op=a@#count=2\r\nop=b\r\n");
    EXPECT_EQ(PostPart("/statistics?ver=1", counters, "\r\n")["errno"], 2);
    EXPECT_EQ(PostPart("/statistics?ver=1", Rc4(Setting("statKey"), counters), "\r\n")["errno"], 0);
    EXPECT_THAT(mService->StatisticsLines(), ElementsAre("op=a@#count=2", "op=b"));

    const std::string crash = RandomBytes(40'000);
    const std::string dump = "/rest/2.0/tamber/dump?method=set&device_id=d&device_type=12&time=5&sign=";
    PostPart(dump + "0", Gzip("forged"), "\r\n");
    PostPart(dump + Md5(Md5(Gzip(crash).substr(0, 512)) + "^d^12^5"), Gzip(crash), "\r\n");
    EXPECT_THAT(mService->CrashDumps(), ElementsAre(crash));
}

} // namespace
} // namespace DevService
