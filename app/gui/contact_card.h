// SPDX-License-Identifier: MIT
#pragma once
// The contact card beside the tree: one contact at a glance, its photo (or
// its initials on a disc of a colour of its own), names, organisation and
// title, every e-mail address, phone, web and IM address as a link, postal
// addresses as their country writes them with a link to a map, birthday and
// anniversary with the years and days to go, groups and note. Its text can
// be selected and copied; a link opens the program the system has for it.

#include <QDate>
#include <QImage>
#include <QUrl>
#include <QWidget>

#include <functional>

#include "serialization/types.h"

class QTextBrowser;

namespace orv {
class Contact;
}  // namespace orv

namespace orv::gui {

class CContactCard : public QWidget {
    Q_OBJECT

public:
    explicit CContactCard(QWidget* parent = nullptr);

    // Shows the contact (none: a line that says so), with ages and days to
    // go counted from `today`.
    void ShowContact(const orv::Contact* contact, QDate today = QDate::currentDate());

    // Where a clicked link goes; the system's handler unless set.
    void SetLinkOpener(std::function<void(const QUrl&)> open) { m_open = std::move(open); }

    // The side of the picture, in device-independent pixels.
    static constexpr int kPictureSide = 88;

protected:
    // A new palette or style sheet: the links take colours that read on it.
    void changeEvent(QEvent* event) override;

private:
    void SetHtml(const QString& html);
    // The scaled photo, or the initials disc when there is no photo to show.
    QImage Picture(const orv::Contact& contact);

    QTextBrowser* m_pText;
    std::function<void(const QUrl&)> m_open;
    // The last photo decoded, so that the caret moving on and back does not
    // decode it again.
    orv::Bytes m_photoBytes;
    QImage m_photo;
    QString m_html;  // what is shown, to show again in other colours
    bool m_showing = false;
};

}  // namespace orv::gui
