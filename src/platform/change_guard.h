#pragma once
// The guard that keeps a window's own field rewriting from feeding back into
// its change handling.
//
// A window's edits report every change of their text, the user's and the
// program's alike. The handler of such a notice usually reads the field and
// rewrites other fields, whose notices must then be ignored. The guard is
// closed until the window has finished initialising (Open() at the end), and
// closed while a handler runs, so those notices find it closed:
//
//     guard_.Run([&] { ... read the field, recompute, rewrite others ... });
//
// The form binder (form_binder.h) routes every event through Run. Code that
// fills fields outside a handler and does not want them handled holds it:
//
//     { ChangeGuard::Hold quiet(guard_); FillFields(); }

namespace kettrel {

class ChangeGuard {
public:
    bool IsOpen() const { return open_; }
    void Open() { open_ = true; }
    void Close() { open_ = false; }

    // Runs the handler when the guard is open, with the guard closed while it
    // runs and open again afterwards. True when the handler ran.
    template <class Handler>
    bool Run(Handler&& handler)
    {
        if (!open_)
            return false;
        Hold hold(*this);
        handler();
        return true;
    }

    // Closes the guard for a scope and restores its state at the end.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(ChangeGuard& guard) : guard_(guard), wasOpen_(guard.open_) { guard_.open_ = false; }
        ~Hold() { guard_.open_ = wasOpen_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ChangeGuard& guard_;
        bool wasOpen_;
    };

private:
    bool open_ = false;
};

}  // namespace kettrel
