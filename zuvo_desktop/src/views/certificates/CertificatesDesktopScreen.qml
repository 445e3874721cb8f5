import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/certificates".
Item {
    id: page

    required property PageActions actions
    readonly property var certificates: actions ? actions.certificates : null
    readonly property var downloads: actions ? actions.downloads : null

    CertificatesDesktopView {
        anchors.fill: parent
        certificatesState: page.certificates ? page.certificates.state : undefined
        canDownload: !!page.downloads && page.downloads.canDownload
        downloading: page.downloads ? page.downloads.downloading : ""
        errorSerial: page.downloads ? page.downloads.errorSerial : ""
        errorMessage: page.downloads ? page.downloads.errorMessage : ""
        onRefreshRequested: page.certificates.reload()
        onDownloadRequested: (serial) => page.downloads.start(serial)
        onCourseOpened: (slug) => page.actions.openCourse(slug)
        onBrowseRequested: page.actions.browseCatalogue()
        onSignInRequested: page.actions.signIn()
    }
}
