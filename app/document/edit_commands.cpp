// SPDX-License-Identifier: MIT
#include "app/document/edit_commands.h"

#include <utility>

#include "app/document/app_doc.h"

namespace orv::doc {

// Carries a list of contact edits into the book in either direction, then tells the views. redo
// and undo both run Apply, which writes every edit before it sends the first notice, so a view
// that reads the book on a notice finds the whole step done. Pushing the command on a QUndoStack
// runs redo, which makes the change.
CContactsCommand::CContactsCommand(CAppDoc& doc, const QString& text, std::vector<ContactEdit> edits)
    : QUndoCommand(text), m_doc(doc), m_edits(std::move(edits)) {}

void CContactsCommand::redo() { Apply(true); }

void CContactsCommand::undo() { Apply(false); }

void CContactsCommand::Apply(bool forward) {
    orv::ContactBook& book = m_doc.m_contacts;
    const std::size_t count = m_edits.size();
    // Undo goes back in the opposite order, so that a step touching one
    // contact twice comes back to where it started.
    for (std::size_t i = 0; i < count; ++i) {
        const ContactEdit& edit = m_edits[forward ? i : count - 1 - i];
        const std::optional<orv::Contact>& target = forward ? edit.after : edit.before;
        if (target)
            book[edit.key].assign(*target);
        else
            book.erase(edit.key);
    }

    // 1000 edits are still announced one by one; 1001 send the single rebuild hint and skip the
    // begin and end notices too.
    if (count > kMostSingleNotices) {
        m_doc.UpdateAllViews(nullptr, CAppDoc::HINT_REBUILD);
        return;
    }
    if (count > 1) m_doc.NotifyStepBegins();
    for (std::size_t i = 0; i < count; ++i) {
        const ContactEdit& edit = m_edits[forward ? i : count - 1 - i];
        // Undo swaps the two sides: an edit with only `after` is an addition on redo and a removal
        // on undo. One with neither sends no notice.
        const bool was = forward ? edit.before.has_value() : edit.after.has_value();
        const bool is = forward ? edit.after.has_value() : edit.before.has_value();
        if (was && is)
            m_doc.NotifyContactChanged(edit.key);
        else if (is)
            m_doc.NotifyContactAdded(edit.key);
        else if (was)
            m_doc.NotifyContactRemoved(edit.key);
    }
    if (count > 1) m_doc.NotifyStepEnds();
}

}  // namespace orv::doc
