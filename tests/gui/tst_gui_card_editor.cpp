// SPDX-License-Identifier: MIT
// The contact editor's fields of a card on real widgets: nicknames,
// organisation with units, title, role, web and IM addresses with kinds,
// groups completed from the book's, the photo chosen, pasted, dropped and
// removed; the rest of the name behind "More name fields"; and an edit made
// through the program as one step.

#include "tests/gui/gui_test_support.h"
#include "model/field_limits.h"

#include "app/gui/card_fields_editor.h"
#include "app/gui/dlg_edit.h"

#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

// Encodes a 30 by 20 picture of one colour. Tests call it a second time with the same arguments to
// get the bytes they expect, so they rely on the encoder giving the same result for the same
// picture.
orv::Bytes ImageBytes(const char* format, QColor colour) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// A contact with every field of a card, as a card from another program has
// them (kinds with parameters, a photo with one of its own).
orv::Contact Carded() {
    orv::Contact contact("Ada", "Quist", "ada@example.org");
    orv::CardFields& card = contact.change_card();
    card.m_nicknames = {"Addie", "AQ"};
    card.m_org = "Quist & Co";
    card.m_org_units = {"Research", "Lab 2"};
    card.m_title = "Chief Engineer";
    card.m_role = "Lead";
    // The kind carries a parameter after the semicolon. The editor's table shows just "work", so
    // the rest has to survive without being visible.
    card.m_urls = {{"work;PREF=1", "https://quist.example"}};
    card.m_impps = {{"home;X-SERVICE-TYPE=Jabber", "xmpp:ada@example.org"}};
    card.m_categories = {"Work", "Friends"};
    card.m_photo = {"image/png", ImageBytes("PNG", Qt::red), "", ";X-ABCROP-RECTANGLE=1"};
    return contact;
}

// Samples the middle pixel, which is enough for pictures of one colour. With no picture shown it
// returns an invalid QColor, which equals QColor() in the comparisons.
QColor PictureColour(const CCardFieldsEditor& editor) {
    const QPixmap shown = editor.m_picture->pixmap();
    if (shown.isNull()) return QColor();
    const QImage image = shown.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Most of the work happens in callbacks queued in modalAnswers, which run while DoModal has the
// dialog open and return the button pressed. The callbacks gather values and the checks follow
// DoModal, since a failing QCOMPARE returns without a value and cannot stand in a function that
// returns an int.
class TestGuiCardEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { GUI_REQUIRE_FONT(); }

    // Every field shows as stored; a contact left alone comes back byte for
    // byte, kinds' parameters and the photo's too.
    void showsEveryFieldAndKeepsWhatIsLeftAlone() {
        Hooks hooks;
        const orv::Contact stored = Carded();
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(stored);
        // A reference into the dialog, so it may be used as long as dlg exists, also inside the
        // callback.
        CCardFieldsEditor& card = *dlg.m_cardFields;
        QStringList shown;
        QColor picture;
        hooks.modalAnswers.push_back([&](CDialog&) {
            shown << card.m_editNicknames->text() << card.m_editOrg->text() << card.m_editTitle->text()
                  << card.m_editRole->text() << card.m_editGroups->text() << card.m_tableUrls->item(0, 0)->text()
                  << card.m_tableUrls->item(0, 1)->text() << card.m_tableImpps->item(0, 0)->text()
                  << card.m_tableImpps->item(0, 1)->text();
            picture = PictureColour(card);
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        // Lists are shown joined: nicknames and groups with commas, the organisation and its units
        // with semicolons. Of a kind, the part before the first semicolon is shown, so
        // "home;X-SERVICE-TYPE=Jabber" reads "home".
        QCOMPARE(shown, QStringList({"Addie, AQ", "Quist & Co; Research; Lab 2", "Chief Engineer", "Lead",
                                     "Work, Friends", "work", "https://quist.example", "home",
                                     "xmpp:ada@example.org"}));
        QCOMPARE(picture, QColor(Qt::red));
        // GetContact is given the stored contact, and the result must equal it, including the
        // parameters that no field displays.
        QCOMPARE(dlg.GetContact(stored), stored);
        // A contact without card fields gets none from the editor.
        const orv::Contact plain("Bo", "Ek", "");
        CDlgEdit other(QStringLiteral("Edit Contact"));
        other.SetContact(plain);
        hooks.modalAnswers.push_back([](CDialog&) { return IDOK; });
        QCOMPARE(other.DoModal(hooks), IDOK);
        // Opening and accepting the editor must not attach an empty set of card fields to a
        // contact that had none.
        QVERIFY(!other.GetContact(plain).m_card_fields);
    }

    void editsEveryField() {
        Hooks hooks;
        const orv::Contact stored = Carded();
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        orv::ContactBook book;
        book[1] = stored;
        // This contact is here for its group: "Family" is used by nobody else, so a completion
        // offering it must come from the book and not from the contact being edited.
        book[2] = orv::Contact("Bo", "Ek", "");
        book[2].change_card().m_categories = {"Family"};
        // Hands the editor the book whose groups the completer is to offer.
        dlg.SetBookKinds(book);
        dlg.SetContact(stored);
        CCardFieldsEditor& card = *dlg.m_cardFields;
        QStringList completions;
        bool photoSet = false;
        hooks.modalAnswers.push_back([&](CDialog&) {
            card.m_editNicknames->setText(QStringLiteral("Addie"));
            // Uneven on purpose: the space before the first semicolon is trimmed and the empty
            // unit between the two is dropped, giving "Acme" with the units "Research" and
            // "Space".
            card.m_editOrg->setText(QStringLiteral("Acme ; Research;; Space"));
            card.m_editTitle->setText(QStringLiteral("CTO"));
            card.m_editRole->clear();
            // The groups field completes the name after the last comma.
            card.m_editGroups->setText(QStringLiteral("Work, Fa"));
            QCompleter* completer = card.m_editGroups->completer();
            // A completer on a text field normally gets its prefix from typing. Here the text is
            // set by code, so the prefix is worked out with splitPath, which has to pick "Fa" out
            // of "Work, Fa".
            completer->setCompletionPrefix(completer->splitPath(card.m_editGroups->text()).value(0));
            // setCurrentRow returns false past the last match, which ends the loop and leaves the
            // last valid row current for the line below.
            for (int i = 0; completer->setCurrentRow(i); ++i) completions << completer->currentCompletion();
            card.m_editGroups->setText(completer->pathFromIndex(completer->currentIndex()));
            // A web address added with a kind from the list; the IM address goes.
            card.m_tableUrls->setCurrentCell(0, 1);
            QTest::keyClick(card.m_tableUrls, Qt::Key_Insert);
            // item() returns null if the Insert key added no row. The check lets such a run end in
            // a failed comparison and not in a crash.
            QTableWidgetItem* added = card.m_tableUrls->item(1, 1);
            if (added) added->setText(QStringLiteral("ada.example"));
            if (QTableWidgetItem* kind = card.m_tableUrls->item(1, 0)) kind->setText(QStringLiteral("home"));
            card.m_tableImpps->setCurrentCell(0, 0);
            card.m_tableImpps->setFocus();
            QTest::keyClick(card.m_tableImpps, Qt::Key_Delete);
            // The bytes go in as JPEG and must come out unchanged, with the type image/jpeg; the
            // comparison with a second encoding below would fail if the editor converted them.
            photoSet = card.SetPhotoBytes(ImageBytes("JPEG", Qt::blue));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(completions, QStringList{"Work, Family"});
        QVERIFY(photoSet);
        const orv::Contact edited = dlg.GetContact(stored);
        const orv::CardFields& fields = edited.card();
        QCOMPARE(fields.m_nicknames, std::vector<orv::Bytes>{"Addie"});
        QCOMPARE(fields.m_org, orv::Bytes("Acme"));
        QCOMPARE(fields.m_org_units, (std::vector<orv::Bytes>{"Research", "Space"}));
        QCOMPARE(fields.m_title, orv::Bytes("CTO"));
        QVERIFY(fields.m_role.empty());
        QCOMPARE(fields.m_categories, (std::vector<orv::Bytes>{"Work", "Family"}));
        // The untouched address keeps ";PREF=1" although the table next to it was edited, and the
        // new one is stored as typed, with no scheme added.
        QCOMPARE(fields.m_urls, (std::vector<orv::WebAddress>{{"work;PREF=1", "https://quist.example"},
                                                              {"home", "ada.example"}}));
        QVERIFY(fields.m_impps.empty());
        QCOMPARE(fields.m_photo.m_media_type, orv::Bytes("image/jpeg"));
        QCOMPARE(fields.m_photo.m_data, ImageBytes("JPEG", Qt::blue));
        QVERIFY(fields.m_photo.m_kind.empty());  // a new photo: the old one's parameters go
        // The name and e-mail stay as they were.
        QCOMPARE(edited.m_first, stored.m_first);
        QCOMPARE(edited.m_email, stored.m_email);
    }

    // A title the file could not hold is refused at OK with the limit
    // named, and what was typed stays in the editor until it fits.
    void aCardFieldTooLongIsRefusedAtOk() {
        Hooks hooks;
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(Carded());
        // Taken from the model and not written as a number, so the test follows the limit if it
        // changes. The text is plain ASCII, so characters and stored bytes count the same.
        const int limit = int(orv::field_limit(orv::Field::title));
        QString typedFirst;
        hooks.modalAnswers.push_back([&](CDialog&) {
            dlg.m_cardFields->m_editTitle->setText(QString(limit + 1, QLatin1Char('x')));
            return IDOK;
        });
        // The second answer is used because the first OK is refused and the dialog goes on. It
        // finds limit + 1 characters still in the field, shortens them to exactly the limit, and
        // that is accepted.
        hooks.modalAnswers.push_back([&](CDialog&) {
            typedFirst = dlg.m_cardFields->m_editTitle->text();
            dlg.m_cardFields->m_editTitle->setText(QString(limit, QLatin1Char('x')));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY2(hooks.messages[0].startsWith(QStringLiteral("The job title is too long: at most ")),
                 qPrintable(hooks.messages[0]));
        QCOMPARE(typedFirst.size(), limit + 1);
        QCOMPARE(dlg.GetContact(Carded()).card().m_title.size(), std::size_t(limit));
    }

    // Choose takes an image file (another kind of image becomes PNG) and
    // says when a file is none; Paste takes the clipboard's image, a drop an
    // image file; Remove leaves no photo.
    void photoChosenPastedDroppedAndRemoved() {
        Hooks hooks;
        const QString bmp = m_dir.filePath(QStringLiteral("face.bmp"));
        QVERIFY(WriteFile(bmp, QByteArray::fromStdString(ImageBytes("BMP", Qt::green))));
        const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(WriteFile(text, "not an image"));
        const QString png = m_dir.filePath(QStringLiteral("face.png"));
        QVERIFY(WriteFile(png, QByteArray::fromStdString(ImageBytes("PNG", Qt::yellow))));
        const orv::Contact stored("Ada", "Quist", "");
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(stored);
        CCardFieldsEditor& card = *dlg.m_cardFields;
        QList<QColor> pictures;
        orv::Bytes chosen;
        bool removableAtFirst = true;
        // Used in this order: the first click on Choose gets the bitmap, the second the text file.
        hooks.fileAnswers = {bmp, text};
        hooks.modalAnswers.push_back([&](CDialog&) {
            pictures << PictureColour(card);
            removableAtFirst = card.m_btnRemovePhoto->isEnabled();
            card.m_btnChoosePhoto->click();
            pictures << PictureColour(card);
            card.m_btnChoosePhoto->click();  // the text file: refused, the photo stays
            pictures << PictureColour(card);
            // Reads the fields back while the dialog is still open, because the photo chosen first
            // is replaced further down. The media type is image/png although the file was a
            // bitmap.
            orv::CardFields now;
            card.ReadBack(orv::CardFields(), now);
            chosen = now.m_photo.m_media_type;

            // Allocated with new because the clipboard takes ownership of the data it is given.
            // The dropped data further down stays on the stack: the events merely point to it, and
            // it outlives both.
            auto* clip = new QMimeData;
            QImage image(10, 10, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            clip->setImageData(image);
            QGuiApplication::clipboard()->setMimeData(clip);
            card.m_btnPastePhoto->click();
            pictures << PictureColour(card);

            QMimeData dropped;
            dropped.setUrls({QUrl::fromLocalFile(png)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(&card, &enter);
            QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
            // A drop follows only an accepted enter, as in a real drag. If the editor refused the
            // file, the picture would stay magenta and the comparison below would fail.
            if (enter.isAccepted()) QApplication::sendEvent(&card, &drop);
            pictures << PictureColour(card);
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        // In order: no picture at first, green from the bitmap, green again after the refused text
        // file, magenta from the clipboard and yellow from the drop.
        QCOMPARE(pictures, (QList<QColor>{QColor(), QColor(Qt::green), QColor(Qt::green), QColor(Qt::magenta),
                                          QColor(Qt::yellow)}));
        QVERIFY(!removableAtFirst);
        QCOMPARE(chosen, orv::Bytes("image/png"));
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY(hooks.messages[0].contains(QStringLiteral("notes.txt")));
        // A PNG file is stored as it is, byte for byte, and the last photo taken is the one that
        // counts.
        QCOMPARE(dlg.GetContact(stored).card().m_photo.m_data, ImageBytes("PNG", Qt::yellow));

        // Removal is tested on a contact that already had a photo, in a dialog of its own, so an
        // empty result can come only from the Remove button.
        const orv::Contact withPhoto = Carded();
        CDlgEdit again(QStringLiteral("Edit Contact"));
        again.SetContact(withPhoto);
        hooks.modalAnswers.push_back([&](CDialog&) {
            again.m_cardFields->m_btnRemovePhoto->click();
            return IDOK;
        });
        QCOMPARE(again.DoModal(hooks), IDOK);
        QVERIFY(again.GetContact(withPhoto).card().m_photo.empty());
    }

    // The rest of the name waits behind its button, open at once for a
    // contact that has some of it.
    void moreNameFieldsOpenWhereThereAreAny() {
        struct Case {
            const char* what;
            orv::Contact contact;
            bool open;
        };
        orv::Contact prefixed("Ann", "Lee", "");
        prefixed.change_card().m_prefixes = {"Dr."};
        orv::Contact named("Ann", "Lee", "");
        named.change_card().m_formatted_name = "Annie L.";
        // The first case has neither extra and starts closed. In the others one card field, a
        // prefix or a formatted name, is enough to open the section.
        const Case cases[] = {{"first and last name only", orv::Contact("Ann", "Lee", ""), false},
                              {"a prefix", prefixed, true},
                              {"a display name of its own", named, true}};
        for (const Case& test : cases) {
            Hooks hooks;
            CDlgEdit dlg(QStringLiteral("Edit Contact"));
            dlg.SetContact(test.contact);
            bool open = false, openedByClick = false;
            hooks.modalAnswers.push_back([&](CDialog&) {
                // isHidden looks at the widget's own state. isVisible would also be false whenever
                // the dialog around it is not on the screen.
                open = !dlg.m_moreNames->isHidden();
                if (!open) {
                    dlg.m_btnMoreNames->click();
                    openedByClick = !dlg.m_moreNames->isHidden();
                }
                // Cancel is enough, as the test looks at the section's state and not at the
                // contact that results.
                return IDCANCEL;
            });
            dlg.DoModal(hooks);
            QVERIFY2(open == test.open, test.what);
            if (!test.open) QVERIFY2(openedByClick, test.what);
        }
    }

    // Through the program: Properties, a title typed, OK: one step that
    // Undo takes back; the card beside the tree shows it.
    void anEditThroughTheProgramIsOneStep() {
        TempSettings settings;
        const QString path = m_dir.filePath(QStringLiteral("book.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { book[1] = Carded(); }));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        // Properties acts on the current row, so the contact is selected first.
        tree.setCurrentItem(tree.topLevelItem(0));
        QStringList groupsOffered;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            // A cast to a reference throws if the dialog is of another class, so a wrong dialog
            // cannot pass unnoticed.
            auto& dlg = dynamic_cast<CDlgEdit&>(d);
            // Goes to the completer's model to see the full list of groups, with no prefix
            // narrowing it. They come sorted, "Friends" before "Work", although the contact stores
            // them the other way round.
            auto* model = dlg.m_cardFields->m_editGroups->completer()->model();
            for (int i = 0; i < model->rowCount(); ++i) groupsOffered << model->index(i, 0).data().toString();
            dlg.m_cardFields->m_editTitle->setText(QStringLiteral("Chief Scientist"));
            return IDOK;
        });
        program.Command(ID_EDIT_PROPERTIES);
        QCOMPARE(groupsOffered, QStringList({"Friends", "Work"}));
        QCOMPARE(program.doc()->m_contacts.find(1)->card().m_title, orv::Bytes("Chief Scientist"));
        // One entry on the undo stack for the whole visit to the editor. The single Undo below
        // must then bring back the old title.
        QCOMPARE(program.doc()->GetUndoStack().count(), 1);
        program.Command(ID_EDIT_UNDO);
        QCOMPARE(program.doc()->m_contacts.find(1)->card().m_title, orv::Bytes("Chief Engineer"));
    }
};

}  // namespace
}  // namespace orv::test

// Supplies main() with a QApplication, which the widgets need. The moc include below must stay, as
// the test class is declared in this .cpp file.
QTEST_MAIN(orv::test::TestGuiCardEditor)
#include "tst_gui_card_editor.moc"
