#pragma once

#include "zuvo_feature_parts/src/part_detail_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::parts {

// "/parts/:sku": the part page's model, watching the page's controller while the page lives.
class PartDetailPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // Made when first read; null without account state.
    Q_PROPERTY(zuvo::feature::parts::PartDetailModel* detail READ detail CONSTANT)
public:
    explicit PartDetailPage(ui::PageHost& host);
    ~PartDetailPage() override;
    PartDetailModel* detail() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/parts")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCourse(const QString& slug);

private:
    PartDetailModel* model();
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace zuvo::feature::parts
