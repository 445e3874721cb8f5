pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Profile

// "/certificates".
Item {
    id: page

    required property CertificatesPage actions

    CertificatesDesktopView {
        anchors.fill: parent
        certificatesState: page.actions.certificatesState
        certificates: page.actions.certificates
        canDownload: page.actions.canDownload
        downloading: page.actions.downloading
        errorSerial: page.actions.errorSerial
        errorMessage: page.actions.errorMessage
        onRefreshRequested: page.actions.reload()
        onDownloadRequested: (serial) => page.actions.download(serial)
        onCourseOpened: (slug) => page.actions.openCourse(slug)
        onBrowseRequested: page.actions.browseCatalogue()
        onSignInRequested: page.actions.signIn()
    }
}
