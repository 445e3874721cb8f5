pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Profile

// "/certificates".
Item {
    id: page

    required property CertificatesActions actions
    // Null without a container: the loading face.
    readonly property CertificatesController certificates: actions.certificates
    property certificatesState _none
    readonly property CertificateDownloads downloads: actions.downloads

    CertificatesDesktopView {
        anchors.fill: parent
        certificatesState: page.certificates ? page.certificates.state : page._none
        certificates: page.certificates ? page.certificates.items : null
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
