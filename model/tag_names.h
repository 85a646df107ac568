// SPDX-License-Identifier: MIT
#pragma once
// The names a book file gives its elements: the book's own and the members
// of the persistent classes. The class descriptions write and read them, the
// field limits count them, and the quick scan of a book's text looks for
// them. Every book on disk and the Windows program know these names, so a
// member keeps its name for good; a new member is named as its tag will be.

#include <string_view>

namespace orv::tags {

namespace book {
inline constexpr std::string_view root = "root";
inline constexpr std::string_view layout = "layout";  // from layout 2 on
inline constexpr std::string_view contacts = "contacts";
}  // namespace book

namespace contact {
inline constexpr std::string_view first = "m_first";
inline constexpr std::string_view last = "m_last";
inline constexpr std::string_view addresses = "m_addresses";
inline constexpr std::string_view events = "m_events";
inline constexpr std::string_view email = "m_email";
inline constexpr std::string_view phones = "m_phones";
inline constexpr std::string_view emails = "m_emails";
inline constexpr std::string_view note = "m_note";
inline constexpr std::string_view uid = "m_uid";
inline constexpr std::string_view kept = "m_kept";
inline constexpr std::string_view email_kind = "m_email_kind";
// Layout 4 on: one element that holds the rest when there is any (of class
// CardFields), with these members.
inline constexpr std::string_view card_fields = "m_card_fields";
inline constexpr std::string_view formatted_name = "m_formatted_name";
inline constexpr std::string_view prefixes = "m_prefixes";
inline constexpr std::string_view additional_names = "m_additional_names";
inline constexpr std::string_view suffixes = "m_suffixes";
inline constexpr std::string_view nicknames = "m_nicknames";
inline constexpr std::string_view org = "m_org";
inline constexpr std::string_view org_units = "m_org_units";
inline constexpr std::string_view title = "m_title";
inline constexpr std::string_view role = "m_role";
inline constexpr std::string_view urls = "m_urls";
inline constexpr std::string_view categories = "m_categories";
inline constexpr std::string_view photo = "m_photo";
inline constexpr std::string_view impps = "m_impps";
}  // namespace contact

namespace phone {
inline constexpr std::string_view kind = "m_kind";
inline constexpr std::string_view number = "m_number";
}  // namespace phone

// A further e-mail address of a contact (EmailAddress).
namespace email {
inline constexpr std::string_view kind = "m_kind";
inline constexpr std::string_view address = "m_address";
}  // namespace email

// A web address of a contact (WebAddress).
namespace url {
inline constexpr std::string_view kind = "m_kind";
inline constexpr std::string_view url = "m_url";
}  // namespace url

// An instant-messaging address of a contact (ImAddress).
namespace impp {
inline constexpr std::string_view kind = "m_kind";
inline constexpr std::string_view uri = "m_uri";
}  // namespace impp

namespace photo {
inline constexpr std::string_view media_type = "m_media_type";
inline constexpr std::string_view data = "m_data";
inline constexpr std::string_view uri = "m_uri";
inline constexpr std::string_view kind = "m_kind";
}  // namespace photo

namespace address {
inline constexpr std::string_view name_or_number = "name_or_number";
inline constexpr std::string_view street = "street";
inline constexpr std::string_view town = "town";
inline constexpr std::string_view state = "state";
inline constexpr std::string_view code = "code";
inline constexpr std::string_view country = "country";
inline constexpr std::string_view kind = "kind";
inline constexpr std::string_view po_box = "po_box";
}  // namespace address

namespace event {
inline constexpr std::string_view date = "m_date";
inline constexpr std::string_view kind = "m_event";
inline constexpr std::string_view details = "m_details";
}  // namespace event

}  // namespace orv::tags
