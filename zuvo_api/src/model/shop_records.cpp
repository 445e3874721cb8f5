#include "zuvo_api/src/model/address_records.h"
#include "zuvo_api/src/model/cart_records.h"
#include "zuvo_api/src/model/part_records.h"
#include "zuvo_api/src/model/record_table.h"

namespace zuvo::api {

void registerShopRecords(RecordTable& table) {
    // Cart, quote, coupon check, shipping.
    table.add<CartShow200Response, CartResource, CartLineResource, CartItemRequest,
              CartItemsUpdateRequest, CartMergeRequest, QuoteRequest, CartQuote200Response,
              CartQuote200ResponseData, QuoteLineRow, AppliedCoupon, CouponErrorRow,
              CouponsValidateRequest, CouponsValidate200Response, ShippingMethods200Response,
              ShippingMethodResource, ShippingMethods200ResponseMeta>();
    table.addEnum<CartItemRequestTypeEnum, QuoteRequestShippingMethodEnum>();

    // Address book and geography (the place record is registered with the learning records).
    table.add<AddressRequest, AddressResource, AddressesIndex200Response, AddressesStore201Response,
              ProvinceResource, ProvincesIndex200Response, CityResource,
              ProvincesCities200Response>();

    // Parts shop (the card and its brand and category are registered with the learning
    // records).
    table.add<PartsIndex200Response, PartsIndex200ResponseMeta, PartFacetSet, PartFacetGroup,
              PartFacetBrand, PartPriceBounds, PartsShow200Response, PartDetailResource, PartImage,
              PartCategoryRef, PartCourseRef, PartCategoriesIndex200Response, PartCategoryNode,
              BrandsIndex200Response, BrandResource>();
    table.addEnum<PartSort>();
}

} // namespace zuvo::api
