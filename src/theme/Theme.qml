pragma Singleton
import QtQuick

// Every colour, font and measure of the reader's look. Lengths and type sizes are those of UI size factor 1.
QtObject {
    // Dark surfaces, from the deepest to the most raised.
    readonly property color black: "#000000"
    readonly property color sunken: "#141414"
    readonly property color background: "#1F1F1F"
    readonly property color surfaceLow: "#292929"
    readonly property color surface: "#333333"
    readonly property color surfaceHigh: "#414141"
    readonly property color divider: "#414141"
    readonly property color outline: "#5C5C5C"

    // Text on dark surfaces. Each keeps a contrast of 4.5:1 on `surface` and everything darker.
    readonly property color white: "#FFFFFF"
    readonly property color text: "#F2F2F2"
    readonly property color textSecondary: "#B4B4B4"
    readonly property color textHint: "#9E9E9E"

    // White is too faint on the accent: hence its own text colour.
    readonly property color accent: "#00AECD"
    readonly property color accentMuted: "#17454D"
    readonly property color textOnAccent: "#0B1A1D"

    // The light surfaces of the collections.
    readonly property color lightBackground: "#E9E9E9"
    readonly property color lightSurface: "#FFFFFF"
    readonly property color lightDivider: "#CFCFCF"
    readonly property color textOnLight: "#1F1F1F"
    readonly property color textSecondaryOnLight: "#5C5C5C"

    // Translucent layers over pictures whose colours are unknown.
    readonly property color scrim: "#B8141414"
    readonly property color backdrop: "#B3000000"
    readonly property color hairline: "#33FFFFFF"
    readonly property color shadow: "#30000000"
    readonly property color clear: "transparent"

    readonly property real disabledOpacity: 0.5
    readonly property real washOpacity: 0.08
    readonly property real sheenOpacity: 0.06
    // How far a host's chrome colour draws a skin's own colours towards it.
    readonly property real tintStrength: 0.5

    // Type, in pixels.
    readonly property string fontFamily: "Noto Sans CJK TC"
    readonly property int fontCaption: 14
    readonly property int fontSmall: 16
    readonly property int fontBody: 18
    readonly property int fontLarge: 20
    readonly property int fontTitle: 24
    readonly property int fontHeadline: 28

    // Spacing.
    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 8
    readonly property int spaceMedium: 12
    readonly property int spaceLarge: 16
    readonly property int spaceWide: 24
    readonly property int spaceHuge: 32

    // Corners and lines.
    readonly property int radiusSmall: 4
    readonly property int radiusMedium: 8
    readonly property int radiusLarge: 16
    readonly property int lineWidth: 1

    // The header and the category bar. A scroll button that has nowhere to go fades.
    readonly property int menuButtonSize: 66
    readonly property real exhaustedOpacity: 0.3

    // A book's title page, which is scaled with the book.
    readonly property int titlePageWidth: 540
    readonly property int titlePageHeight: 640
    readonly property int titlePageMeasure: 440
    readonly property int titlePageFont: 34
    readonly property int titlePageTracking: 2
    readonly property real titlePageLeading: 1.3
    readonly property int titlePageRule: 48
    readonly property int titlePageRuleWidth: 2

    // Controls.
    readonly property int touchTarget: 44
    readonly property int iconSize: 24
    readonly property real iconShare: iconSize / touchTarget
    readonly property int arrowButtonHeight: 82
    readonly property int arrowPitch: 10
    readonly property int bookCaseButtonWidth: 88
    readonly property int buttonMinimum: 21
    readonly property int bareButtonMinimum: 6
    readonly property int imageButtonMinimum: 12
    readonly property int messageButtonWidth: 150
    readonly property int messageButtonHeight: 60
    readonly property int fontSizeButtonSize: 48

    // The detail viewer, and its notice.
    readonly property int viewerMargin: 30
    readonly property int viewerButtonSize: 60
    readonly property int viewerTitleFont: 26
    readonly property int viewerColumnWidth: 1000
    readonly property int viewerPaneWidth: 340
    readonly property real viewerTextShare: 0.3
    readonly property int soundSwitchSize: 88
    readonly property int soundRingCount: 4
    readonly property real soundRingOpacity: 0.07
    readonly property int noticeRadius: 5
    readonly property string noticeFontFamily: "微軟正黑體"

    // The reading panels. A mark outlines what is chosen or about to take a drop; spent is what has no use just now.
    readonly property int markWidth: 3
    readonly property real spentOpacity: 0.3
    readonly property int emptyDiscSize: 112
    readonly property real emptyDiscShare: 0.25

    // The topic panel. The header's bar slides over the room at its top.
    readonly property int topicHeaderRoom: 69
    readonly property int topicToolbarHeight: 100
    readonly property int topicMargin: 64
    readonly property real topicTitleShare: 0.32
    readonly property int topicSubjectLines: 2
    readonly property int topicBriefLines: 6
    readonly property int searchBoxWidth: 400
    readonly property int searchBoxHeight: 48
    readonly property int geoControlWidth: 64
    readonly property int geoRadiusFont: 13

    // The collections panel.
    readonly property real collectionOpacity: 0.95
    readonly property int collectionMargin: 20
    readonly property int collectionToolbarHeight: 100
    readonly property int collectionButtonSize: 55
    readonly property color dangerOnLight: "#B3261E"
    readonly property int deleteHintRoom: 520
    readonly property color defaultBox: "#666666"
    readonly property real selectionShade: 0.45
    readonly property int boxColumnWidth: 294
    readonly property real boxColumnShare: 0.45
    readonly property int boxRowHeight: 66
    readonly property int boxRowGap: 6
    readonly property int boxHandleWidth: 50
    readonly property int boxNameFont: 22
    readonly property int tileGap: 10
    readonly property int tileHandleSize: 56
    readonly property int tileBadgeSize: 36
    readonly property real draggedOpacity: 0.95
    readonly property int draggedDistance: 36

    // The message panel.
    readonly property real messageBackdropOpacity: 0.85
    readonly property int messageRoom: 640
    readonly property int messageCardWidth: 560
    readonly property int messageCardLimit: 960
    readonly property int waitCardWidth: 380
    readonly property int messageMargin: 50
    readonly property int messageGap: 30
    readonly property int messageButtonGap: 20
    readonly property int messageIconSize: 60
    readonly property int messageFont: 26
    readonly property int messageButtonFont: 22
    readonly property real messageLineSpacing: 1.6

    // Around the book and around a web page. These are the same at every UI size factor.
    readonly property int navigationInset: 3
    readonly property int webPanelPadding: 66
    readonly property int webPanelCloseInset: 50

    // The video player.
    readonly property color fullScreenChrome: "#CCCCCC"
    readonly property int fullScreenControlsWidth: 755
    readonly property int playerRoomForTimes: 330
    readonly property int playerRoomForVolume: 520
    readonly property int volumeTrackWidth: 88
    readonly property int scrubBarMinimumWidth: 60
    readonly property int scrubBarMinimumHeight: 14
    readonly property int scrubTipMinimumWidth: 40
    readonly property int scrubTipMinimumHeight: 24
    readonly property int scrubTipRise: 34
    readonly property int trackThickness: 4
    readonly property color track: "#40FFFFFF"
    readonly property color trackLoaded: "#33FFFFFF"

    // Category tabs.
    readonly property color tabSelectedOutline: "#414141"
    readonly property int tabRise: 7
    readonly property real tabHeightInEms: 2.75
    readonly property real tabMarginInEms: 1.5

    // Containers and scrollers. The indicator's grey shows on dark and on light surfaces.
    readonly property int shadowSpread: 12
    readonly property color indicator: "#B3858585"
    readonly property int indicatorWidth: 4
    readonly property int indicatorInset: 3
    readonly property int indicatorMinimum: 32
}
