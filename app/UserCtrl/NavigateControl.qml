pragma ComponentBehavior: Bound
import QtQuick
import KelpaNuve

// A breadcrumb: the levels of `filePath`, whose clicks go to `navigateExt`. One that is too long shows its end.
Item {
    id: control

    property alias filePath: levels.filePath
    property alias navigateExt: levels.navigateExt

    function reveal(item: Item) {
        scrolls.contentX = Math.min(item.x, Math.max(scrolls.contentX, item.x + item.width - width));
    }

    implicitHeight: Theme.controlHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: Texts.Get("MAINPAGE_BROWSE_PATH")

    NavigateControlViewModel {
        id: levels
    }

    Flickable {
        id: scrolls

        readonly property real overflow: Math.max(0, contentWidth - width)

        objectName: "scrolls"
        anchors.fill: parent
        contentWidth: stackPanelFileNavigate.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onOverflowChanged: contentX = overflow

        Row {
            id: stackPanelFileNavigate

            objectName: "stackPanelFileNavigate"

            Repeater {
                id: repeater

                model: levels.Items // qmllint disable type

                NavigateItem {
                    id: level

                    required property int index
                    required property NavigateItemViewModel modelData

                    height: scrolls.height
                    viewModel: modelData
                    isRoot: index === 0
                    isLast: index === repeater.count - 1
                    maximumNameWidth: Math.min(isLast ? 320 : 160, scrolls.width * 0.6)
                    onReached: control.reveal(level)
                }
            }
        }

        // A plain wheel turns only up and down.
        WheelHandler {
            onWheel: event => {
                scrolls.contentX = Math.max(0, Math.min(scrolls.overflow, scrolls.contentX - event.angleDelta.y / 2));
            }
        }
    }

    Rectangle {
        width: Theme.spaceHuge
        height: parent.height
        visible: scrolls.contentX > 0

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Qt.alpha(Theme.surface, 0) }
        }
    }
}
