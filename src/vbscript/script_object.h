// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instances of script classes (`New C`), and GetRef's procedure references.

#include "vbscript/dispatch.h"
#include "vbscript/program.h"

#include <memory>
#include <vector>

namespace rv::vbs {

struct EngineLink;
class ModuleScope;

class ScriptObject final : public Dispatch {
public:
    ScriptObject(std::shared_ptr<EngineLink> link, ClassInfo& cls,
                 std::shared_ptr<ModuleScope> module);
    ~ScriptObject() override;

    DispId memberId(const QString& name) override;
    Variant invoke(DispId id, unsigned flags, Args args) override;
    QStringList memberNames() const override;
    QString typeName() const override { return cls_.name; }
    const void* memberTableKey() const noexcept override { return &cls_; }

    ClassInfo& cls() const noexcept { return cls_; }
    // Whether the object's code runs in the engine of `link` (its module not yet gone).
    bool runsIn(const std::shared_ptr<EngineLink>& link) const noexcept;
    std::vector<Variant> fields;

protected:
    void lastReleased() override;

private:
    class Engine& engine() const;

    std::shared_ptr<EngineLink> link_;
    ClassInfo& cls_;
    std::shared_ptr<ModuleScope> module_;
    bool terminated_ = false;
};

// GetRef("Name"): calling its default member calls the procedure.
class ProcedureRef final : public Dispatch {
public:
    ProcedureRef(std::shared_ptr<EngineLink> link, const Procedure& proc,
                 std::shared_ptr<ModuleScope> module)
        : link_(std::move(link)), proc_(proc), module_(std::move(module)) {}
    Variant invoke(DispId id, unsigned flags, Args args) override;
    QString typeName() const override { return QStringLiteral("Object"); }

private:
    std::shared_ptr<EngineLink> link_;
    const Procedure& proc_;
    std::shared_ptr<ModuleScope> module_;
};

} // namespace rv::vbs
