#pragma once
// One module's namespace: its variables, constants, procedures and classes.

#include <QString>

namespace rv::vbs {

class ModuleScope {
public:
    explicit ModuleScope(QString name) : name_(std::move(name)) {}
    const QString& name() const noexcept { return name_; }
    bool alive() const noexcept { return alive_; }
    void kill() noexcept { alive_ = false; }

private:
    QString name_;
    bool alive_ = true;
};

} // namespace rv::vbs
