// SPDX-License-Identifier: MIT
#include "app/document/field_text.h"

#include <QCoreApplication>

namespace orv::doc {

namespace {

// Each field with its article, since a translation's article depends on
// the word.
const char* FieldName(orv::Field field) {
    using orv::Field;
    // QT_TRANSLATE_NOOP only marks a text for lupdate and yields the English literal; FieldText
    // does the translating, so both must use the context "Fields". With no default here, a
    // compiler that checks switches over enums can point out a new field that has no name yet.
    switch (field) {
        case Field::first: return QT_TRANSLATE_NOOP("Fields", "the first name");
        case Field::last: return QT_TRANSLATE_NOOP("Fields", "the last name");
        case Field::email: return QT_TRANSLATE_NOOP("Fields", "the e-mail address");
        case Field::uid: return QT_TRANSLATE_NOOP("Fields", "the UID");
        case Field::address_name_or_number: return QT_TRANSLATE_NOOP("Fields", "the name or number");
        case Field::address_street: return QT_TRANSLATE_NOOP("Fields", "the street");
        case Field::address_town: return QT_TRANSLATE_NOOP("Fields", "the town");
        case Field::address_state: return QT_TRANSLATE_NOOP("Fields", "the state");
        case Field::address_code: return QT_TRANSLATE_NOOP("Fields", "the postal code");
        case Field::address_country: return QT_TRANSLATE_NOOP("Fields", "the country");
        case Field::address_kind: return QT_TRANSLATE_NOOP("Fields", "the address kind");
        case Field::address_po_box: return QT_TRANSLATE_NOOP("Fields", "the post office box");
        case Field::event_kind: return QT_TRANSLATE_NOOP("Fields", "the event kind");
        case Field::event_details: return QT_TRANSLATE_NOOP("Fields", "the event details");
        case Field::phone_kind: return QT_TRANSLATE_NOOP("Fields", "the phone kind");
        case Field::phone_number: return QT_TRANSLATE_NOOP("Fields", "the phone number");
        case Field::email_kind: return QT_TRANSLATE_NOOP("Fields", "the e-mail kind");
        // The same text as for Field::email, so the two share one translation. ListText tells them
        // apart: only this one can be given a position.
        case Field::email_address: return QT_TRANSLATE_NOOP("Fields", "the e-mail address");
        case Field::formatted_name: return QT_TRANSLATE_NOOP("Fields", "the formatted name");
        case Field::name_prefix: return QT_TRANSLATE_NOOP("Fields", "the name prefix");
        case Field::additional_name: return QT_TRANSLATE_NOOP("Fields", "the additional name");
        case Field::name_suffix: return QT_TRANSLATE_NOOP("Fields", "the name suffix");
        case Field::nickname: return QT_TRANSLATE_NOOP("Fields", "the nickname");
        case Field::org: return QT_TRANSLATE_NOOP("Fields", "the organisation");
        case Field::org_unit: return QT_TRANSLATE_NOOP("Fields", "the organisation unit");
        case Field::title: return QT_TRANSLATE_NOOP("Fields", "the job title");
        case Field::role: return QT_TRANSLATE_NOOP("Fields", "the role");
        case Field::url_kind: return QT_TRANSLATE_NOOP("Fields", "the web address kind");
        case Field::url: return QT_TRANSLATE_NOOP("Fields", "the web address");
        case Field::impp_kind: return QT_TRANSLATE_NOOP("Fields", "the IM address kind");
        case Field::impp: return QT_TRANSLATE_NOOP("Fields", "the IM address");
        case Field::category: return QT_TRANSLATE_NOOP("Fields", "the category");
        case Field::photo_media_type: return QT_TRANSLATE_NOOP("Fields", "the photo's media type");
        case Field::photo_kind: return QT_TRANSLATE_NOOP("Fields", "the photo's parameters");
    }
    // A value that matches no case ends up here. FieldText hands the result to translate without a
    // check, so it must not be null.
    return "";
}

// The list a field is in, for "in address 2".
const char* ListText(orv::Field field) {
    using orv::Field;
    // Each pattern is a whole phrase, with %1 for the translated field name and %2 for the
    // position, so that a translation can put them in another order.
    switch (field) {
        case Field::address_name_or_number:
        case Field::address_street:
        case Field::address_town:
        case Field::address_state:
        case Field::address_code:
        case Field::address_country:
        case Field::address_kind:
        case Field::address_po_box: return QT_TRANSLATE_NOOP("Fields", "%1 in address %2");
        case Field::event_kind:
        case Field::event_details: return QT_TRANSLATE_NOOP("Fields", "%1 in event %2");
        case Field::phone_kind:
        case Field::phone_number: return QT_TRANSLATE_NOOP("Fields", "%1 in phone %2");
        case Field::email_kind:
        case Field::email_address: return QT_TRANSLATE_NOOP("Fields", "%1 in e-mail address %2");
        case Field::url_kind:
        case Field::url: return QT_TRANSLATE_NOOP("Fields", "%1 in web address %2");
        case Field::impp_kind:
        case Field::impp: return QT_TRANSLATE_NOOP("Fields", "%1 in IM address %2");
        // An element of a list of texts: "the nickname 2".
        case Field::name_prefix:
        // These fields are themselves the elements of a list, so the number follows the name
        // directly, with no containing entry to mention.
        case Field::additional_name:
        case Field::name_suffix:
        case Field::nickname:
        case Field::org_unit:
        case Field::category: return QT_TRANSLATE_NOOP("Fields", "%1 %2");
        // Fields a contact has once, such as the first name or the job title, have no pattern. A
        // new field of a list also lands here until it gets a case above, and its messages then
        // leave out the position without any warning.
        default: return nullptr;
    }
}

}  // namespace

// Positions count from 1, and 0 means that no position is to be named. For address_street, 2 gives
// "the street in address 2" and 0 gives "the street"; for first, 2 still gives "the first name",
// since ListText has no pattern for it.
QString FieldText(orv::Field field, std::size_t position) {
    const QString name = QCoreApplication::translate("Fields", FieldName(field));
    const char* list = ListText(field);
    if (position == 0 || list == nullptr) return name;
    // Each arg call fills the lowest-numbered marker left, so the name has to come before the
    // position.
    return QCoreApplication::translate("Fields", list).arg(name).arg(position);
}

// Position 0 leaves out the list, since the limit belongs to the field and not to one entry. The
// name opens the sentence here, hence the capital: "the street" becomes "The street". The check
// for an empty name keeps name[0] within bounds.
QString FieldTooLongText(orv::Field field) {
    QString name = FieldText(field, 0);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    // The number comes from the model's field_limit, so the message follows when a limit changes.
    return QCoreApplication::translate("Fields", "%1 can hold at most %2 bytes (each \", < or > counts as 5)")
        .arg(name)
        .arg(orv::field_limit(field));
}

}  // namespace orv::doc
