// SPDX-License-Identifier: MIT
#include "app/gui/dlg_merge.h"

#include "app/files/text_codec.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "interchange/names.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

using namespace orv::files;

namespace orv::gui {

namespace {

// Builds a table with a column per contact and a row per kind of value, then turns the user's
// picks into input for a merge. The small text functions flatten a contact's fields into display
// text, and an empty result means the contact has nothing to show. The constructor uses them to
// lay out rows, with radio buttons where values can be chosen. Load puts the public members into
// the buttons and boxes, Validate checks the boxes, and Store reads both back. Keys and Choices
// work from those members, so they reflect the user's input after Store has run.
QString Shown(std::string_view bytes) { return BytesToDisplay(bytes); }

// Empty entries are dropped before joining, so callers may push values unchecked; a result with no
// lines is an empty string, which addRow treats as "no value".
QString Lines(const std::vector<QString>& lines) {
    QStringList joined;
    for (const QString& line : lines)
        if (!line.isEmpty()) joined << line;
    return joined.join(QLatin1Char('\n'));
}

QString NameText(const orv::Contact& contact) { return Shown(orv::interchange::full_name(contact)); }

QString EmailsText(const orv::Contact& contact) {
    // The contact's single address comes first, then the list; an address present in both is shown
    // twice, as nothing here removes duplicates.
    std::vector<QString> lines{Shown(contact.m_email)};
    for (const orv::EmailAddress& email : contact.m_emails) lines.push_back(Shown(email.m_address));
    return Lines(lines);
}

QString PhonesText(const orv::Contact& contact) {
    std::vector<QString> lines;
    // The kind is added in brackets when there is one. Both texts go into a single arg call, so a
    // percent sign in the number is not taken for a placeholder.
    for (const orv::Phone& phone : contact.m_phones)
        lines.push_back(phone.m_kind.empty()
                            ? Shown(phone.m_number)
                            : QStringLiteral("%1 (%2)").arg(Shown(phone.m_number), Shown(phone.m_kind)));
    return Lines(lines);
}

QString AddressesText(const orv::Contact& contact) {
    std::vector<QString> lines;
    // Empty parts are skipped so that no stray commas appear; an address with no parts at all
    // becomes an empty string, which Lines then drops.
    for (const orv::Address& address : contact.m_addresses) {
        QStringList parts;
        for (const orv::Bytes* part : {&address.po_box, &address.name_or_number, &address.street, &address.town,
                                       &address.state, &address.code, &address.country})
            if (!part->empty()) parts << Shown(*part);
        lines.push_back(parts.join(QStringLiteral(", ")));
    }
    return Lines(lines);
}

QString OrganisationText(const orv::Contact& contact) {
    QStringList parts{Shown(contact.card().m_org)};
    for (const orv::Bytes& unit : contact.card().m_org_units) parts << Shown(unit);
    // A null QString compares equal to an empty one, so this also removes an empty organisation or
    // unit that would leave a bare comma.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString ListText(const std::vector<orv::Bytes>& values) {
    std::vector<QString> lines;
    for (const orv::Bytes& value : values) lines.push_back(Shown(value));
    return Lines(lines);
}

QString WebText(const orv::Contact& contact) {
    std::vector<QString> lines;
    for (const orv::WebAddress& url : contact.card().m_urls) lines.push_back(Shown(url.m_url));
    for (const orv::ImAddress& im : contact.card().m_impps) lines.push_back(Shown(im.m_uri));
    return Lines(lines);
}

QString PhotoText(const orv::Contact& contact) {
    const orv::Photo& photo = contact.card().m_photo;
    if (photo.empty()) return {};
    // Without embedded data there is no size to give, so the photo is identified by its URI.
    if (photo.m_data.empty()) return Shown(photo.m_uri);
    return QStringLiteral("%1, %2").arg(
        photo.m_media_type.empty() ? QCoreApplication::translate("MergeDialog", "image") : Shown(photo.m_media_type),
        QLocale().formattedDataSize(static_cast<qint64>(photo.m_data.size())));
}

}  // namespace

// m_included is declared before m_contacts and so is initialised first, which lets it read the
// size of contacts before the vector is moved from. The two must stay the same length, as they
// share column indexes.
CDlgMerge::CDlgMerge(std::vector<std::pair<quint32, const orv::Contact*>> contacts, QWidget* parent)
    : CDialog(IDD_MERGE, parent), m_included(contacts.size(), true), m_contacts(std::move(contacts)) {
    setWindowTitle(QCoreApplication::translate("MergeDialog", "Merge Contacts"));
    AddOkCancel();
    m_btnOk->setText(QCoreApplication::translate("MergeDialog", "&Merge"));

    std::vector<const orv::Contact*> all;
    // Same order as the columns; the Differ functions below decide from this list whether a row
    // offers a choice.
    for (const auto& [key, contact] : m_contacts) all.push_back(contact);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(DialogUnits(10, 0).width());
    std::vector<QWidget*> tabOrder;
    for (std::size_t column = 0; column < m_contacts.size(); ++column) {
        const auto& [key, contact] = m_contacts[column];
        // The id is filled in before the name: digits cannot form a new placeholder, while a name
        // containing a percent sign could if it went in first.
        auto* check = new QCheckBox(QStringLiteral("%1 %2").arg(key).arg(NameText(*contact)), this);
        check->setChecked(true);
        if (column == 0) {
            check->setEnabled(false);
            check->setToolTip(QCoreApplication::translate("MergeDialog", "The merged contact keeps this one's id"));
        } else {
            check->setToolTip(
                QCoreApplication::translate("MergeDialog", "Clear to leave this contact out of the merge"));
        }
        QFont bold = check->font();
        bold.setBold(true);
        check->setFont(bold);
        // Grid column 0 holds the row labels, so contact n sits in grid column n + 1.
        grid->addWidget(check, 0, static_cast<int>(column) + 1, Qt::AlignTop);
        m_checkIncluded.push_back(check);
        // The first box is disabled and cannot take the focus, so it stays out of the tab chain.
        if (column > 0) tabOrder.push_back(check);
    }

    int row = 1;
    // A row of the table: a radio button for each contact that has a value
    // when `choose` and the values differ, else a plain text.
    const auto addRow = [&](const QString& label, const std::function<QString(const orv::Contact&)>& text, bool differ,
                            QButtonGroup** group) {
        std::vector<QString> texts;
        bool any = false;
        for (const auto& [key, contact] : m_contacts) {
            texts.push_back(text(*contact));
            any = any || !texts.back().isEmpty();
        }
        // A row that is empty for all contacts is left out, and its group member stays null, which
        // Load and Store rely on.
        if (!any) return;
        if (group && differ) *group = new QButtonGroup(this);
        // Beside a choice the label stands level with the buttons, else with the first line.
        const Qt::Alignment align = Qt::AlignLeft | (group && *group ? Qt::AlignVCenter : Qt::AlignTop);
        grid->addWidget(new QLabel(label, this), row, 0, align);
        for (std::size_t column = 0; column < texts.size(); ++column) {
            QWidget* cell = nullptr;
            // A contact without a value gets a blank label instead of a button, so an empty value
            // cannot be chosen. The button's id is the contact's column, which is what m_nName and
            // its siblings hold.
            if (group && *group && !texts[column].isEmpty()) {
                auto* radio = new QRadioButton(texts[column], this);
                (*group)->addButton(radio, static_cast<int>(column));
                tabOrder.push_back(radio);
                // Comparing the address of the group member singles out the photo row. A photo
                // that has only a URI, or data Qt cannot decode, fails to load and keeps its text
                // without an icon.
                if (group == &m_groupPhoto) {
                    QPixmap picture;
                    const orv::Photo& photo = m_contacts[column].second->card().m_photo;
                    if (picture.loadFromData(reinterpret_cast<const uchar*>(photo.m_data.data()),
                                             static_cast<uint>(photo.m_data.size()))) {
                        const int side = DialogUnits(0, 32).height();
                        radio->setIcon(QIcon(picture));
                        radio->setIconSize(QSize(side, side));
                    }
                }
                cell = radio;
            } else {
                auto* value = new QLabel(texts[column], this);
                value->setTextInteractionFlags(Qt::TextSelectableByMouse);
                // QLabel would otherwise guess the format, and contact text that looks like HTML
                // would be rendered instead of shown as written.
                value->setTextFormat(Qt::PlainText);
                cell = value;
            }
            grid->addWidget(cell, row, static_cast<int>(column) + 1, align);
        }
        ++row;
    };
    // The order of these calls sets both the order of the rows and the tab order of their radio
    // buttons.
    addRow(QCoreApplication::translate("MergeDialog", "Name"), NameText, doc::NamesDiffer(all), &m_groupName);
    addRow(QCoreApplication::translate("MergeDialog", "E-mail"), EmailsText, false, nullptr);
    addRow(QCoreApplication::translate("MergeDialog", "Phone"), PhonesText, false, nullptr);
    addRow(QCoreApplication::translate("MergeDialog", "Address"), AddressesText, false, nullptr);
    addRow(QCoreApplication::translate("MergeDialog", "Organisation"), OrganisationText, doc::OrganisationsDiffer(all),
           &m_groupOrganisation);
    addRow(
        QCoreApplication::translate("MergeDialog", "Title"),
        [](const orv::Contact& c) { return Shown(c.card().m_title); }, false, nullptr);
    addRow(QCoreApplication::translate("MergeDialog", "Web"), WebText, false, nullptr);
    addRow(
        QCoreApplication::translate("MergeDialog", "Groups"),
        [](const orv::Contact& c) { return ListText(c.card().m_categories); }, false, nullptr);
    addRow(QCoreApplication::translate("MergeDialog", "Photo"), PhotoText, doc::PhotosDiffer(all), &m_groupPhoto);
    addRow(
        QCoreApplication::translate("MergeDialog", "Note"), [](const orv::Contact& c) { return Shown(c.m_note); },
        false, nullptr);
    // After the last addRow, row is the first unused one; giving it the stretch keeps spare height
    // below the table instead of between its rows.
    grid->setRowStretch(row, 1);

    // Created without a parent because the scroll area takes ownership in setWidget; setLayout
    // moves the cells, made as children of the dialog, into this widget.
    auto* table = new QWidget;
    table->setLayout(grid);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The whole table where it fits; beyond that it scrolls.
    const QSize most = DialogUnits(560, 320);
    // Room for the vertical scroll bar is added so that its appearance does not take width from
    // the columns.
    const QSize whole = table->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    scroll->setMinimumSize(whole.boundedTo(most));

    auto* text =
        new QLabel(QCoreApplication::translate("MergeDialog",
                                               "The contacts become one, with every address, number and note of each. "
                                               "Where they differ, choose the value the merged contact keeps."),
                   this);
    text->setWordWrap(true);
    auto* fields = new QVBoxLayout;
    fields->addWidget(text);
    fields->addWidget(scroll, 1);
    tabOrder.push_back(m_btnOk);
    tabOrder.push_back(m_btnCancel);
    // Runs once the table is inside the dialog, because setTabOrder needs both widgets in the same
    // window.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    LayOutBesideButtons(fields);
    SetTemplateSize(200, 120);
}

void CDlgMerge::Load() {
    // Where nothing is chosen yet, the value the merge would take by itself.
    const auto load = [this](QButtonGroup* group, int choice) {
        // No group means that the row offered no choice.
        if (!group) return;
        // A negative choice, or a column without a button, falls back to the first button added,
        // the leftmost contact with a value. With no photo in column 0 and differing ones in 1 and
        // 2, a choice of -1 selects column 1.
        if (choice < 0 || !group->button(choice))
            choice = group->buttons().isEmpty() ? -1 : group->id(group->buttons()[0]);
        if (choice >= 0) group->button(choice)->setChecked(true);
    };
    load(m_groupName, m_nName);
    load(m_groupOrganisation, m_nOrganisation);
    load(m_groupPhoto, m_nPhoto);
    for (std::size_t i = 0; i < m_checkIncluded.size(); ++i) m_checkIncluded[i]->setChecked(i == 0 || m_included[i]);
}

void CDlgMerge::Store() {
    // checkedId also gives -1 when no button is checked, so -1 covers both "no choice offered" and
    // "nothing chosen".
    m_nName = m_groupName ? m_groupName->checkedId() : -1;
    m_nOrganisation = m_groupOrganisation ? m_groupOrganisation->checkedId() : -1;
    m_nPhoto = m_groupPhoto ? m_groupPhoto->checkedId() : -1;
    for (std::size_t i = 0; i < m_checkIncluded.size(); ++i) m_included[i] = i == 0 || m_checkIncluded[i]->isChecked();
}

bool CDlgMerge::Validate(IUserPrompts& prompts) {
    // Reads the boxes, not m_included, which still has the values from before Store. Column 0 is
    // skipped because it is always part of the merge and cannot count as the other contact.
    for (std::size_t i = 1; i < m_checkIncluded.size(); ++i)
        if (m_checkIncluded[i]->isChecked()) return true;
    prompts.ShowMessage(QCoreApplication::translate("MergeDialog", "Leave at least one other contact in the merge."));
    // With a single contact there is no second box to focus.
    if (m_checkIncluded.size() > 1) m_checkIncluded[1]->setFocus();
    return false;
}

// Keeps column order, so the first contact's id leads the list; the positions given by Choices
// count along this same list.
std::vector<quint32> CDlgMerge::Keys() const {
    std::vector<quint32> keys;
    for (std::size_t i = 0; i < m_contacts.size(); ++i)
        if (m_included[i]) keys.push_back(m_contacts[i].first);
    return keys;
}

doc::MergeChoices CDlgMerge::Choices() const {
    // A column's place among the contacts merged; none when it is left out.
    const auto place = [this](int column) -> std::optional<std::size_t> {
        if (column < 0 || !m_included[static_cast<std::size_t>(column)]) return std::nullopt;
        std::size_t at = 0;
        // Counts the included columns before the chosen one. With columns 0 and 2 included and 1
        // left out, column 2 gives place 1, matching its index in Keys; choosing column 1 itself
        // gives nullopt.
        for (int i = 0; i < column; ++i) at += m_included[static_cast<std::size_t>(i)] ? 1 : 0;
        return at;
    };
    doc::MergeChoices choices;
    choices.name = place(m_nName);
    choices.organisation = place(m_nOrganisation);
    choices.photo = place(m_nPhoto);
    return choices;
}

}  // namespace orv::gui
