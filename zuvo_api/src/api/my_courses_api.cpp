/*
 * Lists the learner's courses; the filter goes out just as passed, so "learning" sends
 * filter=learning.
 */
#include "zuvo_api/src/api/my_courses_api.h"

namespace zuvo::api {

PendingAnswer<MeCourses200Response> MyCoursesApi::meCourses(QString filter) const {
    Operation op = operation(MyCoursesEndpoints::meCourses);
    op.query.always("filter", filter);
    return send(MyCoursesEndpoints::meCourses, std::move(op));
}

} // namespace zuvo::api
