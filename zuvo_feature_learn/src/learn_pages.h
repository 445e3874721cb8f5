#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::learn {

// The pages whose screens live in this package.
extern const ui::PageType lessonPage;
extern const ui::PageType downloadsPage;
extern const ui::PageType quizPage;

} // namespace zuvo::feature::learn
