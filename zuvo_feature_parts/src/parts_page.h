#pragma once

#include "zuvo_feature_parts/src/parts_screen_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::parts {

// "/parts": the catalogue page's model, whose filters move the location (replacing it).
class PartsPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // Made when first read; null without account state.
    Q_PROPERTY(zuvo::feature::parts::PartsScreenModel* page READ page CONSTANT)
public:
    explicit PartsPage(ui::PageHost& host);
    ~PartsPage() override;
    PartsScreenModel* page() const;
    Q_INVOKABLE void openPart(const QString& sku);
    Q_INVOKABLE void signIn() { signInPage(); }

private:
    PartsScreenModel* model();
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace zuvo::feature::parts
