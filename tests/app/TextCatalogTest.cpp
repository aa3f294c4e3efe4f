#include "app/TextCatalog.h"

#include "app/LocalizedStrings.h"
#include "tests/app/AppSources.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace KelpaNuve {
namespace {

QStringList Keys(const QString& fileName)
{
    QStringList keys = FindInAppSources(R"re(<message id="([^"]*)")re", {fileName});
    keys.sort();
    return keys;
}

std::string Placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(R"(\{[^}]*\})").globalMatch(text))
        found << match.captured();
    found.sort();
    return found.join("").toStdString();
}

TEST(TextCatalog, BothLanguagesHoldTheSameKeysAndPlaceholders)
{
    const TextCatalog english({"en-US"});
    const TextCatalog chinese({"zh-CN"});
    QStringList keys = Keys("en.ts");
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_TRUE(keys == Keys("zh_CN.ts"));
    EXPECT_EQ(keys.removeDuplicates(), 0);

    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(english.Text(key).isEmpty());
        EXPECT_FALSE(chinese.Text(key).isEmpty());
        EXPECT_EQ(Placeholders(english.Text(key)), Placeholders(chinese.Text(key)));
    }
}

TEST(TextCatalog, EveryKeyInTheSourcesExists)
{
    const QStringList keys = Keys("en.ts");
    QStringList families;
    for (const QString& key : keys)
        families << key.section('_', 0, 0);
    families.removeDuplicates();

    // Keys also stand in tables, far from the call that looks them up; there they are known by their first word.
    const QStringList used = FindInAppSources(R"re((?:Texts\.Get|LocalizedStrings::GetString)\(\s*"(\w+)"\s*[,)])re") +
                             FindInAppSources("\"((?:" + families.join('|') + ")_[A-Z0-9_]*[A-Z0-9])\"");
    ASSERT_FALSE(used.isEmpty());
    for (const QString& key : used)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
}

TEST(TextCatalog, TakesTheFirstPreferredLanguageItHas)
{
    const std::pair<QStringList, std::string> cases[] = {
        {{"zh-CN"}, "登录"},
        {{"zh-Hans-SG"}, "登录"},
        {{"de-DE", "zh", "en"}, "登录"},
        {{"en-GB", "zh-CN"}, "Sign in"},
        {{"zh-TW"}, "Sign in"},
        {{"de-DE"}, "Sign in"},
        {{"C"}, "Sign in"},
        {{}, "Sign in"},
    };
    for (const auto& [languages, text] : cases)
        EXPECT_EQ(TextCatalog(languages).Text("LOGINPAGE_LOGIN").toStdString(), text)
            << qPrintable(languages.join(','));
}

TEST(TextCatalog, FillsEachPlaceholderOnce)
{
    const TextCatalog english({"en"});
    const QString key = "TILE_KELPANUVE_WIDETILE_TIP";
    EXPECT_EQ(english.Text(key, {1, 5'000'000'000LL}).toStdString(), "1 of 5000000000 used");
    EXPECT_EQ(english.Text(key, {"{1}", "{0}"}).toStdString(), "{1} of {0} used");
    EXPECT_EQ(english.Text(key).toStdString(), "{0} of {1} used");
}

TEST(LocalizedStrings, NeedsNoApplicationAndNeverShowsAKey)
{
    EXPECT_EQ(LocalizedStrings::GetString("TILE_KELPANUVE_APP_NAME").toStdString(), "KelpaNuve");
    EXPECT_TRUE(LocalizedStrings::GetString("NO_SUCH_KEY").isEmpty());
}

} // namespace
} // namespace KelpaNuve
