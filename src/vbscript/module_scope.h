// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One module's namespace: its variables, constants, procedures and classes, and the code
// compiled into it (kept as long as the module lives: compiled code points into it).

#include "vbscript/program.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

namespace rv::vbs {

class ModuleScope {
public:
    ModuleScope(QString name, ModuleScope* global) : name_(std::move(name)), global_(global) {}
    ~ModuleScope() { clear(); }

    const QString& name() const noexcept { return name_; }
    // The Global module for other modules, nullptr for the Global module itself.
    ModuleScope* global() const noexcept { return global_; }
    bool alive() const noexcept { return alive_; }
    // Ends the module (host reset): its variables are released, its code stays until the
    // module object goes.
    void kill() {
        alive_ = false;
        clear();
        breakCycles();
    }

    // The fields of the live instances of this module's classes, so that ending the module
    // frees objects that only hold each other (Set o.Me = o), which counting never frees.
    void addInstance(std::vector<Variant>* fields) { instances_.insert(fields); }
    void removeInstance(std::vector<Variant>* fields) { instances_.erase(fields); }

    const Binding* find(const QString& lowerName) const {
        auto it = names_.constFind(lowerName);
        return it == names_.constEnd() ? nullptr : &*it;
    }
    void define(const QString& lowerName, const Binding& b) { names_.insert(lowerName, b); }
    const QHash<NameKey, Binding>& names() const { return names_; }
    // Module variables a Dim made arrays: a later text may not Dim them again.
    void markDeclaredArray(const QString& lowerName) { declaredArrays_.insert(lowerName); }
    bool isDeclaredArray(const QString& lowerName) const {
        return declaredArrays_.contains(lowerName);
    }

    // Storage for a module-level variable; its address never changes.
    Variant* newCell() { return &cells_.emplace_back(); }
    void adopt(std::unique_ptr<Procedure> p) { procedures_.push_back(std::move(p)); }
    void adopt(std::unique_ptr<ClassInfo> c) { classes_.push_back(std::move(c)); }

    bool optionExplicit = false;
    int hostTexts = 0; // texts the host added (a debugger names them by number)

private:
    void clear() {
        // Releasing values may run Class_Terminate, which may read other variables.
        for (Variant& v : cells_) {
            Variant old = std::move(v);
            v = Variant();
        }
    }

    void breakCycles() {
        std::vector<Variant> held;
        for (std::vector<Variant>* fields : instances_)
            for (Variant& v : *fields)
                held.push_back(std::move(v));
        held.clear(); // frees the instances, which leave instances_
    }

    QString name_;
    ModuleScope* global_;
    std::unordered_set<std::vector<Variant>*> instances_;
    bool alive_ = true;
    QHash<NameKey, Binding> names_;
    QSet<QString> declaredArrays_;
    std::deque<Variant> cells_;
    std::vector<std::unique_ptr<Procedure>> procedures_;
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

} // namespace rv::vbs
