pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Feature.Cart

// The address form in its sheet, with the province and city lists over it.
BottomSheet {
    id: sheet

    // An AddressForm, owned by the page that opened the sheet.
    property AddressForm form

    contentItem: AddressFormView {
        form: sheet.form
        onCloseRequested: sheet.close()
        onPickProvince: provinces.open()
        onPickCity: {
            sheet.form.openCities();
            cities.open();
        }
    }

    Connections {
        target: sheet.form
        function onDone() { sheet.close(); }
    }

    BottomSheet {
        id: provinces
        parent: Overlay.overlay
        destroyOnClose: false
        height: (parent ? parent.height : 800) * 0.7
        contentItem: Rectangle {
            radius: 20
            OptionList {
                anchors.fill: parent
                anchors.margins: 20
                title: "استان"
                options: sheet.form ? sheet.form.provinces : null
                onPicked: (id, name) => {
                    sheet.form.pickProvince(id, name);
                    provinces.close();
                }
            }
        }
    }

    BottomSheet {
        id: cities
        parent: Overlay.overlay
        destroyOnClose: false
        height: (parent ? parent.height : 800) * 0.7
        contentItem: Rectangle {
            radius: 20
            OptionList {
                anchors.fill: parent
                anchors.margins: 20
                title: "شهر"
                searchable: true
                options: sheet.form ? sheet.form.cities : null
                loading: sheet.form ? sheet.form.citiesLoading : false
                emptyText: "شهری پیدا نشد"
                onSearched: (t) => sheet.form.searchCities(t)
                onCleared: sheet.form.clearCitySearch()
                onPicked: (id, name) => {
                    sheet.form.pickCity(id, name);
                    cities.close();
                }
            }
        }
    }
}
