/*
 * Adds the record and enumeration types of the blog, comments, contact, newsletter and tickets to
 * a RecordTable. Each group first adds its records, nested ones and whole answers alike, and then
 * its enumerations if it has any. Types that groups share, such as the page meta of the post list,
 * are not added here.
 */
#include "zuvo_api/src/model/blog_records.h"
#include "zuvo_api/src/model/comment_records.h"
#include "zuvo_api/src/model/contact_records.h"
#include "zuvo_api/src/model/record_table.h"
#include "zuvo_api/src/model/ticket_records.h"

namespace zuvo::api {

void registerCommunityRecords(RecordTable& table) {
    // Blog posts.
    table.add<PostResource, PostResourceAuthor, PostCategoryRef, PostTagResource,
              PostsIndex200Response, PostsPopular200Response, PostsShow200Response>();
    table.addEnum<PostResourceBodyFormatEnum>();

    // Comments (the comment itself and the answer to a new one are registered with the
    // learning records).
    table.add<PostsCommentsIndex200Response, PostsCommentsIndex200ResponseMeta,
              CommentsRecent200Response, CommentRequest, CommentsLike200Response,
              CommentsLike200ResponseData>();
    // Added here although CommentResource itself is added with the learning records, so a change
    // to the comment's types may touch both places.
    table.addEnum<CommentResourceSubjectTypeEnum>();

    // Contact form, contact settings, newsletter.
    table.add<ContactRequest, ContactStore201Response, ContactStore201ResponseData,
              SettingsContact200Response, SettingsContact200ResponseData,
              SettingsContact200ResponseDataSocialsInner, NewsletterRequest,
              NewsletterSubscribe202Response, NewsletterSubscribe202ResponseData,
              NewsletterConfirm200Response, NewsletterConfirm200ResponseData>();
    // Its single value stands for a whole sentence, so a change of wording belongs in the
    // enumeration's table, not here.
    table.addEnum<NewsletterSubscribe202ResponseDataMessageEnum>();

    // Tickets.
    table.add<TicketsIndex200Response, TicketSummaryResource, TicketsStore201Response,
              TicketResource, TicketsMessagesStore201ResponseData, TicketAttachmentChip,
              TicketsClose200Response, TicketsMessagesStore201Response>();
    table.addEnum<TicketCategory>();
}

} // namespace zuvo::api
