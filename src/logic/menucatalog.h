#pragma once
// The home screen's topic list and the thirteen menus, as data: each entry's label, icon and
// target (a page path, a screen, or the support e-mail).

#include <QString>
#include <QStringList>

#include <span>
#include <utility>
#include <vector>

namespace velquin::logic {

enum class EntryKind { Page, Screen, Mail };

struct MenuEntry {
    QString label;
    QString icon; // "fbInternet", "fbDocument", "fbIcon48" or "fbMail"
    EntryKind kind;
    QString target; // page path relative to the installation directory, or the screen's name
};

struct MenuInfo {
    QString name; // screen class, e.g. "HazenWilliams"
    QString title;
    QString initialState;
    std::vector<MenuEntry> entries;
};

inline const QString kHomeScreen = QStringLiteral("ORLIXVelquinMobileHomeView");

// The home screen's list first, then the topic menus in the home list's order, then the stack
// sub-menus.
const std::vector<MenuInfo>& menus();
const MenuInfo* findMenu(const QString& name);
// The entry of that menu whose label is exactly label (case and spaces included), or null.
const MenuEntry* findEntry(const QString& menu, const QString& label);

// A screen reached from another screen's overflow menu rather than from a menu. It opens with
// the choices the screen it comes from shows (by command-line option and value), and these
// added.
struct ScreenLink {
    QString from;   // the screen whose overflow menu offers it
    QString label;  // the action's text
    QString target; // the screen it opens
    std::vector<std::pair<QString, QString>> inputs;
    // Options the target takes from the screen only where the screen no longer shows its opening
    // value; otherwise the target keeps its own default (the codes' basis, e.g. a leader 7/24 full).
    std::vector<QString> unlessOpening = {};
};

const std::vector<ScreenLink>& screenLinks();
// The link of that screen's overflow menu, or null.
const ScreenLink* findLink(const QString& from);

// How a user opens a screen from the home screen: the list entries chosen, as the route option
// takes them; a screen reached through another's overflow menu ends with "⋮" and the action.
struct ScreenRoute {
    QString screen;
    QStringList labels;
};

// Every menu and screen the menus lead to, in the menus' order, then each screen only the
// overflow links lead to (once, by the first link to it).
std::vector<ScreenRoute> screenRoutes();

} // namespace velquin::logic
