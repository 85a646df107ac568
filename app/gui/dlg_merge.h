// SPDX-License-Identifier: MIT
#pragma once
// Merge: the contacts of a group side by side, a column each, the one kept
// first. Where their names, organisations or photos differ, the user picks
// the one the merged contact takes; a contact can be left out of the merge.

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

#include "app/document/contact_merge.h"
#include "app/gui/dialog.h"
#include "model/contact.h"

class QButtonGroup;
class QCheckBox;

namespace orv::gui {

class CDlgMerge : public CDialog {
    Q_OBJECT

public:
    // The contacts with their ids, the one kept first; they must outlive the dialog.
    explicit CDlgMerge(std::vector<std::pair<quint32, const orv::Contact*>> contacts, QWidget* parent = nullptr);

    // After OK: the ids to merge, the kept one first, and whose single fields the merge takes.
    std::vector<quint32> Keys() const;
    doc::MergeChoices Choices() const;

    // Which contact gives the field, by column; -1 where they do not differ.
    int m_nName = -1;
    int m_nOrganisation = -1;
    int m_nPhoto = -1;
    std::vector<bool> m_included;  // by column; the first is always merged

    std::vector<QCheckBox*> m_checkIncluded;
    QButtonGroup* m_groupName = nullptr;  // null where the values do not differ
    QButtonGroup* m_groupOrganisation = nullptr;
    QButtonGroup* m_groupPhoto = nullptr;

protected:
    void Load() override;
    void Store() override;
    bool Validate(IUserPrompts& prompts) override;

private:
    std::vector<std::pair<quint32, const orv::Contact*>> m_contacts;
};

}  // namespace orv::gui
