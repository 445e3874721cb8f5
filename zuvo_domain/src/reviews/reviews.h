#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zuvo::domain {

// Order of the review list; each member has its service value and its tab label.
ZUVO_ENUM_MEMBERS(ReviewSort, helpful, newest)
class ReviewSort : public DomainEnum<enums::ReviewSort, ReviewSort> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value initial = helpful;
    static constexpr auto all = memberList;

    // Sent as the "sort" query parameter.
    QString value() const { return wireText(); }
    QString label() const;
};

struct ReviewAuthor {
    std::optional<QString> name{};
};

struct ReviewReply {
    ReviewAuthor author{};
    QString body{};
    QDateTime createdAt{};
    bool isInstructor = false;
};

struct CourseReview {
    ReviewAuthor author{};
    QString body{};
    int rating = 0; // 1 to 5; 0 when the review has none
    QDateTime createdAt{};
    bool isInstructor = false;
    QList<ReviewReply> replies{};

    QString dateLabel() const;
};

using ReviewPage = Page<CourseReview>;

// A posted review as stored, with its moderation status label (empty when none).
struct SubmittedReview {
    CourseReview review{};
    QString statusLabel{};
};

// The review being written.
struct ReviewDraft {
    static constexpr int minLength = 10;
    static constexpr int maxLength = 2000;

    int rating = 0;
    QString text{};

    // What is posted as the review body.
    QString trimmed() const { return text.trimmed(); }
    // 1 to 5 stars and 10 to 2000 UTF-16 code units once trimmed.
    bool isValid() const;
};

} // namespace zuvo::domain
