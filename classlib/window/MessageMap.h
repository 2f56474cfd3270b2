#pragma once

#include "classlib/gdi/CDC.h"

#include <functional>
#include <type_traits>

// A message map is a member function that tests a message against its entries in order, calls the first handler that
// fits, and leaves the rest to the base class. Handlers are called by name, so the compiler checks their signatures.
// An entry that is given a handler takes it as &Class::Handler.

/// A window message on its way through the message maps.
struct CMessage
{
    UINT id = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    /// The message was sent to the window's parent about the window, which is offered it first.
    bool reflected = false;
    LRESULT result = 0;

    bool Is(UINT message) const { return !reflected && id == message; }
    bool IsReflected(UINT message) const { return reflected && id == message; }
    bool IsColorRequest() const { return id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC; }
    bool IsCommand(UINT code, UINT firstId, UINT lastId) const
    {
        // An accelerator's code is 1, and it means the same as its menu item.
        const UINT sentCode = lParam ? High() : 0;
        return Is(WM_COMMAND) && sentCode == LOWORD(code) && Low() >= firstId && Low() <= lastId;
    }
    bool IsNotification(UINT code, UINT controlId) const
    {
        return Is(WM_NOTIFY) && Data<NMHDR>()->code == code && Data<NMHDR>()->idFrom == controlId;
    }

    UINT Flags() const { return static_cast<UINT>(wParam); }
    UINT Low() const { return LOWORD(wParam); }
    UINT High() const { return HIWORD(wParam); }
    CPoint Point() const { return CPoint(lParam); }
    template <class T>
    T* Data() const
    {
        return reinterpret_cast<T*>(lParam);
    }

    /// Runs a handler and keeps its answer, if it gives one.
    template <class Handler>
    bool HandleWith(Handler handler)
    {
        using Answer = std::invoke_result_t<Handler>;
        if constexpr (std::is_void_v<Answer>)
            handler();
        else if constexpr (std::is_pointer_v<Answer>)
            result = reinterpret_cast<LRESULT>(handler());
        else
            result = static_cast<LRESULT>(handler());
        return true;
    }
};

/// The device context that a message carries, lent to a handler for the length of the call.
class CMessageDC : public CDC
{
public:
    explicit CMessageDC(const CMessage& message) : CDC(reinterpret_cast<HDC>(message.wParam)) {}
    operator CDC*() { return this; }
};

// clang-format off

/// Declares a class's message map. Leaves the access protected.
#define DECLARE_MESSAGE_MAP() protected: bool RouteMessage(CMessage& message) override;

#define BEGIN_MESSAGE_MAP(Class, Base) bool Class::RouteMessage(CMessage& message) { using BaseClass = Base;
#define END_MESSAGE_MAP() return BaseClass::RouteMessage(message); }

#define MESSAGE_ENTRY(condition, call) if (condition) return message.HandleWith([&] { return call; });
#define MESSAGE_ENTRY_FOR(id, call) MESSAGE_ENTRY(message.Is(id), call)
#define MOUSE_ENTRY(id, Handler) MESSAGE_ENTRY_FOR(id, Handler(message.Flags(), message.Point()))
#define KEY_ENTRY(id, Handler) MESSAGE_ENTRY_FOR(id, Handler(message.Flags(), LOWORD(message.lParam), HIWORD(message.lParam)))
#define SCROLL_ENTRY(id, Handler) MESSAGE_ENTRY_FOR(id, Handler(message.Low(), message.High(), Lookup(message.lParam)))

/// LRESULT Handler(WPARAM, LPARAM)
#define ON_MESSAGE(id, handler) MESSAGE_ENTRY_FOR(id, std::invoke(handler, this, message.wParam, message.lParam))

/// void Handler()
#define ON_CONTROL(code, id, handler) MESSAGE_ENTRY(message.IsCommand(code, id, id), std::invoke(handler, this))
#define ON_COMMAND(id, handler) ON_CONTROL(0, id, handler)
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_CBN_SELCHANGE(id, handler) ON_CONTROL(CBN_SELCHANGE, id, handler)
#define ON_CBN_KILLFOCUS(id, handler) ON_CONTROL(CBN_KILLFOCUS, id, handler)
#define ON_LBN_SELCHANGE(id, handler) ON_CONTROL(LBN_SELCHANGE, id, handler)

/// void Handler(UINT id)
#define ON_CONTROL_RANGE(code, first, last, handler) MESSAGE_ENTRY(message.IsCommand(code, first, last), std::invoke(handler, this, message.Low()))
#define ON_COMMAND_RANGE(first, last, handler) ON_CONTROL_RANGE(0, first, last, handler)

/// void Handler(NMHDR*, LRESULT* result)
#define ON_NOTIFY(code, id, handler) MESSAGE_ENTRY(message.IsNotification(code, id), std::invoke(handler, this, message.Data<NMHDR>(), &message.result))

/// What a control handles itself, its parent does not see. CtlColor(CDC*, UINT kind) passes by giving no brush.
#define ON_CONTROL_REFLECT(code, handler) MESSAGE_ENTRY(message.IsReflected(WM_COMMAND) && message.High() == LOWORD(code), std::invoke(handler, this))
#define ON_WM_DRAWITEM_REFLECT() MESSAGE_ENTRY(message.IsReflected(WM_DRAWITEM), (DrawItem(message.Data<DRAWITEMSTRUCT>()), TRUE))
#define ON_WM_MEASUREITEM_REFLECT() MESSAGE_ENTRY(message.IsReflected(WM_MEASUREITEM), (MeasureItem(message.Data<MEASUREITEMSTRUCT>()), TRUE))
#define ON_WM_CTLCOLOR_REFLECT() \
    if (message.reflected && message.IsColorRequest()) \
        return message.HandleWith([&] { return CtlColor(CMessageDC(message), message.id - WM_CTLCOLORMSGBOX); }) && message.result != 0;

// The handlers' signatures are those of CWnd's members of the same names.
#define ON_WM_CREATE() MESSAGE_ENTRY_FOR(WM_CREATE, OnCreate(message.Data<CREATESTRUCTW>()))
#define ON_WM_CLOSE() MESSAGE_ENTRY_FOR(WM_CLOSE, OnClose())
#define ON_WM_DESTROY() MESSAGE_ENTRY_FOR(WM_DESTROY, OnDestroy())
#define ON_WM_NCDESTROY() MESSAGE_ENTRY_FOR(WM_NCDESTROY, OnNcDestroy())
#define ON_WM_SIZE() MESSAGE_ENTRY_FOR(WM_SIZE, OnSize(message.Flags(), LOWORD(message.lParam), HIWORD(message.lParam)))
#define ON_WM_SHOWWINDOW() MESSAGE_ENTRY_FOR(WM_SHOWWINDOW, OnShowWindow(message.wParam != 0, static_cast<UINT>(message.lParam)))
#define ON_WM_ACTIVATE() MESSAGE_ENTRY_FOR(WM_ACTIVATE, OnActivate(message.Low(), Lookup(message.lParam), message.High() != 0))
#define ON_WM_MOUSEACTIVATE() MESSAGE_ENTRY_FOR(WM_MOUSEACTIVATE, OnMouseActivate(Lookup(message.wParam), LOWORD(message.lParam), HIWORD(message.lParam)))
#define ON_WM_SETFOCUS() MESSAGE_ENTRY_FOR(WM_SETFOCUS, OnSetFocus(Lookup(message.wParam)))
#define ON_WM_KILLFOCUS() MESSAGE_ENTRY_FOR(WM_KILLFOCUS, OnKillFocus(Lookup(message.wParam)))
#define ON_WM_PAINT() MESSAGE_ENTRY_FOR(WM_PAINT, OnPaint())
#define ON_WM_ERASEBKGND() MESSAGE_ENTRY_FOR(WM_ERASEBKGND, OnEraseBkgnd(CMessageDC(message)))
#define ON_WM_SYSCOLORCHANGE() MESSAGE_ENTRY_FOR(WM_SYSCOLORCHANGE, OnSysColorChange())
#define ON_WM_SETCURSOR() MESSAGE_ENTRY_FOR(WM_SETCURSOR, OnSetCursor(Lookup(message.wParam), LOWORD(message.lParam), HIWORD(message.lParam)))
#define ON_WM_GETDLGCODE() MESSAGE_ENTRY_FOR(WM_GETDLGCODE, OnGetDlgCode())
#define ON_WM_KEYDOWN() KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_CHAR() KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_MOUSEMOVE() MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSELEAVE() MESSAGE_ENTRY_FOR(WM_MOUSELEAVE, OnMouseLeave())
#define ON_WM_MOUSEWHEEL() MESSAGE_ENTRY_FOR(WM_MOUSEWHEEL, OnMouseWheel(message.Low(), static_cast<short>(message.High()), message.Point()))
#define ON_WM_HSCROLL() SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() SCROLL_ENTRY(WM_VSCROLL, OnVScroll)

// clang-format on
