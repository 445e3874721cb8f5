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
    ZUVO_WIRE_FIELDS(PostsCommentsIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(qint64, currentPage, "current_page");
    ZUVO_WIRE_REQUIRED(qint64, lastPage, "last_page");
    ZUVO_WIRE_REQUIRED(qint64, total, "total");
    ZUVO_WIRE_REQUIRED(qint64, commentsTotal, "comments_total");
};

// A page of a post's top-level comments, each with its answers nested.
using PostsCommentsIndex200Response =
    DataMetaReply<"PostsCommentsIndex200Response", QList<CommentResource>,
                  PostsCommentsIndex200ResponseMeta>;

using CommentsRecent200Response = DataReply<"CommentsRecent200Response", QList<CommentResource>>;

// A new comment; with a parent it answers that comment.
struct CommentRequest {
    ZUVO_WIRE_FIELDS(CommentRequest);
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    ZUVO_WIRE_OPTIONAL(qint64, parentId, "parent_id");
};

// Known to the registry only; no operation answers with it.
struct CommentsLike200ResponseData {
    ZUVO_WIRE_FIELDS(CommentsLike200ResponseData);
    ZUVO_WIRE_REQUIRED(bool, liked, "liked");
    ZUVO_WIRE_REQUIRED(qint64, likesCount, "likes_count");
};

using CommentsLike200Response = DataReply<"CommentsLike200Response", CommentsLike200ResponseData>;

} // namespace zuvo::api
