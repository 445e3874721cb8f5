/*
 * Supplies sample JSON as a single text constant whose top-level keys are record names and whose
 * values are the sample objects. The text is not parsed here, so a syntax slip shows up only when
 * a caller parses it. Records that contain other records spell the inner object out in full,
 * because JSON has no way to refer to another entry. A changed field therefore has to be edited at
 * each depth: one in LessonResource also appears inside ChapterResource, CourseDetailResource and
 * CoursesShow200Response.
 */
#pragma once

// One minimal valid object per learning record: every required key with a value of its kind,
// every nullable key null, no optional key. Lists of other records hold one minimal element.

namespace zuvo::api::test {

// The raw string ends only at a parenthesis followed by json and a quote, so the quotes inside
// need no escaping. Values mostly show just the kind: "t" for text, even for times such as
// created_at, 7 for whole numbers and 4.5 for fractional ones. Exceptions include platform, which
// is "windows", and types, which mixes "t" and 1. The lists children and replies stay empty, which
// ends the nesting of a record within its own kind. A null such as last_lesson in ContinueCard
// hides the inner shape, so ContinueLesson has its own entry.
inline constexpr const char* minimalRecordsJson = R"json({
 "BadgeResource": {
  "key": "t",
  "title": "t",
  "description": "t",
  "criterion_text": null,
  "icon": "t",
  "tint": "t",
  "earned": true,
  "earned_at": null,
  "criteria": {
   "metric": null,
   "at_least": 7
  },
  "progress": 7,
  "available": true,
  "pending_milestone": null
 },
 "BadgeResourceCriteria": {
  "metric": null,
  "at_least": 7
 },
 "BannerResource": {
  "id": 7,
  "placement": "t",
  "title": "t",
  "subtitle": null,
  "image_url": null,
  "target_url": null
 },
 "BannersIndex200Response": {
  "data": [
   {
    "id": 7,
    "placement": "t",
    "title": "t",
    "subtitle": null,
    "image_url": null,
    "target_url": null
   }
  ]
 },
 "BlogPick": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "cover_url": null,
  "reading_minutes": 7,
  "type": "t"
 },
 "CertificateResource": {
  "serial": "t",
  "course_title": "t",
  "holder_name": "t",
  "course_slug": "t",
  "issued_at": "t",
  "issued_on_jalali": "t",
  "revoked": true,
  "revocation_reason": null,
  "pdf_url": null
 },
 "ChapterResource": {
  "id": 7,
  "title": "t",
  "position": 7,
  "duration_minutes": 7,
  "lessons_count": 7,
  "lessons": [
   {
    "id": 7,
    "title": "t",
    "position": 7,
    "duration_seconds": 7,
    "duration": "t",
    "state": "t",
    "is_accessible": true,
    "is_free_preview": true,
    "attachments": [
     {
      "id": "t",
      "title": "t",
      "mime": "t",
      "size_bytes": 7
     }
    ],
    "has_video": true
   }
  ]
 },
 "ContinueCard": {
  "course": {
   "id": 7,
   "slug": "t",
   "title": "t",
   "subtitle": null,
   "cover_url": null,
   "duration_minutes": 7,
   "lessons_count": 7
  },
  "progress_pct": 7,
  "watched_minutes": 7,
  "last_lesson": null
 },
 "ContinueCourse": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "subtitle": null,
  "cover_url": null,
  "duration_minutes": 7,
  "lessons_count": 7
 },
 "ContinueLesson": {
  "id": 7,
  "title": "t"
 },
 "CourseCategoriesIndex200Response": {
  "data": [
   {
    "id": 7,
    "slug": "t",
    "title": "t",
    "courses_count": 7,
    "children": []
   }
  ]
 },
 "CourseCategoryNode": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "courses_count": 7,
  "children": []
 },
 "CourseCategoryRef": {
  "id": 7,
  "slug": "t",
  "title": "t"
 },
 "CourseDetailResource": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "subtitle": null,
  "level": "t",
  "tag": null,
  "price": 7,
  "compare_at_price": null,
  "is_discounted": true,
  "rating_avg": 4.5,
  "rating_count": 7,
  "students_count": 7,
  "duration_minutes": 7,
  "lessons_count": 7,
  "chapters_count": 7,
  "cover_url": null,
  "is_owned": true,
  "is_in_cart": true,
  "description": "t",
  "access_type": "t",
  "access_days": null,
  "allow_offline": true,
  "max_playback_height": null,
  "published_at": null,
  "instructor": {
   "id": 7,
   "name": null
  },
  "categories": [
   {
    "id": 7,
    "slug": "t",
    "title": "t"
   }
  ],
  "preview_lesson_id": null,
  "is_enrolled": true,
  "chapters": [
   {
    "id": 7,
    "title": "t",
    "position": 7,
    "duration_minutes": 7,
    "lessons_count": 7,
    "lessons": [
     {
      "id": 7,
      "title": "t",
      "position": 7,
      "duration_seconds": 7,
      "duration": "t",
      "state": "t",
      "is_accessible": true,
      "is_free_preview": true,
      "attachments": [
       {
        "id": "t",
        "title": "t",
        "mime": "t",
        "size_bytes": 7
       }
      ],
      "has_video": true
     }
    ]
   }
  ],
  "quizzes": [
   {
    "id": 7,
    "chapter_id": null,
    "title": "t",
    "question_count": 7,
    "total_points": 7,
    "pass_score": 7,
    "time_limit_minutes": null,
    "attempts_used": 7,
    "max_attempts": null,
    "attempts_remaining": null,
    "best_score": null,
    "passed": true
   }
  ],
  "includes": [
   "t"
  ],
  "required_parts": [
   {
    "id": 7,
    "sku": "t",
    "slug": "t",
    "name": "t",
    "image": null,
    "brand": {
     "slug": "t",
     "name": "t"
    },
    "category": {
     "key": "t",
     "title": "t"
    },
    "price": 7,
    "compare_at_price": null,
    "is_discounted": true,
    "stock_state": "t",
    "is_purchasable": true,
    "rating_avg": 4.5,
    "rating_count": 7
   }
  ],
  "kits": [
   {
    "id": 7,
    "sku": "t",
    "slug": "t",
    "name": "t",
    "image": null,
    "brand": {
     "slug": "t",
     "name": "t"
    },
    "category": {
     "key": "t",
     "title": "t"
    },
    "price": 7,
    "compare_at_price": null,
    "is_discounted": true,
    "stock_state": "t",
    "is_purchasable": true,
    "rating_avg": 4.5,
    "rating_count": 7
   }
  ]
 },
 "CourseQuizRow": {
  "id": 7,
  "chapter_id": null,
  "title": "t",
  "question_count": 7,
  "total_points": 7,
  "pass_score": 7,
  "time_limit_minutes": null,
  "attempts_used": 7,
  "max_attempts": null,
  "attempts_remaining": null,
  "best_score": null,
  "passed": true
 },
 "CoursesIndex200Response": {
  "data": [
   {
    "id": 7,
    "slug": "t",
    "title": "t",
    "subtitle": null,
    "level": "t",
    "tag": null,
    "price": 7,
    "compare_at_price": null,
    "is_discounted": true,
    "rating_avg": 4.5,
    "rating_count": 7,
    "students_count": 7,
    "duration_minutes": 7,
    "lessons_count": 7,
    "chapters_count": 7,
    "cover_url": null,
    "is_owned": true,
    "is_in_cart": true
   }
  ],
  "meta": {
   "current_page": 7,
   "last_page": 7,
   "per_page": 7,
   "total": 7,
   "sort": "t"
  }
 },
 "CoursesIndex200ResponseDataInner": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "subtitle": null,
  "level": "t",
  "tag": null,
  "price": 7,
  "compare_at_price": null,
  "is_discounted": true,
  "rating_avg": 4.5,
  "rating_count": 7,
  "students_count": 7,
  "duration_minutes": 7,
  "lessons_count": 7,
  "chapters_count": 7,
  "cover_url": null,
  "is_owned": true,
  "is_in_cart": true
 },
 "CoursesIndex200ResponseMeta": {
  "current_page": 7,
  "last_page": 7,
  "per_page": 7,
  "total": 7,
  "sort": "t"
 },
 "CoursesReviewsIndex200Response": {
  "data": [
   {
    "id": 7,
    "body": "t",
    "likes_count": 7,
    "liked_by_me": true,
    "created_at": "t",
    "author": {
     "name": null
    },
    "rating": null,
    "is_instructor": true,
    "replies": []
   }
  ],
  "meta": {
   "current_page": 7,
   "last_page": 7,
   "total": 7,
   "sort": "t",
   "rating_avg": 4.5,
   "rating_count": 7,
   "distribution": {
    "5": 7
   }
  }
 },
 "CoursesReviewsIndex200ResponseMeta": {
  "current_page": 7,
  "last_page": 7,
  "total": 7,
  "sort": "t",
  "rating_avg": 4.5,
  "rating_count": 7,
  "distribution": {
   "5": 7
  }
 },
 "CoursesShow200Response": {
  "data": {
   "id": 7,
   "slug": "t",
   "title": "t",
   "subtitle": null,
   "level": "t",
   "tag": null,
   "price": 7,
   "compare_at_price": null,
   "is_discounted": true,
   "rating_avg": 4.5,
   "rating_count": 7,
   "students_count": 7,
   "duration_minutes": 7,
   "lessons_count": 7,
   "chapters_count": 7,
   "cover_url": null,
   "is_owned": true,
   "is_in_cart": true,
   "description": "t",
   "access_type": "t",
   "access_days": null,
   "allow_offline": true,
   "max_playback_height": null,
   "published_at": null,
   "instructor": {
    "id": 7,
    "name": null
   },
   "categories": [
    {
     "id": 7,
     "slug": "t",
     "title": "t"
    }
   ],
   "preview_lesson_id": null,
   "is_enrolled": true,
   "chapters": [
    {
     "id": 7,
     "title": "t",
     "position": 7,
     "duration_minutes": 7,
     "lessons_count": 7,
     "lessons": [
      {
       "id": 7,
       "title": "t",
       "position": 7,
       "duration_seconds": 7,
       "duration": "t",
       "state": "t",
       "is_accessible": true,
       "is_free_preview": true,
       "attachments": [
        {
         "id": "t",
         "title": "t",
         "mime": "t",
         "size_bytes": 7
        }
       ],
       "has_video": true
      }
     ]
    }
   ],
   "quizzes": [
    {
     "id": 7,
     "chapter_id": null,
     "title": "t",
     "question_count": 7,
     "total_points": 7,
     "pass_score": 7,
     "time_limit_minutes": null,
     "attempts_used": 7,
     "max_attempts": null,
     "attempts_remaining": null,
     "best_score": null,
     "passed": true
    }
   ],
   "includes": [
    "t"
   ],
   "required_parts": [
    {
     "id": 7,
     "sku": "t",
     "slug": "t",
     "name": "t",
     "image": null,
     "brand": {
      "slug": "t",
      "name": "t"
     },
     "category": {
      "key": "t",
      "title": "t"
     },
     "price": 7,
     "compare_at_price": null,
     "is_discounted": true,
     "stock_state": "t",
     "is_purchasable": true,
     "rating_avg": 4.5,
     "rating_count": 7
    }
   ],
   "kits": [
    {
     "id": 7,
     "sku": "t",
     "slug": "t",
     "name": "t",
     "image": null,
     "brand": {
      "slug": "t",
      "name": "t"
     },
     "category": {
      "key": "t",
      "title": "t"
     },
     "price": 7,
     "compare_at_price": null,
     "is_discounted": true,
     "stock_state": "t",
     "is_purchasable": true,
     "rating_avg": 4.5,
     "rating_count": 7
    }
   ]
  }
 },
 "EnrolledCourseResource": {
  "course": {
   "id": 7,
   "slug": "t",
   "title": "t",
   "subtitle": null,
   "cover_url": null,
   "duration_minutes": 7,
   "lessons_count": 7
  },
  "progress_pct": 7,
  "watched_minutes": 7,
  "last_lesson_id": null,
  "last_lesson_title": null,
  "is_completed": true,
  "completed_at": null,
  "started_at": null
 },
 "EnrolledCourseResourceCourse": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "subtitle": null,
  "cover_url": null,
  "duration_minutes": 7,
  "lessons_count": 7
 },
 "HeartbeatRequest": {
  "position_seconds": 7,
  "watched_delta_seconds": 7
 },
 "HomeBadge": {
  "key": "t",
  "title": "t",
  "icon": "t",
  "tint": "t",
  "earned_at": "t"
 },
 "HomeWorkshopCard": {
  "id": 7,
  "title": "t",
  "starts_at": "t",
  "starts_at_jalali": "t",
  "duration_minutes": 7,
  "status": "t",
  "is_free": true,
  "has_reminder": true,
  "course": null
 },
 "HomeWorkshopCourse": {
  "id": 7,
  "title": "t"
 },
 "LessonAttachmentRow": {
  "id": "t",
  "title": "t",
  "mime": "t",
  "size_bytes": 7
 },
 "LessonProgressRequest": {
  "position_seconds": 7,
  "watched_delta_seconds": 7
 },
 "LessonResource": {
  "id": 7,
  "title": "t",
  "position": 7,
  "duration_seconds": 7,
  "duration": "t",
  "state": "t",
  "is_accessible": true,
  "is_free_preview": true,
  "attachments": [
   {
    "id": "t",
    "title": "t",
    "mime": "t",
    "size_bytes": 7
   }
  ],
  "has_video": true
 },
 "LessonsDownload201Response": {
  "data": {
   "manifest": "t",
   "watermark": {
    "text": "t",
    "opacity": 4.5,
    "period_seconds": 7
   },
   "policy": {
    "max_height": null
   }
  }
 },
 "LessonsDownload201ResponseData": {
  "manifest": "t",
  "watermark": {
   "text": "t",
   "opacity": 4.5,
   "period_seconds": 7
  },
  "policy": {
   "max_height": null
  }
 },
 "LessonsDownload201ResponseDataPolicy": {
  "max_height": null
 },
 "LessonsDownloadRelease200Response": {
  "data": {
   "released": 7
  }
 },
 "LessonsDownloadRelease200ResponseData": {
  "released": 7
 },
 "LessonsNotesIndex200Response": {
  "data": [
   {
    "id": 7,
    "body": "t",
    "timestamp_seconds": null,
    "created_at": "t",
    "updated_at": "t"
   }
  ]
 },
 "LessonsNotesStore201Response": {
  "data": {
   "id": 7,
   "body": "t",
   "timestamp_seconds": null,
   "created_at": "t",
   "updated_at": "t"
  }
 },
 "LessonsPlayback201Response": {
  "data": {
   "session": "t",
   "token": "t",
   "master_url": "t",
   "expires_at": "t",
   "heartbeat_seconds": 7,
   "renditions": [
    7
   ],
   "watermark": null,
   "policy": {
    "max_height": null
   }
  }
 },
 "LessonsPlayback201ResponseData": {
  "session": "t",
  "token": "t",
  "master_url": "t",
  "expires_at": "t",
  "heartbeat_seconds": 7,
  "renditions": [
   7
  ],
  "watermark": null,
  "policy": {
   "max_height": null
  }
 },
 "LessonsProgress200Response": {
  "data": {
   "lesson_id": 7,
   "lesson_completed": true,
   "last_position_seconds": 7,
   "course_progress_pct": 7,
   "course_completed": true
  }
 },
 "LessonsProgress200ResponseData": {
  "lesson_id": 7,
  "lesson_completed": true,
  "last_position_seconds": 7,
  "course_progress_pct": 7,
  "course_completed": true
 },
 "LessonsQuestionsIndex200Response": {
  "data": [
   {
    "id": 7,
    "body": "t",
    "is_pinned": true,
    "created_at": "t",
    "author": {
     "name": null,
     "is_instructor": true
    }
   }
  ],
  "meta": {
   "current_page": 7,
   "last_page": 7,
   "total": 7
  }
 },
 "LessonsQuestionsStore201Response": {
  "data": {
   "id": 7,
   "body": "t",
   "is_pinned": true,
   "created_at": "t",
   "author": {
    "name": null,
    "is_instructor": true
   }
  }
 },
 "MeBadges200Response": {
  "data": [
   {
    "key": "t",
    "title": "t",
    "description": "t",
    "criterion_text": null,
    "icon": "t",
    "tint": "t",
    "earned": true,
    "earned_at": null,
    "criteria": {
     "metric": null,
     "at_least": 7
    },
    "progress": 7,
    "available": true,
    "pending_milestone": null
   }
  ],
  "meta": {
   "earned_count": 7,
   "total": 7
  }
 },
 "MeBadges200ResponseMeta": {
  "earned_count": 7,
  "total": 7
 },
 "MeCertificates200Response": {
  "data": [
   {
    "serial": "t",
    "course_title": "t",
    "holder_name": "t",
    "course_slug": "t",
    "issued_at": "t",
    "issued_on_jalali": "t",
    "revoked": true,
    "revocation_reason": null,
    "pdf_url": null
   }
  ]
 },
 "MeCourses200Response": {
  "data": [
   {
    "course": {
     "id": 7,
     "slug": "t",
     "title": "t",
     "subtitle": null,
     "cover_url": null,
     "duration_minutes": 7,
     "lessons_count": 7
    },
    "progress_pct": 7,
    "watched_minutes": 7,
    "last_lesson_id": null,
    "last_lesson_title": null,
    "is_completed": true,
    "completed_at": null,
    "started_at": null
   }
  ],
  "meta": {
   "filter": "t",
   "counts": {
    "all": 7,
    "learning": 7,
    "completed": 7
   }
  }
 },
 "MeCourses200ResponseMeta": {
  "filter": "t",
  "counts": {
   "all": 7,
   "learning": 7,
   "completed": 7
  }
 },
 "MeCourses200ResponseMetaCounts": {
  "all": 7,
  "learning": 7,
  "completed": 7
 },
 "MeGoalUpdate200Response": {
  "data": {
   "goal_minutes": 7
  }
 },
 "MeGoalUpdate200ResponseData": {
  "goal_minutes": 7
 },
 "MeGoalUpdateRequest": {
  "daily_minutes": 7
 },
 "MeHome200Response": {
  "data": {
   "continue": null,
   "daily_goal": {
    "minutes_watched": 7,
    "goal_minutes": 7,
    "lessons_completed": 7,
    "goal_met": true,
    "progress_pct": 7
   },
   "streak": {
    "current": 7,
    "longest": 7,
    "is_live": true,
    "week": [
     true
    ]
   },
   "next_workshop": null,
   "stats": {
    "active_courses": 7,
    "hours_learned": 7,
    "certificates": 7,
    "wallet_balance": 7
   },
   "recommended": [
    {
     "id": 7,
     "slug": "t",
     "title": "t",
     "subtitle": null,
     "cover_url": null,
     "price": 7,
     "compare_at_price": null,
     "duration_minutes": 7,
     "lessons_count": 7,
     "rating_avg": 4.5,
     "rating_count": 7,
     "students_count": 7,
     "tag": null,
     "reason": {
      "code": "t",
      "label": "t"
     }
    }
   ],
   "enrolled": [
    {
     "id": 7,
     "slug": "t",
     "title": "t",
     "cover_url": null,
     "progress_pct": 7,
     "lessons_count": 7,
     "is_completed": true
    }
   ],
   "popular": [
    {
     "id": 7,
     "slug": "t",
     "title": "t",
     "cover_url": null,
     "students_count": 7,
     "rating_avg": 4.5,
     "price": 7,
     "compare_at_price": null
    }
   ],
   "shop": [
    {
     "id": 7,
     "sku": "t",
     "name": "t",
     "image_url": null,
     "price": 7,
     "compare_at_price": null
    }
   ],
   "blog": [
    {
     "id": 7,
     "slug": "t",
     "title": "t",
     "cover_url": null,
     "reading_minutes": 7,
     "type": "t"
    }
   ],
   "activity": [
    {
     "kind": "t",
     "icon": "t",
     "tint": "t",
     "title": "t",
     "occurred_at": "t",
     "subject": {
      "id": 7,
      "title": "t"
     }
    }
   ],
   "badges": {
    "earned": 7,
    "total": 7,
    "items": [
     {
      "key": "t",
      "title": "t",
      "icon": "t",
      "tint": "t",
      "earned_at": "t"
     }
    ]
   }
  },
  "meta": {
   "pending": {
    "k": 1
   }
  }
 },
 "MeHome200ResponseData": {
  "continue": null,
  "daily_goal": {
   "minutes_watched": 7,
   "goal_minutes": 7,
   "lessons_completed": 7,
   "goal_met": true,
   "progress_pct": 7
  },
  "streak": {
   "current": 7,
   "longest": 7,
   "is_live": true,
   "week": [
    true
   ]
  },
  "next_workshop": null,
  "stats": {
   "active_courses": 7,
   "hours_learned": 7,
   "certificates": 7,
   "wallet_balance": 7
  },
  "recommended": [
   {
    "id": 7,
    "slug": "t",
    "title": "t",
    "subtitle": null,
    "cover_url": null,
    "price": 7,
    "compare_at_price": null,
    "duration_minutes": 7,
    "lessons_count": 7,
    "rating_avg": 4.5,
    "rating_count": 7,
    "students_count": 7,
    "tag": null,
    "reason": {
     "code": "t",
     "label": "t"
    }
   }
  ],
  "enrolled": [
   {
    "id": 7,
    "slug": "t",
    "title": "t",
    "cover_url": null,
    "progress_pct": 7,
    "lessons_count": 7,
    "is_completed": true
   }
  ],
  "popular": [
   {
    "id": 7,
    "slug": "t",
    "title": "t",
    "cover_url": null,
    "students_count": 7,
    "rating_avg": 4.5,
    "price": 7,
    "compare_at_price": null
   }
  ],
  "shop": [
   {
    "id": 7,
    "sku": "t",
    "name": "t",
    "image_url": null,
    "price": 7,
    "compare_at_price": null
   }
  ],
  "blog": [
   {
    "id": 7,
    "slug": "t",
    "title": "t",
    "cover_url": null,
    "reading_minutes": 7,
    "type": "t"
   }
  ],
  "activity": [
   {
    "kind": "t",
    "icon": "t",
    "tint": "t",
    "title": "t",
    "occurred_at": "t",
    "subject": {
     "id": 7,
     "title": "t"
    }
   }
  ],
  "badges": {
   "earned": 7,
   "total": 7,
   "items": [
    {
     "key": "t",
     "title": "t",
     "icon": "t",
     "tint": "t",
     "earned_at": "t"
    }
   ]
  }
 },
 "MeHome200ResponseDataActivityInner": {
  "kind": "t",
  "icon": "t",
  "tint": "t",
  "title": "t",
  "occurred_at": "t",
  "subject": {
   "id": 7,
   "title": "t"
  }
 },
 "MeHome200ResponseDataActivityInnerSubject": {
  "id": 7,
  "title": "t"
 },
 "MeHome200ResponseDataBadges": {
  "earned": 7,
  "total": 7,
  "items": [
   {
    "key": "t",
    "title": "t",
    "icon": "t",
    "tint": "t",
    "earned_at": "t"
   }
  ]
 },
 "MeHome200ResponseDataDailyGoal": {
  "minutes_watched": 7,
  "goal_minutes": 7,
  "lessons_completed": 7,
  "goal_met": true,
  "progress_pct": 7
 },
 "MeHome200ResponseDataStats": {
  "active_courses": 7,
  "hours_learned": 7,
  "certificates": 7,
  "wallet_balance": 7
 },
 "MeHome200ResponseDataStreak": {
  "current": 7,
  "longest": 7,
  "is_live": true,
  "week": [
   true
  ]
 },
 "MeHome200ResponseMeta": {
  "pending": {
   "k": 1
  }
 },
 "MeStreak200Response": {
  "data": {
   "current_days": 7,
   "longest_days": 7,
   "last_active_date": null,
   "is_live": true,
   "goal_minutes": 7,
   "week": [
    {
     "date": "t",
     "weekday": 7,
     "minutes_watched": 7,
     "lessons_completed": 7,
     "goal_minutes": 7,
     "goal_met": true,
     "is_today": true,
     "is_future": true
    }
   ]
  }
 },
 "MeStreak200ResponseData": {
  "current_days": 7,
  "longest_days": 7,
  "last_active_date": null,
  "is_live": true,
  "goal_minutes": 7,
  "week": [
   {
    "date": "t",
    "weekday": 7,
    "minutes_watched": 7,
    "lessons_completed": 7,
    "goal_minutes": 7,
    "goal_met": true,
    "is_today": true,
    "is_future": true
   }
  ]
 },
 "NoteRequest": {
  "body": "t"
 },
 "NoteResource": {
  "id": 7,
  "body": "t",
  "timestamp_seconds": null,
  "created_at": "t",
  "updated_at": "t"
 },
 "OfflineDownloadRequest": {
  "device_uid": "t"
 },
 "OpenQuizAttempt": {
  "id": 7,
  "attempt_number": 7,
  "started_at": "t",
  "deadline": null
 },
 "OwnedCourse": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "cover_url": null,
  "progress_pct": 7,
  "lessons_count": 7,
  "is_completed": true
 },
 "PlaybackHeartbeat200Response": {
  "data": {
   "expires_at": "t",
   "heartbeat_seconds": 7,
   "lesson_completed": true,
   "course_progress_pct": null
  }
 },
 "PlaybackHeartbeat200ResponseData": {
  "expires_at": "t",
  "heartbeat_seconds": 7,
  "lesson_completed": true,
  "course_progress_pct": null
 },
 "PlaybackRequest": {
  "device_uid": "t",
  "platform": "windows"
 },
 "PlaybackWatermark": {
  "text": "t",
  "opacity": 4.5,
  "period_seconds": 7
 },
 "PopularCourse": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "cover_url": null,
  "students_count": 7,
  "rating_avg": 4.5,
  "price": 7,
  "compare_at_price": null
 },
 "QuestionRequest": {
  "body": "t"
 },
 "QuestionResource": {
  "id": 7,
  "body": "t",
  "is_pinned": true,
  "created_at": "t",
  "author": {
   "name": null,
   "is_instructor": true
  }
 },
 "QuestionResourceAuthor": {
  "name": null,
  "is_instructor": true
 },
 "QuizOptionRow": {
  "id": 7,
  "body": "t"
 },
 "QuizQuestionRow": {
  "id": 7,
  "body": "t",
  "type": "t",
  "points": 7,
  "options": [
   {
    "id": 7,
    "body": "t"
   }
  ]
 },
 "QuizReviewRow": {
  "question_id": 7,
  "correct": true,
  "selected_option_ids": [
   7
  ],
  "correct_option_ids": [
   7
  ]
 },
 "QuizSubmissionRequest": {
  "answers": [
   {
    "question_id": 7,
    "option_ids": [
     7
    ]
   }
  ]
 },
 "QuizSubmissionRequestAnswersInner": {
  "question_id": 7,
  "option_ids": [
   7
  ]
 },
 "QuizzesAttemptsStore201Response": {
  "data": {
   "id": 7,
   "attempt_number": 7,
   "started_at": "t",
   "deadline": null,
   "pass_score": 7,
   "questions": [
    {
     "id": 7,
     "body": "t",
     "type": "t",
     "points": 7,
     "options": [
      {
       "id": 7,
       "body": "t"
      }
     ]
    }
   ]
  }
 },
 "QuizzesAttemptsStore201ResponseData": {
  "id": 7,
  "attempt_number": 7,
  "started_at": "t",
  "deadline": null,
  "pass_score": 7,
  "questions": [
   {
    "id": 7,
    "body": "t",
    "type": "t",
    "points": 7,
    "options": [
     {
      "id": 7,
      "body": "t"
     }
    ]
   }
  ]
 },
 "QuizzesAttemptsSubmit200Response": {
  "data": {
   "attempt_id": 7,
   "attempt_number": 7,
   "score": 7,
   "passed": true,
   "pass_score": 7,
   "earned_points": 7,
   "total_points": 7,
   "attempts": {
    "used": 7,
    "max": null
   },
   "review": [
    {
     "question_id": 7,
     "correct": true,
     "selected_option_ids": [
      7
     ],
     "correct_option_ids": [
      7
     ]
    }
   ]
  }
 },
 "QuizzesAttemptsSubmit200ResponseData": {
  "attempt_id": 7,
  "attempt_number": 7,
  "score": 7,
  "passed": true,
  "pass_score": 7,
  "earned_points": 7,
  "total_points": 7,
  "attempts": {
   "used": 7,
   "max": null
  },
  "review": [
   {
    "question_id": 7,
    "correct": true,
    "selected_option_ids": [
     7
    ],
    "correct_option_ids": [
     7
    ]
   }
  ]
 },
 "QuizzesAttemptsSubmit200ResponseDataAttempts": {
  "used": 7,
  "max": null
 },
 "QuizzesShow200Response": {
  "data": {
   "id": 7,
   "course_id": 7,
   "chapter_id": null,
   "title": "t",
   "pass_score": 7,
   "time_limit_minutes": null,
   "is_active": true,
   "question_count": 7,
   "total_points": 7,
   "attempts": {
    "used": 7,
    "max": null,
    "remaining": null,
    "open_attempt": null
   },
   "questions": [
    {
     "id": 7,
     "body": "t",
     "type": "t",
     "points": 7,
     "options": [
      {
       "id": 7,
       "body": "t"
      }
     ]
    }
   ]
  }
 },
 "QuizzesShow200ResponseData": {
  "id": 7,
  "course_id": 7,
  "chapter_id": null,
  "title": "t",
  "pass_score": 7,
  "time_limit_minutes": null,
  "is_active": true,
  "question_count": 7,
  "total_points": 7,
  "attempts": {
   "used": 7,
   "max": null,
   "remaining": null,
   "open_attempt": null
  },
  "questions": [
   {
    "id": 7,
    "body": "t",
    "type": "t",
    "points": 7,
    "options": [
     {
      "id": 7,
      "body": "t"
     }
    ]
   }
  ]
 },
 "QuizzesShow200ResponseDataAttempts": {
  "used": 7,
  "max": null,
  "remaining": null,
  "open_attempt": null
 },
 "RecommendationNote": {
  "code": "t",
  "label": "t"
 },
 "RecommendedCourse": {
  "id": 7,
  "slug": "t",
  "title": "t",
  "subtitle": null,
  "cover_url": null,
  "price": 7,
  "compare_at_price": null,
  "duration_minutes": 7,
  "lessons_count": 7,
  "rating_avg": 4.5,
  "rating_count": 7,
  "students_count": 7,
  "tag": null,
  "reason": {
   "code": "t",
   "label": "t"
  }
 },
 "ReviewRequest": {
  "rating": 7,
  "body": "t"
 },
 "Search200Response": {
  "data": {
   "5": [
    {
     "type": "t",
     "title": "t",
     "slug": null,
     "id": null,
     "subtitle": null,
     "excerpt": null,
     "cover_url": null,
     "price": null,
     "students_count": null,
     "sku": null,
     "in_stock": null,
     "reading_minutes": null,
     "course_slug": null,
     "course_title": null,
     "number": null,
     "status": null
    }
   ]
  },
  "meta": {
   "query": "t",
   "types": [
    "t",
    1
   ],
   "per_type": 5,
   "returned": 7,
   "pending": {
    "k": 1
   }
  }
 },
 "Search200ResponseMeta": {
  "query": "t",
  "types": [
   "t",
   1
  ],
  "per_type": 5,
  "returned": 7,
  "pending": {
   "k": 1
  }
 },
 "SearchHit": {
  "type": "t",
  "title": "t",
  "slug": null,
  "id": null,
  "subtitle": null,
  "excerpt": null,
  "cover_url": null,
  "price": null,
  "students_count": null,
  "sku": null,
  "in_stock": null,
  "reading_minutes": null,
  "course_slug": null,
  "course_title": null,
  "number": null,
  "status": null
 },
 "ShopPick": {
  "id": 7,
  "sku": "t",
  "name": "t",
  "image_url": null,
  "price": 7,
  "compare_at_price": null
 },
 "StreakDay": {
  "date": "t",
  "weekday": 7,
  "minutes_watched": 7,
  "lessons_completed": 7,
  "goal_minutes": 7,
  "goal_met": true,
  "is_today": true,
  "is_future": true
 },
 "WorkshopCourseRef": {
  "id": 7,
  "title": "t",
  "slug": "t"
 },
 "WorkshopInstructorRef": {
  "name": "t"
 },
 "WorkshopResource": {
  "id": 7,
  "title": "t",
  "starts_at": "t",
  "starts_at_jalali": "t",
  "duration_minutes": 7,
  "status": "t",
  "status_label": "t",
  "is_free": true,
  "capacity": null,
  "has_reminder": true,
  "join_url": null,
  "join_url_available_at": "t",
  "course": null,
  "instructor": null
 },
 "WorkshopResourceRecording": {
  "lesson_id": 7,
  "title": "t",
  "course_id": 7,
  "course_slug": "t"
 },
 "WorkshopsIndex200Response": {
  "data": [
   {
    "id": 7,
    "title": "t",
    "starts_at": "t",
    "starts_at_jalali": "t",
    "duration_minutes": 7,
    "status": "t",
    "status_label": "t",
    "is_free": true,
    "capacity": null,
    "has_reminder": true,
    "join_url": null,
    "join_url_available_at": "t",
    "course": null,
    "instructor": null
   }
  ],
  "meta": {
   "current_page": 7,
   "last_page": 7,
   "total": 7
  }
 },
 "WorkshopsReminderSet201Response": {
  "data": {
   "has_reminder": true
  }
 },
 "WorkshopsReminderSet201ResponseData": {
  "has_reminder": true
 },
 "WorkshopsShow200Response": {
  "data": {
   "id": 7,
   "title": "t",
   "starts_at": "t",
   "starts_at_jalali": "t",
   "duration_minutes": 7,
   "status": "t",
   "status_label": "t",
   "is_free": true,
   "capacity": null,
   "has_reminder": true,
   "join_url": null,
   "join_url_available_at": "t",
   "course": null,
   "instructor": null
  }
 }
})json";

}
