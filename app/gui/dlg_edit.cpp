// SPDX-License-Identifier: MIT
#include "app/gui/dlg_edit.h"

#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "app/gui/card_fields_editor.h"
#include "app/gui/dlg_address.h"
#include "app/gui/edited_text.h"
#include "app/gui/field_check.h"
#include "model/book_file.h"
#include "model/field_limits.h"
#include "app/gui/kind_table.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "model/contact_book.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

using namespace orv::files;
using namespace orv::doc;

namespace orv::gui {

namespace {

// The kinds every list offers, before those the book already uses; any
// other text may be typed.
const QStringList kEmailKinds = {QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("other")};
// Both lists seed the dialog's own kinds in the constructor, and SetBookKinds starts again from
// them, so a second call does not pile up the kinds of an earlier book.
const QStringList kPhoneKinds = {QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("cell"),
                                 QStringLiteral("other")};

// The columns of the address list.
QStringList AddressColumns(const orv::Address& address) {
    QStringList parts;
    // The texts go in the order of the header labels the constructor gives the address list, from
    // number to country; a change to one order needs the same change in the other.
    for (const orv::Bytes* text :
         {&address.name_or_number, &address.street, &address.town, &address.state, &address.code, &address.country})
        parts << BytesToDisplay(*text);
    return parts;
}

// The kinds of `defaults`, then the others of `used` in the order of a
// sorted list, each once.
QStringList KindList(const QStringList& defaults, const std::set<QString>& used) {
    // Compared without regard to case, against the list as it grows: defaults home, work and other
    // with used "Home" and "club" give home, work, other, club. Of "Club" and "club" only the
    // first in the set's order goes in. Empty kinds are left out, since the e-mail kind box adds
    // its own blank entry.
    QStringList kinds = defaults;
    for (const QString& kind : used)
        if (!kind.isEmpty() && !kinds.contains(kind, Qt::CaseInsensitive)) kinds << kind;
    return kinds;
}

// A text that shows something: not only spaces (or, in a structured value,
// semicolons).
bool Filled(std::string_view text) { return text.find_first_not_of(" \t\r\n;") != std::string_view::npos; }

// Whether the contact is called anything: a name (its parts or its display
// name), an organisation or an e-mail address.
bool HasNameOrAddress(const orv::Contact& contact) {
    if (Filled(contact.m_first) || Filled(contact.m_last) || Filled(contact.m_email)) return true;
    for (const orv::EmailAddress& email : contact.m_emails)
        if (Filled(email.m_address)) return true;
    if (Filled(interchange::shown_name(contact))) return true;
    for (const std::string_view line : contact.m_kept) {
        // An organisation may stand only in a kept line, so those are searched for ORG in any
        // case. The size is tested first because the name is a view without a terminator, and
        // exactly three bytes are copied from it. What follows the first colon must show
        // something: "ORG:Acme;Sales" counts, "ORG:;;" does not.
        const std::string_view name = interchange::property_name_of(line);
        const std::size_t colon = line.find(':');
        if (name.size() == 3 && QByteArray(name.data(), 3).compare("ORG", Qt::CaseInsensitive) == 0 &&
            colon != std::string_view::npos && Filled(line.substr(colon + 1)))
            return true;
    }
    return false;
}

// Taken from the widget's style, so the mark looks like the platform's own warnings; the e-mail
// field and the table cells share it.
QIcon WarningMark(const QWidget* widget) { return widget->style()->standardIcon(QStyle::SP_MessageBoxWarning); }

}  // namespace

// The controls are made in the initialiser list with the dialog as parent, which then owns them;
// the body wires and lays them out, and Load fills them. Members initialise in the order of the
// header, so KindTable gets the addresses of m_emailKinds and m_phoneKinds before those lists are
// constructed: it may keep the pointers at that point, but must not read through them.
CDlgEdit::CDlgEdit(const QString& title, QWidget* parent)
    : CDialog(IDD_EDITOR, parent), m_strTitle(title), m_editFirst(new QLineEdit(this)), m_editLast(new QLineEdit(this)),
      m_editPrefix(new QLineEdit(this)), m_editMiddle(new QLineEdit(this)), m_editSuffix(new QLineEdit(this)),
      m_editDisplay(new QLineEdit(this)), m_editEmail(new QLineEdit(this)), m_markEmail(new QAction(this)),
      m_comboEmailKind(new QComboBox(this)),
      m_tableEmails(KindTable(this, QCoreApplication::translate("ContactEditor", "Address"), &m_emailKinds)),
      m_btnAddEmail(new QPushButton(QCoreApplication::translate("ContactEditor", "Add"), this)),
      m_btnRemoveEmail(new QPushButton(QCoreApplication::translate("ContactEditor", "Remove"), this)),
      m_tablePhones(KindTable(this, QCoreApplication::translate("ContactEditor", "Number"), &m_phoneKinds)),
      m_btnAddPhone(new QPushButton(QCoreApplication::translate("ContactEditor", "Add"), this)),
      m_btnRemovePhone(new QPushButton(QCoreApplication::translate("ContactEditor", "Remove"), this)),
      m_listAddresses(new QTreeWidget(this)),
      m_btnAddAddress(new QPushButton(QCoreApplication::translate("ContactEditor", "Add..."), this)),
      m_btnChangeAddress(new QPushButton(QCoreApplication::translate("ContactEditor", "&Change..."), this)),
      m_btnRemoveAddress(new QPushButton(QCoreApplication::translate("ContactEditor", "Remove"), this)),
      m_editNote(new QPlainTextEdit(this)), m_btnMoreNames(new QToolButton(this)), m_moreNames(new QWidget(this)),
      m_cardFields(new CCardFieldsEditor(this)), m_emailKinds(kEmailKinds), m_phoneKinds(kPhoneKinds) {
    setWindowTitle(QCoreApplication::translate("ContactEditor", "Editor"));
    AddOkCancel();
    // The prompts are asked for at the moment of use and not stored here, since Prompts() can be
    // null, as the address handlers check.
    m_cardFields->SetPrompts([this] { return Prompts(); });
    m_comboEmailKind->setEditable(true);
    // The blank first entry lets an address go without a kind.
    m_comboEmailKind->addItems(QStringList{QString()} + m_emailKinds);
    m_comboEmailKind->setToolTip(QCoreApplication::translate("ContactEditor", "Kind of the e-mail address"));
    // The action is prepared here but not yet put into the field; MarkEmail adds and removes it.
    m_markEmail->setIcon(WarningMark(this));
    m_markEmail->setToolTip(
        QCoreApplication::translate("ContactEditor", "This does not look like an e-mail address (name@example.org)"));
    m_listAddresses->setRootIsDecorated(false);
    m_listAddresses->setHeaderLabels(
        {QCoreApplication::translate("ContactEditor", "Number"), QCoreApplication::translate("ContactEditor", "Street"),
         QCoreApplication::translate("ContactEditor", "Town"), QCoreApplication::translate("ContactEditor", "State"),
         QCoreApplication::translate("ContactEditor", "Postal code"),
         QCoreApplication::translate("ContactEditor", "Country")});
    m_listAddresses->setToolTip(QCoreApplication::translate(
        "ContactEditor", "Insert adds an address, Enter changes the selected one, Delete removes it"));
    // Without this, Tab would type a tab character into the note, and the keyboard could not move
    // on to the buttons.
    m_editNote->setTabChangesFocus(true);
    // A few rows at the least; more as the dialog grows.
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(m_tableEmails), static_cast<QAbstractItemView*>(m_tablePhones),
          static_cast<QAbstractItemView*>(m_listAddresses)}) {
        list->setMinimumHeight(DialogUnits(0, 40).height());
        // Sends the lists' key presses through eventFilter, which handles Insert and Delete.
        list->installEventFilter(this);
    }
    m_listAddresses->setMaximumHeight(DialogUnits(0, 64).height());
    // The buttons beside a list must not become the default on Enter.
    for (QPushButton* button : {m_btnAddEmail, m_btnRemoveEmail, m_btnAddPhone, m_btnRemovePhone, m_btnAddAddress,
                                m_btnChangeAddress, m_btnRemoveAddress})
        button->setAutoDefault(false);
    // The first field has the focus; the buttons come last.
    SetTabOrder({m_editFirst,
                 m_editLast,
                 m_btnMoreNames,
                 m_editPrefix,
                 m_editMiddle,
                 m_editSuffix,
                 m_editDisplay,
                 m_editEmail,
                 m_comboEmailKind,
                 m_cardFields->m_editNicknames,
                 m_cardFields->m_editOrg,
                 m_cardFields->m_editTitle,
                 m_cardFields->m_editRole,
                 m_cardFields->m_editGroups,
                 m_cardFields->m_btnChoosePhoto,
                 m_cardFields->m_btnPastePhoto,
                 m_cardFields->m_btnRemovePhoto,
                 m_cardFields->m_tableUrls,
                 m_cardFields->m_tableImpps,
                 m_tableEmails,
                 m_btnAddEmail,
                 m_btnRemoveEmail,
                 m_tablePhones,
                 m_btnAddPhone,
                 m_btnRemovePhone,
                 m_listAddresses,
                 m_btnAddAddress,
                 m_btnChangeAddress,
                 m_btnRemoveAddress,
                 m_editNote,
                 m_btnOk,
                 m_btnCancel});

    connect(m_btnAddEmail, &QPushButton::clicked, this, [this] { AddRow(m_tableEmails); });
    connect(m_btnRemoveEmail, &QPushButton::clicked, this, [this] { RemoveRow(m_tableEmails); });
    connect(m_btnAddPhone, &QPushButton::clicked, this, [this] { AddRow(m_tablePhones); });
    connect(m_btnRemovePhone, &QPushButton::clicked, this, [this] { RemoveRow(m_tablePhones); });
    connect(m_btnAddAddress, &QPushButton::clicked, this, &CDlgEdit::OnAddAddress);
    connect(m_btnChangeAddress, &QPushButton::clicked, this, &CDlgEdit::OnChangeAddress);
    connect(m_btnRemoveAddress, &QPushButton::clicked, this, &CDlgEdit::OnRemoveAddress);
    connect(m_listAddresses, &QTreeWidget::itemActivated, this, &CDlgEdit::OnChangeAddress);
    // Change and Remove act on the current row, so the buttons follow the current index and not
    // the selection.
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(m_tableEmails), static_cast<QAbstractItemView*>(m_tablePhones),
          static_cast<QAbstractItemView*>(m_listAddresses)})
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    for (QTableWidget* table : {m_tableEmails, m_tablePhones}) {
        // The current cell may move while a row is being taken out; this looks again once the row
        // is gone.
        connect(table->model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateButtons(); });
        connect(table, &QTableWidget::itemChanged, this, [this, table](QTableWidgetItem* item) {
            // Column 1 holds the address or number; a kind in column 0 is not checked.
            if (item->column() == 1) MarkCell(table, item->row());
        });
    }
    // textChanged also comes when the program sets the text, so the mark is kept up while Load
    // fills the field as well as while the user types.
    connect(m_editEmail, &QLineEdit::textChanged, this, &CDlgEdit::MarkEmail);

    // textEdited comes only from the user's typing, unlike textChanged. So Load can fill the parts
    // without the display name being recomputed, and FollowTheParts can set the display name
    // without m_displayTyped being raised, which would end the following after one keystroke.
    for (QLineEdit* part : {m_editFirst, m_editLast, m_editPrefix, m_editMiddle, m_editSuffix})
        connect(part, &QLineEdit::textEdited, this, &CDlgEdit::FollowTheParts);
    connect(m_editDisplay, &QLineEdit::textEdited, this, [this] { m_displayTyped = true; });
    m_editDisplay->setToolTip(QCoreApplication::translate(
        "ContactEditor", "The name other programs show; it follows the parts until you type it"));
    m_editMiddle->setToolTip(QCoreApplication::translate("ContactEditor", "Middle names, separated by commas"));

    // Each label names its field for the keyboard and for screen readers.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };
    auto* names = new QGridLayout;
    names->addWidget(label(QCoreApplication::translate("ContactEditor", "&First"), m_editFirst), 0, 0);
    names->addWidget(m_editFirst, 0, 1, 1, 2);
    names->addWidget(label(QCoreApplication::translate("ContactEditor", "&Last"), m_editLast), 1, 0);
    names->addWidget(m_editLast, 1, 1, 1, 2);
    // The rest of the name, behind its button.
    m_btnMoreNames->setText(QCoreApplication::translate("ContactEditor", "More n&ame fields"));
    m_btnMoreNames->setCheckable(true);
    m_btnMoreNames->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnMoreNames->setArrowType(Qt::RightArrow);
    m_btnMoreNames->setAutoRaise(true);
    m_btnMoreNames->setToolTip(
        QCoreApplication::translate("ContactEditor", "Prefix, middle names, suffix and display name"));
    // toggled comes both from a click and from Load's setChecked, so the arrow and the panel
    // follow either. It comes only on a change, so the starting states must agree: the button
    // unchecked, the arrow to the right and the panel hidden.
    connect(m_btnMoreNames, &QToolButton::toggled, this, [this](bool shown) {
        m_btnMoreNames->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
        m_moreNames->setVisible(shown);
    });
    names->addWidget(m_btnMoreNames, 2, 0, 1, 3, Qt::AlignLeft);
    // Installed on m_moreNames, this layout makes its widgets, and those of the inner row once
    // that is added, children of the panel, though they were created as children of the dialog.
    // That is why hiding the panel hides all these fields with their labels.
    auto* more = new QGridLayout(m_moreNames);
    more->setContentsMargins(0, 0, 0, 0);
    auto* parts = new QHBoxLayout;
    parts->addWidget(m_editPrefix, 2);
    parts->addWidget(label(QCoreApplication::translate("ContactEditor", "&Middle"), m_editMiddle));
    parts->addWidget(m_editMiddle, 3);
    parts->addWidget(label(QCoreApplication::translate("ContactEditor", "&Suffix"), m_editSuffix));
    parts->addWidget(m_editSuffix, 2);
    more->addWidget(label(QCoreApplication::translate("ContactEditor", "&Prefix"), m_editPrefix), 0, 0);
    more->addLayout(parts, 0, 1);
    more->addWidget(label(QCoreApplication::translate("ContactEditor", "Displa&y name"), m_editDisplay), 1, 0);
    more->addWidget(m_editDisplay, 1, 1);
    more->setColumnStretch(1, 1);
    m_moreNames->hide();
    names->addWidget(m_moreNames, 3, 0, 1, 3);
    names->addWidget(label(QCoreApplication::translate("ContactEditor", "&Email"), m_editEmail), 4, 0);
    names->addWidget(m_editEmail, 4, 1);
    names->addWidget(m_comboEmailKind, 4, 2);
    names->setColumnMinimumWidth(1, DialogUnits(106, 14).width());
    names->setColumnStretch(1, 1);

    // Puts a list and its buttons into a captioned box: the list takes the spare width, and the
    // stretch below the buttons keeps them at the top. The box becomes the parent of both.
    const auto group = [this](const QString& caption, QWidget* list, std::initializer_list<QPushButton*> buttons) {
        auto* box = new QGroupBox(caption, this);
        auto* row = new QHBoxLayout(box);
        row->addWidget(list, 1);
        auto* column = new QVBoxLayout;
        for (QPushButton* button : buttons) column->addWidget(button);
        column->addStretch();
        row->addLayout(column);
        return box;
    };
    m_comboEmailKind->setAccessibleName(m_comboEmailKind->toolTip());
    // An editable combo box takes its typing in an inner line edit, which needs the name as well
    // as the box around it. lineEdit() is null for a box that is not editable, hence the test.
    if (QLineEdit* typed = m_comboEmailKind->lineEdit()) typed->setAccessibleName(m_comboEmailKind->toolTip());
    m_tableEmails->setAccessibleName(QCoreApplication::translate("ContactEditor", "More e-mail addresses"));
    m_tablePhones->setAccessibleName(QCoreApplication::translate("ContactEditor", "Phone numbers"));
    m_listAddresses->setAccessibleName(QCoreApplication::translate("ContactEditor", "Addresses"));
    auto* fields = new QVBoxLayout;
    fields->addLayout(names);
    fields->addWidget(m_cardFields);
    // The stretch factors of the three lists and the note are 1, 2, 1 and 1, so spare height goes
    // to the phone numbers at about twice the rate of the others; the address list stops at the
    // maximum height set above.
    fields->addWidget(group(QCoreApplication::translate("ContactEditor", "More e-mail a&ddresses"), m_tableEmails,
                            {m_btnAddEmail, m_btnRemoveEmail}),
                      1);
    fields->addWidget(group(QCoreApplication::translate("ContactEditor", "P&hone numbers"), m_tablePhones,
                            {m_btnAddPhone, m_btnRemovePhone}),
                      2);
    fields->addWidget(group(QCoreApplication::translate("ContactEditor", "Add&resses"), m_listAddresses,
                            {m_btnAddAddress, m_btnChangeAddress, m_btnRemoveAddress}),
                      1);
    fields->addWidget(label(QCoreApplication::translate("ContactEditor", "&Note"), m_editNote));
    fields->addWidget(m_editNote, 1);
    m_editNote->setMinimumHeight(DialogUnits(0, 36).height());
    // A note may be long; it asks for a few lines, and takes more room as
    // the dialog grows.
    m_editNote->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LayOutBesideButtons(Scrolling(fields));
    SetTemplateSize(320, 280);
}

// Only keeps the contact; no control changes until Load, so call this before the dialog opens. The
// three m_str texts are set apart from m_contact because Load fills its fields from them, and a
// caller adding a contact can preset them without calling this. Calling it also marks the contact
// as an existing one, which Validate treats more leniently when it has no name.
void CDlgEdit::SetContact(const orv::Contact& contact) {
    m_contact = contact;
    m_editing = true;
    m_strFirst = BytesToDisplay(contact.m_first);
    m_strLast = BytesToDisplay(contact.m_last);
    m_strEmail = BytesToDisplay(contact.m_email);
}

void CDlgEdit::SetBookKinds(const orv::ContactBook& book) {
    // The sets drop repeated kinds and sort the rest, which fixes the order in which KindList
    // appends them.
    std::set<QString> emails, phones;
    for (const auto& [id, contact] : book) {
        emails.insert(KindToDisplay(contact.m_email_kind));
        for (const orv::EmailAddress& email : contact.m_emails) emails.insert(KindToDisplay(email.m_kind));
        for (const orv::Phone& phone : contact.m_phones) phones.insert(KindToDisplay(phone.m_kind));
    }
    m_cardFields->SetBook(book);
    // The lists are assigned in place, so the pointers given to KindTable in the constructor still
    // point at them.
    m_emailKinds = KindList(kEmailKinds, emails);
    m_phoneKinds = KindList(kPhoneKinds, phones);
    // clear() empties the typed text of an editable box too, so it is saved and put back;
    // setCurrentText accepts it even when it is not among the new entries.
    const QString shown = m_comboEmailKind->currentText();
    m_comboEmailKind->clear();
    m_comboEmailKind->addItems(QStringList{QString()} + m_emailKinds);
    m_comboEmailKind->setCurrentText(shown);
}

// Reads the controls afresh on each call, so the dialog must still exist. It goes through the same
// ReadBack as Validate, which passes m_contact as the original, so the two agree when the caller
// passes the same contact.
orv::Contact CDlgEdit::GetContact(const orv::Contact& original) const { return ReadBack(original, nullptr); }

// Starts from a copy of `original`, so what no control shows stays as it was, then replaces field
// by field what the controls hold. With `texts` given, it also records each listed text with its
// control, for Validate to check and to find again.
orv::Contact CDlgEdit::ReadBack(const orv::Contact& original, std::vector<ShownText>* texts) const {
    // A text counts as stored only if it has a counterpart in the original and its bytes equal it;
    // a null `stored`, as for a new row, makes it count as changed. The bytes are copied into the
    // record, so they outlast rows that move as their vector grows.
    const auto shown = [texts](orv::Field field, const orv::Bytes& bytes, const orv::Bytes* stored, QWidget* control,
                               int row = 0, int column = 0) {
        if (texts) texts->push_back({field, bytes, stored && *stored == bytes, control, row, column});
    };
    orv::Contact contact = original;
    // The name through its parts, which keep what the dialog does not show
    // of the card's N and FN.
    const interchange::NameParts stored = interchange::name_parts(original);
    interchange::NameParts name;
    // Each text is compared with the source Load showed it from: first and last name with the
    // contact's own fields, the other parts with name_parts. Compared with another source, a text
    // left alone could pass for an edited one.
    name.given = EditedBytes(original.m_first, m_editFirst->text());
    name.family = EditedBytes(original.m_last, m_editLast->text());
    name.prefixes = EditedBytes(stored.prefixes, m_editPrefix->text());
    name.additional = EditedBytes(stored.additional, m_editMiddle->text());
    name.suffixes = EditedBytes(stored.suffixes, m_editSuffix->text());
    name.formatted = EditedBytes(stored.formatted, m_editDisplay->text());
    shown(orv::Field::first, name.given, &original.m_first, m_editFirst);
    shown(orv::Field::last, name.family, &original.m_last, m_editLast);
    interchange::set_name_parts(contact, name);
    // The card's other fields, beside the name parts that went in above.
    orv::CardFields card = contact.card();
    // The card was copied after set_name_parts, so the name parts put in there survive when the
    // copy is written back. The original's card serves only for comparison, and change_card is
    // called only if something differs.
    m_cardFields->ReadBack(original.card(), card);
    if (!(card == contact.card())) contact.change_card() = std::move(card);
    contact.m_email = EditedBytes(original.m_email, m_editEmail->text());
    contact.m_email_kind = EditedKind(original.m_email_kind, m_comboEmailKind->currentText());
    shown(orv::Field::email, contact.m_email, &original.m_email, m_editEmail);
    shown(orv::Field::email_kind, contact.m_email_kind, &original.m_email_kind, m_comboEmailKind);

    // Rebuilds one list of rows from its table, in the table's order; rows removed there are
    // simply not read. `text` is the member that holds the address or number, so e-mails and
    // phones share the code.
    const auto readRows = [&](QTableWidget* table, const auto& storedRows, auto& rows, auto text, orv::Field kindField,
                              orv::Field textField) {
        rows.clear();
        for (int i = 0; i < table->rowCount(); ++i) {
            const QString kindShown = CellText(table, i, 0), textShown = CellText(table, i, 1);
            // A row is dropped only when both cells are empty; one with just a kind, say "home",
            // is kept with an empty text.
            if (kindShown.isEmpty() && textShown.isEmpty()) continue;
            // Points into the original's rows, not into those being rebuilt, so clearing and
            // refilling `rows` leaves it valid. It is null for a row with no stored counterpart,
            // whose text is then converted directly.
            const auto* before = StoredRow(table, i, storedRows);
            auto& row = rows.emplace_back();
            row.m_kind = EditedKind(before ? std::string_view(before->m_kind) : std::string_view(), kindShown);
            row.*text = before ? EditedBytes(before->*text, textShown) : UserToBytes(textShown);
            // The table's row number goes in, not the index in `rows`, since dropped rows make
            // them differ: if table row 0 is blank, the contents of table row 1 become rows[0],
            // but the cell to go back to is still in row 1.
            shown(kindField, row.m_kind, before ? &before->m_kind : nullptr, table, i, 0);
            shown(textField, row.*text, before ? &(before->*text) : nullptr, table, i, 1);
        }
    };
    readRows(m_tableEmails, original.m_emails, contact.m_emails, &orv::EmailAddress::m_address, orv::Field::email_kind,
             orv::Field::email_address);
    readRows(m_tablePhones, original.m_phones, contact.m_phones, &orv::Phone::m_number, orv::Field::phone_kind,
             orv::Field::phone_number);

    // The addresses are already in stored form, as the address dialog gave them, so they replace
    // the old list whole.
    contact.m_addresses = m_editedAddresses;
    // The editor gives back line breaks its own way; an untouched note stays as stored.
    contact.m_note = EditedPlainText(original.m_note, m_editNote->toPlainText());
    return contact;
}

// Fills the controls from the three texts and m_contact, then derives the state that depends on
// them: the name as loaded, the marks and the buttons. For a new contact m_contact is a default
// one, and only the three texts can bring something in.
void CDlgEdit::Load() {
    m_editFirst->setText(m_strFirst);
    m_editLast->setText(m_strLast);
    m_editEmail->setText(m_strEmail);
    const interchange::NameParts name = interchange::name_parts(m_contact);
    m_editPrefix->setText(BytesToDisplay(name.prefixes));
    m_editMiddle->setText(BytesToDisplay(name.additional));
    m_editSuffix->setText(BytesToDisplay(name.suffixes));
    m_editDisplay->setText(BytesToDisplay(name.formatted));
    // Taken once all six name fields are filled, and from the fields themselves, so that
    // FollowTheParts compares like with like. A field set after this would look like an edit by
    // the user.
    m_loadedName = ShownName();
    m_displayTyped = false;
    m_comboEmailKind->setCurrentText(KindToDisplay(m_contact.m_email_kind));
    FillTable(m_tableEmails, m_contact.m_emails, &orv::EmailAddress::m_address);
    FillTable(m_tablePhones, m_contact.m_phones, &orv::Phone::m_number);
    // The address handlers change this copy only, so leaving the dialog by Cancel keeps m_contact
    // as it was.
    m_editedAddresses = m_contact.m_addresses;
    ShowAddresses();
    m_editNote->setPlainText(BytesToDisplay(m_contact.m_note));
    m_cardFields->Load(m_contact.card());
    // The rest of the name shows when the contact has some.
    const bool otherName = !name.prefixes.empty() || !name.additional.empty() || !name.suffixes.empty() ||
                           name.formatted != interchange::formatted_name(name);
    m_btnMoreNames->setChecked(otherName);
    // Marks are set outright here and do not wait for change signals: a field that is given the
    // text it already has sends none.
    MarkEmail();
    for (QTableWidget* table : {m_tableEmails, m_tablePhones})
        for (int row = 0; row < table->rowCount(); ++row) MarkCell(table, row);
    UpdateButtons();
}

// Only the three plain texts come back this way; everything else is read from the controls by
// GetContact.
void CDlgEdit::Store() {
    m_strFirst = m_editFirst->text();
    m_strLast = m_editLast->text();
    m_strEmail = m_editEmail->text();
}

// The title is set after the base class has done its part, so it has the last word and replaces
// the "Editor" of the constructor.
void CDlgEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowTitle(m_strTitle);
}

// Checks in turn the single-line texts, the limits of the whole contact, and whether the contact
// is called anything. The first failure returns false, so the user deals with one problem at a
// time. Nothing is written to m_contact here.
bool CDlgEdit::Validate(IUserPrompts& prompts) {
    // Texts that came with the book are not the user's doing. The note is
    // stored in pieces and has no limit; addresses were checked in their
    // own dialog.
    std::vector<ShownText> texts;
    const orv::Contact shown = ReadBack(m_contact, &texts);
    for (const ShownText& text : texts) {
        // `stored` is tested first, so TextFits is not even asked about a text that is unchanged.
        if (text.stored || TextFits(prompts, text.field, text.bytes, text.control)) continue;
        // For a row the control is the whole table, so the cell is made current to show which text
        // is meant. For any other control the cast gives null and nothing needs selecting.
        if (auto* table = qobject_cast<QTableWidget*>(text.control)) table->setCurrentCell(text.row, text.column);
        return false;
    }
    // The card's other fields (title, web addresses, ...) have limits too:
    // refused here, the typed text is still in the dialog. One that was too
    // long already when the contact came is not the user's doing.
    if (const auto problem = orv::first_field_too_long(shown, orv::highest_layout)) {
        // The same limits are applied to the contact as it came. The problem is let through only
        // if field, position and written all match; a difference in any one of them makes it a new
        // problem.
        const auto before = orv::first_field_too_long(m_contact, orv::highest_layout);
        if (!before || before->field != problem->field || before->position != problem->position ||
            before->written != problem->written) {
            prompts.ShowMessage(TooLongMessage(problem->field));
            return false;
        }
    }
    // A contact that is called nothing would show as an empty row; one
    // that came so with the book may stay so.
    if (!HasNameOrAddress(shown) && (!m_editing || HasNameOrAddress(m_contact))) {
        prompts.ShowMessage(
            QCoreApplication::translate("ContactEditor", "Give the contact a name or an e-mail address."));
        // The first name is the first field of the form and outside the folding panel, so the
        // focus lands on something visible.
        m_editFirst->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Appends a row: in a table of two rows `at` is 2, the index of the new last one. insertRow leaves
// the cells without items, and editItem below needs one to open, so both are created here. A row
// the user then leaves empty is dropped by ReadBack.
void CDlgEdit::AddRow(QTableWidget* table) {
    const int at = table->rowCount();
    table->insertRow(at);
    table->setItem(at, 0, new QTableWidgetItem);
    table->setItem(at, 1, new QTableWidgetItem);
    // The address or number is typed first; its kind is chosen after.
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(at, 1);
    table->editItem(table->item(at, 1));
}

void CDlgEdit::MarkEmail() {
    // Surrounding spaces do not count, and an empty field is not odd, as the address is optional.
    const QString text = m_editEmail->text().trimmed();
    const bool odd = !text.isEmpty() && !LooksLikeEmail(text);
    // A line edit shows each of its actions, visible or not.
    if (odd == m_editEmail->actions().contains(m_markEmail)) return;
    // Reached only when the mark must change, so repeated calls while the user types neither add
    // it twice nor make it flicker.
    if (odd)
        m_editEmail->addAction(m_markEmail, QLineEdit::TrailingPosition);
    else
        m_editEmail->removeAction(m_markEmail);
}

// Gives the address or number in a row its warning mark, or takes it away. The text itself is
// never altered or refused here. A cell without an item has nothing to mark.
void CDlgEdit::MarkCell(QTableWidget* table, int row) {
    QTableWidgetItem* item = table->item(row, 1);
    if (!item) return;
    const QString text = item->text().trimmed();
    // The table decides which test applies and which tooltip is shown.
    const bool email = table == m_tableEmails;
    const bool odd = !text.isEmpty() && !(email ? LooksLikeEmail(text) : LooksLikePhoneNumber(text));
    // Setting the icon or tooltip makes the table send itemChanged, whose handler calls this
    // method, so without the block it would call itself again. Only the table's signals are held
    // back; its model still reports the change, and the cell is repainted.
    const QSignalBlocker quiet(table);  // the marks are no change of the text
    // An empty icon clears the mark left from before the text was corrected.
    item->setData(Qt::DecorationRole, odd ? WarningMark(this) : QIcon());
    item->setToolTip(!odd    ? QString()
                     : email ? QCoreApplication::translate(
                                   "ContactEditor", "This does not look like an e-mail address (name@example.org)")
                             : QCoreApplication::translate(
                                   "ContactEditor", "This does not look like a phone number (+44 20 7946 0958)"));
}

// Watches the three lists set up in the constructor. A handled key returns true and goes no
// further; everything else passes to the base class.
bool CDlgEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* table = qobject_cast<QTableWidget*>(watched);
        // Not while a cell is edited: the keys are then the editor's.
        const bool editing = table && !table->hasFocus();
        // Combinations such as Shift+Delete or Ctrl+Insert are left to the list.
        if (key->modifiers() == Qt::NoModifier && !editing) {
            if (key->key() == Qt::Key_Insert) {
                if (watched == m_listAddresses)
                    OnAddAddress();
                else if (table)
                    AddRow(table);
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                if (watched == m_listAddresses)
                    OnRemoveAddress();
                else if (table)
                    RemoveRow(table);
                return true;
            }
        }
    }
    return CDialog::eventFilter(watched, event);
}

interchange::NameParts CDlgEdit::ShownName() const {
    // The values go in by position, so their order must follow the members of NameParts: prefix,
    // given, additional, family, suffix, formatted. They are converted directly, without
    // EditedBytes, as this describes what the screen shows and not what will be stored.
    return {UserToBytes(m_editPrefix->text()), UserToBytes(m_editFirst->text()),  UserToBytes(m_editMiddle->text()),
            UserToBytes(m_editLast->text()),   UserToBytes(m_editSuffix->text()), UserToBytes(m_editDisplay->text())};
}

void CDlgEdit::FollowTheParts() {
    // Once the user has typed a display name it is left alone until Load resets the flag, even if
    // the typed text is deleted again.
    if (m_displayTyped) return;
    interchange::NameParts now = ShownName();
    // The display field may already hold the result of an earlier keystroke, so the loaded display
    // name is put back to leave only the parts as differences. Each call thus starts from the
    // loaded state and not from the previous result: typing "Anna" over "Ann" compares Ann with
    // Anna at the end, not each step with the one before.
    now.formatted = m_loadedName.formatted;
    m_editDisplay->setText(BytesToDisplay(interchange::formatted_after(m_loadedName, now)));
}

// Rebuilds the list so that row i shows m_editedAddresses[i], which the handlers rely on when they
// use a row as an index; the list must therefore not be sorted by itself. Creating an item with
// the list as parent appends it and gives the list its ownership. clear() loses the current row,
// so callers that want one set it afterwards.
void CDlgEdit::ShowAddresses() {
    m_listAddresses->clear();
    for (const orv::Address& address : m_editedAddresses) new QTreeWidgetItem(m_listAddresses, AddressColumns(address));
    UpdateButtons();
}

// Without a current row, currentItem() is null and currentRow() is -1, and the buttons that need a
// row are disabled. Adding needs none, so its buttons are not touched.
void CDlgEdit::UpdateButtons() {
    const bool address = m_listAddresses->currentItem() != nullptr;
    m_btnChangeAddress->setEnabled(address);
    m_btnRemoveAddress->setEnabled(address);
    m_btnRemoveEmail->setEnabled(m_tableEmails->currentRow() >= 0);
    m_btnRemovePhone->setEnabled(m_tablePhones->currentRow() >= 0);
}

// The address is added only after OK in its dialog. The new one is last in the vector and so last
// in the list, where it becomes the current row.
void CDlgEdit::OnAddAddress() {
    if (!Prompts()) return;
    CDlgAddress dlg(QCoreApplication::translate("ContactEditor", "Add an address"), this);
    if (dlg.DoModal(*Prompts()) != IDOK) return;
    m_editedAddresses.push_back(dlg.m_address);
    ShowAddresses();
    m_listAddresses->setCurrentItem(m_listAddresses->topLevelItem(m_listAddresses->topLevelItemCount() - 1));
}

void CDlgEdit::OnChangeAddress() {
    // With no current item the index is -1, which the next line turns away before it can be used
    // on the vector.
    const int row = m_listAddresses->indexOfTopLevelItem(m_listAddresses->currentItem());
    if (!Prompts() || row < 0) return;
    CDlgAddress dlg(QCoreApplication::translate("ContactEditor", "Change the address"), this);
    // The address dialog works on a copy, so cancelling it leaves the entry unchanged.
    dlg.m_address = m_editedAddresses[std::size_t(row)];
    if (dlg.DoModal(*Prompts()) != IDOK) return;
    m_editedAddresses[std::size_t(row)] = dlg.m_address;
    ShowAddresses();
    // The rebuilt list has new items, so the row is looked up again by its number, which a change
    // does not shift.
    m_listAddresses->setCurrentItem(m_listAddresses->topLevelItem(row));
}

void CDlgEdit::OnRemoveAddress() {
    const int row = m_listAddresses->indexOfTopLevelItem(m_listAddresses->currentItem());
    // The Delete key leads here even when the Remove button is disabled, so the missing row is
    // checked for here as well.
    if (row < 0) return;
    m_editedAddresses.erase(m_editedAddresses.begin() + row);
    // No row is made current after the rebuild, so Change and Remove are disabled until the user
    // picks another address.
    ShowAddresses();
}

}  // namespace orv::gui
