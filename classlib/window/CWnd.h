#pragma once

#include "classlib/base/CException.h"
#include "classlib/base/ModuleState.h"
#include "classlib/window/MessageMap.h"

class CDataExchange;

/// A window. An object that created or subclassed its window receives the window's messages, in the module state of
/// that moment, and destroys the window with itself. Without a window, its operations do nothing.
class CLASSLIB_API CWnd : public CObject
{
    DECLARE_DYNAMIC(CWnd)

    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// A stand-in for any window, always the same one, that may be kept for ever: it outlives the window and the
    /// window's own object. As it is not that object, compare windows by their handles.
    static CWnd* FromHandle(HWND window);
    /// The object that receives the window's messages, or null.
    static CWnd* FromHandlePermanent(HWND window);
    /// That object, or else a stand-in that is good for as long as the window exists. All members that give a window
    /// (GetParent, GetDlgItem, GetFocus...) answer in this way.
    static CWnd* Lookup(HWND window);
    /// Frees the stand-ins that Lookup made for windows now destroyed, as also happens whenever many have gathered.
    static void DeleteTempMap();

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    /// The handle of a window that may be null.
    static HWND HandleOf(const CWnd* window) { return window ? window->m_hWnd : nullptr; }

    // Life. When creation fails PostNcDestroy is not called: the object is still the caller's.
    /// Creates a child window; a null class name gives a plain class with the arrow cursor.
    bool Create(LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    bool CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    bool CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId);
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(UINT id, CWnd* parent);
    /// Refers to a window without receiving its messages or owning it.
    bool Attach(HWND window);
    /// Lets go of the window, however the object came by it.
    HWND Detach();
    virtual BOOL DestroyWindow();

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// Sees queued messages for the window and its descendants before they are translated; TRUE swallows one.
    virtual BOOL PreTranslateMessage(MSG* message);

    // State
    DWORD GetStyle() const { return static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }
    void ModifyStyle(DWORD remove, DWORD add);
    void ModifyStyleEx(DWORD remove, DWORD add);
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    bool ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    bool EnableWindow(bool enable = true) { return ::EnableWindow(m_hWnd, enable); }
    CString GetWindowText() const;
    void SetWindowText(LPCWSTR text) { ::SetWindowTextW(m_hWnd, text); }
    void SetFont(HFONT font, bool redraw = true) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
    void SetFont(const CFont* font, bool redraw = true) { SetFont(HFONT(*font), redraw); }

    // Focus and capture
    static CWnd* GetFocus() { return Lookup(::GetFocus()); }
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    void SetFocus();
    void SetCapture();
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

    // Geometry
    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    /// The window's rectangle in its parent's client coordinates, as MoveWindow takes it for a child.
    CRect GetRectInParent() const;
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const RECT* rect, bool repaint = true);
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    /// Centres a top-level window on its owner, within the work area.
    void CenterWindow();

    // Painting
    void Invalidate(bool erase = true) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, bool erase = true);
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    bool RedrawWindow(const RECT* rect = nullptr, const CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Family and controls
    CWnd* GetParent() const { return Lookup(::GetParent(m_hWnd)); }
    bool IsChild(const CWnd* window) const { return ::IsChild(m_hWnd, HandleOf(window)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetDlgItem(int id) const { return Lookup(::GetDlgItem(m_hWnd, id)); }
    CString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, LPCWSTR text) { ::SetDlgItemTextW(m_hWnd, id, text); }
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    void CheckRadioButton(int first, int last, int checked) { ::CheckRadioButton(m_hWnd, first, last, checked); }
    /// Runs DoDataExchange: from the controls to the members, or, given false, the other way.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    HWND m_hWnd = nullptr;

protected:
    /// Runs when the object gets its window, be it by creating or by subclassing.
    virtual void PreSubclassWindow() {}
    /// The last call for a destroyed window, and the place to delete a self-owning object. It waits until every
    /// running handler of a destroyed window has returned, so a handler may destroy its window and carry on.
    virtual void PostNcDestroy() {}
    virtual void DoDataExchange(CDataExchange*) {}

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// The message map; gives whether the message was handled.
    virtual bool RouteMessage(CMessage& message);
    /// The procedure that the window had before this object.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Gives the message being handled to DefWindowProc.
    LRESULT Default();

    /// Makes this the object of the first window that the function creates, from that window's first message on.
    bool CreateWith(const std::function<HWND()>& create);

    /// Looks up a window handle that came as a message parameter.
    static CWnd* Lookup(std::integral auto parameter) { return Lookup(reinterpret_cast<HWND>(parameter)); }

    // The default handling of each message, for handlers of the same name to call.
    int OnCreate(LPCREATESTRUCTW) { return static_cast<int>(Default()); }
    void OnClose() { Default(); }
    void OnDestroy() { Default(); }
    void OnNcDestroy();
    void OnSize(UINT /*type*/, int /*width*/, int /*height*/) { Default(); }
    void OnShowWindow(BOOL /*show*/, UINT /*status*/) { Default(); }
    void OnActivate(UINT /*state*/, CWnd* /*other*/, BOOL /*minimized*/) { Default(); }
    int OnMouseActivate(CWnd* /*topLevel*/, UINT /*hitTest*/, UINT /*message*/) { return static_cast<int>(Default()); }
    void OnSetFocus(CWnd* /*previous*/) { Default(); }
    void OnKillFocus(CWnd* /*next*/) { Default(); }
    void OnPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return Default() != 0; }
    void OnSysColorChange() { Default(); }
    BOOL OnSetCursor(CWnd* /*under*/, UINT /*hitTest*/, UINT /*message*/) { return Default() != 0; }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    void OnKeyDown(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
    void OnChar(UINT /*character*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
    void OnMouseMove(UINT /*flags*/, CPoint) { Default(); }
    void OnLButtonDown(UINT /*flags*/, CPoint) { Default(); }
    void OnLButtonUp(UINT /*flags*/, CPoint) { Default(); }
    void OnLButtonDblClk(UINT /*flags*/, CPoint) { Default(); }
    void OnRButtonDown(UINT /*flags*/, CPoint) { Default(); }
    void OnRButtonUp(UINT /*flags*/, CPoint) { Default(); }
    void OnMouseLeave() { Default(); }
    BOOL OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*onScreen*/) { return Default() != 0; }
    void OnHScroll(UINT /*code*/, UINT /*position*/, CWnd* /*bar*/) { Default(); }
    void OnVScroll(UINT /*code*/, UINT /*position*/, CWnd* /*bar*/) { Default(); }

private:
    friend class CDispatcher;
    friend class CHandlerScope;

    AFX_MODULE_STATE* m_pModuleState = nullptr;
    bool m_bCreating = false;
    /// Controls that are being filled report changes which the user did not make.
    bool m_bLoadingControls = false;
};

/// Registers a window class for the current module, once, and gives its name. The class refers to no code of that
/// module, so it is harmless after the module has been unloaded.
CLASSLIB_API LPCWSTR AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                         HICON icon = nullptr);

/// Shows a message under the current application's name, owned by the active window.
CLASSLIB_API int AfxMessageBox(LPCWSTR text, UINT type = MB_OK);
