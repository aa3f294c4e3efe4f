/*
 * Tests the layer between view models and QML: message subscription, commands, value converters,
 * the launcher and the file picker. Load builds small QML layouts around Listener, a view model
 * that counts the pings it hears, and Pick plays the user in the picker's modal dialog. The
 * converter is tested twice, by direct calls for its type checks and then through a QML binding.
 */
#include "platform/FileError.h"
#include "platform/window/FilePicker.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ValueConverter.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"
#include "tests/app/support/TestDesktop.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlEngine>

namespace Platform {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

enum class EMode { Browse, Edit };

struct Ping
{};

// A minimal view model for the layouts. Its command publishes the very message that it subscribes
// to, so one press shows how many instances are listening.
class Listener : public ViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(Platform::RelayCommand* PingCommand MEMBER PingCommand CONSTANT)
    Q_PROPERTY(EMode Mode MEMBER mMode CONSTANT)

public:
    void Init() override
    {
        Subscribe<Ping>(this, [] { ++sPings; });
    }

    // Shared by all instances, so a test that counts must set it back to 0 first.
    static inline int sPings = 0;
    RelayCommand* const PingCommand = new RelayCommand(this, [] { Publish(Ping{}); });

private:
    EMode mMode = EMode::Edit;
};

// Maps Edit to Visible and back, and anything else to the other value. The parameter types of the
// two functions are the types named when a value is refused.
class EditConverter : public ValueConverter
{
public:
    EditConverter()
        : ValueConverter([](EMode mode) { return VisibleIf(mode == EMode::Edit); },
                         [](Visibility shown) { return shown == Visibility::Visible ? EMode::Edit : EMode::Browse; })
    {}
};

class WindowLayer : public PlatformFixture, protected TestDesktop
{
protected:
    std::unique_ptr<QObject> Load(const QByteArray& layout, const QVariantMap& properties = {})
    {
        // The type must be registered before the layout is parsed, or "import Probe" would not
        // resolve.
        qmlRegisterType<Listener>("Probe", 1, 0, "Listener");
        QQmlComponent component(&mEngine);
        component.setData("import QtQuick; import Probe; " + layout, {});
        std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
        // A layout that does not compile yields no object. Throwing the component's error text
        // puts the QML reason into the test's failure.
        if (!root)
            throw std::runtime_error(component.errorString().toStdString());
        return root;
    }

    static void Pick(const QString& path)
    {
        // The function itself is the condition: it returns null until a modal dialog is open.
        WaitUntil(QApplication::activeModalWidget);
        // The cast to a reference throws if the modal widget is not a QDialog, instead of going on
        // with a null pointer.
        auto& picker = dynamic_cast<QDialog&>(*QApplication::activeModalWidget());
        picker.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        picker.accept();
    }

    // A member, so that it outlives the objects that the tests hold in local variables.
    QQmlEngine mEngine;
};

TEST_F(WindowLayer, EveryViewModelOfAPageHearsItsFirstMessageAndNoneHearsAnyOnceItIsUnloaded)
{
    Listener::sPings = 0;
    // Three listeners exist: the page's own, one in a direct Part and one in a nested Part. The
    // page sends its ping on completion, and the count of 3 shows that all of them had subscribed
    // by then.
    const auto frame = Load(R"(Loader {
        component Part: Item { Listener {} }
        sourceComponent: Item {
            Component.onCompleted: own.PingCommand.Execute()
            Part {}
            Listener { id: own }
            Item { Part {} }
        }
    })");
    EXPECT_EQ(Listener::sPings, 3);

    // An inactive Loader unloads its item, so the next ping must leave the count at 3.
    frame->setProperty("active", false);
    Publish(Ping{});
    EXPECT_EQ(Listener::sPings, 3);
}

TEST_F(WindowLayer, ACommandRunsOnlyWhileItCan)
{
    QObject owner;
    int runs = 0;
    // The condition holds only while runs is 0, so the first Execute raises it to 1 and the second
    // does nothing.
    RelayCommand command(&owner, [&] { ++runs; }, [&] { return runs == 0; });
    command.Execute();
    command.Execute();
    EXPECT_EQ(runs, 1);
}

TEST_F(WindowLayer, AConverterChecksItsTypes)
{
    const EditConverter converter;
    const QVariant edit = QVariant::fromValue(EMode::Edit);
    const QVariant visible = QVariant::fromValue(Visibility::Visible);
    EXPECT_EQ(converter.Convert(edit, visible.metaType()), visible);
    EXPECT_EQ(converter.ConvertBack(visible, edit.metaType()), edit);

    // StrEq compares the whole message, so any change of wording in the converter has to be made
    // here too.
    const auto refusal = [](const char* message) { return ThrowsMessage<std::invalid_argument>(StrEq(message)); };
    EXPECT_THAT([&] { converter.Convert(1, visible.metaType()); }, refusal("Only EMode is supported"));
    EXPECT_THAT([&] { converter.ConvertBack(edit, edit.metaType()); }, refusal("Only Visibility is supported"));
    // Here the value has the right type and the requested target is refused.
    EXPECT_THAT([&] { converter.Convert(edit, QMetaType::fromType<bool>()); }, refusal("Unsuported type bool"));
}

TEST_F(WindowLayer, AConverterServesABinding)
{
    // Declared before the item, so that it is destroyed after the item whose binding uses it.
    EditConverter converter;
    const auto item = Load(R"(Item {
        required property QtObject converter
        property Listener viewModel: Listener {}
        property var results: [converter.Of(viewModel.Mode), converter.Of(0), refusal()].join()
        function refusal() { try { converter.Of("1") } catch (failure) { return failure.message } }
    })",
                           {{"converter", QVariant::fromValue<QObject*>(&converter)}});
    // The three results joined by commas: the view model's Edit gives true, the number 0 is Browse
    // and gives false, and the string "1" is refused with the text of the thrown error.
    EXPECT_EQ(item->property("results").toString(), "true,false,Only EMode is supported");
}

TEST_F(WindowLayer, OnlyAPathThatExistsIsLaunched)
{
    WriteFile(PathOf("a #1.txt"), "text");
    EXPECT_TRUE(Await(Launcher::LaunchPath(PathOf("a #1.txt"))));
    EXPECT_THROW(Await(Launcher::LaunchPath(PathOf("gone.txt"))), FileError);
    // The space and the "#" have to be escaped as %20 and %23, since a bare "#" would start the
    // URL's fragment. The missing file left no entry.
    EXPECT_THAT(mLauncher->opened, ElementsAre("file://" + PathOf("a%20%231.txt")));
}

TEST_F(WindowLayer, ThePickerYieldsTheChoiceOrNothing)
{
    WriteFile(PathOf("folder/a.txt"), "text");
    auto picker = CreateDesktopFilePicker();

    // The dialog is operated before the result is awaited, because the task cannot finish until
    // someone accepts it.
    auto files = picker->PickMultipleFiles("Upload");
    Pick(PathOf("folder/a.txt"));
    EXPECT_THAT(Await(std::move(files)), ElementsAre(PathOf("folder/a.txt")));

    auto folder = picker->PickSingleFolder("Download", "Choose");
    Pick(PathOf("folder"));
    EXPECT_EQ(Await(std::move(folder)), PathOf("folder"));

    auto abandoned = picker->PickSingleFolder("Download", "Choose");
    // Destroying the picker while its dialog is open must end the task with an empty path, not
    // leave it waiting for ever.
    picker.reset();
    EXPECT_EQ(Await(std::move(abandoned)), "");
}

} // namespace
} // namespace Platform

#include "WindowLayerTest.moc"
