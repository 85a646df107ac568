// SPDX-License-Identifier: MIT
#include "app/gui/card_fields_editor.h"

#include "app/document/contact_groups.h"
#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "app/gui/kind_table.h"
#include "app/gui/user_prompts.h"
#include "interchange/names.h"
#include "model/contact_book.h"

#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStringListModel>
#include <QUrl>
#include <QVBoxLayout>

#include <set>

using namespace orv::files;
using namespace orv::doc;

namespace orv::gui {

namespace {

// Lets the user edit what a contact card holds in nicknames, organisation, title, role, groups,
// web and IM addresses and photo. SetBook fills the group completions and extends the kind lists,
// Load puts one contact's fields into the controls, and ReadBack turns the controls into fields
// again. Where a control still shows the text its stored value produces, ReadBack returns the
// stored bytes, so opening and closing the editor does not rewrite a card. An image that is
// chosen, pasted or dropped goes through SetPhotoBytes, and m_photoBytes with m_photoChanged then
// records the choice until ReadBack takes it or the next Load resets it.
const QStringList kUrlKinds = {QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("other")};
const QStringList kImppKinds = {QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("other")};

constexpr int kPictureSide = 96;  // device-independent pixels

// "Quist & Co; Research; Lab 2": the organisation, then its units.
QString OrgText(const orv::CardFields& fields) {
    // The organisation is the first part even when it is empty, so a card with only the unit
    // "Research" shows as "; Research" and the unit cannot be mistaken for the organisation. Empty
    // units at the end are dropped, but one in the middle stays, to keep the later units in their
    // places.
    QStringList parts{BytesToDisplay(fields.m_org)};
    for (const orv::Bytes& unit : fields.m_org_units) parts << BytesToDisplay(unit);
    while (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
    return parts.join(QStringLiteral("; "));
}

// A list of names as one field: the stored list while the field still
// shows it, else the typed names taken apart at their commas.
std::vector<orv::Bytes> EditedList(const std::vector<orv::Bytes>& stored, const QString& shown) {
    // The stored names are joined the same way Load joined them, so equal text means the user
    // changed nothing. Splitting untouched text could give other names than the stored ones, for
    // instance when a stored name has a comma of its own.
    if (shown == BytesToDisplay(interchange::joined_names(stored))) return stored;
    return interchange::split_names(UserToBytes(shown));
}

// The rows of a kind table read back against the stored rows.
template <class Row>
std::vector<Row> ReadRows(const QTableWidget* table, const std::vector<Row>& stored, orv::Bytes Row::*text) {
    // The result follows the order of the table, and a row removed from the table is simply not in
    // it. `text` selects the address member, which lets web and IM addresses share this code.
    std::vector<Row> rows;
    for (int i = 0; i < table->rowCount(); ++i) {
        const QString kindShown = CellText(table, i, 0), textShown = CellText(table, i, 1);
        if (textShown.trimmed().isEmpty()) continue;  // a row without its address says nothing
        // A null `before` marks a row with no stored counterpart, such as one the user added. Its
        // kind is then compared with an empty one, and its text is converted as typed.
        const Row* before = StoredRow(table, i, stored);
        Row& row = rows.emplace_back();
        row.m_kind = EditedKind(before ? std::string_view(before->m_kind) : std::string_view(), kindShown);
        row.*text = before ? EditedBytes(before->*text, textShown) : UserToBytes(textShown);
    }
    return rows;
}

// Appends an empty row and starts editing its address. The row may be left blank, since ReadRows
// skips rows without an address.
void AddRowTo(QTableWidget* table) {
    const int at = table->rowCount();
    table->insertRow(at);
    // The items, which the table then owns, must exist before editItem below, because item()
    // returns null for a cell that was never given one.
    table->setItem(at, 0, new QTableWidgetItem);
    table->setItem(at, 1, new QTableWidgetItem);
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(at, 1);
    table->editItem(table->item(at, 1));
}

// Completes the name after the last comma of a list of groups.
class CListCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    // Builds the whole text of the field once a completion is picked, since QCompleter replaces
    // all of it and not just the last name. With "Family, wo" typed and "Work" picked, `before` is
    // "Family, " and the result "Family, Work". The cast requires that this completer is set on a
    // QLineEdit only.
    QString pathFromIndex(const QModelIndex& index) const override {
        const QString typed = static_cast<QLineEdit*>(widget())->text();
        const qsizetype comma = typed.lastIndexOf(QLatin1Char(','));
        const QString before = comma < 0 ? QString() : typed.left(comma + 1) + QLatin1Char(' ');
        return before + index.data(Qt::EditRole).toString();
    }
    // Gives QCompleter the prefix to match: "Family, wo" yields "wo". Without a comma lastIndexOf
    // returns -1, so mid(0) takes the whole text. Trimming keeps the blank after a comma from
    // spoiling the match.
    QStringList splitPath(const QString& path) const override {
        return {path.mid(path.lastIndexOf(QLatin1Char(',')) + 1).trimmed()};
    }
};

// The image bytes a drop or the clipboard holds: a local image file's, or
// image data as it came (kept as it is, with its own media type), or an
// image made PNG.
orv::Bytes ImageBytesOf(const QMimeData* data) {
    // Sources are tried from the most faithful to the least: a file's bytes, then encoded image
    // data, then a decoded image that has to be encoded anew. An empty result means nothing was
    // found, and SetPhotoBytes rejects it.
    if (!data) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        QFile file(url.toLocalFile());
        // The first local file that opens is taken without a look at its content; SetPhotoBytes
        // decides later whether it is an image.
        if (file.open(QIODevice::ReadOnly)) return file.readAll().toStdString();
    }
    for (const char* type : {"image/jpeg", "image/png", "image/gif", "image/webp"})
        if (data->hasFormat(QLatin1String(type))) return data->data(QLatin1String(type)).toStdString();
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull() && image.save(&buffer, "PNG")) return bytes.toStdString();
    }
    return {};
}

}  // namespace

// Members are initialised in the order the header declares them, so both tables are made before
// m_urlKinds and m_imppKinds exist. KindTable may therefore keep the pointers to these lists but
// must not read through them during this call.
CCardFieldsEditor::CCardFieldsEditor(QWidget* parent)
    : QWidget(parent), m_editNicknames(new QLineEdit(this)), m_editOrg(new QLineEdit(this)),
      m_editTitle(new QLineEdit(this)), m_editRole(new QLineEdit(this)),
      m_tableUrls(KindTable(this, QCoreApplication::translate("ContactEditor", "Web address"), &m_urlKinds)),
      m_tableImpps(KindTable(this, QCoreApplication::translate("ContactEditor", "IM address"), &m_imppKinds)),
      m_editGroups(new QLineEdit(this)), m_picture(new QLabel(this)),
      m_btnChoosePhoto(new QPushButton(QCoreApplication::translate("ContactEditor", "Choose..."), this)),
      m_btnPastePhoto(new QPushButton(QCoreApplication::translate("ContactEditor", "Paste"), this)),
      m_btnRemovePhoto(new QPushButton(QCoreApplication::translate("ContactEditor", "Remove"), this)),
      m_urlKinds(kUrlKinds), m_imppKinds(kImppKinds) {
    setObjectName(QStringLiteral("cardFields"));
    setAcceptDrops(true);
    m_editNicknames->setToolTip(QCoreApplication::translate("ContactEditor", "Nicknames, separated by commas"));
    m_editOrg->setToolTip(QCoreApplication::translate(
        "ContactEditor", "The organisation, then its units after semicolons: Acme; Research"));
    m_editGroups->setToolTip(QCoreApplication::translate("ContactEditor", "The contact's groups, separated by commas"));
    m_tableUrls->setAccessibleName(QCoreApplication::translate("ContactEditor", "Web addresses"));
    m_tableImpps->setAccessibleName(QCoreApplication::translate("ContactEditor", "IM addresses"));
    m_picture->setObjectName(QStringLiteral("photo"));
    m_picture->setAccessibleName(QCoreApplication::translate("ContactEditor", "Photo"));
    m_picture->setToolTip(QCoreApplication::translate("ContactEditor", "Choose, paste or drop an image"));
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    // SetBook casts the completer's model back to QStringListModel, so the two places must agree
    // on this type.
    auto* completer = new CListCompleter(new QStringListModel(this), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_editGroups->setCompleter(completer);
    // In a dialog, push buttons are auto-default, and Enter pressed in a text field could
    // otherwise trigger one of these.
    for (QPushButton* button : {m_btnChoosePhoto, m_btnPastePhoto, m_btnRemovePhoto}) button->setAutoDefault(false);
    for (QTableWidget* table : {m_tableUrls, m_tableImpps}) {
        // Sends the tables' key presses through eventFilter, which adds and removes rows.
        table->installEventFilter(this);
        table->setMinimumHeight(60);
    }

    // The buddy gets the focus when the label's mnemonic is typed, so Alt+K goes to the nicknames.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };
    auto* form = new QGridLayout;
    form->addWidget(label(QCoreApplication::translate("ContactEditor", "Nic&kname"), m_editNicknames), 0, 0);
    form->addWidget(m_editNicknames, 0, 1);
    form->addWidget(label(QCoreApplication::translate("ContactEditor", "Or&ganisation"), m_editOrg), 1, 0);
    form->addWidget(m_editOrg, 1, 1);
    form->addWidget(label(QCoreApplication::translate("ContactEditor", "&Title"), m_editTitle), 2, 0);
    form->addWidget(m_editTitle, 2, 1);
    form->addWidget(label(QCoreApplication::translate("ContactEditor", "R&ole"), m_editRole), 3, 0);
    form->addWidget(m_editRole, 3, 1);
    form->addWidget(label(QCoreApplication::translate("ContactEditor", "Gro&ups"), m_editGroups), 4, 0);
    form->addWidget(m_editGroups, 4, 1);
    auto* photoButtons = new QVBoxLayout;
    photoButtons->addWidget(m_btnChoosePhoto);
    photoButtons->addWidget(m_btnPastePhoto);
    photoButtons->addWidget(m_btnRemovePhoto);
    photoButtons->addStretch();
    // The picture spans rows 0 to 3 beside the text fields, and the buttons span 0 to 4. Only
    // column 1 stretches, so extra width goes to the fields.
    form->addWidget(m_picture, 0, 2, 4, 1, Qt::AlignTop);
    form->addLayout(photoButtons, 0, 3, 5, 1);
    form->setColumnStretch(1, 1);

    const auto listWithButtons = [this](QTableWidget* table, const QString& addText) {
        auto* row = new QHBoxLayout;
        row->addWidget(table, 1);
        auto* buttons = new QVBoxLayout;
        auto* add = new QPushButton(addText, this);
        auto* remove = new QPushButton(QCoreApplication::translate("ContactEditor", "Remove"), this);
        add->setAutoDefault(false);
        remove->setAutoDefault(false);
        // The table is the context object of both connections, which ends them with the table and
        // keeps the captured pointer from being used after that.
        connect(add, &QPushButton::clicked, table, [table] { AddRowTo(table); });
        connect(remove, &QPushButton::clicked, table, [table] { RemoveRow(table); });
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch();
        row->addLayout(buttons);
        return row;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(label(QCoreApplication::translate("ContactEditor", "&Web addresses"), m_tableUrls));
    layout->addLayout(listWithButtons(m_tableUrls, QCoreApplication::translate("ContactEditor", "Add")));
    layout->addWidget(label(QCoreApplication::translate("ContactEditor", "&IM addresses"), m_tableImpps));
    layout->addLayout(listWithButtons(m_tableImpps, QCoreApplication::translate("ContactEditor", "Add")));

    connect(m_btnChoosePhoto, &QPushButton::clicked, this, &CCardFieldsEditor::OnChoosePhoto);
    connect(m_btnPastePhoto, &QPushButton::clicked, this,
            [this] { SetPhotoFrom(QGuiApplication::clipboard()->mimeData()); });
    connect(m_btnRemovePhoto, &QPushButton::clicked, this, &CCardFieldsEditor::RemovePhoto);
    // Before any Load there are no bytes and no stored address, so this shows "No photo" and
    // disables Remove.
    ShowPhoto();
}

// Replaces the group completions but only adds to the kinds: those gathered from an earlier book
// stay in the lists, after the built-in ones.
void CCardFieldsEditor::SetBook(const orv::ContactBook& book) {
    QStringList groups;
    for (const GroupCount& group : BookGroups(book)) groups << BytesToDisplay(group.name);
    static_cast<QStringListModel*>(m_editGroups->completer()->model())->setStringList(groups);
    // The sets drop repeated kinds and put the new ones in sorted order, whatever the order of the
    // contacts.
    std::set<QString> urls, impps;
    for (const auto& [id, contact] : book) {
        if (!contact.m_card_fields) continue;
        for (const orv::WebAddress& url : contact.m_card_fields->m_urls) urls.insert(KindToDisplay(url.m_kind));
        for (const orv::ImAddress& im : contact.m_card_fields->m_impps) impps.insert(KindToDisplay(im.m_kind));
    }
    const auto add = [](QStringList& kinds, const std::set<QString>& used) {
        // Kinds that differ only in case count as one, and the first in the list wins. With "work"
        // built in, a book's "Work" is not added.
        for (const QString& kind : used)
            if (!kind.isEmpty() && !kinds.contains(kind, Qt::CaseInsensitive)) kinds << kind;
    };
    add(m_urlKinds, urls);
    add(m_imppKinds, impps);
}

void CCardFieldsEditor::Load(const orv::CardFields& fields) {
    // Must come before ShowPhoto, which looks in m_stored for a photo given by address only.
    m_stored = fields;
    m_editNicknames->setText(BytesToDisplay(interchange::joined_names(fields.m_nicknames)));
    m_editOrg->setText(OrgText(fields));
    m_editTitle->setText(BytesToDisplay(fields.m_title));
    m_editRole->setText(BytesToDisplay(fields.m_role));
    m_editGroups->setText(BytesToDisplay(interchange::joined_names(fields.m_categories)));
    FillTable(m_tableUrls, fields.m_urls, &orv::WebAddress::m_url);
    FillTable(m_tableImpps, fields.m_impps, &orv::ImAddress::m_uri);
    // Drops any photo picked for the contact shown before, so that ReadBack keeps the stored photo
    // unless the user changes it again.
    m_photoChanged = false;
    m_photoBytes = fields.m_photo.m_data;
    ShowPhoto();
}

// Whether a text was edited is judged against `stored`, not against m_stored, so the caller has to
// pass the same fields that Load was given. Members of `fields` that are not assigned here keep
// the caller's values.
void CCardFieldsEditor::ReadBack(const orv::CardFields& stored, orv::CardFields& fields) const {
    fields.m_nicknames = EditedList(stored.m_nicknames, m_editNicknames->text());
    if (m_editOrg->text() != OrgText(stored)) {
        // An edited text is split at each semicolon and blank units are left out: "Acme; ; Lab 2"
        // gives the organisation "Acme" and the single unit "Lab 2". value(0) is the organisation,
        // which may be empty.
        const QStringList parts = m_editOrg->text().split(QLatin1Char(';'));
        fields.m_org = UserToBytes(parts.value(0).trimmed());
        fields.m_org_units.clear();
        for (qsizetype i = 1; i < parts.size(); ++i)
            if (!parts[i].trimmed().isEmpty()) fields.m_org_units.push_back(UserToBytes(parts[i].trimmed()));
    } else {
        fields.m_org = stored.m_org;
        fields.m_org_units = stored.m_org_units;
    }
    fields.m_title = EditedBytes(stored.m_title, m_editTitle->text());
    fields.m_role = EditedBytes(stored.m_role, m_editRole->text());
    fields.m_categories = EditedList(stored.m_categories, m_editGroups->text());
    fields.m_urls = ReadRows(m_tableUrls, stored.m_urls, &orv::WebAddress::m_url);
    fields.m_impps = ReadRows(m_tableImpps, stored.m_impps, &orv::ImAddress::m_uri);
    if (!m_photoChanged) {
        fields.m_photo = stored.m_photo;
    } else {
        // Starting from an empty Photo discards the old address and media type, which would not
        // describe the new bytes. After RemovePhoto there are no bytes, and the photo stays empty.
        fields.m_photo = orv::Photo();
        fields.m_photo.m_data = m_photoBytes;
        if (!m_photoBytes.empty()) fields.m_photo.m_media_type = orv::Bytes(orv::image_media_type(m_photoBytes));
    }
}

bool CCardFieldsEditor::SetPhotoBytes(const orv::Bytes& bytes) {
    // Decoding comes first, so that a failure returns before any member is touched and the current
    // photo stays.
    QImage image;
    if (bytes.empty() || !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
        return false;
    // Kept as the bytes came when a card can name their type; other
    // images (a BMP, a TIFF) as PNG.
    if (orv::image_media_type(bytes).empty() || orv::image_media_type(bytes) == "image/bmp") {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        m_photoBytes = png.toStdString();
    } else {
        m_photoBytes = bytes;
    }
    m_photoChanged = true;
    ShowPhoto();
    return true;
}

bool CCardFieldsEditor::SetPhotoFrom(const QMimeData* mime) { return SetPhotoBytes(ImageBytesOf(mime)); }

void CCardFieldsEditor::RemovePhoto() {
    // The flag is needed besides the empty bytes: without it, ReadBack would put the stored photo
    // back and ShowPhoto would still report a stored address.
    m_photoBytes.clear();
    m_photoChanged = true;
    ShowPhoto();
}

void CCardFieldsEditor::ShowPhoto() {
    QImage image;
    if (!m_photoBytes.empty())
        image.loadFromData(reinterpret_cast<const uchar*>(m_photoBytes.data()), int(m_photoBytes.size()));
    // A photo held only as an address is not fetched. It is reported in words, and Remove stays
    // enabled for it.
    const bool uri = !m_photoChanged && m_photoBytes.empty() && !m_stored.m_photo.m_uri.empty();
    if (image.isNull()) {
        // The pixmap is cleared before the text is set, because a QLabel holds one or the other
        // and setPixmap would wipe the text.
        m_picture->setPixmap(QPixmap());
        m_picture->setText(uri ? QCoreApplication::translate("ContactEditor", "(a web address)")
                               : QCoreApplication::translate("ContactEditor", "No photo"));
    } else {
        // Scales to physical pixels and then tags the pixmap with the ratio, which keeps it sharp
        // on dense screens. At ratio 2 a 400 x 200 image becomes 192 x 96 pixels and is shown 96 x
        // 48.
        const qreal ratio = devicePixelRatioF();
        QPixmap shown = QPixmap::fromImage(image.scaled(int(kPictureSide * ratio), int(kPictureSide * ratio),
                                                        Qt::KeepAspectRatio, Qt::SmoothTransformation));
        shown.setDevicePixelRatio(ratio);
        m_picture->setPixmap(shown);
    }
    m_btnRemovePhoto->setEnabled(!image.isNull() || uri);
}

void CCardFieldsEditor::OnChoosePhoto() {
    // Without a prompts function, or when it returns null, the button does nothing, as there is no
    // way to ask for a file.
    IUserPrompts* prompts = m_prompts ? m_prompts() : nullptr;
    if (!prompts) return;
    FileDialogRequest request;
    request.title = QCoreApplication::translate("ContactEditor", "Choose a Photo");
    request.filters = {QCoreApplication::translate("ContactEditor", "Images (*.jpg *.jpeg *.png *.gif *.webp *.bmp)"),
                       QCoreApplication::translate("ContactEditor", "All files (*)")};
    const std::optional<QString> path = prompts->AskFileName(request);
    if (!path) return;
    QFile file(*path);
    // A file that cannot be opened and one that is not an image get the same message, and in both
    // cases the photo shown stays.
    if (!file.open(QIODevice::ReadOnly) || !SetPhotoBytes(file.readAll().toStdString()))
        prompts->ShowMessage(
            QCoreApplication::translate("ContactEditor", "%1 is no image this program can read.").arg(*path));
}

// Decides whether the drop is welcome without setting anything. For local files imageFormat looks
// at the content's format and does not decode the picture.
void CCardFieldsEditor::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    bool image = mime->hasImage();
    for (const QUrl& url : mime->urls())
        image = image || (url.isLocalFile() && !QImageReader::imageFormat(url.toLocalFile()).isEmpty());
    for (const char* type : {"image/jpeg", "image/png", "image/gif", "image/webp"})
        image = image || mime->hasFormat(QLatin1String(type));
    if (image) event->acceptProposedAction();
}

void CCardFieldsEditor::dropEvent(QDropEvent* event) {
    // Accepted only once the photo is really set, so the source is not told of success for data
    // that did not decode.
    if (SetPhotoFrom(event->mimeData())) event->acceptProposedAction();
}

bool CCardFieldsEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* table = qobject_cast<QTableWidget*>(watched);
    // Keys reach the table itself only while no cell is edited.
    if (table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare keys count, so combinations such as Ctrl+Insert or Shift+Delete go on to
        // the table. Returning true keeps a handled key from the table's own handling.
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
            AddRowTo(table);
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
            RemoveRow(table);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orv::gui
