#include "zuvo_api/src/api/banner_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<BannersIndex200Response>> BannerApi::bannersIndex(QString placement) {
    Operation op = publicOperation("GET", QStringLiteral("/v1/banners"));
    op.query.always("placement", placement);
    co_return co_await send<BannersIndex200Response>(client_, std::move(op));
}

} // namespace zuvo::api
