#pragma once

// A screen test of one desktop view, any of the program's modules imported.
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_testing/support/screens/view_screen_base.h"

namespace zuvo::testing {

class ViewScreenTest : public ViewScreenBase {
protected:
    ViewScreenTest() : ViewScreenBase({&zuvo::desktop::registerQmlModule}, imports()) {}

private:
    static QByteArray imports() {
        QByteArray lines;
        for (const QString& uri : zuvo::desktop::registeredQmlModules()) {
            lines += "import " + uri.toLatin1() + "\n";
        }
        return lines;
    }
};

} // namespace zuvo::testing
