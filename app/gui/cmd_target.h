#pragma once
// Commands by number, routed through a chain of targets. Each target keeps a
// table of the commands it handles and of the update handlers that decide
// how a command's menu item, button or status pane looks. A command that no
// target in the chain handles is shown disabled.

#include <QString>

#include <functional>
#include <vector>

class QAction;

// One user-interface item of a command while it is being updated.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}
    virtual ~CCmdUI() = default;
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;

    void Enable(bool on = true) {
        m_bEnableChanged = true;
        OnEnable(on);
    }
    void SetCheck(bool checked) { OnSetCheck(checked); }
    void SetText(const QString& text) { OnSetText(text); }

    int GetID() const { return m_nID; }
    bool EnableChanged() const { return m_bEnableChanged; }

protected:
    virtual void OnEnable(bool) {}
    virtual void OnSetCheck(bool) {}
    virtual void OnSetText(const QString&) {}

private:
    int m_nID;
    bool m_bEnableChanged = false;
};

// A menu item or tool bar button.
class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(int id, QAction* action) : CCmdUI(id), m_pAction(action) {}

protected:
    void OnEnable(bool on) override;
    void OnSetCheck(bool checked) override;
    void OnSetText(const QString& text) override;

private:
    QAction* m_pAction;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    bool HasCommandHandler(int id) const;
    bool HasUpdateHandler(int id) const;
    // Run the handler for the command or its update; false when this target
    // has none.
    bool DispatchCommand(int id);
    bool DispatchUpdate(CCmdUI& ui);

protected:
    // The message map, filled by the constructor of each target.
    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, std::function<void(int id)> handler);
    void OnUpdateCommandUI(int id, std::function<void(CCmdUI&)> handler);
    void OnUpdateCommandUIRange(int first, int last, std::function<void(CCmdUI&)> handler);

private:
    struct Entry {
        int first;
        int last;
        std::function<void(int)> command;
        std::function<void(CCmdUI&)> update;
    };
    const Entry* Find(int id, bool update) const;

    std::vector<Entry> m_messageMap;
};

using CmdRoute = std::vector<CCmdTarget*>;

// The first target with a handler runs the command. False when none has one.
bool RouteCommand(const CmdRoute& route, int id);
// The first target with an update handler updates the item. When none
// enables or disables it and `disableIfNoHandler` is set, the item is
// enabled exactly when some target handles the command.
void RouteUpdate(const CmdRoute& route, CCmdUI& ui, bool disableIfNoHandler);
// Whether the command would run now: updated as its menu item would be.
bool IsCommandEnabled(const CmdRoute& route, int id);
