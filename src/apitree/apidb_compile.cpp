// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the sample help database from its SQL source: runs the files in order into a new
// SQLite file, checks that every documented thing found its library, interface and types, and
// only then puts the file in place.
//
//   rv_apidb_compile OUT.dat SCHEMA.sql CONTENT.sql... ASSEMBLE.sql

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool execute(sqlite3* db, const std::string& sql, const char* what) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", what, message ? message : "failed");
    sqlite3_free(message);
    return false;
}

long long count(sqlite3* db, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    long long n = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        n = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return n;
}

// Each staging table against the table it fills: a row that names something unknown is lost
// by the joins, so the counts differ.
bool everythingResolved(sqlite3* db) {
    const std::pair<const char*, const char*> pairs[] = {
        {"s_library", "Library"},  {"s_interface", "INTERFACE"}, {"s_class", "COCLASS"},
        {"s_enum", "Enum"},        {"s_const", "ENUMVALUE"},     {"s_member", "METHOD"},
        {"s_param", "METHODPARAM"}};
    bool ok = true;
    for (const auto& [staging, table] : pairs)
        if (count(db, staging) != count(db, table)) {
            std::fprintf(stderr, "%s: %lld rows, but %s got %lld (an unknown name?)\n", staging,
                         count(db, staging), table, count(db, table));
            ok = false;
        }
    return ok;
}

bool readFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rv_apidb_compile OUT SQL...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path temporary = out.string() + ".tmp";
    std::filesystem::remove(temporary);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(temporary.c_str(), &db) == SQLITE_OK;
    for (int i = 2; ok && i < argc; ++i) {
        std::string sql;
        ok = readFile(argv[i], sql);
        if (!ok)
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
        else
            ok = execute(db, sql, argv[i]);
    }
    ok = ok && everythingResolved(db);
    sqlite3_close(db);
    if (!ok) {
        std::filesystem::remove(temporary);
        return 1;
    }
    std::filesystem::rename(temporary, out);
    return 0;
}
