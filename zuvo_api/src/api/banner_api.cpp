/*
 * Requests the banners of one placement, which travels in the query rather than in the path.
 */
#include "zuvo_api/src/api/banner_api.h"

namespace zuvo::api {

PendingAnswer<BannersIndex200Response> BannerApi::bannersIndex(QString placement) const {
    Operation op = operation(BannerEndpoints::bannersIndex);
    op.query.always("placement", placement);
    return send(BannerEndpoints::bannersIndex, std::move(op));
}

} // namespace zuvo::api
