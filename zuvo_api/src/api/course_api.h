#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

#include <memory>

namespace zuvo::api {

// The course catalogue and one course's page.
class CourseApi {
public:
    explicit CourseApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/courses?q&category=&level&tag&sort=&page=&per_page=12 (q, level and tag always bare)
    QCoro::Task<ApiResponse<CoursesIndex200Response>> coursesIndex(std::optional<QString> category,
                                                                   CourseSort sort, qint64 page);
    // GET /v1/courses/{slug}
    QCoro::Task<ApiResponse<CoursesShow200Response>> coursesShow(QString slug);

    // Courses per page of the catalogue.
    static constexpr qint64 coursePageSize = 12;

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
