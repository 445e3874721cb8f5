#pragma once

// Comments on posts: the comment page, the recent comments, the new comment's body and the
// like answer. The comment itself (`CommentResource`) and the answer to a new comment are the
// ones course reviews use.

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// The meta of a post's comment page; "comments_total" is the post's comment count.
struct PostsCommentsIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 total = 0;
    qint64 commentsTotal = 0;

    ZUVO_WIRE_RECORD(PostsCommentsIndex200ResponseMeta,
                     w::required("current_page", &PostsCommentsIndex200ResponseMeta::currentPage),
                     w::required("last_page", &PostsCommentsIndex200ResponseMeta::lastPage),
                     w::required("total", &PostsCommentsIndex200ResponseMeta::total),
                     w::required("comments_total",
                                 &PostsCommentsIndex200ResponseMeta::commentsTotal))
};

// A page of a post's top-level comments, each with its answers nested.
using PostsCommentsIndex200Response =
    DataMetaReply<"PostsCommentsIndex200Response", QList<CommentResource>,
                  PostsCommentsIndex200ResponseMeta>;

using CommentsRecent200Response = DataReply<"CommentsRecent200Response", QList<CommentResource>>;

// A new comment; with a parent it answers that comment.
struct CommentRequest {
    QString body{};
    std::optional<qint64> parentId{};

    ZUVO_WIRE_RECORD(CommentRequest, w::required("body", &CommentRequest::body),
                     w::optional("parent_id", &CommentRequest::parentId))
};

// Known to the registry only; no operation answers with it.
struct CommentsLike200ResponseData {
    bool liked = false;
    qint64 likesCount = 0;

    ZUVO_WIRE_RECORD(CommentsLike200ResponseData,
                     w::required("liked", &CommentsLike200ResponseData::liked),
                     w::required("likes_count", &CommentsLike200ResponseData::likesCount))
};

using CommentsLike200Response = DataReply<"CommentsLike200Response", CommentsLike200ResponseData>;

} // namespace zuvo::api
