// SPDX-License-Identifier: MIT
#include "app/document/contact_block.h"

#include "app/document/kind_text.h"
#include "app/document/row_texts.h"
#include "app/files/text_codec.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "model/events.h"

#include <QCoreApplication>
#include <QStringList>

namespace orv::doc {

using namespace orv::files;

namespace {

// "E-mail", or "E-mail (work)" when the field has a kind.
QString Labelled(QString label, std::string_view kind) {
    const QString caption = KindToDisplay(kind);
    if (!caption.isEmpty()) label += QStringLiteral(" (") + caption + QLatin1Char(')');
    return label;
}

void AddLine(std::vector<BlockLine>& lines, QString label, const orv::Bytes& text) {
    if (!text.empty()) lines.push_back({std::move(label), BytesToDisplay(text)});
}

// The address as an envelope shows it: box, number and street, postal code
// and town, state, country, each line only when it has something; an
// address that has nothing but its label (vCard 3.0's LABEL) prints that.
QString AddressText(const orv::Address& address) {
    QStringList lines;
    const auto join = [](const orv::Bytes& a, const char* between, const orv::Bytes& b) {
        if (a.empty() || b.empty()) return BytesToDisplay(a.empty() ? b : a);
        return BytesToDisplay(a) + QLatin1String(between) + BytesToDisplay(b);
    };
    for (const QString& line :
         {BytesToDisplay(address.po_box), join(address.name_or_number, " ", address.street),
          join(address.code, " ", address.town), BytesToDisplay(address.state), BytesToDisplay(address.country)})
        if (!line.isEmpty()) lines << line;
    if (lines.isEmpty()) return BytesToDisplay(interchange::kind_label(address.kind));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ContactBlock ContactBlockOf(const orv::Contact& contact, const EventDateText& dateText) {
    ContactBlock block;
    orv::Bytes title = interchange::shown_name(contact);
    if (title.empty()) title = interchange::derived_full_name(contact);
    block.title = title.empty() ? QCoreApplication::translate("AddressList", "(no name)") : BytesToDisplay(title);
    std::vector<BlockLine>& lines = block.lines;

    // The name from its parts, where the title is another one (a display
    // name of its own, an organisation).
    const orv::Bytes parts = interchange::formatted_name(interchange::name_parts(contact));
    if (parts != title) AddLine(lines, QCoreApplication::translate("AddressList", "Name"), parts);

    AddLine(lines, Labelled(QCoreApplication::translate("AddressList", "E-mail"), contact.m_email_kind),
            contact.m_email);
    for (const orv::EmailAddress& email : contact.m_emails)
        AddLine(lines, Labelled(QCoreApplication::translate("AddressList", "E-mail"), email.m_kind), email.m_address);
    for (const orv::Phone& phone : contact.m_phones)
        AddLine(lines, Labelled(QCoreApplication::translate("AddressList", "Phone"), phone.m_kind), phone.m_number);
    for (const orv::Address& address : contact.m_addresses) {
        QString text = AddressText(address);
        if (!text.isEmpty())
            lines.push_back(
                {Labelled(QCoreApplication::translate("AddressList", "Address"), address.kind), std::move(text)});
    }

    // Events as the tree shows them: the kind, the date, then the details
    // on lines of their own.
    std::vector<orv::Bytes> texts;
    for (const auto& event : contact.m_events) {
        if (!event) continue;
        texts.clear();
        EventRowTexts(*event, texts);
        if (texts.empty()) continue;
        QStringList text;
        for (std::size_t i = 1; i < texts.size() && i < 3; ++i) {
            std::optional<QString> date;
            if (const auto* dated = dynamic_cast<const orv::Event*>(event.get()); dated && i == 1 && dateText)
                date = dateText(dated->m_date, ShowsDayWithoutYear(*event));
            if (date)
                text << *date;
            else if (!texts[i].empty())
                text << BytesToDisplay(texts[i]);
        }
        lines.push_back({ShownRowKind(BytesToDisplay(texts[0])), text.join(QLatin1Char('\n'))});
    }

    AddLine(lines, QCoreApplication::translate("AddressList", "Note"), contact.m_note);
    return block;
}

}  // namespace orv::doc
