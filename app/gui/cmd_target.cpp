/*
 * Handlers sit in one table per target as ranges of ids, each entry holding either a command
 * function or an update function, and both kinds of dispatch find theirs through the same search.
 * Routing walks the chain from the front and stops at the first target that reports success. An
 * update falls back to a second walk when no handler touched the enabled state, and the enabled
 * query runs that same update on an item without a widget.
 */
#include "app/gui/cmd_target.h"

#include <QAction>

#include <utility>

void CActionCmdUI::OnEnable(bool on) { m_pAction->setEnabled(on); }

void CActionCmdUI::OnSetCheck(bool checked) {
    // An action shows a check mark only while it is checkable, so this makes any action ready for
    // one.
    m_pAction->setCheckable(true);
    m_pAction->setChecked(checked);
}

void CActionCmdUI::OnSetText(const QString& text) { m_pAction->setText(text); }

void CCmdTarget::OnCommand(int id, std::function<void()> handler) {
    OnCommandRange(id, id, [h = std::move(handler)](int) { h(); });
}

void CCmdTarget::OnCommandRange(int first, int last, std::function<void(int)> handler) {
    m_messageMap.push_back({first, last, std::move(handler), {}});
}

void CCmdTarget::OnUpdateCommandUI(int id, std::function<void(CCmdUI&)> handler) {
    OnUpdateCommandUIRange(id, id, std::move(handler));
}

void CCmdTarget::OnUpdateCommandUIRange(int first, int last, std::function<void(CCmdUI&)> handler) {
    m_messageMap.push_back({first, last, {}, std::move(handler)});
}

const CCmdTarget::Entry* CCmdTarget::Find(int id, bool update) const {
    // The first match in order of registration wins, so a single id registered before a range that
    // contains it takes precedence.
    for (const Entry& e : m_messageMap)
        if (id >= e.first && id <= e.last && (update ? bool(e.update) : bool(e.command))) return &e;
    return nullptr;
}

bool CCmdTarget::HasCommandHandler(int id) const { return Find(id, false) != nullptr; }

bool CCmdTarget::HasUpdateHandler(int id) const { return Find(id, true) != nullptr; }

bool CCmdTarget::DispatchCommand(int id) {
    const Entry* e = Find(id, false);
    if (!e) return false;
    // The handler may change this target's map (or destroy the target), so
    // it runs from a copy.
    const auto handler = e->command;
    handler(id);
    return true;
}

bool CCmdTarget::DispatchUpdate(CCmdUI& ui) {
    const Entry* e = Find(ui.GetID(), true);
    if (!e) return false;
    const auto handler = e->update;
    handler(ui);
    return true;
}

bool RouteCommand(const CmdRoute& route, int id) {
    for (CCmdTarget* target : route)
        if (target && target->DispatchCommand(id)) return true;
    return false;
}

void RouteUpdate(const CmdRoute& route, CCmdUI& ui, bool disableIfNoHandler) {
    for (CCmdTarget* target : route)
        if (target && target->DispatchUpdate(ui)) break;
    // A handler that set only the text or the check leaves EnableChanged false, so the fallback
    // still decides.
    if (ui.EnableChanged() || !disableIfNoHandler) return;
    bool handled = false;
    for (CCmdTarget* target : route) handled = handled || (target && target->HasCommandHandler(ui.GetID()));
    ui.Enable(handled);
}

namespace {

class CProbeCmdUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    bool enabled = true;

protected:
    void OnEnable(bool on) override { enabled = on; }
};

}  // namespace

bool IsCommandEnabled(const CmdRoute& route, int id) {
    CProbeCmdUI probe(id);
    RouteUpdate(route, probe, true);
    return probe.enabled;
}
