// SPDX-License-Identifier: MIT
#pragma once
// The undoable step behind every edit of the book. A step records each
// contact it touches as it was and as it becomes, so that undo and redo put
// whole contacts back and tell the views exactly which contacts changed.
// The GUI and the command-line tool push the same steps (contact_edits.h).

#include <QString>
#include <QUndoCommand>

#include <cstddef>
#include <optional>
#include <vector>

#include "model/contact.h"

namespace orv::doc {

class CAppDoc;

// One contact before and after a step. No `before`: the step adds it; no
// `after`: the step removes it.
struct ContactEdit {
    quint32 key = 0;
    std::optional<orv::Contact> before;
    std::optional<orv::Contact> after;
};

class CContactsCommand : public QUndoCommand {
public:
    // `text` is what the step undoes, as the Edit menu shows it after
    // "Undo": "Delete Ann Lee", "Add Contact".
    CContactsCommand(CAppDoc& doc, const QString& text, std::vector<ContactEdit> edits);

    void redo() override;
    void undo() override;

    // A step that touches more contacts than this has the views rebuild
    // once (HINT_REBUILD) instead of hearing of each contact.
    static constexpr std::size_t kMostSingleNotices = 1000;

private:
    void Apply(bool forward);

    CAppDoc& m_doc;
    std::vector<ContactEdit> m_edits;
};

}  // namespace orv::doc
