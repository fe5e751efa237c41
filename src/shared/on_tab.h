#pragma once

#include <QWidget>
#include <functional>

// Builds a tab page's controls the first time they are needed.
class TabBuilder {
  public:
    virtual ~TabBuilder() = default;
    virtual void ensureTab(int index) = 0;
};

// A control on a tab page that is built on first show. Using it (->, *, or as a T*) builds its
// page first, so code anywhere can use it as the plain pointer it holds. Given a slot (the
// member of the tab's view that its builder fills), it reads the control from there.
template <class T>
class OnTab {
  public:
    OnTab(TabBuilder& tabs, int index) : tabs_(&tabs), index_(index), slot_(&control_) {}
    OnTab(TabBuilder& tabs, int index, T*& slot) : tabs_(&tabs), index_(index), slot_(&slot) {}
    OnTab(const OnTab&) = delete;
    OnTab& operator=(const OnTab&) = delete;
    OnTab& operator=(T* control) {
        *slot_ = control;
        return *this;
    }

    T* get() const {
        tabs_->ensureTab(index_);
        return *slot_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

  private:
    TabBuilder* tabs_;
    int index_;
    T* control_ = nullptr;
    T** slot_;
};

// A tab page that asks for its controls just before it is first shown, so that they are
// shown with it.
class LazyTabPage : public QWidget {
  public:
    explicit LazyTabPage(std::function<void()> build) : build_(std::move(build)) {}

    void setVisible(bool visible) override {
        if (visible && build_) std::exchange(build_, nullptr)();
        QWidget::setVisible(visible);
    }

  private:
    std::function<void()> build_;
};
