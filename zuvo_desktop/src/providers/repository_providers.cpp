/*
 * Builds the repositories that talk to the service, along with offline downloads, lesson progress
 * and the system payment browser. Most factories come from two templates that take the shared API
 * client from the container, wrap it in the endpoint classes a repository needs and pass those to
 * its constructor. Sign-in, playback, progress and downloads need other inputs, so they have
 * factories of their own that gather them from further providers. The repositories are returned as
 * their port type, so users of a provider depend on the interface alone.
 */
#include "zuvo_desktop/src/providers/repository_providers.h"

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_api/src/api/achievement_api.h"
#include "zuvo_api/src/api/address_api.h"
#include "zuvo_api/src/api/blog_api.h"
#include "zuvo_api/src/api/cart_api.h"
#include "zuvo_api/src/api/certificate_api.h"
#include "zuvo_api/src/api/contact_api.h"
#include "zuvo_api/src/api/course_api.h"
#include "zuvo_api/src/api/home_api.h"
#include "zuvo_api/src/api/lesson_download_api.h"
#include "zuvo_api/src/api/meta_api.h"
#include "zuvo_api/src/api/order_api.h"
#include "zuvo_api/src/api/part_api.h"
#include "zuvo_api/src/api/payment_api.h"
#include "zuvo_api/src/api/playback_api.h"
#include "zuvo_api/src/api/quiz_api.h"
#include "zuvo_api/src/api/study_api.h"
#include "zuvo_api/src/api/ticket_api.h"
#include "zuvo_api/src/api/wallet_api.h"
#include "zuvo_api/src/api/workshop_api.h"
#include "zuvo_core/src/media_trust.h"
#include "zuvo_data/src/achievements/api_achievement_repository.h"
#include "zuvo_data/src/addresses/api_address_repository.h"
#include "zuvo_data/src/auth/api_auth_repository.h"
#include "zuvo_data/src/blog/api_blog_repository.h"
#include "zuvo_data/src/cart/api_cart_repository.h"
#include "zuvo_data/src/catalog/api_catalog_repository.h"
#include "zuvo_data/src/certificates/api_certificate_repository.h"
#include "zuvo_data/src/contact/api_contact_repositories.h"
#include "zuvo_data/src/home/api_home_repositories.h"
#include "zuvo_data/src/meta/api_meta_repository.h"
#include "zuvo_data/src/notifications/api_notification_repositories.h"
#include "zuvo_data/src/offline/offline_download_service.h"
#include "zuvo_data/src/orders/api_order_repository.h"
#include "zuvo_data/src/parts/api_part_repository.h"
#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/playback/api_playback_repository.h"
#include "zuvo_data/src/privacy/api_privacy_repository.h"
#include "zuvo_data/src/queue/queued_progress_repository.h"
#include "zuvo_data/src/quizzes/api_quiz_repository.h"
#include "zuvo_data/src/study/api_study_repository.h"
#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_data/src/wallet/api_wallet_repository.h"
#include "zuvo_data/src/workshops/api_workshop_repository.h"
#include "zuvo_desktop/src/app/desktop_window_store.h"
#include "zuvo_desktop/src/offline/desktop_offline_platform.h"
#include "zuvo_desktop/src/platform/open_external.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/core_providers.h"

namespace zuvo::desktop {

using state::Provider;
using state::Ref;

namespace {

// An implementation over endpoint classes that each hold the shared client.
template <class Port, class Impl, class... Apis>
typename Provider<std::shared_ptr<Port>>::Factory over() {
    // The pack expansion makes one endpoint object per type in `Apis`, in the order listed, so
    // that order must match the parameters of `Impl`'s constructor. For the cart, the types
    // `CartApi, CouponApi, ShippingApi` lead to `make_shared<ApiCartRepository>(CartApi(client),
    // CouponApi(client), ShippingApi(client))`.
    return [](Ref& ref) -> std::shared_ptr<Port> {
        auto client = ref.watch(apiClientProvider);
        // `Impl` must derive from `Port`, or the pointer does not convert to the return type and
        // the provider naming the pair fails to compile.
        return std::make_shared<Impl>(Apis(client)...);
    };
}

// The same, with the shared client itself last (for file downloads).
template <class Port, class Impl, class... Apis>
typename Provider<std::shared_ptr<Port>>::Factory overWithClient() {
    // With `CertificateApi` as the one endpoint this calls
    // `make_shared<ApiCertificateRepository>(CertificateApi(client), client)`.
    return [](Ref& ref) -> std::shared_ptr<Port> {
        auto client = ref.watch(apiClientProvider);
        // `client` is copied into the last argument, not moved: the order in which arguments are
        // evaluated is unspecified, so a move could empty it before an endpoint has taken it.
        return std::make_shared<Impl>(Apis(client)..., client);
    };
}

} // namespace

// `over` only returns a function here. The client is looked up when that function is called with a
// `Ref`, so defining these globals needs no container.
const Provider<std::shared_ptr<data::SearchRepository>> searchRepositoryImplProvider{
    "searchRepositoryImplProvider",
    over<data::SearchRepository, data::ApiSearchRepository, api::SearchApi>()};
const Provider<std::shared_ptr<data::NotificationPreferencesRepository>>
    notificationPreferencesImplProvider{
        "notificationPreferencesImplProvider",
        over<data::NotificationPreferencesRepository, data::ApiNotificationPreferencesRepository,
             api::NotificationPreferenceApi>()};
const Provider<std::shared_ptr<data::NotificationRepository>> notificationRepositoryImplProvider{
    "notificationRepositoryImplProvider",
    over<data::NotificationRepository, data::ApiNotificationRepository, api::NotificationApi>()};
const Provider<std::shared_ptr<data::PrivacyRepository>> privacyRepositoryImplProvider{
    "privacyRepositoryImplProvider",
    over<data::PrivacyRepository, data::ApiPrivacyRepository, api::PrivacyApi>()};
const Provider<std::shared_ptr<data::ContactRepository>> contactRepositoryImplProvider{
    "contactRepositoryImplProvider",
    over<data::ContactRepository, data::ApiContactRepository, api::ContactApi>()};
// Has its own port and endpoint, apart from `contactRepositoryImplProvider`, so either can be
// overridden without the other.
const Provider<std::shared_ptr<data::ContactMessageRepository>>
    contactMessageRepositoryImplProvider{
        "contactMessageRepositoryImplProvider",
        over<data::ContactMessageRepository, data::ApiContactMessageRepository,
             api::ContactMessageApi>()};
const Provider<std::shared_ptr<data::WorkshopRepository>> workshopRepositoryImplProvider{
    "workshopRepositoryImplProvider",
    over<data::WorkshopRepository, data::ApiWorkshopRepository, api::WorkshopApi>()};
// Badges and streaks are two endpoints behind one port, both over the same client.
const Provider<std::shared_ptr<data::AchievementRepository>> achievementRepositoryImplProvider{
    "achievementRepositoryImplProvider",
    over<data::AchievementRepository, data::ApiAchievementRepository, api::BadgeApi,
         api::StreakApi>()};
// Written out because `over` can pass nothing but endpoints, while this repository also takes the
// token client, the token store and the values that describe the device and the build.
const Provider<std::shared_ptr<data::AuthRepository>> authRepositoryImplProvider{
    "authRepositoryImplProvider", [](Ref& ref) -> std::shared_ptr<data::AuthRepository> {
        // Looked up once and given to all three endpoints, so they work over the same client.
        auto client = ref.watch(apiClientProvider);
        return std::make_shared<data::ApiAuthRepository>(
            api::OtpApi(client), api::MeApi(client), api::LogoutApi(client),
            ref.watch(oauthTokenClientProvider), ref.watch(tokenStoreProvider),
            ref.watch(deviceIdentityProvider), ref.watch(appPlatformProvider),
            ref.watch(appBuildVersionProvider));
    }};
const Provider<std::shared_ptr<data::CatalogRepository>> catalogRepositoryImplProvider{
    "catalogRepositoryImplProvider", over<data::CatalogRepository, data::ApiCatalogRepository,
                                          api::CourseApi, api::CourseCategoryApi>()};
const Provider<std::shared_ptr<data::ReviewRepository>> reviewRepositoryImplProvider{
    "reviewRepositoryImplProvider",
    over<data::ReviewRepository, data::ApiReviewRepository, api::ReviewApi>()};
// Coupons and shipping are part of the cart's port, so a change to either endpoint class reaches
// the program through this repository.
const Provider<std::shared_ptr<data::CartRepository>> cartRepositoryImplProvider{
    "cartRepositoryImplProvider", over<data::CartRepository, data::ApiCartRepository, api::CartApi,
                                       api::CouponApi, api::ShippingApi>()};
const Provider<std::shared_ptr<data::AddressRepository>> addressRepositoryImplProvider{
    "addressRepositoryImplProvider", over<data::AddressRepository, data::ApiAddressRepository,
                                          api::AddressApi, api::GeographyApi>()};
const Provider<std::shared_ptr<data::PaymentRepository>> paymentRepositoryImplProvider{
    "paymentRepositoryImplProvider",
    over<data::PaymentRepository, data::ApiPaymentRepository, api::PaymentApi>()};
const Provider<std::shared_ptr<data::BlogRepository>> blogRepositoryImplProvider{
    "blogRepositoryImplProvider", over<data::BlogRepository, data::ApiBlogRepository, api::PostApi,
                                       api::CommentApi, api::NewsletterApi>()};
const Provider<std::shared_ptr<data::BannerRepository>> bannerRepositoryImplProvider{
    "bannerRepositoryImplProvider",
    over<data::BannerRepository, data::ApiBannerRepository, api::BannerApi>()};
const Provider<std::shared_ptr<data::MyCoursesRepository>> myCoursesRepositoryImplProvider{
    "myCoursesRepositoryImplProvider",
    over<data::MyCoursesRepository, data::ApiMyCoursesRepository, api::MyCoursesApi>()};
// Uses `overWithClient` because the repository's constructor takes the client itself after the
// endpoint.
const Provider<std::shared_ptr<data::CertificateRepository>> certificateRepositoryImplProvider{
    "certificateRepositoryImplProvider",
    overWithClient<data::CertificateRepository, data::ApiCertificateRepository,
                   api::CertificateApi>()};
const Provider<std::shared_ptr<data::QuizRepository>> quizRepositoryImplProvider{
    "quizRepositoryImplProvider",
    over<data::QuizRepository, data::ApiQuizRepository, api::QuizApi, api::QuizAttemptApi>()};
// The client comes third here, after the note and question endpoints.
const Provider<std::shared_ptr<data::StudyRepository>> studyRepositoryImplProvider{
    "studyRepositoryImplProvider", overWithClient<data::StudyRepository, data::ApiStudyRepository,
                                                  api::NoteApi, api::QuestionApi>()};
const Provider<std::shared_ptr<data::SupportRepository>> supportRepositoryImplProvider{
    "supportRepositoryImplProvider",
    over<data::SupportRepository, data::ApiSupportRepository, api::TicketApi>()};
const Provider<std::shared_ptr<data::OrderRepository>> orderRepositoryImplProvider{
    "orderRepositoryImplProvider",
    over<data::OrderRepository, data::ApiOrderRepository, api::OrderApi>()};
const Provider<std::shared_ptr<data::WalletRepository>> walletRepositoryImplProvider{
    "walletRepositoryImplProvider",
    over<data::WalletRepository, data::ApiWalletRepository, api::WalletApi>()};
const Provider<std::shared_ptr<data::HomeRepository>> homeRepositoryImplProvider{
    "homeRepositoryImplProvider",
    over<data::HomeRepository, data::ApiHomeRepository, api::HomeApi>()};
const Provider<std::shared_ptr<data::PartRepository>> partRepositoryImplProvider{
    "partRepositoryImplProvider",
    over<data::PartRepository, data::ApiPartRepository, api::PartApi, api::PartCategoryApi>()};
const Provider<std::shared_ptr<data::MetaRepository>> metaRepositoryImplProvider{
    "metaRepositoryImplProvider",
    over<data::MetaRepository, data::ApiMetaRepository, api::MetaApi>()};
// Device identity, platform and build version come from the same providers as in
// `authRepositoryImplProvider`, so overriding one of them affects sign-in and playback alike.
const Provider<std::shared_ptr<data::PlaybackRepository>> playbackRepositoryImplProvider{
    "playbackRepositoryImplProvider", [](Ref& ref) -> std::shared_ptr<data::PlaybackRepository> {
        auto client = ref.watch(apiClientProvider);
        return std::make_shared<data::ApiPlaybackRepository>(
            api::PlaybackApi(client), api::PlaybackHeartbeatApi(client),
            ref.watch(deviceIdentityProvider), ref.watch(appPlatformProvider),
            ref.watch(appBuildVersionProvider));
    }};
const Provider<std::shared_ptr<data::ProgressRepository>> progressRepositoryImplProvider{
    "progressRepositoryImplProvider", [](Ref& ref) -> std::shared_ptr<data::ProgressRepository> {
        // This factory does not touch the API client: the repository works on the mutation queue
        // alone.
        auto queue = ref.watch(mutationQueueProvider);
        // The repository is built on a reference to the queue, which does not keep the queue
        // alive. The deleter below therefore captures the shared pointer: whoever still holds the
        // repository also holds the queue, even after the container has let go of it. On the last
        // release `delete p` runs first and the captured pointer goes afterwards, so the queue is
        // still there during the repository's destructor. `make_shared` takes no deleter, hence
        // the plain `new`.
        auto* repository = new data::QueuedProgressRepository(*queue);
        // `delete p` goes through the port type, so `ProgressRepository` must have a virtual
        // destructor.
        return std::shared_ptr<data::ProgressRepository>(
            repository, [queue](data::ProgressRepository* p) { delete p; });
    }};
// `offlineDownloadsImplProvider` watches this to make its segment client, so an override here
// changes the authorities without touching the download factory.
const Provider<QByteArray> mediaAuthoritiesProvider{
    "mediaAuthoritiesProvider", [](Ref&) { return core::mediaCertificateAuthoritiesPem(); }};

const Provider<std::shared_ptr<data::OfflineDownloads>> offlineDownloadsImplProvider{
    "offlineDownloadsImplProvider", [](Ref& ref) -> std::shared_ptr<data::OfflineDownloads> {
        const auto root = ref.watch(downloadRootProvider);
        // Without a download root there is no service: the result is null, and the database, the
        // device identity and the segment client are not asked for. Users of this provider must
        // check the pointer.
        if (!root) {
            return nullptr;
        }
        // The window store is read at each eviction, so a new cap applies at once.
        auto cap = [ref] { return ref.read(windowStoreProvider)->cacheCapBytes(); };
        // `*root` relies on the check above. `cap` is passed as a function, not a number, since a
        // number would freeze the limit at the value it had when the service was made.
        return std::make_shared<data::OfflineDownloadService>(
            ref.watch(zuvoDatabaseProvider), api::LessonDownloadApi(ref.watch(apiClientProvider)),
            ref.watch(deviceIdentityProvider), *root, std::move(cap),
            std::make_shared<DesktopOfflinePlatform>(),
            data::OfflineDownloadService::makeSegmentClient(ref.watch(mediaAuthoritiesProvider)));
    }};

// Waits for the system to take the address and turns the yes or no into an outcome. `address` is
// taken by value, so the coroutine owns its copy while it is suspended; a reference could outlive
// the caller's string.
QCoro::Task<domain::BrowserOutcome> SystemPaymentBrowser::open(QString address) {
    auto openExternalTask = openExternal(address);
    const bool handedOver = co_await std::move(openExternalTask);
    // `true` becomes `dismissed`, which here means just that the page was handed over. It arrives
    // without waiting for the user to finish in the browser, so it must not be read as paid or as
    // cancelled.
    co_return handedOver ? domain::BrowserOutcome::dismissed : domain::BrowserOutcome::unavailable;
}

} // namespace zuvo::desktop
