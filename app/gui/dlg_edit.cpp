#include "app/gui/dlg_edit.h"

#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "app/gui/dlg_address.h"
#include "app/gui/field_check.h"
#include "app/gui/resource.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace orv::files;
using namespace orv::doc;

namespace orv::gui {

namespace {

// Kinds people use; any other text may be typed.
const QStringList kKinds = {QString(), QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("cell"),
                            QStringLiteral("other")};

QTableWidget* KindTable(QWidget* parent, const QString& what) {
    auto* table = new QTableWidget(0, 2, parent);
    table->setHorizontalHeaderLabels({QStringLiteral("Kind"), what});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    return table;
}

void FillTable(QTableWidget* table, const QList<CDlgEdit::KindAndText>& rows) {
    table->setRowCount(0);
    for (const CDlgEdit::KindAndText& row : rows) {
        const int at = table->rowCount();
        table->insertRow(at);
        auto* kind = new QTableWidgetItem(row.kind);
        kind->setData(Qt::UserRole, row.source);
        table->setItem(at, 0, kind);
        table->setItem(at, 1, new QTableWidgetItem(row.text));
    }
}

QList<CDlgEdit::KindAndText> TableRows(const QTableWidget* table) {
    QList<CDlgEdit::KindAndText> rows;
    for (int i = 0; i < table->rowCount(); ++i) {
        const auto text = [&](int column) {
            return table->item(i, column) ? table->item(i, column)->text() : QString();
        };
        const QVariant source = table->item(i, 0) ? table->item(i, 0)->data(Qt::UserRole) : QVariant();
        rows.push_back({text(0), text(1), source.isValid() ? source.toInt() : -1});
    }
    return rows;
}

// A new row whose kind the user types first.
void AddRow(QTableWidget* table) {
    const int at = table->rowCount();
    table->insertRow(at);
    table->setItem(at, 0, new QTableWidgetItem);
    table->setItem(at, 1, new QTableWidgetItem);
    table->setCurrentCell(at, 0);
    table->setFocus();
    table->editItem(table->item(at, 0));
}

void RemoveRow(QTableWidget* table) {
    if (table->currentRow() >= 0) table->removeRow(table->currentRow());
}

// A stored text, or what the user made of it.
orv::Bytes Kept(const std::vector<orv::Bytes>& stored, int index, const QString& shown) {
    if (index >= 0 && std::size_t(index) < stored.size()) return EditedBytes(stored[std::size_t(index)], shown);
    return UserToBytes(shown);
}

// A stored kind, or the caption the user typed over it.
orv::Bytes KeptKind(const std::vector<orv::Bytes>& stored, int index, const QString& shown) {
    if (index >= 0 && std::size_t(index) < stored.size()) return EditedKind(stored[std::size_t(index)], shown);
    return EditedKind({}, shown);
}

bool RowsFit(IUserPrompts& prompts, QTableWidget* table, const QList<CDlgEdit::KindAndText>& loaded, orv::Field kind,
             orv::Field text) {
    const QList<CDlgEdit::KindAndText> rows = TableRows(table);
    for (int i = 0; i < rows.size(); ++i) {
        const int source = rows[i].source;
        const CDlgEdit::KindAndText* before = source >= 0 && source < loaded.size() ? &loaded[source] : nullptr;
        for (const auto& [column, value, field] :
             {std::tuple{0, rows[i].kind, kind}, std::tuple{1, rows[i].text, text}}) {
            if (before && value == (column == 0 ? before->kind : before->text)) continue;
            if (!TextFits(prompts, field, value, table)) {
                table->setCurrentCell(i, column);
                return false;
            }
        }
    }
    return true;
}

QString AddressLine(const orv::Address& address) {
    QStringList parts;
    for (const orv::Bytes* text :
         {&address.name_or_number, &address.street, &address.town, &address.state, &address.code, &address.country})
        parts << BytesToDisplay(*text);
    return parts.join(QLatin1Char('\t'));
}

}  // namespace

CDlgEdit::CDlgEdit(const QString& title, QWidget* parent)
    : CDialog(IDD_EDITOR, parent), m_strTitle(title), m_editFirst(new QLineEdit(this)), m_editLast(new QLineEdit(this)),
      m_editPrefix(new QLineEdit(this)), m_editMiddle(new QLineEdit(this)), m_editSuffix(new QLineEdit(this)),
      m_editDisplay(new QLineEdit(this)), m_editEmail(new QLineEdit(this)), m_comboEmailKind(new QComboBox(this)),
      m_tableEmails(KindTable(this, QStringLiteral("Address"))),
      m_btnAddEmail(new QPushButton(QStringLiteral("Add"), this)),
      m_btnRemoveEmail(new QPushButton(QStringLiteral("Remove"), this)),
      m_tablePhones(KindTable(this, QStringLiteral("Number"))),
      m_btnAddPhone(new QPushButton(QStringLiteral("Add"), this)),
      m_btnRemovePhone(new QPushButton(QStringLiteral("Remove"), this)), m_listAddresses(new QTreeWidget(this)),
      m_btnAddAddress(new QPushButton(QStringLiteral("Add..."), this)),
      m_btnChangeAddress(new QPushButton(QStringLiteral("Change..."), this)),
      m_btnRemoveAddress(new QPushButton(QStringLiteral("Remove"), this)), m_editNote(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Editor"));
    AddOkCancel();
    m_comboEmailKind->setEditable(true);
    m_comboEmailKind->addItems(kKinds);
    m_comboEmailKind->setToolTip(QStringLiteral("Kind of the e-mail address"));
    m_listAddresses->setRootIsDecorated(false);
    m_listAddresses->setHeaderLabels({QStringLiteral("Number"), QStringLiteral("Street"), QStringLiteral("Town"),
                                      QStringLiteral("State"), QStringLiteral("Postal code"),
                                      QStringLiteral("Country")});
    m_editNote->setTabChangesFocus(true);
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(m_tableEmails), static_cast<QAbstractItemView*>(m_tablePhones),
          static_cast<QAbstractItemView*>(m_listAddresses)}) {
        // Lists ask for far more room than a few rows need; the dialog
        // must fit on a small screen.
        list->setMinimumHeight(DialogUnits(0, 40).height());
        list->setMaximumHeight(DialogUnits(0, 48).height());
    }
    // The buttons beside a list must not become the default on Enter.
    for (QPushButton* button : {m_btnAddEmail, m_btnRemoveEmail, m_btnAddPhone, m_btnRemovePhone, m_btnAddAddress,
                                m_btnChangeAddress, m_btnRemoveAddress})
        button->setAutoDefault(false);
    // The first field has the focus; the buttons come last.
    SetTabOrder({m_editFirst,      m_editLast,         m_editPrefix,       m_editMiddle,     m_editSuffix,
                 m_editDisplay,    m_editEmail,        m_comboEmailKind,   m_tableEmails,    m_btnAddEmail,
                 m_btnRemoveEmail, m_tablePhones,      m_btnAddPhone,      m_btnRemovePhone, m_listAddresses,
                 m_btnAddAddress,  m_btnChangeAddress, m_btnRemoveAddress, m_editNote,       m_btnOk,
                 m_btnCancel});

    connect(m_btnAddEmail, &QPushButton::clicked, this, [this] { AddRow(m_tableEmails); });
    connect(m_btnRemoveEmail, &QPushButton::clicked, this, [this] { RemoveRow(m_tableEmails); });
    connect(m_btnAddPhone, &QPushButton::clicked, this, [this] { AddRow(m_tablePhones); });
    connect(m_btnRemovePhone, &QPushButton::clicked, this, [this] { RemoveRow(m_tablePhones); });
    connect(m_btnAddAddress, &QPushButton::clicked, this, &CDlgEdit::OnAddAddress);
    connect(m_btnChangeAddress, &QPushButton::clicked, this, &CDlgEdit::OnChangeAddress);
    connect(m_btnRemoveAddress, &QPushButton::clicked, this, &CDlgEdit::OnRemoveAddress);
    connect(m_listAddresses, &QTreeWidget::itemDoubleClicked, this, &CDlgEdit::OnChangeAddress);
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(m_tableEmails), static_cast<QAbstractItemView*>(m_tablePhones),
          static_cast<QAbstractItemView*>(m_listAddresses)})
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    connect(m_tableEmails->model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateButtons(); });
    connect(m_tablePhones->model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateButtons(); });

    for (QLineEdit* part : {m_editFirst, m_editLast, m_editPrefix, m_editMiddle, m_editSuffix})
        connect(part, &QLineEdit::textEdited, this, &CDlgEdit::FollowTheParts);
    connect(m_editDisplay, &QLineEdit::textEdited, this, [this] { m_displayTyped = true; });
    m_editDisplay->setToolTip(QStringLiteral("The name other programs show; it follows the parts until you type it"));
    m_editMiddle->setToolTip(QStringLiteral("Middle names, separated by commas"));

    auto* names = new QGridLayout;
    names->addWidget(new QLabel(QStringLiteral("First"), this), 0, 0);
    names->addWidget(m_editFirst, 0, 1, 1, 2);
    names->addWidget(new QLabel(QStringLiteral("Last"), this), 1, 0);
    names->addWidget(m_editLast, 1, 1, 1, 2);
    auto* parts = new QHBoxLayout;
    parts->addWidget(m_editPrefix, 2);
    parts->addWidget(new QLabel(QStringLiteral("Middle"), this));
    parts->addWidget(m_editMiddle, 3);
    parts->addWidget(new QLabel(QStringLiteral("Suffix"), this));
    parts->addWidget(m_editSuffix, 2);
    names->addWidget(new QLabel(QStringLiteral("Prefix"), this), 2, 0);
    names->addLayout(parts, 2, 1, 1, 2);
    names->addWidget(new QLabel(QStringLiteral("Display name"), this), 3, 0);
    names->addWidget(m_editDisplay, 3, 1, 1, 2);
    names->addWidget(new QLabel(QStringLiteral("Email"), this), 4, 0);
    names->addWidget(m_editEmail, 4, 1);
    names->addWidget(m_comboEmailKind, 4, 2);
    names->setColumnMinimumWidth(1, DialogUnits(106, 14).width());
    names->setColumnStretch(1, 1);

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
    auto* fields = new QVBoxLayout;
    fields->addLayout(names);
    fields->addWidget(group(QStringLiteral("More e-mail addresses"), m_tableEmails, {m_btnAddEmail, m_btnRemoveEmail}));
    fields->addWidget(group(QStringLiteral("Phone numbers"), m_tablePhones, {m_btnAddPhone, m_btnRemovePhone}));
    fields->addWidget(
        group(QStringLiteral("Addresses"), m_listAddresses, {m_btnAddAddress, m_btnChangeAddress, m_btnRemoveAddress}));
    auto* note = new QLabel(QStringLiteral("&Note"), this);
    note->setBuddy(m_editNote);
    fields->addWidget(note);
    fields->addWidget(m_editNote);
    m_editNote->setMinimumHeight(DialogUnits(0, 36).height());
    m_editNote->setMaximumHeight(DialogUnits(0, 48).height());
    LayOutBesideButtons(fields);
    SetTemplateSize(320, 280);
}

void CDlgEdit::SetContact(const orv::Contact& contact) {
    const interchange::NameParts name = interchange::name_parts(contact);
    m_strFirst = BytesToDisplay(contact.m_first);
    m_strLast = BytesToDisplay(contact.m_last);
    m_strPrefix = BytesToDisplay(name.prefixes);
    m_strMiddle = BytesToDisplay(name.additional);
    m_strSuffix = BytesToDisplay(name.suffixes);
    m_strDisplay = BytesToDisplay(name.formatted);
    m_strEmail = BytesToDisplay(contact.m_email);
    m_strEmailKind = KindToDisplay(contact.m_email_kind);
    m_emails.clear();
    for (const orv::EmailAddress& email : contact.m_emails)
        m_emails.push_back({KindToDisplay(email.m_kind), BytesToDisplay(email.m_address), int(m_emails.size())});
    m_phones.clear();
    for (const orv::Phone& phone : contact.m_phones)
        m_phones.push_back({KindToDisplay(phone.m_kind), BytesToDisplay(phone.m_number), int(m_phones.size())});
    m_addresses = contact.m_addresses;
    m_strNote = BytesToDisplay(contact.m_note);
}

orv::Contact CDlgEdit::GetContact(const orv::Contact& original) const {
    orv::Contact contact = original;
    // The name through its parts, which keep what the dialog does not show
    // of the card's N and FN.
    const interchange::NameParts stored = interchange::name_parts(original);
    interchange::NameParts name;
    name.given = EditedBytes(original.m_first, m_strFirst);
    name.family = EditedBytes(original.m_last, m_strLast);
    name.prefixes = EditedBytes(stored.prefixes, m_strPrefix);
    name.additional = EditedBytes(stored.additional, m_strMiddle);
    name.suffixes = EditedBytes(stored.suffixes, m_strSuffix);
    name.formatted = EditedBytes(stored.formatted, m_strDisplay);
    interchange::set_name_parts(contact, name);
    contact.m_email = EditedBytes(original.m_email, m_strEmail);
    contact.m_email_kind = EditedKind(original.m_email_kind, m_strEmailKind);

    std::vector<orv::Bytes> kinds, texts;
    for (const orv::EmailAddress& email : original.m_emails) {
        kinds.push_back(email.m_kind);
        texts.push_back(email.m_address);
    }
    contact.m_emails.clear();
    for (const KindAndText& row : m_emails)
        if (!row.kind.isEmpty() || !row.text.isEmpty())
            contact.m_emails.push_back({KeptKind(kinds, row.source, row.kind), Kept(texts, row.source, row.text)});

    kinds.clear();
    texts.clear();
    for (const orv::Phone& phone : original.m_phones) {
        kinds.push_back(phone.m_kind);
        texts.push_back(phone.m_number);
    }
    contact.m_phones.clear();
    for (const KindAndText& row : m_phones)
        if (!row.kind.isEmpty() || !row.text.isEmpty())
            contact.m_phones.push_back({KeptKind(kinds, row.source, row.kind), Kept(texts, row.source, row.text)});

    contact.m_addresses = m_addresses;
    contact.m_note = EditedBytes(original.m_note, m_strNote);
    return contact;
}

void CDlgEdit::Load() {
    m_editFirst->setText(m_strFirst);
    m_editLast->setText(m_strLast);
    m_editPrefix->setText(m_strPrefix);
    m_editMiddle->setText(m_strMiddle);
    m_editSuffix->setText(m_strSuffix);
    m_editDisplay->setText(m_strDisplay);
    m_loadedName = ShownName();
    m_displayTyped = false;
    m_editEmail->setText(m_strEmail);
    m_comboEmailKind->setCurrentText(m_strEmailKind);
    FillTable(m_tableEmails, m_emails);
    FillTable(m_tablePhones, m_phones);
    m_editedAddresses = m_addresses;
    ShowAddresses();
    m_editNote->setPlainText(m_strNote);

    m_loadedFirst = m_strFirst;
    m_loadedLast = m_strLast;
    m_loadedEmail = m_strEmail;
    m_loadedEmailKind = m_strEmailKind;
    m_loadedEmails = m_emails;
    m_loadedPhones = m_phones;
    // The editor may write line breaks its own way; an untouched note stays as stored.
    m_noteShown = m_editNote->toPlainText();
    UpdateButtons();
}

void CDlgEdit::Store() {
    m_strFirst = m_editFirst->text();
    m_strLast = m_editLast->text();
    m_strPrefix = m_editPrefix->text();
    m_strMiddle = m_editMiddle->text();
    m_strSuffix = m_editSuffix->text();
    m_strDisplay = m_editDisplay->text();
    m_strEmail = m_editEmail->text();
    m_strEmailKind = m_comboEmailKind->currentText();
    m_emails = TableRows(m_tableEmails);
    m_phones = TableRows(m_tablePhones);
    m_addresses = m_editedAddresses;
    const QString note = m_editNote->toPlainText();
    if (note != m_noteShown) m_strNote = note;
}

void CDlgEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowTitle(m_strTitle);
}

bool CDlgEdit::Validate(IUserPrompts& prompts) {
    const struct {
        QString text, loaded;
        orv::Field field;
        QWidget* control;
    } singles[] = {
        {m_editFirst->text(), m_loadedFirst, orv::Field::first, m_editFirst},
        {m_editLast->text(), m_loadedLast, orv::Field::last, m_editLast},
        {m_editEmail->text(), m_loadedEmail, orv::Field::email, m_editEmail},
        {m_comboEmailKind->currentText(), m_loadedEmailKind, orv::Field::email_kind, m_comboEmailKind},
    };
    for (const auto& single : singles)
        if (single.text != single.loaded && !TextFits(prompts, single.field, single.text, single.control)) return false;
    // The note is stored in pieces and has no limit; addresses were checked in their own dialog.
    return RowsFit(prompts, m_tableEmails, m_loadedEmails, orv::Field::email_kind, orv::Field::email_address) &&
           RowsFit(prompts, m_tablePhones, m_loadedPhones, orv::Field::phone_kind, orv::Field::phone_number);
}

interchange::NameParts CDlgEdit::ShownName() const {
    return {UserToBytes(m_editPrefix->text()), UserToBytes(m_editFirst->text()),  UserToBytes(m_editMiddle->text()),
            UserToBytes(m_editLast->text()),   UserToBytes(m_editSuffix->text()), UserToBytes(m_editDisplay->text())};
}

void CDlgEdit::FollowTheParts() {
    if (m_displayTyped) return;
    interchange::NameParts now = ShownName();
    now.formatted = m_loadedName.formatted;
    m_editDisplay->setText(BytesToDisplay(interchange::formatted_after(m_loadedName, now)));
}

void CDlgEdit::ShowAddresses() {
    m_listAddresses->clear();
    for (const orv::Address& address : m_editedAddresses)
        new QTreeWidgetItem(m_listAddresses, AddressLine(address).split(QLatin1Char('\t')));
    UpdateButtons();
}

void CDlgEdit::UpdateButtons() {
    const bool address = m_listAddresses->currentItem() != nullptr;
    m_btnChangeAddress->setEnabled(address);
    m_btnRemoveAddress->setEnabled(address);
    m_btnRemoveEmail->setEnabled(m_tableEmails->currentRow() >= 0);
    m_btnRemovePhone->setEnabled(m_tablePhones->currentRow() >= 0);
}

void CDlgEdit::OnAddAddress() {
    if (!Prompts()) return;
    CDlgAddress dlg(QStringLiteral("Add an address"), this);
    if (dlg.DoModal(*Prompts()) != IDOK) return;
    m_editedAddresses.push_back(dlg.m_address);
    ShowAddresses();
    m_listAddresses->setCurrentItem(m_listAddresses->topLevelItem(m_listAddresses->topLevelItemCount() - 1));
}

void CDlgEdit::OnChangeAddress() {
    const int row = m_listAddresses->indexOfTopLevelItem(m_listAddresses->currentItem());
    if (!Prompts() || row < 0) return;
    CDlgAddress dlg(QStringLiteral("Change the address"), this);
    dlg.m_address = m_editedAddresses[std::size_t(row)];
    if (dlg.DoModal(*Prompts()) != IDOK) return;
    m_editedAddresses[std::size_t(row)] = dlg.m_address;
    ShowAddresses();
    m_listAddresses->setCurrentItem(m_listAddresses->topLevelItem(row));
}

void CDlgEdit::OnRemoveAddress() {
    const int row = m_listAddresses->indexOfTopLevelItem(m_listAddresses->currentItem());
    if (row < 0) return;
    m_editedAddresses.erase(m_editedAddresses.begin() + row);
    ShowAddresses();
}

}  // namespace orv::gui
