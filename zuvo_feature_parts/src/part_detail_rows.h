#pragma once

#include "zuvo_domain/src/parts/parts.h"
#include "zuvo_feature_parts/src/parts_rows.h"

#include <QList>
#include <QString>

namespace zuvo::feature::parts {

// The stock word and its colour shared by the grid tile and the part page.
QString partStockLabel(domain::PartStockState stock);
QString partStockColor(domain::PartStockState stock);

// The technical details: each spec, then the weight.
QList<PartKeyedText> partSpecRows(const domain::PartDetail& part);
QList<PartCourseLink> partCourseRows(const domain::PartDetail& part);

} // namespace zuvo::feature::parts
