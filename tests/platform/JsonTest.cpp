#include "platform/Json.h"

#include "tests/support/TestData.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

struct Entry
{
    qint64 id = 0;
    int kind = 0;
    QString name;
    QList<Entry> children;

    static void JsonMembers(auto& self, auto member)
    {
        member("children", self.children);
        member("id", self.id);
        member("kind", self.kind);
        member("name", self.name);
    }
};

TEST(JsonTest, RecordsKeepEveryDigitAndTellNullFromEmpty)
{
    const auto entry = Json::Parse<Entry>(
        R"({"name":"a\"[\\\n云","Kind":5,"extra":{"x":[1.5]},"id":9223372036854775807,"children":[{"name":""},{}]})");

    EXPECT_EQ(entry.id, 9223372036854775807);
    EXPECT_EQ(Json::Serialize(entry), R"({"children":[{"children":[],"id":0,"kind":0,"name":""},)"
                                      R"({"children":[],"id":0,"kind":0,"name":null}],)"
                                      R"("id":9223372036854775807,"kind":0,"name":"a\"[\\\n云"})");
    EXPECT_FALSE(Json::Parse<std::optional<Entry>>("null"));
}

TEST(JsonTest, RefusesWhatDoesNotFitTheRecord)
{
    const QByteArray deep = R"({"extra":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    const QByteArrayList texts{"",
                               "null",
                               "[]",
                               "<html>",
                               R"({"id":1)",
                               R"({"id":1} x)",
                               R"({"id":null})",
                               R"({"id":"1"})",
                               R"({"id":1.5})",
                               R"({"id":9223372036854775808})",
                               R"({"id":1e999})",
                               R"({"kind":2147483648})",
                               R"({"kind":-2147483649})",
                               R"({"name":1})",
                               "{\"name\":\"\xFF\"}",
                               R"({"children":{}})",
                               R"({"children":[null]})",
                               deep};
    for (const QByteArray& text : texts)
        EXPECT_THROW(Json::Parse<Entry>(text), Json::Error) << text.left(40).data();
}

} // namespace
