pragma Singleton
import QtQuick
import KelpaNuve

// The colours, spacing and type of the whole interface. Sizes are device-independent pixels.
QtObject {
    readonly property color commonBlueColor: AppResources.CommonBlueColor
    readonly property color accentHover: "#2A7AF2"
    readonly property color accentPressed: "#1F69D9"
    readonly property color danger: "#D93A32"
    readonly property color dangerHover: "#C63029"
    readonly property color dangerPressed: "#AD2822"

    readonly property color surface: "#FFFFFF"
    readonly property color ground: "#F4F6FA"
    readonly property color inverseSurface: "#2A3242"
    readonly property color scrim: "#59141B2B"
    readonly property color shadow: "#0A141B2B"
    readonly property color divider: "#E5E9F0"
    readonly property color outline: "#CFD5E0"
    readonly property color outlineStrong: "#8D97A9"

    // Translucent, so that they suit the surface and the ground alike.
    readonly property color clear: "transparent"
    readonly property color hover: "#0F2B4470"
    readonly property color pressed: "#1F2B4470"
    readonly property color selection: "#1F3888FF"
    readonly property color selectionHover: "#303888FF"
    readonly property color textSelection: "#4D3888FF"

    readonly property color text: "#1D2433"
    readonly property color textMuted: "#657083"
    readonly property color textLink: accentPressed
    readonly property color textOnAccent: "#FFFFFF"
    readonly property real disabledOpacity: 0.4

    readonly property int fontSmall: 12
    readonly property int fontBody: 14
    readonly property int fontTitle: 17
    readonly property int fontHeadline: 24

    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 8
    readonly property int spaceMedium: 12
    readonly property int spaceLarge: 16
    readonly property int spaceHuge: 24

    readonly property int radiusSmall: 4
    readonly property int radius: 6
    readonly property int radiusLarge: 10

    readonly property int controlHeight: 34
    readonly property int rowHeight: 48
    readonly property int toolBarHeight: 58
    readonly property int sideBarWidth: 68
    readonly property int iconSize: 20
    readonly property int listIconSize: 32

    // A window narrower than this shows its pages in their narrow state.
    readonly property int wideThreshold: 760
}
