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
