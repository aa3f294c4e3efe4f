/*
 * Checks which picture addresses are accepted, and that the packaged files agree with what the
 * sources mention. The last two tests get their input from FindInAppSources, which reads the
 * source tree at run time, so a newly mentioned picture or type is covered without an edit here.
 */
#include "app/AppResources.h"

#include "tests/app/AppSources.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace KelpaNuve {
namespace {

void ExpectPictureAtBothScales(const QString& address)
{
    SCOPED_TRACE(address.toStdString());
    const QString path = AppResources::FilePath(address);
    const QImage picture(path);
    EXPECT_FALSE(picture.isNull());
    // The picture for double scale must match exactly: 24 by 24 asks for 48 by 48.
    EXPECT_TRUE(QImage(QString(path).replace(".png", "@2x.png")).size() == picture.size() * 2);
}

TEST(AppResources, ImagesLoadOnlyFromThePackageAndTheWeb)
{
    // An empty second string means refusal. The escaped %2B must come through unchanged, while the
    // scheme's case is evened out.
    const std::pair<const char*, const char*> cases[] = {
        {"/Assets/Images/Logo.png", "qrc:/Assets/Images/Logo.png"},
        {"ms-appx:///Assets/Images/Logo.png", "qrc:/Assets/Images/Logo.png"},
        {"http://127.0.0.1:8080/code?a%2Bb&t=1", "http://127.0.0.1:8080/code?a%2Bb&t=1"},
        {"HTTPS://example.org/head.jpg", "https://example.org/head.jpg"},
        {"", ""},
        {"/etc/passwd", ""},
        {"/Assets/../etc/passwd", ""},
        {"file:///Assets/Images/Logo.png", ""},
        {"ms-appx://host/Assets/Images/Logo.png", ""},
        {"//example.org/head.jpg", ""},
        {"http:/etc/passwd", ""},
        {"ftp://example.org/head.jpg", ""},
        {"data:image/png;base64,AAAA", ""},
        {"image://provider/head", ""},
        {"head.jpg", ""},
    };
    for (const auto& [address, url] : cases)
        EXPECT_EQ(AppResources::ImageUrl(address).toEncoded().toStdString(), url) << address;
}

TEST(AppResources, EveryPictureInTheSourcesIsPackaged)
{
    const QStringList addresses =
        FindInAppSources(R"re("((?:ms-appx://)?/[\w/.-]+\.png)")re", {"*.cpp", "*.h", "*.qml", "FileTypeMap.xml"});
    // Without this, a pattern that matches nothing would let the loop pass unnoticed.
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& address : addresses)
        ExpectPictureAtBothScales(address);

    for (const QString& name : FindInAppSources(R"re(\biconName: "([\w-]+)")re", {"*.qml"}))
        ExpectPictureAtBothScales("/Assets/Images/Icons/normal/" + name + ".png");
}

TEST(AppResources, FileTypeMapNamesEachExtensionOnceInLowerCase)
{
    EXPECT_TRUE(QFile::exists(AppResources::FilePath("/Assets/Xml/FileTypeMap.xml")));
    // An attribute may list several extensions, as in "jpg|png". Joining and splitting by the same
    // bar gives one flat list, so a repeat in another attribute is found too.
    const QString types = FindInAppSources(R"re(\btype="([^"]*)")re", {"FileTypeMap.xml"}).join('|');
    QStringList extensions = types.split('|');
    EXPECT_TRUE(extensions.contains("pdf"));
    EXPECT_EQ(extensions.removeDuplicates(), 0);
    EXPECT_TRUE(types == types.toLower());
}

} // namespace
} // namespace KelpaNuve
