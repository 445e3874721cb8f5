/*
 * Names the providers through which the program gets its service-backed repositories, and the
 * payment browser that opens a page outside the program. Including this header creates no
 * repository; objects come when a container runs a provider's factory. Among these factories the
 * one for offline downloads is the only one that can give a null pointer. Initializers of globals
 * in other source files should not use these providers, because the order in which C++ initializes
 * globals across source files is not fixed.
 */
#pragma once

// The service-backed implementation of each repository port, one object per implementation:
// every port bound to one of these shares its object.

#include "zuvo_data/src/achievements/achievement_repository.h"
#include "zuvo_data/src/addresses/address_repository.h"
#include "zuvo_data/src/auth/auth_repository.h"
#include "zuvo_data/src/blog/blog_repository.h"
#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_data/src/certificates/certificate_repository.h"
#include "zuvo_data/src/contact/contact_repository.h"
#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_data/src/meta/meta_repository.h"
#include "zuvo_data/src/notifications/notification_repositories.h"
#include "zuvo_data/src/offline/offline_downloads.h"
#include "zuvo_data/src/orders/order_repository.h"
#include "zuvo_data/src/parts/part_repository.h"
#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/playback/playback_repository.h"
#include "zuvo_data/src/privacy/privacy_repository.h"
#include "zuvo_data/src/queue/progress_repository.h"
#include "zuvo_data/src/quizzes/quiz_repository.h"
#include "zuvo_data/src/study/study_repository.h"
#include "zuvo_data/src/support/support_repository.h"
#include "zuvo_data/src/wallet/wallet_repository.h"
#include "zuvo_data/src/workshops/workshop_repository.h"
#include "zuvo_feature_orders/src/payment_browser.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::desktop {

extern const state::Provider<std::shared_ptr<data::SearchRepository>> searchRepositoryImplProvider;
// Separate from `notificationRepositoryImplProvider`: the preferences and the notifications come
// from different endpoints and are different objects.
extern const state::Provider<std::shared_ptr<data::NotificationPreferencesRepository>>
    notificationPreferencesImplProvider;
extern const state::Provider<std::shared_ptr<data::NotificationRepository>>
    notificationRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::PrivacyRepository>>
    privacyRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::ContactRepository>>
    contactRepositoryImplProvider;
// The contact page's message form.
extern const state::Provider<std::shared_ptr<data::ContactMessageRepository>>
    contactMessageRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::WorkshopRepository>>
    workshopRepositoryImplProvider;
// Covers both badges and streaks, so there is no separate provider for either.
extern const state::Provider<std::shared_ptr<data::AchievementRepository>>
    achievementRepositoryImplProvider;
// Using this also resolves the token client, token store, device identity, platform and build
// version, so a test container needs those as well as the API client.
extern const state::Provider<std::shared_ptr<data::AuthRepository>> authRepositoryImplProvider;
// Course categories come from this repository too, beside the courses.
extern const state::Provider<std::shared_ptr<data::CatalogRepository>>
    catalogRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::ReviewRepository>> reviewRepositoryImplProvider;
// Also the way to coupons and shipping, which have no provider of their own here.
extern const state::Provider<std::shared_ptr<data::CartRepository>> cartRepositoryImplProvider;
// Draws on the geography endpoint besides the addresses.
extern const state::Provider<std::shared_ptr<data::AddressRepository>>
    addressRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::PaymentRepository>>
    paymentRepositoryImplProvider;
// Comments and the newsletter belong to this port along with the posts.
extern const state::Provider<std::shared_ptr<data::BlogRepository>> blogRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::BannerRepository>> bannerRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::MyCoursesRepository>>
    myCoursesRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::CertificateRepository>>
    certificateRepositoryImplProvider;
// Serves both the quizzes and the attempts at them.
extern const state::Provider<std::shared_ptr<data::QuizRepository>> quizRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::StudyRepository>> studyRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::SupportRepository>>
    supportRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::OrderRepository>> orderRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::WalletRepository>> walletRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::HomeRepository>> homeRepositoryImplProvider;
// Part categories are included, as course categories are in the catalog.
extern const state::Provider<std::shared_ptr<data::PartRepository>> partRepositoryImplProvider;
extern const state::Provider<std::shared_ptr<data::MetaRepository>> metaRepositoryImplProvider;
// Besides the API client it needs the device identity, platform and build version from the
// container.
extern const state::Provider<std::shared_ptr<data::PlaybackRepository>>
    playbackRepositoryImplProvider;
// Lesson progress goes to the outbox, which sends it later.
extern const state::Provider<std::shared_ptr<data::ProgressRepository>>
    progressRepositoryImplProvider;
// The signed-in account's offline copies; none without a download root.
extern const state::Provider<std::shared_ptr<data::OfflineDownloads>> offlineDownloadsImplProvider;
// PEM of the authorities lesson segments are trusted with besides the system's: the build's
// media authorities.
extern const state::Provider<QByteArray> mediaAuthoritiesProvider;

// Hands the gateway page to the system browser.
class SystemPaymentBrowser final : public feature::orders::PaymentBrowser {
public:
    // Gives `dismissed` once the page has been handed over and `unavailable` when it could not be.
    // Neither tells whether the payment went through, so a caller has to find that out by other
    // means.
    QCoro::Task<domain::BrowserOutcome> open(QString address) override;
};

} // namespace zuvo::desktop
