// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/unit_instance.h"

#include <QHash>

namespace rv::vbs {

namespace {

// Copies the template's parts and maps each template address to its copy; addresses not in
// the map (built-ins, the Global module's variables, added objects) are shared as they are.
class Instantiation {
public:
    explicit Instantiation(ModuleScope& module) : module_(module) {}

    CompiledUnit copy(const CompiledUnit& from) {
        map_.reserve(addressCount(from));
        CompiledUnit out;
        out.optionExplicit = from.optionExplicit;
        out.arrayNames = from.arrayNames;
        out.immediate = copyProcedure(*from.immediate);
        out.procedures.reserve(from.procedures.size());
        for (const auto& p : from.procedures)
            out.procedures.push_back(copyProcedure(*p));
        out.classes.reserve(from.classes.size());
        for (const auto& c : from.classes)
            out.classes.push_back(copyClass(*c));
        // Every module variable and constant of the text is one of its declared names.
        for (const auto& [key, binding] : from.names)
            if (binding.kind == Binding::Var || binding.kind == Binding::Const)
                map_.insert(binding.var, module_.newCell());

        out.names = from.names;
        for (auto& [key, binding] : out.names)
            repoint(binding);
        out.constantValues = from.constantValues;
        for (auto& [cell, value] : out.constantValues)
            cell = at(cell);
        for (Procedure* p : procedures_)
            repoint(*p);
        for (const auto& c : out.classes)
            repoint(*c);
        return out;
    }

private:
    // How many template addresses the copy maps: one table of the right size from the start.
    static qsizetype addressCount(const CompiledUnit& unit) {
        qsizetype count = qsizetype(unit.names.size() + unit.classes.size());
        auto add = [&](const Procedure& p) {
            count += qsizetype(1 + p.nameSites.size() + p.memberSites.size());
        };
        add(*unit.immediate);
        for (const auto& p : unit.procedures)
            add(*p);
        for (const auto& c : unit.classes)
            for (const auto& p : c->procedures)
                add(*p);
        return count;
    }

    template <class T> T* at(T* p) const {
        if (!p) // most instructions point at nothing
            return p;
        const auto it = map_.constFind(p);
        return it == map_.constEnd() ? p : static_cast<T*>(*it);
    }

    std::unique_ptr<Procedure> copyProcedure(const Procedure& from) {
        auto p = std::make_unique<Procedure>(from);
        track(from, *p);
        return p;
    }

    std::unique_ptr<ClassInfo> copyClass(const ClassInfo& from) {
        auto c = std::make_unique<ClassInfo>(from);
        map_.insert(&from, c.get());
        for (std::size_t i = 0; i < from.procedures.size(); ++i)
            track(*from.procedures[i], *c->procedures[i]);
        return c;
    }

    void track(const Procedure& from, Procedure& copy) {
        map_.insert(&from, &copy);
        mapEach(from.nameSites, copy.nameSites);
        mapEach(from.memberSites, copy.memberSites);
        procedures_.push_back(&copy);
    }

    template <class T> void mapEach(const SiteList<T>& from, SiteList<T>& copy) {
        auto to = copy.begin();
        for (const T& site : from) {
            map_.insert(&site, &*to);
            ++to;
        }
    }

    void repoint(Binding& b) const {
        b.var = at(b.var);
        b.proc = at(b.proc);
        b.cls = at(b.cls);
    }

    void repoint(Procedure& p) const {
        p.module = &module_;
        p.cls = at(p.cls);
        for (Instr& in : p.code)
            in.p = at(in.p);
        for (Variant*& v : p.variables)
            v = at(v);
        for (NameSite& site : p.nameSites) {
            site.module = &module_;
            repoint(site.binding);
            site.member.key = at(site.member.key);
        }
        for (MemberSite& site : p.memberSites)
            site.key = at(site.key);
    }

    void repoint(ClassInfo& c) const {
        for (ClassInfo::Member& m : c.members) {
            m.method = at(m.method);
            m.get = at(m.get);
            m.let = at(m.let);
            m.set = at(m.set);
        }
        c.initialize = at(c.initialize);
        c.terminate = at(c.terminate);
    }

    ModuleScope& module_;
    QHash<const void*, void*> map_;
    std::vector<Procedure*> procedures_;
};

} // namespace

CompiledUnit instantiateUnit(const UnitTemplate& from, ModuleScope& module) {
    return Instantiation(module).copy(from.unit);
}

} // namespace rv::vbs
